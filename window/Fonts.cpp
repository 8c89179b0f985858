#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace kalvo {

namespace {

const QString ImpactName = QStringLiteral("Impact");
const QString SansSerifName = QStringLiteral("MS Sans Serif");
const QString TimesName = QStringLiteral("Times New Roman");

// The family a game face is drawn with: the face itself when it is
// installed, else its first installed substitute. Looked up once in the list
// of installed families: asking Qt for a family that is not installed makes
// fontconfig search its aliases and sort every font for fallbacks, which
// costs more than the rest of the start-up's text.
QString installedFamily(const QString& face) {
  const QStringList installed = QFontDatabase::families();
  QStringList wanted{face};
  wanted += QFont::substitutes(face);
  for (const QString& family : wanted)
    for (const QString& name : installed)
      if (name.compare(family, Qt::CaseInsensitive) == 0) return name;  // its own spelling
  return face;
}

const QString& drawnFamily(Face face) {
  static const QString impact = installedFamily(ImpactName);
  static const QString sansSerif = installedFamily(SansSerifName);
  static const QString times = installedFamily(TimesName);
  switch (face) {
    case Face::Impact: return impact;
    case Face::TimesNewRoman: return times;
    case Face::MsSansSerif:
    case Face::Default: break;
  }
  return sansSerif;
}

// Every letter the game writes (code page 1251) is in each substitute, so
// no fallback fonts are looked for.
QFont gameFont(const QString& family, int pixelSize) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  f.setStyleStrategy(QFont::NoFontMerging);
  return f;
}

}  // namespace

void installFontSubstitutes() {
  // Impact is a heavy condensed face; a narrow sans comes closest.
  QFont::insertSubstitutions(ImpactName, {QStringLiteral("PT Sans Narrow"),
                                           QStringLiteral("Liberation Sans Narrow"),
                                           QStringLiteral("Nimbus Sans Narrow"),
                                           QStringLiteral("DejaVu Sans Condensed")});
  // Liberation Sans keeps the widths the layout was drawn for: the "Ma"
  // field fits into the blanks of its label only with these.
  QFont::insertSubstitutions(SansSerifName, {QStringLiteral("Liberation Sans"),
                                              QStringLiteral("PT Sans"),
                                              QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(TimesName, {QStringLiteral("Liberation Serif"),
                                          QStringLiteral("PT Serif"),
                                          QStringLiteral("DejaVu Serif")});
}

QFont windowFont() { return gameFont(drawnFamily(Face::MsSansSerif), 11); }

QFont fontFor(const FontLook& look, const QFont& inherited) {
  QFont f = gameFont(look.face == Face::Default ? inherited.family() : drawnFamily(look.face),
                     look.pixelSize);
  f.setItalic(look.italic);
  // The narrow substitutes are much lighter than Impact itself.
  const bool heavy = look.face == Face::Impact && drawnFamily(Face::Impact) != ImpactName;
  f.setBold(look.bold || heavy);
  if (look.fixedPitch) {
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter,
                   QFont::StyleStrategy(QFont::PreferDefault | QFont::NoFontMerging));
  }
  return f;
}

}  // namespace kalvo
