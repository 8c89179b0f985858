#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace kalvo {

namespace {

const QString kImpact = QStringLiteral("Impact");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kTimes = QStringLiteral("Times New Roman");

QString familyOf(Face face, const QFont& inherited) {
  switch (face) {
    case Face::Impact: return kImpact;
    case Face::MsSansSerif: return kSansSerif;
    case Face::TimesNewRoman: return kTimes;
    case Face::Default: break;
  }
  return inherited.family();
}

}  // namespace

void installFontSubstitutes() {
  // Impact is a heavy condensed face; a narrow sans comes closest.
  QFont::insertSubstitutions(kImpact, {QStringLiteral("PT Sans Narrow"),
                                       QStringLiteral("Liberation Sans Narrow"),
                                       QStringLiteral("Nimbus Sans Narrow"),
                                       QStringLiteral("DejaVu Sans Condensed")});
  // Liberation Sans keeps the widths the layout was drawn for: the "Ma"
  // field fits into the blanks of its label only with these.
  QFont::insertSubstitutions(kSansSerif, {QStringLiteral("Liberation Sans"),
                                          QStringLiteral("PT Sans"),
                                          QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(kTimes, {QStringLiteral("Liberation Serif"),
                                      QStringLiteral("PT Serif"),
                                      QStringLiteral("DejaVu Serif")});
}

QFont windowFont() {
  QFont f(kSansSerif);
  f.setPixelSize(11);
  return f;
}

QFont fontFor(const FontLook& look, const QFont& inherited) {
  QFont f(familyOf(look.face, inherited));
  f.setPixelSize(look.pixelSize);
  f.setItalic(look.italic);
  // The narrow substitutes are much lighter than Impact itself.
  const bool heavy = look.face == Face::Impact && !QFontDatabase::hasFamily(kImpact);
  f.setBold(look.bold || heavy);
  if (look.fixedPitch) {
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
  }
  return f;
}

}  // namespace kalvo
