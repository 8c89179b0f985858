// The game in progress survives a signal: it is kept at the start of every
// move, offered at the next start and taken at the start of the move that
// was interrupted. A game that ended, or that the player left with the exit
// key, is not offered, and neither is the game of a program that still runs
// in the same folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BoundedRead.h"
#include "FileSizeLimit.h"
#include "GameFixture.h"
#include "GameKeeper.h"
#include "KeptGameFile.h"
#include "KeptGameLock.h"
#include "SaveFile.h"

namespace kalvo::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* Offer = "Продолжить прерванную игру?";

class KeptGame : public GameFixture {
 public:
  // Анна's move 1 ends with a trade that is kept; Борис's move 2 starts and
  // he trades in it, which is not kept until his move ends.
  void playIntoTheSecondMove() {
    setUpGame({"Анна", "Борис"});
    nextTick();
    game().Players[1].Shares[1] = 3;
    endTheMove();
    ASSERT_EQ(game().MoveNo, 2);
    nextTick();
    ASSERT_EQ(game().Mode, "guess1");
    game().Players[2].Shares[1] = 1;
  }

  // No to the last buying question of the second half.
  void endTheMove() {
    game().Mode = mode::Guess2;
    game().MovePhase = 2;
    no();
  }

  static void expectOffered(const FakeGame& next) {
    ASSERT_FALSE(next.display.boxes().empty());
    EXPECT_EQ(next.display.boxes()[0].text, Offer);
    EXPECT_EQ(next.display.boxes()[0].kind, BoxKind::Confirmation);
  }

  bool kept() const { return fileExists(folder.path() / KeptGameFile); }

  // The first player of the kept game, which tells whose game it is.
  std::string keptFirstPlayer() const {
    const auto saved = readKeptGame(folder.folders());
    return saved ? saved->game.players[1].Name.str() : "";
  }

  static bool toldNotKept(const FakeGame& g, const std::string& why) {
    return g.display.errors().size() == 1 &&
           g.display.errors()[0] ==
               "Текущая игра не сохранена на случай сбоя. " + why + ". Игра продолжается.";
  }
};

constexpr const char* AnotherKeeps = "В папке сохранений уже сохраняется другая запущенная игра";
constexpr const char* OneWaits =
    "В папке сохранений лежит прерванная игра, её предложит следующий запуск программы";

// Each way a signal can find a running game; the leaving sequence is what
// the signal runs.
struct SignalStage {
  const char* name;
  std::function<void(KeptGame&, FakeGame&)> leaveIn;
  friend void PrintTo(const SignalStage& s, std::ostream* os) { *os << s.name; }
};

class SignalAtEveryStage : public KeptGame, public ::testing::WithParamInterface<SignalStage> {};

TEST_P(SignalAtEveryStage, TheRestartOffersTheStartOfTheInterruptedMove) {
  playIntoTheSecondMove();
  GetParam().leaveIn(*this, *this);
  ASSERT_TRUE(display.closed());
  EXPECT_TRUE(kept());

  FakeGame next{folder.folders()};
  next.startUpAnsweringTheKeptGame(Answer::Yes);
  expectOffered(next);
  EXPECT_TRUE(next.display.errors().empty());
  const GameState& g = next.main.game();
  EXPECT_EQ(g.Mode, "move.1");
  EXPECT_EQ(g.MoveNo, 2);
  EXPECT_EQ(g.CurPlayer, 2);
  EXPECT_EQ(g.TotalMoves, 70);
  EXPECT_EQ(g.Players[1].Shares[1], 3) << "the move that ended is kept";
  EXPECT_EQ(g.Players[2].Shares[1], 5) << "the interrupted move starts again";
  EXPECT_EQ(next.display.text(Ctl::Con), "Ход 2 из 70");
  EXPECT_FALSE(next.display.isEnabled(Ctl::Onn)) << "no new game is set up";
  next.random.queue(CalendarStart);
  next.display.advance(2500);
  EXPECT_EQ(next.display.text(Ctl::Whomove), "ХОДИТ БОРИС");
  EXPECT_EQ(g.Mode, "guess1");
}

void whileTheConsoleTypes(KeptGame&, FakeGame& f) {
  f.display.observeWaits([&f] {
    if (!f.display.closed()) f.main.leaveGame();
  });
  // The wait ends the handler that waited, as every wait does once leaving
  // has begun.
  EXPECT_THROW(f.main.WaitForTyping(), GameLeft);
}

void insideAJokeBox(KeptGame&, FakeGame& f) {
  f.display.setEnabled(Ctl::Cucumber, true);
  f.display.answerNext([&f] {
    f.main.leaveGame();
    return Answer::Ok;
  });
  f.random.queue({0});
  ASSERT_TRUE(f.display.click(Ctl::Cucumber));
}

void insideTheTurnPassBox(KeptGame& k, FakeGame& f) {
  f.display.answerNext([&f] {
    f.main.leaveGame();
    return Answer::Ok;
  });
  k.endTheMove();
}

// The window closing under the question answers it No.
void insideTheExitQuestion(KeptGame&, FakeGame& f) {
  f.display.answerNext([&f] {
    f.main.leaveGame();
    return Answer::No;
  });
  ASSERT_TRUE(f.display.click(Ctl::Exitt));
}

void withTheSavePanelOpen(KeptGame&, FakeGame& f) {
  ASSERT_TRUE(f.display.click(Ctl::Save));
  ASSERT_EQ(f.main.game().Mode, "save");
  f.main.leaveGame();
}

const SignalStage Stages[] = {
    {"WhileTheConsoleTypes", whileTheConsoleTypes},
    {"InsideAJokeBox", insideAJokeBox},
    {"InsideTheTurnPassBox", insideTheTurnPassBox},
    {"InsideTheExitQuestion", insideTheExitQuestion},
    {"WithTheSavePanelOpen", withTheSavePanelOpen},
};

INSTANTIATE_TEST_SUITE_P(KeptGame, SignalAtEveryStage, ::testing::ValuesIn(Stages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptGame, TheFirstMoveIsKeptFromTheSetUp) {
  setUpGame({"Анна", "Борис"});
  const auto saved = readKeptGame(folder.folders());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->game.moveNo, 1);
  EXPECT_EQ(saved->game.curPlayer, 1);
  EXPECT_EQ(saved->game.players[2].Name.str(), "Борис");
  EXPECT_FALSE(fileExists(folder.path() / SavedGamesFile)) << "the saved games are not touched";
}

TEST_F(KeptGame, NoDiscardsTheKeptGame) {
  playIntoTheSecondMove();
  main.leaveGame();
  {
    FakeGame next{folder.folders()};
    next.startUpAnsweringTheKeptGame(Answer::No);
    expectOffered(next);
    EXPECT_EQ(next.main.game().Mode, "begin");
    EXPECT_TRUE(next.display.isEnabled(Ctl::Onn));
    EXPECT_FALSE(kept());
  }
  FakeGame third{folder.folders()};
  third.startUpAnsweringTheKeptGame(Answer::Yes);
  EXPECT_TRUE(third.display.boxes().empty()) << "nothing is offered";
  EXPECT_EQ(third.main.game().Mode, "begin");
}

TEST_F(KeptGame, ASignalDuringTheOfferKeepsIt) {
  playIntoTheSecondMove();
  main.leaveGame();
  FakeGame next{folder.folders()};
  next.startUp();
  next.display.answerNext([&next] {
    next.main.leaveGame();
    return Answer::No;
  });
  next.main.offerKeptGame();
  expectOffered(next);
  EXPECT_TRUE(kept());
  EXPECT_EQ(next.main.game().Mode, "begin");
}

TEST_F(KeptGame, TheExitKeyForgetsTheGameOnlyWhenTheGameIsLeft) {
  playIntoTheSecondMove();
  display.answerNext(Answer::No);
  ASSERT_TRUE(display.click(Ctl::Exitt));
  EXPECT_TRUE(kept());
  EXPECT_FALSE(display.closed());
  display.answerNext(Answer::Yes);
  ASSERT_TRUE(display.click(Ctl::Exitt));
  EXPECT_EQ(display.boxes().back().text, "Вы действительно хотите выйти?");
  EXPECT_TRUE(display.closed());
  EXPECT_FALSE(kept());
}

TEST_F(KeptGame, AGameThatEndedIsNotOffered) {
  setUpGame({"Анна", "Борис"}, "1");
  nextTick();
  endTheMove();
  EXPECT_TRUE(kept());
  nextTick();
  endTheMove();
  ASSERT_EQ(game().Mode, "ending");
  EXPECT_FALSE(kept());
  EXPECT_TRUE(fileExists(folder.path() / "records.kvf"));
}

// A kept game that no saved slot could hold is refused with a message and
// removed, and the start goes on as if there were none.
TEST_F(KeptGame, AKeptGameThatFailsTheChecksIsRefusedAndRemoved) {
  const std::string whole = [] {
    GameState g;
    g.PlayerCount = 2;
    g.CurPlayer = 1;
    g.MoveNo = 3;
    g.MovesPerPlayer = 35;
    for (TFirmRate& r : g.Rates) r = {100, 100};
    TSaveFile file;
    file.storeSlot(1, "x", g, 100);
    return file.bytes();
  }();
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"short", "garbage"},
      {"too many players", std::string(whole).replace(152, 1, "\x09")},
      {"a move past the end", std::string(whole).replace(88, 1, "\x7f")},
      {"no typing speed", std::string(whole).replace(216, 1, std::string(1, '\0'))},
  };
  for (const auto& c : cases) {
    folder.write(KeptGameFile, c.bytes);
    FakeGame next{folder.folders()};
    next.startUpAnsweringTheKeptGame(Answer::Yes);
    ASSERT_EQ(next.display.errors().size(), 1u) << c.what;
    EXPECT_EQ(next.display.errors()[0].rfind("Прерванную игру продолжить нельзя, она удалена. ", 0),
              0u)
        << next.display.errors()[0];
    EXPECT_TRUE(next.display.boxes().empty()) << c.what << ": no question";
    EXPECT_FALSE(kept()) << c.what;
    EXPECT_EQ(next.main.game().Mode, "begin") << c.what;
  }
}

// A game loaded from a slot is kept from its first move on.
TEST_F(KeptGame, ALoadedGameIsKeptAsLoaded) {
  setUpGame({"Анна", "Борис", "Вера"});
  game().MoveNo = 7;
  ASSERT_TRUE(display.click(Ctl::Save));
  ASSERT_TRUE(display.click({Ctl::SlotButton, 4}));
  display.type({Ctl::SlotEdit, 4}, "Седьмой");
  ASSERT_TRUE(display.click(Ctl::SaodChange));
  main.leaveGame();
  folder.remove(KeptGameFile);

  FakeGame next{folder.folders()};
  next.startUp();
  ASSERT_TRUE(next.display.click(Ctl::Save));
  ASSERT_TRUE(next.display.click({Ctl::SlotButton, 4}));
  ASSERT_TRUE(next.display.click(Ctl::SaodChange));
  ASSERT_EQ(next.main.game().Mode, "move.1");
  const auto saved = readKeptGame(folder.folders());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->game.moveNo, 7);
  EXPECT_EQ(saved->game.playerCount, 3);
}

// A folder where the game cannot be kept is reported once, and the game
// goes on; once keeping works again a later failure is reported again.
TEST_F(KeptGame, AGameThatCannotBeKeptIsReportedOnceAndPlaysOn) {
  fs::create_directories(folder.path() / KeptGameFile / "blocked");
  setUpGame({"Анна", "Борис"});
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(display.errors()[0].rfind("Текущая игра не сохранена на случай сбоя. ", 0), 0u)
      << display.errors()[0];
  for (int move = 1; move <= 2; ++move) {
    nextTick();
    endTheMove();
  }
  EXPECT_EQ(game().MoveNo, 3);
  EXPECT_EQ(display.errors().size(), 1u);

  fs::remove_all(folder.path() / KeptGameFile);
  nextTick();
  endTheMove();
  EXPECT_EQ(readKeptGame(folder.folders())->game.moveNo, 4);
  fs::remove(folder.path() / KeptGameFile);
  fs::create_directories(folder.path() / KeptGameFile / "blocked");
  nextTick();
  endTheMove();
  EXPECT_EQ(display.errors().size(), 2u);
}

// Why the game could not be kept is said in Russian, naming the folder, and
// each sentence ends in one full stop.
TEST_F(KeptGame, AGameThatCannotBeKeptSaysWhy) {
  const std::string notKept =
      "Текущая игра не сохранена на случай сбоя. Не удаётся записать файл "
      "kept.kvf в папке " +
      folder.path().string() + ": ";
  const fs::path kept = folder.path() / KeptGameFile;
  const struct {
    const char* what;
    std::function<std::optional<std::string>(GameKeeper&)> keep;
    std::string says;
  } cases[] = {
      {"a folder in its place",
       [&](GameKeeper& keeper) {
         fs::create_directories(kept / "blocked");
         return keeper.keep(game(), 1);
       },
       notKept + "на месте файла лежит папка. Уберите то, что лежит на месте файла или папки. "
                 "Игра продолжается."},
      {"a full disk",
       [&](GameKeeper& keeper) {
         const FileSizeLimit fullDisk(1000);
         return keeper.keep(game(), 1);
       },
       notKept + "превышен предел размера файла. Снимите предел размера файлов, заданный игре. "
                 "Игра продолжается."},
  };
  setUpGame({"Анна", "Борис"});
  main.leaveGame();  // its program lets the kept game go, so the keepers below may keep it
  const GameFolders folders = folder.folders();  // the keeper holds on to them
  for (const auto& c : cases) {
    fs::remove_all(kept);
    GameKeeper keeper(folders);
    EXPECT_EQ(c.keep(keeper), c.says) << c.what;
  }
}

// Two games in one folder: A opens its save panel, B saves into slot 2,
// then A saves into slot 1; both games are in the file.
TEST_F(KeptGame, TwoRunningGamesSavingIntoDifferentSlotsKeepBoth) {
  setUpGame({"Анна", "Борис"});
  nextTick();
  ASSERT_TRUE(display.click(Ctl::Save));
  ASSERT_TRUE(display.click({Ctl::SlotButton, 1}));
  display.type({Ctl::SlotEdit, 1}, "Игра А");

  FakeGame b{folder.folders()};
  b.startUpAnsweringTheKeptGame(Answer::Yes);
  b.setUpGame({"Вера", "Глеб"});
  b.main.game().Players[1].Rubles = 1234;
  ASSERT_TRUE(b.display.click(Ctl::Save));
  ASSERT_TRUE(b.display.click({Ctl::SlotButton, 2}));
  b.display.type({Ctl::SlotEdit, 2}, "Игра Б");
  ASSERT_TRUE(b.display.click(Ctl::SaodChange));

  ASSERT_TRUE(display.click(Ctl::SaodChange));
  EXPECT_TRUE(display.errors().empty());
  const TSaveFile file = TSaveFile::readFile(folder.folders());
  EXPECT_EQ(file.slotName(1), "Игра А");
  EXPECT_EQ(file.slotName(2), "Игра Б");
  EXPECT_EQ(file.loadSlot(2).players[1].Rubles, 1234);
  EXPECT_EQ(file.loadSlot(1).players[1].Rubles, 5000);
}

// The second start of the program while the first plays is asked nothing,
// whatever it would answer: No would remove the first one's protection, Yes
// would play the live game twice. Its own game is not kept, and leaving
// with the exit key it forgets nothing; the first one goes on keeping.
TEST_F(KeptGame, ASecondGameNeitherOffersNorTakesTheGameOfARunningOne) {
  playIntoTheSecondMove();
  const std::string keptBytes = folder.read(KeptGameFile);
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    FakeGame second{folder.folders()};
    second.startUp();
    second.display.answerEvery(Offer, answer);
    second.main.offerKeptGame();
    EXPECT_TRUE(second.display.boxes().empty()) << "nothing is offered";
    EXPECT_EQ(second.main.game().Mode, "begin");
    second.setUpGame({"Вера", "Глеб"});
    EXPECT_TRUE(toldNotKept(second, AnotherKeeps))
        << testing::PrintToString(second.display.errors());
    second.display.answerNext(Answer::Yes);
    ASSERT_TRUE(second.display.click(Ctl::Exitt));
    ASSERT_TRUE(second.display.closed());
    EXPECT_EQ(folder.read(KeptGameFile), keptBytes);
  }
  endTheMove();
  EXPECT_EQ(readKeptGame(folder.folders())->game.moveNo, 3) << "the first game keeps its moves";
}

// Once the first program forgets its game, the second keeps its own from
// its next move on.
TEST_F(KeptGame, TheSecondGameIsKeptOnceTheFirstForgetsItsGame) {
  playIntoTheSecondMove();
  FakeGame second{folder.folders()};
  second.startUpAnsweringTheKeptGame(Answer::Yes);
  second.setUpGame({"Вера", "Глеб"});
  display.answerNext(Answer::Yes);
  ASSERT_TRUE(display.click(Ctl::Exitt));
  EXPECT_FALSE(kept());
  second.display.advance(2500);
  second.main.game().Mode = mode::Guess2;
  second.main.game().MovePhase = 2;
  ASSERT_TRUE(second.display.click(Ctl::No));
  EXPECT_EQ(keptFirstPlayer(), "Вера");
  EXPECT_EQ(second.display.errors().size(), 1u) << "told once, when it was not kept";
}

// A program that is gone without leaving, killed or crashed, holds its kept
// game no more: a program that was running meanwhile does not write over
// it, and the next start offers it.
TEST_F(KeptGame, TheGameOfAProgramThatIsGoneIsOfferedAndNotWrittenOver) {
  auto first = std::make_unique<FakeGame>(folder.folders());
  first->startUp();
  first->setUpGame({"Анна", "Борис"});
  setUpGame({"Вера", "Глеб"});  // the second program, running meanwhile
  EXPECT_TRUE(toldNotKept(*this, AnotherKeeps));
  first.reset();

  nextTick();
  endTheMove();
  EXPECT_EQ(keptFirstPlayer(), "Анна");
  EXPECT_EQ(display.errors().size(), 1u) << "a second fault is not told again";

  FakeGame next{folder.folders()};
  next.startUpAnsweringTheKeptGame(Answer::Yes);
  expectOffered(next);
  EXPECT_EQ(next.main.game().Players[1].Name.str(), "Анна");
  EXPECT_EQ(next.main.game().Mode, "move.1");
}

// A program that runs while the kept game of another waits for the next
// start is told why its own game is not kept.
TEST_F(KeptGame, AProgramThatRunsIsToldThatAnInterruptedGameWaits) {
  setUpGame({"Вера", "Глеб"});
  main.leaveGame();
  FakeGame running{folder.folders()};
  running.startUp();  // started before the first left, so it was offered nothing
  running.setUpGame({"Анна", "Борис"});
  EXPECT_TRUE(toldNotKept(running, OneWaits)) << testing::PrintToString(running.display.errors());
  EXPECT_EQ(keptFirstPlayer(), "Вера");
}

// Without its lock no kept game is offered, removed or written: whose it
// is cannot be told. Both are said, and the game plays on.
TEST_F(KeptGame, AKeptGameWhoseLockIsNoFileIsNeitherOfferedNorTouched) {
  playIntoTheSecondMove();
  main.leaveGame();
  const std::string keptBytes = folder.read(KeptGameFile);
  fs::remove(folder.path() / KeptGameLockFile);
  fs::create_directory(folder.path() / KeptGameLockFile);
  FakeGame next{folder.folders()};
  next.startUpAnsweringTheKeptGame(Answer::No);
  EXPECT_TRUE(next.display.boxes().empty());
  ASSERT_EQ(next.display.errors().size(), 1u);
  EXPECT_EQ(next.display.errors()[0].rfind(
                "Прерванную игру продолжить нельзя. Не удаётся открыть файл kept.lock", 0),
            0u)
      << next.display.errors()[0];
  next.setUpGame({"Вера", "Глеб"});
  ASSERT_EQ(next.display.errors().size(), 2u);
  EXPECT_EQ(next.display.errors()[1].rfind(
                "Текущая игра не сохранена на случай сбоя. Не удаётся открыть файл kept.lock", 0),
            0u)
      << next.display.errors()[1];
  EXPECT_EQ(folder.read(KeptGameFile), keptBytes);
}

// What a write killed in the middle left beside the game's files goes at
// the next start.
TEST_F(KeptGame, AStartRemovesWhatAKilledWriteLeft) {
  const std::string leftover = std::string(KeptGameFile) + ".0123456789abcdef.new";
  folder.write(leftover, "the half of a game");
  FakeGame next{folder.folders()};
  next.startUpAnsweringTheKeptGame(Answer::Yes);
  EXPECT_FALSE(fs::exists(folder.path() / leftover));
}

}  // namespace
}  // namespace kalvo::test
