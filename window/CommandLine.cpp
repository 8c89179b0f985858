#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

#include "Installation.h"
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
const char* const ToolkitFlags[] = {"reverse", "testability", "nograb", "dograb", "sync",
                                     "widgetcount"};

struct Options {
  Options() {
    parser.setApplicationDescription(
        QStringLiteral("Kalvo 2 — биржевая игра для двух-восьми игроков за одним окном."));
    // "-platform offscreen", as the toolkit writes its options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : ToolkitOptionsWithValue)
      addToolkitOption(name, QStringLiteral("value"));
    for (const char* name : ToolkitFlags) addToolkitOption(name, QString());
  }

  void addToolkitOption(const char* name, const QString& valueName) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Показать эту справку и выйти.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Показать версию и выйти.")};
};

void print(std::FILE* to, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), to);
  std::fflush(to);
}

// What is wrong with the line, in Russian; empty when nothing is.
QString lineError(const QCommandLineParser& parser, bool parsed) {
  if (!parsed) return parser.errorText();
  if (!parser.positionalArguments().isEmpty())
    return QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().first());
  return {};
}

}  // namespace

void nameProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("kalvo2"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KALVO_VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Kalvo 2"));
  QGuiApplication::setDesktopFileName(QStringLiteral("kalvo2"));
}

std::optional<int> answerCommandLine(int argc, char* argv[]) {
  if (argc < 2) return std::nullopt;
  // A plain application, which needs no display, only to read the line.
  int count = argc;
  const QCoreApplication reader(count, argv);
  installQtRussian();
  Options options;
  const bool parsed = options.parser.parse(QCoreApplication::arguments());
  if (const QString error = lineError(options.parser, parsed); !error.isEmpty()) {
    print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + error +
                      QStringLiteral("\nСправка: kalvo2 --help\n"));
    return UsageErrorStatus;
  }
  if (options.parser.isSet(options.help)) {
    print(stdout, options.parser.helpText());
    return 0;
  }
  if (options.parser.isSet(options.version)) {
    print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    return 0;
  }
  return std::nullopt;
}

}  // namespace kalvo
