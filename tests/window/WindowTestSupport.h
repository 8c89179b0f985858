#pragma once
// Helpers of the window tests: a sink that records what the window forwards,
// a fixture holding a real window, answering modal boxes and the join
// dialog as soon as they are up, and test pictures written on the spot.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QString>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class QDialog;

#include "EventSink.h"
#include "GameFolders.h"
#include "JoinDialog.h"
#include "MainWindow.h"
#include "NotebookScale.h"
#include "TempGameFolder.h"

namespace kalvo::test {

// A folder of Qt as a path of the platform, and back.
std::filesystem::path localPath(const QString& folder);
QString qtPath(const std::filesystem::path& path);

// Clicks and presses as "Click K5", "MouseDown Pontomon". Ticks are kept
// apart: the window's timers tick whenever a test lets events run.
class RecordingSink : public EventSink {
 public:
  void Click(Control c) override { events.push_back("Click " + controlName(c)); }
  void MouseDown(Control c) override { events.push_back("MouseDown " + controlName(c)); }
  void MouseUp(Control c) override { events.push_back("MouseUp " + controlName(c)); }
  void Tick(Ctl timer) override {
    ticks.push_back(timer);
    if (onTick) onTick(timer);
  }

  std::vector<std::string> events;
  std::vector<Ctl> ticks;
  std::function<void(Ctl)> onTick;
};

// The scale the window tests draw the notebook at: 1, its own size, unless
// KALVO_TEST_SCALE names another (a run of a sample of them at 1.5).
qreal testScale();

// A real window. Its data folder is an empty folder of the test's own,
// where a test may put pictures, or the folder a fixture names. It is of
// the size that shows the notebook at testScale(), or at the scale a test
// of drawn pixels names; a hidden window lays the notebook out anew only as
// it is shown.
class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(const QString& dataFolder = QString(), qreal scale = testScale())
      : window(dataFolder.isEmpty() ? gameFolder.path() : localPath(dataFolder),
               windowAtScale(scale)) {
    window.setEventSink(&sink);
  }
  ~WindowTest() override { window.setEventSink(nullptr); }

  // The widget of a control as the class it must be; throws (and so fails
  // the test) when there is none or it is another kind.
  template <typename W>
  W& widget(Control c) const {
    W* w = qobject_cast<W*>(window.widgetOf(c));
    if (!w) throw std::runtime_error("no widget of the expected kind for " + controlName(c));
    return *w;
  }

  TempGameFolder gameFolder{TempGameFolder::Empty};
  MainWindow window;
  RecordingSink sink;
};

// The game folder the build assembles, for a game played in place there.
inline const QString BuiltGameFolder = QStringLiteral(KALVO_GAME_DIR);
GameFolders builtGameFolders();

// Calls `answer` with the next modal message box once it is up, from inside
// the box's own event loop.
void whenBoxShows(std::function<void(QMessageBox&)> answer);

// Runs the dialog that asks for the host's address over `owner`; `look`
// sees it once it is up, then it is cancelled. What the dialog returned.
bool runJoinDialog(NetworkStart& network, const std::function<void(QDialog&)>& look,
                   QWidget* owner = nullptr);

// Shows the window and waits until it is the active one, as a player's is.
void showActive(QWidget& window);

// How a test JPEG stores its colours.
enum class JpegColours { Rgb, Grey, AdobeCmyk, PlainCmyk };

// Writes `image` (RGB) as a JPEG through libjpeg itself; a progressive one
// in libjpeg's usual ten scans or so.
void writeJpeg(const QString& path, const QImage& image, JpegColours colours,
               bool progressive = false);
void writeBytes(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);

// A picture filled with one colour.
QImage filled(int width, int height, QColor colour);
// A picture of busy stripes, so that its JPEG has a long scan to cut short.
QImage stripes(int width, int height);

// The text of the PictureError that `load` throws, or "" when none is thrown.
std::string pictureErrorOf(const std::function<void()>& load);

}  // namespace kalvo::test
