/*
 * Reads the program's command line before any window exists, using a display-less application and
 * a parser that knows both the program's options and the toolkit's own. answerCommandLine gives
 * bare --host and --join a value, parses, then checks for stray arguments and for a consistent set
 * of network options. It then either prints help, the version or a Russian error and returns an
 * exit status, or returns nothing so startup goes on with NetworkStart's role, host, port and code
 * filled in. readJoinAddress and isJoinCode carry the address and code checks that this parse
 * uses.
 */
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "Installation.h"
#include "NetworkHost.h"
#include "QtRussian.h"

namespace kalvo {

namespace {

// The toolkit's own options, which the window's application takes out of
// the line itself: known here so that they are not refused, and left out
// of the help.
const char* const ToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "display", "name", "session", "style",
    "stylesheet"};
// Options without a value, registered with an empty value name so the parser treats them as flags.
const char* const ToolkitFlags[] = {"reverse", "testability", "nograb", "dograb", "sync",
                                     "widgetcount"};

// Default member initializers run before the constructor body, so help, host and the other options
// already exist when the body adds them, although they are declared below it.
struct Options {
  Options() {
    parser.setApplicationDescription(
        QStringLiteral("Kalvo 2 — биржевая игра для двух-восьми игроков за одним окном."));
    // "-platform offscreen", as the toolkit writes its options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(host);
    parser.addOption(join);
    parser.addOption(code);
    for (const char* name : ToolkitOptionsWithValue)
      addToolkitOption(name, QStringLiteral("value"));
    for (const char* name : ToolkitFlags) addToolkitOption(name, QString());
  }

  void addToolkitOption(const char* name, const QString& valueName) {
    // A non-empty valueName makes the option take a value, and an empty one makes it a flag.
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Показать эту справку и выйти.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Показать версию и выйти.")};
  QCommandLineOption host{
      QStringLiteral("host"),
      QStringLiteral("Вести игру по сети: ждать игроков за другими компьютерами на порту ПОРТ "
                     "(без него %1) и напечатать адрес и код игры.")
          .arg(net::DefaultPort),
      QStringLiteral("ПОРТ")};
  QCommandLineOption join{
      QStringLiteral("join"),
      QStringLiteral("Войти в игру по сети, которую ведёт компьютер АДРЕС (порт без него %1); "
                     "без адреса его спросят в окне.")
          .arg(net::DefaultPort),
      QStringLiteral("АДРЕС[:ПОРТ]")};
  QCommandLineOption code{QStringLiteral("code"),
                          QStringLiteral("Код игры, который назвал ведущий (с --join)."),
                          QStringLiteral("КОД")};
};

// The help, laid out as the toolkit lays out its own, but written here: the
// toolkit shows every value as required, and those of --host and --join may
// be left out.
QString helpText(const Options& o) {
  struct Row {
    QString names;
    QString text;
  };
  const Row rows[] = {
      {QStringLiteral("-h, --help"), o.help.description()},
      {QStringLiteral("-v, --version"), o.version.description()},
      {QStringLiteral("--host[=%1]").arg(o.host.valueName()), o.host.description()},
      {QStringLiteral("--join[=%1]").arg(o.join.valueName()), o.join.description()},
      {QStringLiteral("--code=%1").arg(o.code.valueName()), o.code.description()},
  };
  // Wrap width, and the column where description text starts: two spaces, the longest names, two
  // spaces. The longest is "--join[=АДРЕС[:ПОРТ]]" at 21 characters, so text starts in column 25.
  constexpr qsizetype Width = 79;
  qsizetype namesWidth = 0;
  for (const Row& row : rows) namesWidth = std::max(namesWidth, row.names.size());
  const qsizetype textColumn = 2 + namesWidth + 2;
  QString help =
      QStringLiteral("Использование: %1 [параметры]\n%2\n\nПараметры:\n")
          .arg(QCoreApplication::arguments().value(0, QCoreApplication::applicationName()),
               o.parser.applicationDescription());
  for (const Row& row : rows) {
    QString line = QStringLiteral("  ") + row.names.leftJustified(namesWidth + 2);
    // The first word on a line is always placed, so a word longer than the space left overflows
    // the width instead of being pushed to a line of its own.
    qsizetype used = 0;  // words on this line
    for (const QString& word : row.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (used > 0 && line.size() + 1 + word.size() > Width) {
        help += line + QLatin1Char('\n');
        line = QString(textColumn, QLatin1Char(' '));
        used = 0;
      }
      // A separating space goes only before the second and later words of a line.
      if (used++ > 0) line += QLatin1Char(' ');
      line += word;
    }
    help += line + QLatin1Char('\n');
  }
  return help;
}

// "--host" and "--join" may come without their value: the default port, or
// the address asked for in a window.
QStringList withOptionalValues(QStringList arguments) {
  // Only the exact bare forms are rewritten, including the single-dash spelling that
  // ParseAsLongOptions accepts; "--host=5000" passes untouched. A bare --join becomes an empty
  // value, which readNetworkStart reads as "ask for the address in the window".
  for (QString& a : arguments) {
    if (a == QLatin1String("--host") || a == QLatin1String("-host"))
      a = QStringLiteral("--host=%1").arg(net::DefaultPort);
    if (a == QLatin1String("--join") || a == QLatin1String("-join")) a = QStringLiteral("--join=");
  }
  return arguments;
}

// 0 only when `anyFree`: the system chooses a free port.
bool readPort(const QString& text, int& port, bool anyFree) {
  // Accepts 1..65535, or 0..65535 when anyFree; on any failure `port` keeps its old value.
  bool ok = false;
  const int n = text.toInt(&ok);
  if (!ok || n < (anyFree ? 0 : 1) || n > 65535) return false;
  port = n;
  return true;
}

// The network game's options read into `network`; the error, in Russian.
QString readNetworkStart(const Options& o, NetworkStart& network) {
  // The conflicting pairs are checked first, so "--host --join" reports the conflict even when a
  // value is also malformed.
  const QCommandLineParser& p = o.parser;
  if (p.isSet(o.host) && p.isSet(o.join))
    return QStringLiteral("нельзя одновременно вести игру (--host) и входить в неё (--join)");
  if (p.isSet(o.code) && !p.isSet(o.join))
    return QStringLiteral("код игры (--code) нужен только с --join");
  if (p.isSet(o.host)) {
    network.role = NetworkStart::Role::Host;
    // After withOptionalValues the value is never missing, so a bare --host reaches here as the
    // default port.
    if (!readPort(p.value(o.host), network.port, true))
      return QStringLiteral("неверный порт «%1» (нужно число от 0 до 65535, 0: любой свободный)")
          .arg(p.value(o.host));
  }
  if (p.isSet(o.join)) {
    network.role = NetworkStart::Role::Join;
    // The default is set first, so an empty address or one without a port leaves it in place;
    // readJoinAddress overwrites it when a port is given.
    network.port = net::DefaultPort;
    const QString address = p.value(o.join);
    if (!address.isEmpty() && !readJoinAddress(address, network))
      return QStringLiteral("неверный адрес «%1» (нужно HOST или HOST:PORT)").arg(address);
    // An absent --code reads as empty and is accepted; only a non-empty code has to pass
    // isJoinCode.
    network.code = p.value(o.code);
    if (!network.code.isEmpty() && !isJoinCode(network.code))
      return QStringLiteral("неверный код игры «%1»").arg(network.code);
  }
  return {};
}

void print(std::FILE* to, const QString& text) {
  // Encoded in the local 8-bit encoding so Russian text shows on the console, and flushed so the
  // output is out before the caller returns its status.
  std::fputs(text.toLocal8Bit().constData(), to);
  std::fflush(to);
}

// What is wrong with the line, in Russian; empty when nothing is.
QString lineError(const QCommandLineParser& parser, bool parsed) {
  if (!parsed) return parser.errorText();
  // Anything that is not an option is refused, and only the first such argument is named.
  if (!parser.positionalArguments().isEmpty())
    return QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().first());
  return {};
}

}  // namespace

void nameProgram() {
  // applicationName() and applicationVersion(), which answerCommandLine prints, take these values
  // once this has run.
  QCoreApplication::setApplicationName(QStringLiteral("kalvo2"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KALVO_VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Kalvo 2"));
  // The desktop entry's name, so that a desktop finds the window's entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(KALVO_APP_ID));
}

bool readJoinAddress(const QString& text, NetworkStart& network) {
  const QUrl url(QStringLiteral("ws://") + text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
      !url.path().isEmpty() || url.hasQuery() || url.hasFragment())
    return false;
  network.host = url.host();
  network.port = url.port(net::DefaultPort);
  return network.port >= 1;
}

bool isJoinCode(const QString& code) {
  // Anchored at both ends, so the whole code must be 4 to 16 ASCII letters or digits; the static
  // expression is compiled once.
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]{4,16}$"));
  return pattern.match(code).hasMatch();
}

std::optional<int> answerCommandLine(int argc, char* argv[], NetworkStart& network) {
  // With no arguments there is nothing to read, and no application is created.
  if (argc < 2) return std::nullopt;
  // A plain application, which needs no display, only to read the line.
  int count = argc;
  const QCoreApplication reader(count, argv);
  installQtRussian();
  Options options;
  // parse, unlike process, never exits by itself, so every error is reported here in the program's
  // own format.
  const bool parsed = options.parser.parse(withOptionalValues(QCoreApplication::arguments()));
  QString error = lineError(options.parser, parsed);
  // With --help or --version the network options are not checked, so "--help --host --join" still
  // prints the help; a parse error or stray argument is reported all the same.
  if (error.isEmpty() && !options.parser.isSet(options.help) &&
      !options.parser.isSet(options.version))
    error = readNetworkStart(options, network);
  if (!error.isEmpty()) {
    print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + error +
                      QStringLiteral("\nСправка: kalvo2 --help\n"));
    return UsageErrorStatus;
  }
  if (options.parser.isSet(options.help)) {
    print(stdout, helpText(options));
    return 0;
  }
  if (options.parser.isSet(options.version)) {
    print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    return 0;
  }
  // Nothing to answer: the caller goes on to open the window.
  return std::nullopt;
}

}  // namespace kalvo
