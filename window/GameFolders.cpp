#include "GameFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "Installation.h"

namespace kalvo {

namespace {

bool holdsGame(const QString& folder) {
  return QFileInfo(folder + QStringLiteral("/Graph")).isDir();
}

std::filesystem::path pathOf(const QString& folder) {
  return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace

GameFolders chooseGameFolders(const QString& workingFolder, const QString& programFolder,
                              const QString& userFolder) {
  if (holdsGame(workingFolder)) return {};
  QString data =
      QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(KALVO_DATA_FROM_PROGRAM));
  if (!holdsGame(data) && holdsGame(programFolder)) data = programFolder;
  // Without a home folder there is no user's folder: the saves then stay in
  // the working folder, as in a game run in place.
  return {pathOf(data), userFolder.isEmpty() ? std::filesystem::path() : pathOf(userFolder)};
}

GameFolders settleGameFolders() {
  const GameFolders chosen =
      chooseGameFolders(QDir::currentPath(), QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  // A folder that cannot be made shows as an error when the game first saves.
  if (!chosen.player.empty()) QDir().mkpath(QFile::decodeName(chosen.player.c_str()));
  setGameFolders(chosen);
  return chosen;
}

}  // namespace kalvo
