#include "GameKeeper.h"

#include "BoundedRead.h"
#include "Errors.h"
#include "LevelsFile.h"
#include "SystemErrors.h"
#include "Text.h"

namespace kalvo {

namespace {

constexpr const char* NotKept = "Текущая игра не сохранена на случай сбоя. ";
constexpr const char* PlaysOn = " Игра продолжается.";

}  // namespace

// Why this program cannot keep its game, none once the kept game is its
// own. A kept game found on taking the lock is no game of this program's: a
// program that was killed left it, and the next start offers it.
std::optional<std::string> GameKeeper::takeKeptGame() {
  if (lock_.held()) return std::nullopt;
  if (!lock_.take()) return "В папке сохранений уже сохраняется другая запущенная игра";
  if (!fileExists(folders_.pathOf(KeptGameFile))) return std::nullopt;
  lock_.release();
  return "В папке сохранений лежит прерванная игра, её предложит следующий запуск программы";
}

std::optional<std::string> GameKeeper::keep(const GameState& game, Int typingInterval) {
  std::optional<std::string> fault;
  try {
    fault = takeKeptGame();
    if (!fault) writeKeptGame(folders_, game, typingInterval);
  } catch (const FileError& e) {
    fault = e.what();
  }
  if (!fault) {
    faultShown_ = false;
    return std::nullopt;
  }
  if (faultShown_) return std::nullopt;
  faultShown_ = true;
  return NotKept + endSentence(*fault) + PlaysOn;
}

void GameKeeper::keepMove(const GameState& game, const GameContext& boxes) {
  if (boxes.waits.leaving()) return;
  if (const auto fault = keep(game, boxes.display.timerInterval(Ctl::Timer2)))
    boxes.showError(*fault, BoxFor::ThisComputer);
}

void GameKeeper::forget() {
  if (!lock_.held()) return;
  removeKeptGame(folders_);
  lock_.release();
}

std::optional<InterruptedGame> GameKeeper::interrupted() {
  if (!fileExists(folders_.pathOf(KeptGameFile))) return std::nullopt;
  try {
    if (!lock_.take()) return std::nullopt;  // its program runs and keeps it
  } catch (const FileError& e) {
    throw FileError("Прерванную игру продолжить нельзя. " + endSentence(e.what()));
  }
  try {
    return readKeptGame(folders_);
  } catch (const FileError& e) {
    forget();
    throw FileError("Прерванную игру продолжить нельзя, она удалена. " + endSentence(e.what()));
  }
}

std::optional<std::string> GameKeeper::ignoredLevels(const InterruptedGame& kept) const {
  if (kept.levelsFault.empty()) return std::nullopt;
  return "Уровни компьютеров прерванной игры не прочитаны из файла " + std::string(KeptLevelsFile) +
         " в папке " + folderOf(folders_.pathOf(KeptLevelsFile)) + ": " + kept.levelsFault +
         ". Компьютеры в ней играют на уровне «обычный».";
}

}  // namespace kalvo
