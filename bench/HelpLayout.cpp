// How long the help's browser takes to lay out the heaviest pages its bounds
// accept, each at the edge of one bound, and the game's own help. Every one
// should stay well under a second.
// Usage: kalvo_help_layout [benchmark options]   (QT_QPA_PLATFORM=offscreen)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTextDocument>

#include "HelpBrowser.h"

namespace {

using kalvo::HelpBrowser;

// Each level holds a word of its own, so that every level is a block.
QString nested(const QString& open, const QString& close, int depth) {
  return (open + QStringLiteral("x ")).repeated(depth) + close.repeated(depth);
}

QString gameHelp() {
  QFile file(QStringLiteral(KALVO_GAME_DIR "/help.hlp"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The most a page may hold of each thing, the rest filled with words.
QString edgePage(int which) {
  const QString table = QStringLiteral("<table><tr><td>"),
                end = QStringLiteral("</td></tr></table>");
  const QString words = QStringLiteral("слово ").repeated(HelpBrowser::LargestPage / 8);
  switch (which) {
    case 0: return gameHelp();
    case 1: return nested(table, end, HelpBrowser::MostNestedTables);
    case 2: return nested(table, end, HelpBrowser::MostNestedTables) + words;
    case 3:
      return nested(QStringLiteral("<div>"), QStringLiteral("</div>"), HelpBrowser::MostNesting);
    case 4:
      return nested(QStringLiteral("<ul><li>"), QStringLiteral("</ul>"), HelpBrowser::MostNesting);
    case 5: return QStringLiteral("<br>").repeated(HelpBrowser::MostElements);
    case 6: return QStringLiteral("<td>x").repeated(HelpBrowser::MostElements);
    case 7:
      return (QString(HelpBrowser::LongestWord, u'w') + QStringLiteral(" "))
          .repeated(HelpBrowser::LargestPage / (HelpBrowser::LongestWord + 1));
    case 8: return words;
    // Four nested tables, each level with as many cells as the elements allow.
    default: {
      QString cells = QStringLiteral("<td>a b c</td>").repeated(HelpBrowser::MostElements / 20);
      return nested(QStringLiteral("<table><tr>") + cells + QStringLiteral("<td>"),
                    QStringLiteral("</td></tr></table>"), HelpBrowser::MostNestedTables);
    }
  }
}

const char* const Names[] = {
    "game's help", "4 nested tables", "4 tables and words", "64 nested div",   "64 nested ul",
    "4000 br",     "4000 open td",    "longest words",      "256 KB of words", "4 tables of cells"};

void layOut(benchmark::State& state) {
  const QString page = edgePage(static_cast<int>(state.range(0)));
  state.SetLabel(Names[state.range(0)]);
  if (!HelpBrowser::pageProblem(page).isEmpty()) {
    state.SkipWithError("the page is beyond the bounds");
    return;
  }
  HelpBrowser browser;
  browser.resize(640, 600);
  for (auto _ : state) {
    browser.setHtml(page);
    browser.document()->setTextWidth(620);
    benchmark::DoNotOptimize(browser.document()->size());  // the whole layout
  }
}
BENCHMARK(layOut)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
