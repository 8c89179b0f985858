// Any bytes as the help page. The page the help writes anew must hold what
// its counts say and keep every bound, and written again it must not change:
// what the layout reads is then what was counted. A page within the bounds
// is laid out by the help's own browser (a page that takes more than
// libFuzzer's -timeout is a finding); a page beyond them is refused with a
// reason.
#include <QApplication>
#include <QDir>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "HelpBrowser.h"
#include "HelpPage.h"
#include "TempGameFolder.h"

namespace {

using kalvo::HelpPage;

// Made once and never destroyed (at exit Qt's own globals may be gone
// first), but kept where LeakSanitizer sees them. The game folder, which
// needs no Qt, is removed at exit.
kalvo::HelpBrowser& browser() {
  static kalvo::HelpBrowser* browser = nullptr;
  if (!browser) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kalvo_fuzz_HelpPage";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static QApplication* app = new QApplication(argc, argv);
    static const kalvo::test::TempGameFolder folder{kalvo::test::TempGameFolder::Empty};
    browser = new kalvo::HelpBrowser();
    browser->resize(640, 600);
    browser->setGameFolder(QString::fromStdString(folder.path().string()));
  }
  return *browser;
}

bool withinBounds(const kalvo::HelpPageCounts& c) {
  return c.size <= HelpPage::LargestPage && c.text <= HelpPage::MostText &&
         c.elements <= HelpPage::MostElements && c.deepest <= HelpPage::MostNesting &&
         c.deepestTables <= HelpPage::MostNestedTables &&
         c.tableCells <= HelpPage::MostTableCells && c.widestTable <= HelpPage::MostColumns &&
         c.pictures <= HelpPage::MostPictures && c.styleSelectors <= HelpPage::MostStyleSelectors &&
         c.longestWord <= HelpPage::LongestWord && c.scriptChanges <= HelpPage::MostScriptChanges;
}

bool sameCounts(const kalvo::HelpPageCounts& a, const kalvo::HelpPageCounts& b) {
  return a.size == b.size && a.text == b.text && a.elements == b.elements &&
         a.deepest == b.deepest && a.deepestTables == b.deepestTables &&
         a.tableCells == b.tableCells && a.widestTable == b.widestTable &&
         a.pictures == b.pictures && a.styleSelectors == b.styleSelectors &&
         a.longestWord == b.longestWord && a.scriptChanges == b.scriptChanges;
}

}  // namespace

// Pages of the shapes the help is written in, for the mutations to start
// from.
std::vector<std::string> fuzzSeeds() {
  return {
      "<html><head><style>td, th { border: 1px solid #808080; padding: 3px 6px; }\n"
      ".hint { color: #404040; }</style></head><body><a name=\"topic1\"></a><h1>Справка</h1>"
      "<p class=\"hint\">Текст <b>жирный</b> и <i>косой</i>, &laquo;кавычки&raquo;.</p>"
      "<ul><li><a href=\"#topic1\">Ссылка</a></li><li>Пункт</ul>"
      "<table><tr><th>Клавиша</th><th>Что делает</th></tr>"
      "<tr><td colspan=2 rowspan=3>Ctrl+N</td></tr></table><img src=\"Graph/A.bmp\"></body>",
      "< table>< tr>< td>< ul>< li>x<br><p>y</td><td>z</table>",
      "<style>@import url(a.css); p { letter-spacing: 9px; font-size: 12px }</style>"
      "<link rel=stylesheet type=text/css href=a.css><script>x</script><!-- c --><p>w",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const HelpPage page(
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!page.problem().isEmpty()) return 0;
  if (!withinBounds(page.counts()) || page.html().size() != page.counts().size) __builtin_trap();
  const HelpPage again(page.html());
  if (again.html() != page.html() || !again.problem().isEmpty()) __builtin_trap();
  if (!sameCounts(again.counts(), page.counts())) __builtin_trap();
  kalvo::HelpBrowser& help = browser();
  help.setPage(page);
  (void)help.document()->size();  // the whole layout
  return 0;
}
