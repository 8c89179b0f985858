#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

#include "Installation.h"

namespace kalvo {

namespace {

struct Options {
  Options() {
    parser.setApplicationDescription(
        QStringLiteral("Kalvo 2 — биржевая игра для двух-восьми игроков за одним окном."));
    parser.addOption(help);
    parser.addOption(version);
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
  Options options;
  // The toolkit's own options (-platform, -style) are not known here; they
  // are taken out when the window's application starts.
  options.parser.parse(QCoreApplication::arguments());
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

bool argumentsAreKnown(const QCoreApplication& app) {
  Options options;
  QString error;
  if (!options.parser.parse(app.arguments()))
    error = options.parser.errorText();
  else if (!options.parser.positionalArguments().isEmpty())
    error =
        QStringLiteral("лишний аргумент «%1»").arg(options.parser.positionalArguments().first());
  if (error.isEmpty()) return true;
  print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + error +
                    QStringLiteral("\nСправка: kalvo2 --help\n"));
  return false;
}

}  // namespace kalvo
