#pragma once
// The help page as the text layout gets it. Counting the text of a page
// cannot keep up with what the layout makes of it ("< table>" is a table too,
// a cell may span ten thousand columns, a style may space letters ten
// thousand points apart), so the layout never sees the page as written: it
// gets a page written anew from the few tags and attributes a help needs,
// each value within bounds, with no outside style sheet, and pictures only
// from the game's folder at their own size, its text in the letters and
// signs a Russian help is written with (others, which send the layout to
// look through the system's fonts, are shown as '?'). What that page holds
// is counted, and a page beyond the bounds is refused.

#include <QString>
#include <QStringView>

namespace kalvo {

// What a written page holds; the bounds below are on these.
struct HelpPageCounts {
  qsizetype size = 0;      // of the whole page
  qsizetype text = 0;      // characters of text
  int elements = 0;        // tags opened, those the writing adds included
  int deepest = 0;         // elements open inside one another
  int deepestTables = 0;   // tables inside one another
  int tableCells = 0;      // of all the tables' grids, rows times columns
  int widestTable = 0;     // columns of a table's grid
  int pictures = 0;        // different picture files
  int styleSelectors = 0;  // selectors of the style sheet's rules
  int longestWord = 0;     // characters without a place to break the line
  int scriptChanges = 0;   // where Latin letters follow Cyrillic or the reverse
};

class HelpPage {
 public:
  // The layout's time grows with the text and the elements, with the cells
  // of its tables' grids and their columns (a narrow column makes a line of
  // every few letters), exponentially with the nesting of tables, with the
  // length of a word, with the rules of style. Within these bounds the
  // heaviest page lays out in well under half a second; the game's help
  // needs a fraction of each.
  static constexpr qsizetype LargestPage = 256 * 1024;
  static constexpr qsizetype MostText = 32 * 1024;
  static constexpr int MostElements = 4000;
  static constexpr int MostNesting = 64;
  static constexpr int MostNestedTables = 2;
  static constexpr int MostTableCells = 1000;
  static constexpr int MostColumns = 20;
  static constexpr int MostPictures = 8;
  static constexpr int MostStyleSelectors = 64;
  static constexpr int LongestWord = 1000;
  // Each change of alphabet is a run of its own that the layout shapes apart.
  static constexpr int MostScriptChanges = 1000;
  // A cell spans at most this many columns or rows.
  static constexpr int MostSpan = 10;

  // Writes `html` anew. Writing stops at the first bound passed.
  explicit HelpPage(QStringView html);

  // What the layout may be given: only when problem() is empty.
  const QString& html() const { return html_; }
  const HelpPageCounts& counts() const { return counts_; }
  // Why the page is beyond the bounds, in Russian; empty when it is within.
  const QString& problem() const { return problem_; }

 private:
  friend class HelpPageWriter;
  QString html_;
  HelpPageCounts counts_;
  QString problem_;
};

}  // namespace kalvo
