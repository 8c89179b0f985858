// The beginner's and the strong seat's decisions: whatever the table, a
// player could make the same move, and where a move is plainly right the
// strong seat makes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "ComputerLevels.h"
#include "Rules.h"

namespace kalvo {
namespace {

// A table of `seats`, seat 1 deciding: every seat as the game starts, then
// changed by the case.
TableView startingTable(int seats) {
  // Every seat starts with the same rates, shares and rubles, and seat 1 is the one deciding. Each
  // case then changes only what it needs.
  TableView view;
  view.seats = seats;
  view.me = 1;
  view.moveNo = 1;
  // Allows 35 moves per seat, so two seats give 70; the cases for the last move, the one before it
  // and the one after the end count from this value.
  view.totalMoves = 35 * seats;
  for (int f = 1; f <= FirmCount; ++f) view.rates[f] = StartRate;
  for (int q = 1; q <= seats; ++q) {
    for (int f = 1; f <= FirmCount; ++f) view.seat[q].shares[f] = StartShares;
    view.seat[q].rubles = StartRubles;
  }
  return view;
}

// One named change to the starting table. set runs after startingTable(2), so anything it does not
// touch keeps the starting value.
struct TableCase {
  std::string name;
  std::function<void(TableView&)> set;
};

// Built once as a function-local static and shared by both loops below. The entries aim at the
// edges a planner must survive: zero or negative money, holdings at MostShares, rates at the
// board's ends, and moves at or past totalMoves.
const std::vector<TableCase>& tables() {
  static const std::vector<TableCase> all = {
      {"the start", [](TableView&) {}},
      {"no money", [](TableView& v) { v.seat[1].rubles = 0; }},
      {"a few rubles",
       [](TableView& v) {
         // Fewer rubles than one share costs even at 10, the lowest rate used here, and no shares
         // to sell.
         v.seat[1].rubles = 9;
         for (int f = 1; f <= FirmCount; ++f) v.seat[1].shares[f] = 0;
       }},
      {"rubles below zero", [](TableView& v) { v.seat[1].rubles = -500; }},
      {"currency and no rubles",
       [](TableView& v) {
         v.seat[1].rubles = 0;
         // Currency but no rubles, with firm 3 at 10 as a cheap share to tempt a purchase.
         v.seat[1].currency = 70;
         v.rates[3] = 10;
       }},
      {"currency below zero",
       [](TableView& v) {
         v.seat[1].rubles = 40000;
         v.seat[1].currency = -300;
       }},
      {"holdings at the limit",
       [](TableView& v) {
         // Every holding is at MostShares, so any purchase would exceed the limit, even with
         // 50,000,000 rubles and firm 2 at 10.
         for (int f = 1; f <= FirmCount; ++f) v.seat[1].shares[f] = MostShares;
         v.seat[1].rubles = 50000000;
         v.rates[2] = 10;
       }},
      {"one short of the limit at 10",
       [](TableView& v) {
         // At most one more share of firm 4 may be bought; a plan for two or more breaks the
         // limit.
         v.seat[1].shares[4] = MostShares - 1;
         v.seat[1].rubles = 1000000;
         v.rates[4] = 10;
       }},
      {"rates at 10",
       [](TableView& v) {
         for (int f = 1; f <= FirmCount; ++f) v.rates[f] = 10;
       }},
      {"rates at 310",
       [](TableView& v) {
         for (int f = 1; f <= FirmCount; ++f) v.rates[f] = 310;
         v.seat[2].shares[1] = 4000;
       }},
      {"rates from 10 to 310",
       [](TableView& v) {
         const Int rates[] = {10, 20, 60, 200, 300, 310};
         for (int f = 1; f <= FirmCount; ++f) v.rates[f] = rates[f - 1];
       }},
      {"rich and near the money's limit",
       [](TableView& v) {
         // Ten rubles below MostMoney, so a sale of firm 5 at 310 could carry the rubles past the
         // limit.
         v.seat[1].rubles = MostMoney - 10;
         v.seat[1].currency = 2000;
         v.rates[5] = 310;
       }},
      {"a rival far ahead",
       [](TableView& v) {
         v.seat[2].shares[6] = 50000;
         v.rates[6] = 250;
       }},
      {"the last move", [](TableView& v) { v.moveNo = v.totalMoves; }},
      {"the last move but one", [](TableView& v) { v.moveNo = v.totalMoves - 1; }},
      {"after the end", [](TableView& v) { v.moveNo = v.totalMoves + 1; }},
      {"eight seats",
       [](TableView& v) {
         // Replaces the whole two-seat view with eight seats, and seat 5 decides, so seat numbers
         // other than 1 are exercised.
         v = startingTable(8);
         v.me = 5;
         v.rates[1] = 10;
         v.seat[3].shares[1] = 1000;
       }},
  };
  return all;
}

// Copies the deciding seat into a TPlayer, so the plan goes through the same trySale and
// tryPurchase checks a human's trades would.
TPlayer playerOf(const SeatView& seat) {
  TPlayer p;
  p.Shares = seat.shares;
  p.Rubles = seat.rubles;
  p.Currency = seat.currency;
  return p;
}

using Planner = TradePlan (*)(const TableView&, MoveHalf);

// Every sale, then every purchase, through a player's own checks.
TEST(ComputerLevels, TradePlansPassAPlayersChecks) {
  // Both levels share the same signature, so one loop runs every table case and both halves of the
  // move through each of them.
  const std::pair<const char*, Planner> levels[] = {{"beginner", beginnerTrades},
                                                    {"strong", strongTrades}};
  for (const auto& [level, planner] : levels)
    for (const TableCase& t : tables())
      for (MoveHalf half : {MoveHalf::BeforeEvent, MoveHalf::AfterEvent}) {
        TableView view = startingTable(2);
        t.set(view);
        const TradePlan plan = planner(view, half);
        // One player object serves both loops. The sales run first and raise its rubles, and the
        // purchases are then checked against that balance, in the order the plan would be carried
        // out.
        TPlayer player = playerOf(view.seat[view.me]);
        const std::string where =
            std::string(level) + ", " + t.name + (half == MoveHalf::AfterEvent ? ", after" : "");
        // A count of 0 is no trade at all.
        for (int f = 1; f <= FirmCount; ++f) {
          EXPECT_GE(plan.sell[f], 0) << where;
          if (plan.sell[f] > 0) {
            // trySale reports success as true; a false names the level, the table case and the
            // firm.
            EXPECT_TRUE(trySale(player, f, view.rates[f], plan.sell[f]))
                << where << ": sale of firm " << f;
          }
        }
        for (int f = 1; f <= FirmCount; ++f) {
          EXPECT_GE(plan.buy[f], 0) << where;
          if (plan.buy[f] > 0) {
            // A purchase is accepted only as Purchase::Made; any other result fails with its
            // place.
            EXPECT_EQ(tryPurchase(player, f, view.rates[f], plan.buy[f]), Purchase::Made)
                << where << ": purchase of firm " << f;
          }
        }
      }
}

// Builds a NamingTask from the rate changes to name firms for and the firms that may not be named.
NamingTask task(std::vector<RateChange> changes, std::vector<int> excluded) {
  return {std::move(changes), std::move(excluded)};
}

using Namer = std::vector<int> (*)(const TableView&, const NamingTask&);

TEST(ComputerLevels, NamesArePermittedFirms) {
  using Op = RateChange::Op;
  // The namer must return one firm for each change. The excluded list can hold several firms, as a
  // seat taken over mid-turn already named some.
  const NamingTask tasks[] = {
      task({{Op::Add, -30}, {Op::Add, -20}, {Op::Add, -10}}, {3}),
      // A player named X, then left the seat to the computer.
      task({{Op::Add, -20}, {Op::Add, -10}}, {3, 1}),
      task({{Op::Add, -10}}, {6, 2, 5}),
      task({{Op::Halve}}, {1}),
      task({{Op::Double}}, {6}),
      task({{Op::Add, 60}}, {4}),
      task({{Op::Add, -60}}, {2}),
  };
  const std::pair<const char*, Namer> levels[] = {{"beginner", beginnerNames},
                                                  {"strong", strongNames}};
  for (const auto& [level, namer] : levels)
    for (const TableCase& t : tables())
      for (const NamingTask& k : tasks) {
        TableView view = startingTable(2);
        t.set(view);
        const std::vector<int> names = namer(view, k);
        // ASSERT stops the whole test at the first wrong count, since the loop below would read a
        // list of the wrong length.
        ASSERT_EQ(names.size(), k.changes.size()) << level << ", " << t.name;
        // Seeded with the excluded firms, so one insert fails both for an excluded firm and for a
        // firm named twice.
        std::set<int> seen(k.excluded.begin(), k.excluded.end());
        for (int f : names) {
          EXPECT_TRUE(f >= 1 && f <= FirmCount) << level << ", " << t.name;
          EXPECT_TRUE(seen.insert(f).second)
              << level << ", " << t.name << ": firm " << f << " not permitted";
        }
      }
}

TEST(StrongLevel, NamesWhatServesItAgainstItsRival) {
  using Op = RateChange::Op;
  struct Case {
    const char* what;
    std::function<void(TableView&)> set;
    NamingTask task;
    std::vector<int> names;
  };
  // Each case sets one position where only one firm serves seat 1 against seat 2, and expects
  // strongNames to name exactly that firm.
  const Case cases[] = {
      {"a rise for its own big holding",
       [](TableView& v) { v.seat[1].shares[4] = 300; },
       task({{Op::Add, 60}}, {1}),
       {4}},
      {"a doubling for it, not for the firm both hold alike",
       [](TableView& v) {
         v.seat[1].shares[2] = 300;
         v.seat[1].shares[5] = 300;
         v.seat[2].shares[5] = 300;
       },
       task({{Op::Double}}, {1}),
       {2}},
      {"a fall below 10 on the rival's holding: a penalty from his rubles",
       [](TableView& v) {
         // At 20 a fall of 60 takes the rate below 10; only the rival holds firm 3, 800 shares, so
         // only the rival is hurt.
         v.rates[3] = 20;
         v.seat[1].shares[3] = 0;
         v.seat[2].shares[3] = 800;
       },
       task({{Op::Add, -60}}, {1}),
       {3}},
      {"a halving of the rival's dear holding",
       [](TableView& v) {
         // The rival's 100 shares at 300 are his dearest holding, so halving that rate costs him
         // the most.
         v.rates[6] = 300;
         v.seat[2].shares[6] = 100;
       },
       task({{Op::Halve}}, {2}),
       {6}},
  };
  for (const Case& c : cases) {
    TableView view = startingTable(2);
    c.set(view);
    EXPECT_EQ(strongNames(view, c.task), c.names) << c.what;
  }
}

TEST(StrongLevel, TradesIntoTheCheapFirm) {
  // Firm 6 has fallen to 10: a share there can only rise, and no rubles
  // left over means no penalty to pay.
  for (MoveHalf half : {MoveHalf::BeforeEvent, MoveHalf::AfterEvent}) {
    // Every other firm is left at the starting rate, so firm 6 at 10 is the only cheap one.
    TableView view = startingTable(2);
    view.rates[6] = 10;
    const TradePlan plan = strongTrades(view, half);
    const Int bought = plan.buy[6];
    // Spending everything at 10 a share means buying at least StartRubles / 10 shares.
    EXPECT_GE(bought * 10, StartRubles) << "at least every ruble it had";
    // Accumulated as Wide, so each count times rate product is computed in the wider type.
    Wide left = StartRubles;
    for (int f = 1; f <= FirmCount; ++f)
      left += Wide{plan.sell[f]} * view.rates[f] - Wide{plan.buy[f]} * view.rates[f];
    // Below 10 rubles is less than one more share at 10, so nothing usable was left unspent.
    EXPECT_LT(left, 10) << "no ruble kept back";
  }
}

TEST(StrongLevel, MakesNoTradeOnceNothingCanMove) {
  // After the last move's event the shares count at the rates they stand at.
  TableView view = startingTable(3);
  // moveNo equals totalMoves and the half is AfterEvent, so no rate can change again.
  view.moveNo = view.totalMoves;
  view.rates[2] = 10;
  // Equal to a default-constructed plan, even with firm 2 cheap at 10.
  EXPECT_EQ(strongTrades(view, MoveHalf::AfterEvent), TradePlan{});
}

TEST(BeginnerLevel, BuysWhatStandsHighAndDropsWhatStandsLow) {
  TableView view = startingTable(2);
  // Firm 1 at 40 is low and firm 5 at 250 is the dearest.
  view.rates[1] = 40;
  view.rates[5] = 250;
  const TradePlan plan = beginnerTrades(view, MoveHalf::BeforeEvent);
  EXPECT_EQ(plan.sell[1], StartShares) << "a firm at 40 looks lost";
  // The rubles after selling all of firm 1 at 40, halved, then divided by 250 with integer
  // division: whole shares only.
  EXPECT_EQ(plan.buy[5], (StartRubles + StartShares * 40) / 2 / 250)
      << "half its rubles on the dearest";
  using Op = RateChange::Op;
  // Firm 3 now holds 40 shares and firm 2 none; firm 1 is excluded, so a rise should go to 3 and a
  // fall to 2.
  view.seat[1].shares[3] = 40;
  view.seat[1].shares[2] = 0;
  EXPECT_EQ(beginnerNames(view, task({{Op::Add, 30}}, {1})), std::vector<int>{3});
  EXPECT_EQ(beginnerNames(view, task({{Op::Add, -30}}, {1})), std::vector<int>{2});
}

}  // namespace
}  // namespace kalvo
