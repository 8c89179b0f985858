// The notebook at 1024 x 768, its own size, shows every pixel as it was
// drawn for that size: the start, the setup panel, a move with the
// calculator, a firm chosen and the newspaper, the notepad of a market
// event, the save panel and the records. Each look is kept in
// tests/fixtures/NotebookAtItsOwnSize.txt as a fingerprint of every tile of
// 64 x 64 pixels; a look that differs names its tiles and leaves the
// picture the window showed in the test's build folder (NotebookLooks/).
// KALVO_RECORD_LOOKS=1 writes the fixture anew from what the window shows,
// and every picture into that folder.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTextStream>

#include <map>

#include "Fonts.h"
#include "RealGame.h"
#include "SeededRandom.h"
#include "WaitFor.h"
#include "WindowHands.h"

namespace kalvo::test {
namespace {

constexpr int Tile = 64;
const QString FixturePath = QStringLiteral(KALVO_FIXTURES_DIR "/NotebookAtItsOwnSize.txt");
const QString ShotsFolder = QStringLiteral(KALVO_TEST_OUTPUT_DIR "/NotebookLooks");

// One line of tiles: the first 8 hexadecimal digits of each tile's MD5.
using TileRows = std::vector<QStringList>;

TileRows tilesOf(const QImage& shot) {
  const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
  TileRows rows;
  for (int y = 0; y < pixels.height(); y += Tile) {
    QStringList row;
    for (int x = 0; x < pixels.width(); x += Tile) {
      const QImage tile = pixels.copy(x, y, Tile, Tile);
      QCryptographicHash md5(QCryptographicHash::Md5);
      for (int line = 0; line < tile.height(); ++line)
        md5.addData(QByteArrayView(reinterpret_cast<const char*>(tile.constScanLine(line)),
                                   tile.width() * 4));
      row << QString::fromLatin1(md5.result().toHex().left(8));
    }
    rows.push_back(row);
  }
  return rows;
}

// The families the game's three faces are drawn with here: the looks hold
// only where the same fonts draw them.
QString drawnFamilies() {
  QStringList families;
  for (Face face : {Face::MsSansSerif, Face::Impact, Face::TimesNewRoman})
    families << QFontInfo(fontFor(FontLook{face, 13}, QFont())).family();
  return families.join(QLatin1Char('|'));
}

struct Fixture {
  QString fonts;
  std::map<QString, TileRows> looks;
};

Fixture readFixture() {
  Fixture fixture;
  QFile file(FixturePath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return fixture;
  QTextStream in(&file);
  TileRows* look = nullptr;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith(QLatin1Char('#')) || line.isEmpty()) continue;
    if (line.startsWith(QStringLiteral("fonts "))) {
      fixture.fonts = line.mid(6);
    } else if (line.startsWith(QStringLiteral("look "))) {
      look = &fixture.looks[line.mid(5)];
    } else if (look) {
      look->push_back(line.split(QLatin1Char(' ')));
    }
  }
  return fixture;
}

void writeFixture(const Fixture& fixture) {
  QFile file(FixturePath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
  QTextStream out(&file);
  out << "# The notebook at 1024 x 768 (tests/window/NotebookLookTest.cpp): the first\n"
         "# 8 digits of the MD5 of each tile of 64 x 64 pixels, a line of tiles a row.\n"
      << "fonts " << fixture.fonts << '\n';
  for (const auto& [name, rows] : fixture.looks) {
    out << "look " << name << '\n';
    for (const QStringList& row : rows) out << row.join(QLatin1Char(' ')) << '\n';
  }
}

// The tiles where two looks differ, as "x,y" of their top-left corners.
QStringList differingTiles(const TileRows& shown, const TileRows& kept) {
  QStringList differ;
  for (std::size_t y = 0; y < std::max(shown.size(), kept.size()); ++y) {
    const qsizetype across = std::max(y < shown.size() ? shown[y].size() : 0,
                                      y < kept.size() ? kept[y].size() : 0);
    for (qsizetype x = 0; x < across; ++x) {
      const QString a = y < shown.size() ? shown[y].value(x) : QString();
      const QString b = y < kept.size() ? kept[y].value(x) : QString();
      if (a != b) differ << QStringLiteral("%1,%2").arg(x * Tile).arg(y * Tile);
    }
  }
  return differ;
}

// Two humans; the same game every run.
struct SeedSeven : SeededRandom {
  SeedSeven() : SeededRandom(7) {}
};

class NotebookLook : public RealGameTest<SeedSeven> {
 protected:
  void SetUp() override {
    // A caret that blinks would be caught on or off by chance.
    QApplication::setCursorFlashTime(0);
    kept = readFixture();
    recording = qEnvironmentVariableIntValue("KALVO_RECORD_LOOKS") == 1;
    if (!recording && kept.fonts != drawnFamilies())
      GTEST_SKIP() << "the looks were kept with the fonts " << kept.fonts.toStdString()
                   << ", this machine draws with " << drawnFamilies().toStdString();
    window.show();
    window.resize(WindowWidth, WindowHeight);  // whatever scale the other tests run at
    startUp();
    ASSERT_TRUE(waitFor([this] { return window.isActiveWindow(); }));
  }
  void TearDown() override {
    QApplication::setCursorFlashTime(1000);
    if (recording && !HasFailure()) {
      made.fonts = drawnFamilies();
      writeFixture(made);
    }
  }

  // What the window shows now, once every change has been drawn.
  QImage shot() {
    QCoreApplication::processEvents();
    main.WaitForTyping();
    return window.grab().toImage();
  }

  void expectLook(const QString& name) {
    SCOPED_TRACE(name.toStdString());
    const QImage shown = shot();
    ASSERT_EQ(shown.size(), QSize(WindowWidth, WindowHeight));
    const TileRows tiles = tilesOf(shown);
    made.looks[name] = tiles;
    if (recording) {
      keepShot(name, shown);
      return;
    }
    const auto it = kept.looks.find(name);
    ASSERT_NE(it, kept.looks.end())
        << "no look " << name.toStdString() << " in " << FixturePath.toStdString();
    const QStringList differ = differingTiles(tiles, it->second);
    if (differ.isEmpty()) return;
    const QString path = keepShot(name, shown);
    ADD_FAILURE() << differ.size() << " tiles differ ("
                  << differ.join(QLatin1Char(' ')).toStdString() << "); the window showed "
                  << path.toStdString();
  }

  static QString keepShot(const QString& name, const QImage& shown) {
    QDir().mkpath(ShotsFolder);
    const QString path = ShotsFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    shown.save(path);
    return path;
  }

  void click(Control c) { hands.click(c); }

  WindowHands hands{window, main};
  Fixture kept, made;
  bool recording = false;
};

TEST_F(NotebookLook, EveryStepOfAGameAtTheNotebooksOwnSize) {
  expectLook(QStringLiteral("start"));

  window.setTimerInterval(Ctl::Quarz, 50);  // the first move comes at once
  ASSERT_NO_THROW(setUpGame(
      hands, {.seats = {{Seat::Kind::Human, "Борис"}, {Seat::Kind::Human, "Аня"}},
              .beforeStart = [this] { expectLook(QStringLiteral("setup")); }}));
  ASSERT_TRUE(waitFor([this] { return main.game().Mode == mode::Guess1; }));

  // Boris reckons on the calculator with a firm chosen, and the paper on the
  // desk has two moves to show.
  click(Ctl::Calcon);
  for (Ctl key : {Ctl::C1, Ctl::C2, Ctl::Cp, Ctl::C7}) click(key);
  click(Ctl::Fir3);
  window.showNewspaper({{{0, {110, 110, 110, 110, 110, 110}}, {1, {250, 40, 110, 180, 110, 90}}},
                        "Курс фирмы вырос на 140 ед."});
  expectLook(QStringLiteral("move"));

  // The notepad as a market event writes it.
  window.setShown(Ctl::Anons, true);
  window.setText(Ctl::Firm1, "АО \"Заря\"");
  window.setShown(Ctl::Firm1, true);
  for (Ctl figure : {Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4}) {
    window.setText(figure, "+100");
    window.setShown(figure, true);
  }
  expectLook(QStringLiteral("notepad"));

  click(Ctl::Save);
  expectLook(QStringLiteral("save panel"));

  // The records as the end of a game fills them in.
  window.loadPicture(Ctl::RecIm, "Graph\\End.jpg");
  window.setText(Ctl::RecMan, "Борис");
  const char* records[] = {"Борис 12345", "Аня 6789", "-", "-", "-"};
  for (int place = 1; place <= 5; ++place) window.setText(recordLabel(place), records[place - 1]);
  window.setShown(Ctl::Rec, true);
  expectLook(QStringLiteral("records"));
}

}  // namespace
}  // namespace kalvo::test
