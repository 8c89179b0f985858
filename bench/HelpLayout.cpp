// How long the help's browser takes to lay out the heaviest pages that pass
// its bounds, as the help writes them: each at the edge of one bound, one at
// the edges of all of them at once, and the game's own help. Every one
// should take at most half a second.
// Usage: kalvo_help_layout [benchmark options]   (QT_QPA_PLATFORM=offscreen)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>

#include "HelpBrowser.h"
#include "HelpPage.h"

namespace {

using kalvo::HelpPage;

QString gameHelp() {
  QFile file(QStringLiteral(KALVO_GAME_DIR "/help.hlp"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Words of `length` letters and a blank, `total` characters in all.
QString words(qsizetype total, int length) {
  return (QString(length, u'ж') + u' ').repeated(total / (length + 1));
}

// As many changes from Cyrillic to Latin and back as a page may have, each
// its own word, then Cyrillic words.
QString mixedWords(qsizetype total, int length) {
  const QString pair = QString(length, u'ж') + u' ' + QString(length, u'w') + u' ';
  const QString mixed = pair.repeated(HelpPage::MostScriptChanges / 2 - 1);
  return mixed + words(total - mixed.size(), length);
}

QString inTables(int depth, const QString& inside) {
  return QStringLiteral("<table><tr><td>").repeated(depth) + inside +
         QStringLiteral("</td></tr></table>").repeated(depth);
}

// A table whose grid has `columns` times `rows` cells from few elements: a
// first row of single cells, under it rows of one cell that spans columns.
// The first cell holds `inside`.
QString grid(int columns, int rows, const QString& inside) {
  QString t = QStringLiteral("<table><tr><td>") + inside + QStringLiteral("</td>") +
              QStringLiteral("<td>ж</td>").repeated(columns - 1) + QStringLiteral("</tr>");
  const QString spanning =
      QStringLiteral("<tr><td colspan=\"%1\">ж</td></tr>").arg(HelpPage::MostSpan);
  return t + spanning.repeated(rows - 1) + QStringLiteral("</table>");
}

// Rules that make every paragraph and cell as large as the style allows.
QString heaviestStyle() {
  QString rules;
  for (int i = 0; i < HelpPage::MostStyleSelectors / 2; ++i)
    rules += QStringLiteral(
                 "p.c%1, td.c%1 { font-size: 40px; margin: 40px; padding: 40px; "
                 "border: 4px solid #808080; text-align: justify; }\n")
                 .arg(i);
  return QStringLiteral("<style>") + rules + QStringLiteral("</style>");
}

// Paragraphs of the heaviest style, at most `count` of them, `text`
// characters in all, their words changing alphabet as often as a page may.
QString paragraphs(int count, qsizetype text, int wordLength) {
  const QString all = mixedWords(text, wordLength);
  const qsizetype words = all.size() / (wordLength + 1);
  const qsizetype each = (words + count - 1) / count * (wordLength + 1);
  QString out;
  for (qsizetype at = 0, i = 0; at < all.size(); at += each, ++i)
    out += QStringLiteral("<p class=\"c%1\">").arg(i % (HelpPage::MostStyleSelectors / 2)) +
           all.mid(at, each) + QStringLiteral("</p>");
  return out;
}

QString pictures() {
  QString out;
  for (int i = 0; i < HelpPage::MostPictures; ++i)
    out += QStringLiteral("<img src=\"p%1.png\" width=\"1000000\">").arg(i);
  return out;
}

const struct {
  const char* name;
  std::function<QString()> page;
} Pages[] = {
    {"game's help", gameHelp},
    {"most text in nested tables",
     [] { return inTables(HelpPage::MostNestedTables, words(HelpPage::MostText, 5)); }},
    {"longest words in nested tables",
     [] {
       return inTables(HelpPage::MostNestedTables,
                       words(HelpPage::MostText, HelpPage::LongestWord));
     }},
    {"most paragraphs, heaviest style",
     [] {
       return heaviestStyle() + paragraphs(HelpPage::MostElements - 8, HelpPage::MostText, 5);
     }},
    {"most nested lists",
     [] {
       return QStringLiteral("<ul><li>x ").repeated(HelpPage::MostNesting / 2) +
              words(HelpPage::MostText - HelpPage::MostNesting, 5);
     }},
    {"most br", [] { return QStringLiteral("<br>x").repeated(HelpPage::MostElements); }},
    {"largest grid, nested",
     [] {
       return inTables(
           HelpPage::MostNestedTables - 1,
           grid(HelpPage::MostColumns, HelpPage::MostTableCells / HelpPage::MostColumns - 1,
                words(HelpPage::MostText - 2000, 5)));
     }},
    {"largest pictures", pictures},
    {"everything at once",
     [] {
       const QString cells =
           paragraphs(HelpPage::MostElements - 200, HelpPage::MostText - 2000, 20);
       return heaviestStyle() + pictures() +
              inTables(HelpPage::MostNestedTables - 1,
                       grid(HelpPage::MostColumns,
                            HelpPage::MostTableCells / HelpPage::MostColumns - 1, cells));
     }},
};

// The game's folder of the pictures: as many as a page may show, together
// as many points as it may show, of noise that packs badly.
const QString& pictureFolder() {
  static QTemporaryDir folder;
  static const bool made = [] {
    const int width = kalvo::HelpBrowser::LargestPicture.width();
    const int height =
        static_cast<int>(kalvo::HelpBrowser::MostPicturePoints / width / HelpPage::MostPictures);
    QImage picture(width, height, QImage::Format_RGB32);
    quint32 noise = 1;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        picture.setPixel(x, y, noise = noise * 1664525u + 1013904223u);
    for (int i = 0; i < HelpPage::MostPictures; ++i)
      picture.save(folder.path() + QStringLiteral("/p%1.png").arg(i), "PNG");
    return true;
  }();
  (void)made;
  static const QString path = folder.path();
  return path;
}

void layOut(benchmark::State& state) {
  const QString& folder = pictureFolder();
  const auto& which = Pages[state.range(0)];
  state.SetLabel(which.name);
  const QString source = which.page();
  if (const HelpPage page(source); !page.problem().isEmpty()) {
    state.SkipWithError(("the page is beyond the bounds: " + page.problem().toStdString()).c_str());
    return;
  }
  for (auto _ : state) {
    // The page written anew and a new browser each time, as the help does,
    // so that no picture is kept from the last.
    kalvo::HelpBrowser browser;
    browser.resize(640, 600);
    browser.setGameFolder(folder);
    browser.setPage(HelpPage(source));
    browser.document()->setTextWidth(620);
    benchmark::DoNotOptimize(browser.document()->size());  // the whole layout
  }
}
BENCHMARK(layOut)
    ->DenseRange(0, std::size(Pages) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
