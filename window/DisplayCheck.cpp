#include "DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace kalvo {

namespace {

// The last value of the toolkit's option "-NAME VALUE" (or "--NAME VALUE"),
// read as the toolkit reads its line.
QByteArray toolkitOption(int argc, char* argv[], const char* name) {
  const QByteArray wanted = QByteArray("-") + name;
  QByteArray value;
  for (int i = 1; i + 1 < argc; ++i) {
    QByteArray argument(argv[i]);
    if (argument.startsWith("--")) argument.remove(0, 1);
    if (argument == wanted) value = argv[++i];
  }
  return value;
}

bool inWaylandSession() {
  return !qgetenv("WAYLAND_DISPLAY").isEmpty() || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// The platforms named on the line or in QT_QPA_PLATFORM, in the order the
// toolkit tries them, without their settings ("offscreen:configfile=..."
// is "offscreen"); empty when the toolkit chooses.
QByteArrayList namedPlatforms(int argc, char* argv[]) {
  QByteArray named = toolkitOption(argc, argv, "platform");
  if (named.isEmpty()) named = qgetenv("QT_QPA_PLATFORM");
  QByteArrayList platforms;
  for (const QByteArray& platform : named.split(';'))
    if (!platform.isEmpty()) platforms << platform.split(':').first();
  return platforms;
}

// A display the platform can open, or why it cannot.
struct Attempt {
  bool opens = false;
  QString why;
};

Attempt openX(const QByteArray& display) {
  if (display.isEmpty()) return {false, QStringLiteral("переменная DISPLAY не задана")};
  xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
  const bool opens = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return {opens, QStringLiteral("дисплей X «%1» не отвечает").arg(QString::fromLocal8Bit(display))};
}

bool acceptsConnection(const QByteArray& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(socketPath.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, socketPath.constData(),
              static_cast<std::size_t>(socketPath.size()));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool accepted =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return accepted;
}

// As the Wayland client library finds its compositor: a socket handed over
// in WAYLAND_SOCKET, else WAYLAND_DISPLAY ("wayland-0" when unset), a name
// in XDG_RUNTIME_DIR unless it is a whole path.
Attempt openWayland() {
  if (!qgetenv("WAYLAND_SOCKET").isEmpty()) return {true, {}};
  QByteArray display = qgetenv("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = "wayland-0";
  if (!display.startsWith('/')) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return {false, QStringLiteral("переменная XDG_RUNTIME_DIR не задана")};
    display = runtime + '/' + display;
  }
  return {acceptsConnection(display),
          QStringLiteral("дисплей Wayland «%1» не отвечает").arg(QString::fromLocal8Bit(display))};
}

Attempt openPlatform(const QByteArray& platform, const QByteArray& xDisplay) {
  if (platform == "xcb") return openX(xDisplay);
  if (platform.startsWith("wayland")) return openWayland();
  return {true, {}};
}

// Empty when a platform the toolkit would try opens its display; otherwise
// why none does.
QString missingDisplay(int argc, char* argv[]) {
  QByteArray xDisplay = toolkitOption(argc, argv, "display");
  if (xDisplay.isEmpty()) xDisplay = qgetenv("DISPLAY");
  QByteArrayList platforms = namedPlatforms(argc, argv);
  if (platforms.isEmpty()) {
    if (xDisplay.isEmpty() && !inWaylandSession())
      return QStringLiteral("переменные DISPLAY и WAYLAND_DISPLAY не заданы");
    if (inWaylandSession()) platforms << "wayland";
    platforms << "xcb";
  }
  QStringList reasons;
  for (const QByteArray& platform : platforms) {
    const Attempt attempt = openPlatform(platform, xDisplay);
    if (attempt.opens) return {};
    reasons << attempt.why;
  }
  reasons.removeDuplicates();
  return reasons.join(QStringLiteral("; "));
}

}  // namespace

std::optional<int> answerMissingDisplay(int argc, char* argv[]) {
  const QString why = missingDisplay(argc, argv);
  if (why.isEmpty()) return std::nullopt;
  const QString message =
      QStringLiteral(
          "%1: не найден графический сеанс (%2). Запустите игру из графического сеанса "
          "рабочего стола или укажите его дисплей в переменной DISPLAY (например, "
          "DISPLAY=:0).\n")
          .arg(QCoreApplication::applicationName(), why);
  std::fputs(message.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  return 1;
}

}  // namespace kalvo
