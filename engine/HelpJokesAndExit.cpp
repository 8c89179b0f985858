/*
 * Reads the joke list once and keeps any read failure as a message that later stands in for every
 * joke. A help failure, a joke and the leave question each appear in a box seen only on this
 * computer.
 */
#include "HelpJokesAndExit.h"

#include "CatalogAndJokes.h"
#include "Errors.h"

namespace kalvo {

void HelpJokesAndExit::readJokes() { kalvo::readJokes(state_.Jokes, folders_); }

void HelpJokesAndExit::readJokesOrTellLater() {
  try {
    readJokes();
  } catch (const FileError& e) {
    // The error is kept rather than thrown, so the game starts without jokes and tellJoke shows
    // this text instead.
    jokesError_ = std::string("Шутки недоступны. ") + e.what();
  }
}

void HelpJokesAndExit::showHelp() {
  try {
    help_.showTopic("help.hlp", 1);
  } catch (const FileError& e) {
    c_.showError(std::string("Справка недоступна. ") + e.what(), BoxFor::ThisComputer);
  }
}

// Entry 0 is never drawn: the list starts at 1.
void HelpJokesAndExit::tellJoke() {
  if (!jokesError_.empty()) return c_.showError(jokesError_, BoxFor::ThisComputer);
  random_.randomize();
  c_.tell(state_.Jokes[1 + random_.draw(JokeCount)].str(), BoxFor::ThisComputer);
}

bool HelpJokesAndExit::confirmLeaving() {
  // Any answer other than Yes counts as staying in the game.
  return c_.ask("Вы действительно хотите выйти?", BoxKind::Confirmation, BoxFor::ThisComputer) ==
         Answer::Yes;
}

}  // namespace kalvo
