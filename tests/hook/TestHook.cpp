/*
 * Reads test commands from standard input as bytes arrive and splits them into lines. Each line
 * runs on a later pass of the event loop, acting on the main window's widgets and printing its
 * reply on standard output. Commands that wait ("await") go into a list that a 20 ms timer
 * rechecks. Each waiting command is dropped once its condition holds and its reply is printed.
 * Controls are found by name through the fixed control table and the run-time kinds, and boxes
 * through the window's open boxes, whose last id counts as innermost.
 */
#include "TestHook.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QKeySequence>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <optional>

#include "ControlTable.h"
#include "MainWindow.h"
#include "OpenBoxes.h"
#include "RadioGroup.h"

namespace kalvo::test {

namespace {

// The fixed table is searched first, then each run-time kind numbered 1 to its count; the first
// matching name wins.
std::optional<Control> controlNamed(const std::string& name) {
  for (const ControlDesc& d : controlTable())
    if (controlName(d.id) == name) return d.id;
  for (const RunTimeKind& k : runTimeKinds())
    for (int i = 1; i <= k.count; ++i)
      if (controlName({k.kind, i}) == name) return Control{k.kind, i};
  return std::nullopt;
}

void say(const std::string& line) {
  // The flush lets a test reading the pipe see each reply at once instead of when the buffer
  // fills.
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::string rest(std::istringstream& in) {
  std::string text;
  std::getline(in, text);
  // Only the one space after the word already read is dropped, so any further leading spaces stay
  // part of the text.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// The innermost open box and its id; nullptr when none is open.
QMessageBox* innermostBox(const OpenBoxes& boxes, int& id) {
  const std::vector<int> ids = boxes.ids();
  if (ids.empty()) return nullptr;
  // The last id in the list is taken as the innermost box.
  id = ids.back();
  return boxes.find(id);
}

// "box ID TEXT", the text on one line, or "watched box ID TEXT" when none
// of its buttons acts.
std::string described(int id, const QMessageBox& box) {
  bool acts = false;
  // A box with no buttons at all counts as one that does not act.
  for (const QAbstractButton* b : box.buttons()) acts = acts || b->isEnabled();
  return (acts ? "box " : "watched box ") + std::to_string(id) + ' ' +
         box.text().replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString();
}

QMessageBox::StandardButton buttonNamed(const std::string& name) {
  if (name == "yes") return QMessageBox::Yes;
  if (name == "no") return QMessageBox::No;
  // Any other name, "ok" among them, falls back to Ok.
  return QMessageBox::Ok;
}

}  // namespace

TestHook::TestHook(MainWindow& window, std::function<void()> leave)
    : window_(window), leave_(std::move(leave)), input_(STDIN_FILENO, QSocketNotifier::Read) {
  connect(&input_, &QSocketNotifier::activated, this, &TestHook::readInput);
  connect(&poll_, &QTimer::timeout, this, &TestHook::checkAwaits);
  poll_.start(20);
}

void TestHook::readInput() {
  char bytes[4096];
  const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
  // At end of input or on a read error the notifier is switched off; an unfinished line left in
  // buffer_ is never run.
  if (n <= 0) return input_.setEnabled(false);
  buffer_.append(bytes, static_cast<std::size_t>(n));
  // A line without its newline waits in buffer_ for the rest, so "click A\nsho" runs "click A" and
  // keeps "sho".
  for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
    const std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    // After this handler has returned: a click may open a box and wait.
    QTimer::singleShot(0, this, [this, line] { run(line); });
  }
}

void TestHook::run(const std::string& line) {
  std::istringstream in(line);
  std::string verb, name;
  in >> verb;
  if (verb == "leave") return leave_();
  if (verb == "grab") {
    const QString file = QString::fromStdString(rest(in));
    // Window id 0 grabs the whole primary screen, not only the program's window.
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
    return say(saved ? "ok" : "not saved");
  }
  if (verb == "answer") return answerBox(in);
  if (verb == "window") return tellWindow();
  if (verb == "resize") {
    // Numbers that are missing or unreadable leave 0 by 0.
    int width = 0, height = 0;
    in >> width >> height;
    window_.resize(width, height);
    return say("ok");
  }
  if (verb == "key") {
    const QKeySequence key = QKeySequence::fromString(QString::fromStdString(rest(in)));
    if (key.isEmpty()) return say("no key");
    // Only the first key of a multi-key sequence is pressed.
    QTest::keyClick(&window_, key[0].key(), key[0].keyboardModifiers());
    return say("ok");
  }
  if (verb == "peek") {
    in >> name;
    // Any word after "peek" other than "seat" peeks at the box.
    if (name != "seat") return peekBox();
    const auto* note = window_.findChild<QLabel*>(QStringLiteral("OwnSeat"));
    return say(note ? "seat " + note->text().toStdString() : "no seat");
  }
  if (verb == "await") {
    Await a;
    in >> name;
    a.box = name == "box";
    a.oneOf = name == "oneof";
    if (!a.box) {
      in >> a.control;
      a.text = rest(in);
    }
    awaits_.push_back(a);
    // The list is checked at once, so an await that already holds answers without waiting for the
    // timer.
    return checkAwaits();
  }
  in >> name;
  const std::optional<Control> c = controlNamed(name);
  QWidget* w = c ? window_.widgetOf(*c) : nullptr;
  // Unknown verbs also need a control with a widget; with one found they print nothing.
  if (!w) return say("no control " + name);
  if (verb == "click") {
    // A widget that is not a button is left alone, and nothing is printed.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
  } else if (verb == "choose") {
    int item = -1;
    in >> item;
    if (auto* g = qobject_cast<RadioGroup*>(w); g && g->item(item)) g->item(item)->click();
  } else if (verb == "show") {
    say("text " + window_.text(*c));
  } else if (verb == "type") {
    window_.setText(*c, rest(in));
  }
}

// The box of the id named, whichever box is innermost.
void TestHook::answerBox(std::istringstream& in) {
  int id = 0;
  std::string name;
  in >> id >> name;
  QMessageBox* box = window_.openBoxes().find(id);
  if (!box) return say("no box " + std::to_string(id));
  QAbstractButton* button = box->button(buttonNamed(name));
  // "greyed" is also the reply when the box has no button of that kind, since button() then gives
  // null.
  if (!button || !button->isEnabled()) return say("greyed");
  button->click();
  say("ok");
}

void TestHook::peekBox() {
  int id = 0;
  const QMessageBox* box = innermostBox(window_.openBoxes(), id);
  say(box ? described(id, *box) : "no box");
}

void TestHook::tellWindow() {
  const QRect area = window_.geometry();
  const char* state = window_.isFullScreen()  ? "full"
                      : window_.isMaximized() ? "maximised"
                                              : "normal";
  say("window " + std::to_string(area.x()) + ' ' + std::to_string(area.y()) + ' ' +
      std::to_string(area.width()) + ' ' + std::to_string(area.height()) + ' ' + state);
}

void TestHook::checkAwaits() {
  // Every await that holds is answered and erased in the same pass, in the order they were given.
  std::erase_if(awaits_, [this](const Await& a) { return answerAwait(a); });
}

// Says what the await waited for and returns true once it is there.
bool TestHook::answerAwait(const Await& a) {
  if (a.box) {
    int id = 0;
    const QMessageBox* box = innermostBox(window_.openBoxes(), id);
    if (!box) return false;
    say(described(id, *box));
    return true;
  }
  const std::optional<Control> c = controlNamed(a.control);
  // A control without a widget yet keeps the await waiting.
  if (!c || window_.widgetOf(*c) == nullptr) return false;
  const std::string shown = window_.text(*c);
  if (!a.oneOf) {
    if (shown != a.text) return false;
    say("ok");
    return true;
  }
  std::istringstream texts(a.text);
  // The first alternative that matches is named, so "A|B" with "B" shown prints "ok B".
  for (std::string text; std::getline(texts, text, '|');)
    if (shown == text) {
      say("ok " + text);
      return true;
    }
  return false;
}

}  // namespace kalvo::test
