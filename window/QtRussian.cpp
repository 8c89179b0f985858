#include "QtRussian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalvo {

bool installQtRussian() {
  // One translation for the program's life: the command line's application
  // and the window's take it in turn.
  static QTranslator translation;
  static const bool loaded = translation.load(
      QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return loaded && QCoreApplication::installTranslator(&translation);
}

}  // namespace kalvo
