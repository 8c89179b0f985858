/*
 * Keeps a window's place in an INI file through QSettings, one group per window. read() accepts
 * the place only when all six values are present, well formed and within range, so a partial or
 * hand-edited file gives nothing. placeToOpen chooses between the kept place and the first
 * start's, checked against the screens. sizeAt predicts the size a place gives.
 * fitFrameIntoWorkArea shrinks a shown first-start window once its frame is known, looking again
 * on a timer until then.
 */
#include "KeptWindowPlace.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

#include "ControlTable.h"
#include "FolderChoice.h"
#include "WindowPlacement.h"

namespace kalvo {

namespace {

// Far beyond any screen: a size or place past it is no window's.
constexpr int Farthest = 1 << 16;

bool isWithin(int value, int low, int high) { return value >= low && value <= high; }

// A whole number written as one, and nothing else.
std::optional<int> wholeNumber(const QSettings& settings, const QString& key) {
  const QVariant value = settings.value(key);
  // An absent key gives an invalid value.
  if (!value.isValid()) return std::nullopt;
  bool isNumber = false;
  // The text is trimmed before converting, so " 640 " reads as 640, while "640px", an empty value
  // or "true" read as nothing.
  const int number = value.toString().trimmed().toInt(&isNumber);
  return isNumber ? std::optional<int>(number) : std::nullopt;
}

std::optional<bool> yesOrNo(const QSettings& settings, const QString& key) {
  // Only the exact words QSettings writes for a bool count; "1" or "True" read as nothing.
  const QString value = settings.value(key).toString().trimmed();
  if (value == QStringLiteral("true")) return true;
  if (value == QStringLiteral("false")) return false;
  return std::nullopt;
}

// How long a first start looks for its frame: the desktop puts it round
// the window within a few tenths of a second; without a window manager
// there is none.
constexpr int FrameLooks = 20;
// 20 looks at 50 ms each end the search after about one second.
constexpr int FrameLookMilliseconds = 50;

bool someScreenShows(const QRect& window, const QList<QRect>& screens) {
  // The whole window must lie inside a single screen; a window straddling two screens counts as
  // not shown.
  for (const QRect& screen : screens)
    if (screen.contains(window)) return true;
  return false;
}

}  // namespace

QString windowSettingsFile(const QString& home, const QString& xdgConfigHome) {
  const QString config = desktopUserFolder(home, xdgConfigHome, QStringLiteral(".config"));
  // With no folder for settings, file_ stays empty, and read() and write() then do nothing.
  if (config.isEmpty()) return {};
  return QDir::cleanPath(config + QStringLiteral("/kalvo2/window.conf"));
}

KeptWindowPlace::KeptWindowPlace(QString group)
    : KeptWindowPlace(std::move(group),
                      windowSettingsFile(qEnvironmentVariable("HOME"),
                                         qEnvironmentVariable("XDG_CONFIG_HOME"))) {}

KeptWindowPlace::KeptWindowPlace(QString group, QString file)
    : group_(std::move(group)), file_(std::move(file)) {}

std::optional<WindowPlace> KeptWindowPlace::read() const {
  if (file_.isEmpty()) return std::nullopt;
  const QSettings settings(file_, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return std::nullopt;
  const QString g = group_ + QLatin1Char('/');
  const auto x = wholeNumber(settings, g + QStringLiteral("x"));
  const auto y = wholeNumber(settings, g + QStringLiteral("y"));
  const auto width = wholeNumber(settings, g + QStringLiteral("width"));
  const auto height = wholeNumber(settings, g + QStringLiteral("height"));
  const auto maximised = yesOrNo(settings, g + QStringLiteral("maximised"));
  const auto fullScreen = yesOrNo(settings, g + QStringLiteral("fullScreen"));
  // One missing or malformed value drops the whole place.
  if (!x || !y || !width || !height || !maximised || !fullScreen) return std::nullopt;
  // For example, x = 70000 lies past Farthest (65536), and a width below SmallestWindowWidth is
  // too small; either gives nothing.
  if (!isWithin(*x, -Farthest, Farthest) || !isWithin(*y, -Farthest, Farthest) ||
      !isWithin(*width, SmallestWindowWidth, Farthest) ||
      !isWithin(*height, SmallestWindowHeight, Farthest))
    return std::nullopt;
  return WindowPlace{QRect(*x, *y, *width, *height), *maximised, *fullScreen};
}

// Written anew whole: QSettings replaces the file at once.
void KeptWindowPlace::write(const WindowPlace& place) const {
  if (file_.isEmpty()) return;
  QSettings settings(file_, QSettings::IniFormat);
  settings.beginGroup(group_);
  settings.setValue(QStringLiteral("x"), place.geometry.x());
  settings.setValue(QStringLiteral("y"), place.geometry.y());
  settings.setValue(QStringLiteral("width"), place.geometry.width());
  settings.setValue(QStringLiteral("height"), place.geometry.height());
  settings.setValue(QStringLiteral("maximised"), place.maximised);
  settings.setValue(QStringLiteral("fullScreen"), place.fullScreen);
  settings.endGroup();
  // sync() writes the file now instead of waiting for the settings object to go.
  settings.sync();
}

WindowPlace placeToOpen(const std::optional<WindowPlace>& kept, const QList<QRect>& screens,
                        const QRect& primaryWorkArea) {
  if (kept && someScreenShows(kept->geometry, screens)) return *kept;
  WindowPlace first{firstStartPlace(primaryWorkArea)};
  // The geometry falls back to the first start's, but the kept maximised and full-screen states
  // still apply.
  if (kept) {
    first.maximised = kept->maximised;
    first.fullScreen = kept->fullScreen;
  }
  return first;
}

WindowPlace placeToOpen(const std::optional<WindowPlace>& kept) {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->geometry();
  return placeToOpen(kept, screens, primaryWorkArea());
}

QSize sizeAt(const WindowPlace& place) {
  // A place whose centre lies on no screen is measured on the primary screen.
  const QScreen* screen = QGuiApplication::screenAt(place.geometry.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Full screen is checked first, so a place both maximised and full screen takes the whole
  // screen.
  if (screen && place.fullScreen) return screen->geometry().size();
  if (screen && place.maximised) return screen->availableGeometry().size();
  return place.geometry.size();
}

namespace {

// Fits the window with its frame into the work area; false while its frame
// is not known yet.
bool fitWithFrame(QWidget& window, bool lastLook) {
  const QRect frame = window.frameGeometry(), inner = window.geometry();
  // While the frame equals the inner area, the frame is not yet known; on the last look the window
  // is fitted anyway.
  if (frame == inner && !lastLook) return false;
  if (!window.screen() || window.isMaximized() || window.isFullScreen()) return true;
  const QRect area = window.screen()->availableGeometry();
  if (area.contains(frame)) return true;
  // For example, a frame of 1040x800 round an inner 1024x768 gives edges of 16x32. The work area
  // is shrunk by those edges, the first start's size is taken within it, and the framed window is
  // placed by placeInWorkArea.
  const QSize edges = frame.size() - inner.size();
  const QSize fit = firstStartPlace(QRect(area.topLeft(), area.size() - edges)).size();
  window.resize(fit);
  window.move(placeInWorkArea(area, fit + edges));
  return true;
}

}  // namespace

// Some platforms know the frame as soon as the window is shown; on others
// the window manager puts it round a little later.
void fitFrameIntoWorkArea(QWidget& window) {
  if (fitWithFrame(window, false)) return;
  // Parented to the window, the timer goes with it if the window goes first.
  auto* look = new QTimer(&window);
  look->setInterval(FrameLookMilliseconds);
  // The count lives in a shared_ptr so that the timer's handler can raise it between ticks.
  auto looks = std::make_shared<int>(0);
  QObject::connect(look, &QTimer::timeout, &window, [&window, look, looks] {
    if (!fitWithFrame(window, ++*looks >= FrameLooks)) return;
    look->stop();
    // deleteLater, since the timer is still running its own handler.
    look->deleteLater();
  });
  look->start();
}

}  // namespace kalvo
