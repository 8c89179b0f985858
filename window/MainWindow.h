#pragma once
// The notebook window: an ordinary window of the desktop, titled "Kalvo 2",
// of any size. It draws the notebook as large as it can with its 4:3 kept,
// in the middle, on the desk's colour (NotebookScale.h): every control of the
// control table lies on the notebook's page (NotebookPage.h), built in table
// order so that later rows lie above earlier ones. It is the game's Display,
// in the notebook's own pixels, and forwards clicks, presses and timer ticks
// to an EventSink.
//
// The class is defined by subject: MainWindow.cpp (the window and finding
// controls), MainWindowBuild.cpp (widgets from table rows and from
// NewControl), MainWindowControls.cpp (texts, states, pictures, places),
// MainWindowEvents.cpp (clicks, groups, timers, boxes, waiting, leaving) and
// MainWindowPlace.cpp (the notebook laid out for the window's size, F11,
// the kept place, maximised and full screen). The
// desk's newspaper and the keyboard are classes of their own that the window
// holds (NewspaperView.h, KeyboardPlay.h).

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ControlTable.h"
#include "Display.h"
#include "EventSink.h"
#include "KeptWindowPlace.h"
#include "OpenBoxes.h"
#include "PictureStore.h"

class QTimer;

namespace kalvo {

class FlatButton;
class NewspaperView;
class NotebookPage;

class MainWindow : public QWidget, public Display {
  Q_OBJECT

 public:
  // The window reads its pictures from the game's data folder. It is of the
  // size `expected` in the middle of the primary screen's work area, or
  // without one as the first start opens it (WindowPlacement.h); its
  // pictures are read ahead for that size.
  explicit MainWindow(std::filesystem::path dataFolder, QSize expected = {});
  ~MainWindow() override;

  // Events go nowhere until a sink is set.
  void setEventSink(EventSink* sink) { sink_ = sink; }
  // What the frame's close button starts: the program's leaving sequence.
  // Without one the button does nothing.
  void setLeaving(std::function<void()> leave) { leave_ = std::move(leave); }
  // A window joined to another computer's game writes on the page whose
  // seat its player plays, and names it in the window's title.
  void showOwnSeat(const std::string& name);

  // 2 while the window shows the large pictures of "Graph\@2x", else 1: by
  // the notebook's scale on the screen (PictureScale.h).
  int pictureScale() const { return pictureScale_; }
  // The page the controls lie on, and the scale it is drawn at.
  NotebookPage* page() const { return page_; }
  qreal scale() const;
  // F11: the whole screen, and back to the window as it was.
  void toggleFullScreen();
  // The window's place as it is now, and showing it at a kept one.
  WindowPlace place() const;
  void showAt(const WindowPlace& place);
  // Its place when it was closed, else as it is now: the place to keep.
  WindowPlace placeToKeep() const { return placeWhenLeft_.value_or(place()); }
  // Whether the desktop puts the window on the whole screen or maximises it
  // (DesktopStates.h); where it does not, the window takes that size
  // itself. Asked of the desktop when the window is made.
  void leaveStatesToDesktop(bool leave) { statesByDesktop_ = leave; }

  // The widget of a control, nullptr when it has none (a timer, a control
  // that was destroyed or never created).
  QWidget* widgetOf(Control c) const;
  QTimer* timerOf(Ctl timer) const;
  // The message boxes open now, each under its id.
  const OpenBoxes& openBoxes() const { return boxes_; }

  // Display
  void setText(Control c, const std::string& text) override;
  std::string text(Control c) const override;
  void setShown(Control c, bool shown) override;
  bool isShown(Control c) const override;
  void setEnabled(Control c, bool enabled) override;
  bool isEnabled(Control c) const override;
  void setDown(Control c, bool down) override;
  void setHint(Control c, const std::string& hint) override;
  bool isDown(Control c) const override;
  int chosenItem(Control c) const override;
  void loadPicture(Control c, const std::string& gameFile) override;
  void loadGlyph(Control c, const std::string& gameFile) override;
  void place(Control c, const Placement& p) override;
  void create(const NewControl& wanted) override;
  void destroy(Control c) override;
  void setTimerRunning(Ctl timer, bool running) override;
  void setTimerInterval(Ctl timer, int milliseconds) override;
  int timerInterval(Ctl timer) const override;
  Answer messageBox(const std::string& text, BoxKind kind) override;
  void errorMessage(const std::string& text) override;
  void watchBox(const std::string& text, BoxKind kind, bool error) override;
  int nextBoxId() const override { return boxes_.nextId(); }
  bool closeBox(int id) override { return boxes_.close(id); }
  void processPendingEvents() override;
  WorkArea workArea() const override;
  void closeWindow() override;
  void showNewspaper(const NewspaperPage& page) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // MainWindow.cpp
  static void useGameFaceEverywhere();
  void setUpWindow();
  QWidget* require(Control c) const;
  template <typename W>
  W* requireAs(Control c) const;
  QTimer* requireTimer(Ctl timer) const;
  void forget(QWidget* gone);

  // MainWindowPlace.cpp
  void layOutNotebook();
  QRect screenArea(bool whole) const;
  void takeStateByHand();
  void noteNormalPlace();

  // MainWindowControls.cpp
  QString pathOf(const std::string& gameFile) const;
  QString pictureFile(const std::string& gameFile, int* scale) const;
  void readStartUpPicturesAhead();
  QImage readGamePicture(const std::string& gameFile, bool keyed);
  QPixmap gamePicture(const std::string& gameFile, bool keyed);
  const PictureStore::Glyph& gameGlyph(const std::string& gameFile);
  void usePictureSet(int scale);
  void loadBackGlyph();

  // MainWindowBuild.cpp
  void buildControls();
  void buildTimer(const ControlDesc& d);
  QWidget* buildWidget(const ControlDesc& d, QWidget* parent);
  QWidget* buildButton(const ControlDesc& d, QWidget* parent);
  QWidget* buildDisplayField(const ControlDesc& d, QWidget* parent);
  QWidget* buildEditField(const ControlDesc& d, QWidget* parent);
  QWidget* buildLabel(const ControlDesc& d, QWidget* parent);
  QWidget* buildPanel(const ControlDesc& d, QWidget* parent);
  QWidget* buildUpDown(const ControlDesc& d, QWidget* parent);
  void setUpCommon(QWidget* w, const ControlDesc& d);
  void followFirstCaption(QWidget* w, const ControlDesc& d);
  QWidget* buildRunTime(const NewControl& wanted, QWidget* parent);
  QWidget* buildSlotButton(const NewControl& wanted, QWidget* parent);
  QWidget* buildSlotEdit(const NewControl& wanted, QWidget* parent);
  QWidget* buildPlayerKindGroup(const NewControl& wanted, QWidget* parent);
  QWidget* buildPlayerNameEdit(const NewControl& wanted, QWidget* parent);
  QWidget* buildRateMarker(const NewControl& wanted, QWidget* parent);
  void remember(Control c, QWidget* w);

  // MainWindowEvents.cpp
  void buttonClicked(Control c);
  // The buttons of c's group as the window has them, c alone when it is in
  // none; `at` tells where c is among them.
  std::vector<FlatButton*> groupButtons(Control c, std::size_t& at) const;
  static GroupDowns downsOf(const std::vector<FlatButton*>& buttons);
  static void lowerAsIn(const std::vector<FlatButton*>& buttons, const GroupDowns& downs);
  void followCaption(Control c, QWidget* w, const QString& shown);

  std::map<Control, QPointer<QWidget>> widgets_;
  std::map<Ctl, QTimer*> timers_;
  EventSink* sink_ = nullptr;
  std::function<void()> leave_;
  NewspaperView* newspaper_ = nullptr;
  NotebookPage* page_;
  const std::filesystem::path dataFolder_;
  int pictureScale_ = 1;
  bool statesByDesktop_ = true;
  // The window's own area when last it was neither maximised nor on the
  // whole screen.
  QRect normalPlace_;
  // Without the desktop's help: the place the window came from, and the
  // states it took itself.
  QRect normalByHand_;
  bool maximisedByHand_ = false, fullScreenByHand_ = false;
  std::optional<WindowPlace> placeWhenLeft_;
  PictureStore pictures_;
  OpenBoxes boxes_;
};

template <typename W>
W* MainWindow::requireAs(Control c) const {
  W* w = qobject_cast<W*>(require(c));
  if (!w) throw std::logic_error("control " + controlName(c) + " cannot do that");
  return w;
}

}  // namespace kalvo
