#pragma once
// Where the notebook's window was when the program last ended: its size and
// place, and whether it was maximised or on the whole screen, kept per user
// in the desktop's folder for settings ($XDG_CONFIG_HOME/kalvo2/window.conf,
// else ~/.config/kalvo2/window.conf), one group for the window of a game
// played here and one for a joined window. The next start opens the window
// as it was. A kept place that no screen can show any more, and a file that
// is broken or holds values no window could have, are passed over: the
// window opens as at the first start.

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace kalvo {

struct WindowPlace {
  QRect geometry;  // the window's own area, not maximised and not on the whole screen
  bool maximised = false;
  bool fullScreen = false;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The settings file, or nothing for a user without a folder for settings:
// XDG_CONFIG_HOME when it names an absolute folder, else HOME's ".config".
QString windowSettingsFile(const QString& home, const QString& xdgConfigHome);

class KeptWindowPlace {
 public:
  // The group of this window ("main", "joined") in the file of this user.
  explicit KeptWindowPlace(QString group);
  KeptWindowPlace(QString group, QString file);

  // Nothing when nothing is kept or what is kept is no window's place.
  std::optional<WindowPlace> read() const;
  void write(const WindowPlace& place) const;

 private:
  QString group_;
  QString file_;
};

// Where to open: the kept place when one of the screens shows its whole
// window, else the first start's in the primary screen's work area (and the
// kept window's being maximised or on the whole screen still).
WindowPlace placeToOpen(const std::optional<WindowPlace>& kept, const QList<QRect>& screens,
                        const QRect& primaryWorkArea);
// The same on the screens the program has.
WindowPlace placeToOpen(const std::optional<WindowPlace>& kept);

// The size the window will have at the place: its screen's, or its work
// area's, for a window on the whole screen or maximised.
QSize sizeAt(const WindowPlace& place);

// The frame the desktop puts round a window is known only once the window
// is shown. A window of the first start whose frame then stands beyond the
// work area is made smaller to fit, down to three quarters of the notebook,
// and put in the middle again.
void fitFrameIntoWorkArea(QWidget& window);

}  // namespace kalvo
