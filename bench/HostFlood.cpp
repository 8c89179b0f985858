// What a flood of glyphs from a hostile host costs a joined window: messages
// of 1800 loads each of one key's glyph (54 KB, within the 64 KB a message
// may have), 31 of them unless told. Processor time of this process, the
// window's real widgets on the offscreen platform, each figure the median of
// five rounds:
//
//   table   the loads applied straight onto the window through the joined
//           window's table, pending events handled after each message;
//   joined  the messages sent over 127.0.0.1 to a joined window, which
//           leaves a host that sends beyond an honest host's pace: how many
//           loads reached the window, and the time until it was done.
//
//   kalvo_host_flood [messages]

#include <QApplication>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "JoinClient.h"
#include "JoinedTable.h"
#include "MainWindow.h"

namespace {

using namespace kalvo;
using namespace kalvo::net;

constexpr int LoadsPerMessage = 1800;

double cpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

Update flood() {
  Update u;
  for (int i = 0; i < LoadsPerMessage; ++i) u.ops.push_back(LoadGlyph{Ctl::K1, "Graph\\K1._ld"});
  return u;
}

double throughTable(MainWindow& window, int messages) {
  JoinedTable table(window);
  const Update u = flood();
  const double start = cpuMs();
  for (int m = 0; m < messages; ++m) {
    for (const Operation& op : u.ops) table.apply(op);
    QCoreApplication::processEvents();
  }
  return cpuMs() - start;
}

// The real window, its boxes answered here so that nothing waits for a
// player; counts the glyphs that reach it.
class Counted : public kalvo::Display {
 public:
  explicit Counted(MainWindow& w) : w_(w) {}
  void setText(Control c, const std::string& t) override { w_.setText(c, t); }
  std::string text(Control c) const override { return w_.text(c); }
  void setShown(Control c, bool on) override { w_.setShown(c, on); }
  bool isShown(Control c) const override { return w_.isShown(c); }
  void setEnabled(Control c, bool on) override { w_.setEnabled(c, on); }
  bool isEnabled(Control c) const override { return w_.isEnabled(c); }
  void setDown(Control c, bool on) override { w_.setDown(c, on); }
  void setHint(Control c, const std::string& h) override { w_.setHint(c, h); }
  bool isDown(Control c) const override { return w_.isDown(c); }
  int chosenItem(Control c) const override { return w_.chosenItem(c); }
  void loadPicture(Control c, const std::string& f) override { w_.loadPicture(c, f); }
  void loadGlyph(Control c, const std::string& f) override {
    ++glyphs;
    w_.loadGlyph(c, f);
  }
  void place(Control c, const Placement& p) override { w_.place(c, p); }
  void create(const NewControl& n) override { w_.create(n); }
  void destroy(Control c) override { w_.destroy(c); }
  void setTimerRunning(Ctl t, bool on) override { w_.setTimerRunning(t, on); }
  void setTimerInterval(Ctl t, int ms) override { w_.setTimerInterval(t, ms); }
  int timerInterval(Ctl t) const override { return w_.timerInterval(t); }
  Answer messageBox(const std::string&, BoxKind) override {
    ++lastBoxId_;
    return Answer::Ok;
  }
  void errorMessage(const std::string&) override { ++lastBoxId_; }
  void watchBox(const std::string&, BoxKind, bool) override { ++lastBoxId_; }
  int nextBoxId() const override { return lastBoxId_ + 1; }
  // Each box is answered as it opens: none is ever open to close.
  bool closeBox(int) override { return false; }
  void processPendingEvents() override { QCoreApplication::processEvents(); }
  WorkArea workArea() const override { return w_.workArea(); }
  void closeWindow() override { closed = true; }
  void showNewspaper(const NewspaperPage& p) override { w_.showNewspaper(p); }

  long glyphs = 0;
  bool closed = false;

 private:
  MainWindow& w_;
  int lastBoxId_ = 0;
};

struct Joined {
  double ms;
  long glyphs;
  QString ended;
};

Joined overTheNetwork(MainWindow& window, int messages) {
  QWebSocketServer server(QStringLiteral("flood"), QWebSocketServer::NonSecureMode);
  server.listen(QHostAddress::LocalHost, 0);
  const QByteArray welcome = encode(HostMessage{Welcome{ProtocolVersion, 1, "t", "Борис"}});
  const QByteArray bytes = encode(HostMessage{flood()});
  const QByteArray last = encode(HostMessage{Update{false, {SetText{Ctl::Con, "конец"}}}});
  double start = 0;
  QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
    QWebSocket* peer = server.nextPendingConnection();
    QObject::connect(peer, &QWebSocket::binaryMessageReceived, [&, peer] {
      start = cpuMs();
      peer->sendBinaryMessage(welcome);
      for (int m = 0; m < messages; ++m) peer->sendBinaryMessage(bytes);
      peer->sendBinaryMessage(last);
    });
  });
  Counted display(window);
  JoinClient client(display);
  client.join(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())),
              QStringLiteral("K7Q2ZD"));
  while (!display.closed && window.text(Ctl::Con) != "конец")
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  return {cpuMs() - start, display.glyphs, client.endReason()};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int messages = argc > 1 ? std::atoi(argv[1]) : 31;
  MainWindow window(KALVO_GAME_DIR);
  window.show();

  std::vector<double> table, joined;
  Joined last{};
  for (int round = 0; round < 5; ++round) {
    table.push_back(throughTable(window, messages));
    window.setText(Ctl::Con, "");
    last = overTheNetwork(window, messages);
    joined.push_back(last.ms);
  }
  std::printf("%d messages of %d glyph loads (%lld bytes each)\n", messages, LoadsPerMessage,
              static_cast<long long>(encode(HostMessage{flood()}).size()));
  std::printf("table:  %.0f ms of processor time\n", median(table));
  std::printf("joined: %.0f ms of processor time, %ld of %ld loads reached the window%s%s\n",
              median(joined), last.glyphs, static_cast<long>(messages) * LoadsPerMessage,
              last.ended.isEmpty() ? "" : ", ended: ", last.ended.toUtf8().constData());
  return 0;
}
