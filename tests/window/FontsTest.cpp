// The Windows faces the game names resolve to installed fonts that can
// write Russian, at the pixel sizes the table gives.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "Fonts.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

// Each Windows face name, asked at 15 pixels over the window font, must resolve to a family that
// is the name itself or one of its registered Qt substitutes. The font must report the family it
// is really drawn with, list Cyrillic among its writing systems, hold the letter Ж and keep the
// pixel size.
TEST(WindowFonts, EveryGameFaceFindsAFontWithCyrillicLetters) {
  const struct {
    Face face;
    const char* asked;
  } cases[] = {{Face::Impact, "Impact"},
               {Face::MsSansSerif, "MS Sans Serif"},
               {Face::TimesNewRoman, "Times New Roman"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const QFont font = fontFor(FontLook{c.face, 15}, windowFont());
    const QString found = QFontInfo(font).family();
    EXPECT_EQ(found, font.family()) << "the font names the family it is drawn with";
    const QStringList substitutes = QFont::substitutes(QString::fromLatin1(c.asked));
    EXPECT_TRUE(substitutes.contains(found, Qt::CaseInsensitive) ||
                found == QString::fromLatin1(c.asked))
        << found.toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(found).contains(QFontDatabase::Cyrillic));
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'Ж'));
    EXPECT_EQ(QFontInfo(font).pixelSize(), 15);
  }
}

TEST(WindowFonts, TheTablesLooksAreKept) {
  // The flags after the size are kept as given: this look asks italic, not bold.
  const QFont italic = fontFor(FontLook{Face::MsSansSerif, 11, false, true}, windowFont());
  EXPECT_TRUE(italic.italic());
  EXPECT_FALSE(italic.bold());
  const QFont fixed = fontFor(FontLook{Face::Impact, 13, false, false, true}, windowFont());
  // This look asks fixed pitch and keeps its pixel size of 13.
  EXPECT_TRUE(fixed.fixedPitch());
  EXPECT_EQ(fixed.pixelSize(), 13);
  // An empty FontLook takes the window font's family and a pixel size of 11.
  const QFont inherited = fontFor(FontLook{}, windowFont());
  EXPECT_EQ(inherited.family(), windowFont().family());
  EXPECT_EQ(inherited.pixelSize(), 11);
}

}  // namespace
}  // namespace kalvo::test
