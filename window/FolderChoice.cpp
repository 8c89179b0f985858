#include "FolderChoice.h"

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

GameFolders chooseGameFolders(const QString& programFolder, const QString& userFolder,
                              const QString& workingFolder) {
  if (holdsGame(programFolder)) return {pathOf(programFolder), pathOf(programFolder)};
  const QString data =
      QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(KALVO_DATA_FROM_PROGRAM));
  return {pathOf(data), pathOf(userFolder.isEmpty() ? workingFolder : userFolder)};
}

bool hasUsersFolder(const QString& home, const QString& xdgDataHome) {
  return QDir::isAbsolutePath(home) || QDir::isAbsolutePath(xdgDataHome);
}

namespace {

// The toolkit's answer is taken only when it names a folder of the user's.
QString usersOwnFolder() {
  if (!hasUsersFolder(qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_DATA_HOME")))
    return {};
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return QDir::isAbsolutePath(folder) ? folder : QString();
}

}  // namespace

GameFolders settleGameFolders() {
  const QString userFolder = usersOwnFolder();
  const GameFolders chosen =
      chooseGameFolders(QCoreApplication::applicationDirPath(), userFolder, QDir::currentPath());
  // A folder that cannot be made shows as an error when the game first saves.
  QDir().mkpath(QFile::decodeName(chosen.player.c_str()));
  return chosen;
}

}  // namespace kalvo
