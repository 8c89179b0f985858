// Two real programs on 127.0.0.1 under the offscreen platform: one hosts a
// game whose first seat is played from afar, the other joins it and plays
// that seat's whole move, then the host's player plays hers; then the host
// leaves and the joined window says so and ends. Each is the tests' build of
// the program, driven through its test hook on the standard input, and every
// step waits for what the window shows, never for a time.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "RealProgram.h"

namespace {

using kalvo::test::Box;
using kalvo::test::GameCopy;
using kalvo::test::Program;

const QString SellQuestion = QStringLiteral("ПРОДАЁШЬ АКЦИИ ?");
const QString BuyQuestion = QStringLiteral("ПОКУПАЕШЬ АКЦИИ ?");

// The player to move sells two shares of the second firm; `watcher`, the
// other program, shows the same questions.
void sellTwoOfTheSecondFirm(Program& mover, Program& watcher) {
  ASSERT_TRUE(mover.shows("Constext", SellQuestion));
  mover.send("click Yes");
  ASSERT_TRUE(watcher.shows("Constext", "КАКОЙ ФИРМЫ ?"));
  ASSERT_TRUE(mover.shows("Constext", "КАКОЙ ФИРМЫ ?"));
  mover.send("click Fir2");
  mover.send("click Yes");
  ASSERT_TRUE(mover.shows("Constext", "СКОЛЬКО АКЦИЙ ?"));
  mover.send("click K2");
  ASSERT_TRUE(mover.shows("Constext", "2"));
  mover.send("click Yes");
  ASSERT_TRUE(watcher.shows("Constext", "ЕЩЁ ПРОДАШЬ ?"));
  ASSERT_TRUE(mover.shows("Constext", "ЕЩЁ ПРОДАШЬ ?"));
}

// The market event, whichever the host drew: it asks for the firm "X" or
// the firm "Y" first, and after a firm named for one letter only for a
// later one. The mover names one firm after another, never the event's own
// nor one named before, until the second half of the move asks its first
// question.
void answerTheMarketEvent(Program& mover) {
  const QStringList prompts = {QStringLiteral("УКАЖИТЕ ФИРМУ \"X\""),
                               QStringLiteral("УКАЖИТЕ ФИРМУ \"Y\""),
                               QStringLiteral("УКАЖИТЕ ФИРМУ \"Z\"")};
  QString asked = mover.showsOneOf("Constext", prompts.mid(0, 2));
  ASSERT_FALSE(asked.isEmpty()) << "the market event asks for no firm";
  const QString eventFirm = mover.text("Firm1");
  std::vector<bool> named(7, false);
  for (int firm = 1; firm <= 6; ++firm)
    if (mover.text("Fir" + QString::number(firm)) == eventFirm) named[firm] = true;
  ASSERT_EQ(std::count(named.begin(), named.end(), true), 1) << eventFirm.toStdString();

  while (asked != SellQuestion) {
    const int firm =
        static_cast<int>(std::find(named.begin() + 1, named.end(), false) - named.begin());
    named[static_cast<std::size_t>(firm)] = true;
    mover.send("click Fir" + QString::number(firm));
    mover.send("click Yes");
    QStringList next = prompts.mid(prompts.indexOf(asked) + 1);
    next.append(SellQuestion);
    const QString before = asked;
    asked = mover.showsOneOf("Constext", next);
    ASSERT_FALSE(asked.isEmpty()) << "no answer to " << before.toStdString();
  }
}

// The rest of the move after the sale: no more sales, no purchase, the
// market event, No to both questions of the second half, and the turn pass.
// The other program shows the turn pass's box with buttons that do not act
// until the mover has answered it; each names the box by its own window's
// id, and a box answered is gone.
void finishTheMove(Program& mover, Program& other) {
  mover.send("click No");
  ASSERT_TRUE(mover.shows("Constext", BuyQuestion));
  mover.send("click No");
  answerTheMarketEvent(mover);
  if (::testing::Test::HasFatalFailure()) return;
  mover.send("click No");
  ASSERT_TRUE(mover.shows("Constext", BuyQuestion));
  mover.send("click No");
  const Box turnPass = mover.awaitBox();
  EXPECT_EQ(turnPass.text, "Переход хода !");
  const Box watched = other.awaitBox();
  EXPECT_EQ(watched.text, "Переход хода !");
  EXPECT_FALSE(watched.acts);
  EXPECT_EQ(other.answer(watched, "ok"), "greyed");
  EXPECT_EQ(other.peekBox(), watched);
  EXPECT_EQ(mover.peekBox(), turnPass);
  EXPECT_EQ(mover.answer(turnPass, "ok"), "ok");
  EXPECT_EQ(mover.answer(turnPass, "ok"), "no box " + QString::number(turnPass.id));
}

TEST(TwoProcesses, AHostAndAJoinedWindowPlayOneGame) {
  GameCopy game;
  Program host(game, {"--host=0"});
  const QStringList invitation = host.nextLine().split(QLatin1Char(' '));
  ASSERT_EQ(invitation.size(), 4) << invitation.join(' ').toStdString();
  ASSERT_EQ(invitation[0], "адрес");
  ASSERT_EQ(invitation[2], "код");
  const QString port = invitation[1].section(QLatin1Char(':'), -1);
  const QString code = invitation[3];

  // The host's setup: Борис from afar at seat 1, Анна here at seat 2.
  host.send("click Onn");
  ASSERT_TRUE(host.shows("Constext", "СКОЛЬКО ИГРОКОВ ? (2-8)"));
  host.send("click K2");
  ASSERT_TRUE(host.shows("Constext", "2"));
  host.send("click Yes");
  host.send("choose PlayerKindGroup1 2");
  host.send("type PlayerNameEdit1 Борис");
  host.send("choose PlayerKindGroup2 1");
  host.send("type PlayerNameEdit2 Анна");
  host.send("click Yes");
  const Box invitationBox = host.awaitBox();
  EXPECT_EQ(invitationBox.text,
            "Игроки за другими компьютерами входят в игру так:|" + invitation.join(' '));
  EXPECT_EQ(host.answer(invitationBox, "ok"), "ok");
  // No move before the seat is taken.
  ASSERT_TRUE(host.shows("Constext", "КОД ИГРЫ " + code));
  ASSERT_TRUE(host.shows("Whomove", "ЖДЁМ ИГРОКОВ"));

  Program boris(game, {"--join=127.0.0.1:" + port, "--code=" + code.toLower()});
  ASSERT_TRUE(boris.shows("Whomove", "ХОДИТ БОРИС"));
  EXPECT_EQ(boris.peekSeat(), "seat Вы играете за игрока Борис");

  // Борис's move is his alone: the host's No does not play it, and the
  // host's own exit question never shows in Борис's window.
  ASSERT_TRUE(host.shows("Constext", "ПРОДАЁШЬ АКЦИИ ?"));
  host.send("click No");
  host.send("click Exitt");
  const Box exitQuestion = host.awaitBox();
  EXPECT_EQ(exitQuestion.text, "Вы действительно хотите выйти?");
  EXPECT_EQ(boris.peekBox(), std::nullopt);
  EXPECT_EQ(host.answer(exitQuestion, "no"), "ok");
  EXPECT_EQ(host.text("Constext"), "ПРОДАЁШЬ АКЦИИ ?");
  EXPECT_EQ(boris.peekBox(), std::nullopt);

  // Борис plays his whole move from his own window.
  sellTwoOfTheSecondFirm(boris, host);
  finishTheMove(boris, host);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  // Then Анна plays hers at the host, and Борис sees the move come back.
  ASSERT_TRUE(host.shows("Whomove", "ХОДИТ АННА"));
  ASSERT_TRUE(boris.shows("Whomove", "ХОДИТ АННА"));
  sellTwoOfTheSecondFirm(host, boris);
  finishTheMove(host, boris);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(host.shows("Whomove", "ХОДИТ БОРИС"));
  ASSERT_TRUE(boris.shows("Whomove", "ХОДИТ БОРИС"));

  // The host leaves: the joined window says so and ends too.
  host.send("leave");
  const Box hostLeft = boris.awaitBox();
  EXPECT_EQ(hostLeft.text, "Ведущий вышел из игры. Игра окончена.");
  EXPECT_EQ(boris.answer(hostLeft, "ok"), "ok");
  EXPECT_TRUE(host.endsWith(0));
  EXPECT_TRUE(boris.endsWith(0));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
