/*
 * Chooses where the game reads its own files and where it keeps the player's, and makes the
 * player's folder. settleGameFolders reads HOME and XDG_DATA_HOME, turns them into the user's
 * folder through usersDataFolder and desktopUserFolder, then hands that to chooseGameFolders. A
 * program folder holding Graph/ serves as both folders; otherwise the data folder lies relative to
 * the program folder, and saves go to the user's folder, or the working folder when it is empty.
 */
#include "FolderChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Installation.h"

namespace kalvo {

namespace {

// Only a directory named Graph counts; a plain file of that name does not.
bool holdsGame(const QString& folder) {
  return QFileInfo(folder + QStringLiteral("/Graph")).isDir();
}

std::filesystem::path pathOf(const QString& folder) {
  return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace

GameFolders chooseGameFolders(const QString& programFolder, const QString& userFolder,
                              const QString& workingFolder) {
  if (holdsGame(programFolder)) return {pathOf(programFolder), pathOf(programFolder)};
  // cleanPath folds any "." and ".." that the relative part brings in, so the stored path is
  // direct.
  const QString data =
      QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(KALVO_DATA_FROM_PROGRAM));
  return {pathOf(data), pathOf(userFolder.isEmpty() ? workingFolder : userFolder)};
}

QString desktopUserFolder(const QString& home, const QString& xdgHome, const QString& inHome) {
  // A relative xdgHome or HOME is ignored rather than taken below the working folder.
  if (QDir::isAbsolutePath(xdgHome)) return xdgHome;
  if (QDir::isAbsolutePath(home)) return home + QLatin1Char('/') + inHome;
  return {};
}

QString usersDataFolder(const QString& home, const QString& xdgDataHome) {
  const QString data = desktopUserFolder(home, xdgDataHome, QStringLiteral(".local/share"));
  if (data.isEmpty()) return {};
  return QDir::cleanPath(data + QLatin1Char('/') + QCoreApplication::applicationName());
}

GameFolders settleGameFolders() {
  const QString userFolder =
      usersDataFolder(qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_DATA_HOME"));
  const GameFolders chosen =
      chooseGameFolders(QCoreApplication::applicationDirPath(), userFolder, QDir::currentPath());
  // A folder that cannot be made shows as an error when the game first saves.
  QDir().mkpath(QFile::decodeName(chosen.player.c_str()));
  return chosen;
}

}  // namespace kalvo
