// Events of the window on their way to the game: clicks with the grouped
// buttons' down state, timer ticks, modal boxes, waiting and leaving.

#include <QCoreApplication>
#include <QTimer>

#include "FlatButton.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "QtText.h"

namespace kalvo {

// The down state changes before the game hears of the click, so that its
// handler sees which firm is chosen now.
void MainWindow::buttonClicked(Control c) {
  std::size_t at = 0;
  const std::vector<FlatButton*> buttons = groupButtons(c, at);
  lowerAsIn(buttons, downsAfterClick(buttonGroup(c), downsOf(buttons), at));
  if (sink_) sink_->Click(c);
}

std::vector<FlatButton*> MainWindow::groupButtons(Control c, std::size_t& at) const {
  const ButtonGroup group = buttonGroup(c);
  std::vector<FlatButton*> buttons;
  for (const auto& [control, widget] : widgets_) {
    auto* button = qobject_cast<FlatButton*>(widget.data());
    if (!button) continue;
    if (control == c) at = buttons.size();
    if (control == c || (group != ButtonGroup::None && buttonGroup(control) == group))
      buttons.push_back(button);
  }
  return buttons;
}

GroupDowns MainWindow::downsOf(const std::vector<FlatButton*>& buttons) {
  GroupDowns downs;
  for (const FlatButton* button : buttons) downs.push_back(button->isLowered());
  return downs;
}

void MainWindow::lowerAsIn(const std::vector<FlatButton*>& buttons, const GroupDowns& downs) {
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setLowered(downs[i]);
}

// What a control shows reaches screen readers: a firm button, and any
// control without a name of its own, is named by what it shows; a control
// the table names keeps its name and tells what it shows as the description
// (a counter its number, the records table its winner and records).
// Controls made at run time keep the names they were made with.
void MainWindow::followCaption(Control c, QWidget* w, const QString& shown) {
  if (isRunTimeKind(c.ctl)) return;
  const QString ownName = toQt(kalvo::accessibleName(describe(c.ctl)));
  const bool firm = buttonGroup(c) == ButtonGroup::Firms;
  if (firm || ownName.isEmpty())
    w->setAccessibleName(shown.isEmpty() ? ownName : shown);
  else
    w->setAccessibleDescription(shown);
}

void MainWindow::setTimerRunning(Ctl timer, bool running) {
  QTimer* t = requireTimer(timer);
  if (!running)
    t->stop();
  else if (!t->isActive())
    t->start();
}

void MainWindow::setTimerInterval(Ctl timer, int milliseconds) {
  QTimer* t = requireTimer(timer);
  t->setInterval(milliseconds);
  if (t->isActive()) t->start();
}

int MainWindow::timerInterval(Ctl timer) const { return requireTimer(timer)->interval(); }

Answer MainWindow::messageBox(const std::string& text, BoxKind kind) {
  return askInBox(this, text, kind, boxes_);
}

void MainWindow::errorMessage(const std::string& text) { showErrorBox(this, text, &boxes_); }

void MainWindow::watchBox(const std::string& text, BoxKind kind, bool error) {
  watchInBox(this, text, kind, error, boxes_);
}

// Sleeps until something happens, so that waiting for the typewriter costs
// no processor time.
void MainWindow::processPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The handler that asked to leave may still be running: the window stays
// alive, hidden, until the main loop has ended.
// No timer fires after this: the game ends with the handler that asked.
// Its place is taken before it is hidden: a hidden window's frame is the
// desktop's no more.
void MainWindow::closeWindow() {
  for (QTimer* t : findChildren<QTimer*>()) t->stop();
  if (isVisible()) placeWhenLeft_ = place();
  hide();
  QCoreApplication::quit();
}

}  // namespace kalvo
