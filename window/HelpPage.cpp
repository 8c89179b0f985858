#include "HelpPage.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

#include "HelpMarkup.h"
#include "HelpStyle.h"

namespace kalvo {

namespace {

// How an element takes part in the page's structure.
enum class Kind {
  Inline,  // inside a line of text
  Empty,   // no content: a line break, a picture
  Block,   // a paragraph or heading: holds only the line's elements
  List,    // holds list items
  Item,    // a list item
  Table,   // holds rows
  Row,     // holds cells
  Cell,    // a table cell
};

struct Element {
  const char* name;
  Kind kind;

  QLatin1String tag() const { return QLatin1String(name); }
};

// The elements a page of help is written with; any other tag is left out
// and its content goes on as if it were not there.
constexpr Element Elements[] = {
    {"a", Kind::Inline},  {"b", Kind::Inline},      {"i", Kind::Inline},   {"u", Kind::Inline},
    {"em", Kind::Inline}, {"strong", Kind::Inline}, {"sub", Kind::Inline}, {"sup", Kind::Inline},
    {"br", Kind::Empty},  {"img", Kind::Empty},     {"p", Kind::Block},    {"h1", Kind::Block},
    {"h2", Kind::Block},  {"h3", Kind::Block},      {"ul", Kind::List},    {"ol", Kind::List},
    {"li", Kind::Item},   {"table", Kind::Table},   {"tr", Kind::Row},     {"td", Kind::Cell},
    {"th", Kind::Cell},
};

const Element* elementNamed(QStringView name) {
  for (const Element& e : Elements)
    if (name == e.tag()) return &e;
  return nullptr;
}

// Tags left out without a trace: the page's frame, and those that sit in a
// line of text. Any other tag left out parts the words around it, as the
// block it stood for would have.
bool leavesNoGap(QStringView name) {
  static const QStringList names = {
      QStringLiteral("html"), QStringLiteral("head"),   QStringLiteral("body"),
      QStringLiteral("meta"), QStringLiteral("link"),   QStringLiteral("base"),
      QStringLiteral("span"), QStringLiteral("font"),   QStringLiteral("small"),
      QStringLiteral("big"),  QStringLiteral("tt"),     QStringLiteral("code"),
      QStringLiteral("kbd"),  QStringLiteral("samp"),   QStringLiteral("var"),
      QStringLiteral("s"),    QStringLiteral("strike"), QStringLiteral("del"),
      QStringLiteral("ins"),  QStringLiteral("abbr"),   QStringLiteral("acronym"),
      QStringLiteral("cite"), QStringLiteral("dfn"),    QStringLiteral("q"),
      QStringLiteral("nobr"), QStringLiteral("mark"),   QStringLiteral("wbr")};
  return names.contains(name);
}

const Element& element(const char* name) { return *elementNamed(QString::fromLatin1(name)); }

bool isBlankText(QStringView text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

// The letters and signs of a help in Russian, which the usual fonts all
// have: Latin and Cyrillic, punctuation, currency, arrows, mathematical and
// box signs. Not the invisible ones that steer the layout (zero widths,
// writing direction), nor marks that stack on a letter.
bool isShown(char32_t c) {
  const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  return c == u'\t' || c == u'\n' || c == u'\r' || in(0x20, 0x7E) || in(0xA0, 0x17F) ||
         in(0x400, 0x482) || in(0x48A, 0x4FF) || in(0x2010, 0x2027) || in(0x2030, 0x205E) ||
         in(0x20A0, 0x20BF) || in(0x2100, 0x214F) || in(0x2190, 0x22FF) || in(0x2500, 0x25FF);
}

QString shownText(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (const char32_t c : text.toUcs4()) out += isShown(c) ? QChar(static_cast<char16_t>(c)) : u'?';
  return out;
}

bool breaksLine(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Text, or an attribute's value in quotes, as markup reads it back.
QString escaped(QStringView text, bool quoted = false) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'&')
      out += QStringLiteral("&amp;");
    else if (c == u'<')
      out += QStringLiteral("&lt;");
    else if (c == u'>')
      out += QStringLiteral("&gt;");
    else if (c == u'"' && quoted)
      out += QStringLiteral("&quot;");
    else
      out += c;
  }
  return out;
}

bool matches(const QString& value, const QRegularExpression& pattern) {
  return pattern.match(value).hasMatch();
}

// A link only to a place of the page itself: the help opens no other page,
// nor anything outside the game.
QString allowedLink(const QString& href) {
  static const QRegularExpression anchor(QStringLiteral("^#[A-Za-z0-9_.:-]{1,64}$"));
  const QString h = href.trimmed();
  return matches(h, anchor) ? h : QString();
}

QString allowedAnchor(const QString& name) {
  static const QRegularExpression anchor(QStringLiteral("^[A-Za-z0-9_.:-]{1,64}$"));
  const QString n = name.trimmed();
  return matches(n, anchor) ? n : QString();
}

QString allowedClass(const QString& name) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]{0,31}$"));
  const QString n = name.trimmed();
  return matches(n, plain) ? n : QString();
}

// A file of the game's folder named from it ("Graph/Board.bmp"): no scheme,
// no way up or out, so the picture comes only from there.
QString allowedPicture(const QString& src) {
  static const QRegularExpression path(
      QStringLiteral("^[A-Za-z0-9_.-]{1,64}(/[A-Za-z0-9_.-]{1,64}){0,3}$"));
  const QString s = src.trimmed();
  if (!matches(s, path)) return QString();
  for (const QStringView part : QStringView(s).split(u'/'))
    if (part == u"." || part == u"..") return QString();
  return s;
}

// A span as browsers read it, from its leading digits, held to 1..MostSpan.
int allowedSpan(const QString* value) {
  if (!value) return 1;
  const QString v = value->trimmed();
  qsizetype digits = 0;
  while (digits < v.size() && v[digits].isDigit() && v[digits].unicode() < 0x80) ++digits;
  if (digits == 0) return 1;
  if (digits > 4) return HelpPage::MostSpan;
  return std::clamp(v.left(digits).toInt(), 1, HelpPage::MostSpan);
}

QString attribute(const char* name, const QString& value) {
  return value.isEmpty()
             ? QString()
             : QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), escaped(value, true));
}

// The grid of one table as the layout makes it: a cell takes the first
// columns free of the rows spanned from above, and a row has as many columns
// as the widest.
struct TableGrid {
  std::vector<int> rowsTaken;  // of each column, rows still held from above
  int columns = 0, rows = 0, column = 0;
  int lastRow = 0;  // the last row any cell reaches

  void startRow() {
    if (rows > 0)
      for (int& taken : rowsTaken) taken = std::max(0, taken - 1);
    ++rows;
    column = 0;
  }
  void placeCell(int colspan, int rowspan) {
    while (column < static_cast<int>(rowsTaken.size()) && rowsTaken[column] > 0) ++column;
    const int end = column + colspan;
    if (static_cast<int>(rowsTaken.size()) < end) rowsTaken.resize(end, 0);
    for (int c = column; c < end; ++c) rowsTaken[c] = std::max(rowsTaken[c], rowspan);
    column = end;
    columns = std::max(columns, end);
    lastRow = std::max(lastRow, rows - 1 + rowspan);
  }
  // Rows spanned past the last one are rows of the grid as well.
  qint64 cells() const { return qint64(std::max(rows, lastRow)) * columns; }
};

// Kinds of element as a set.
using Kinds = unsigned;
constexpr Kinds kinds(std::initializer_list<Kind> list) {
  Kinds set = 0;
  for (const Kind k : list) set |= 1u << static_cast<unsigned>(k);
  return set;
}
constexpr bool holds(Kinds set, Kind k) { return (set >> static_cast<unsigned>(k)) & 1u; }

}  // namespace

// Writes the page element by element, keeping the structure whole: every
// element opened is closed, a list item stands in a list, a cell in a row of
// a table; what the page leaves out (a closing tag, the list around an item,
// the row around a cell) is written in.
class HelpPageWriter {
 public:
  explicit HelpPageWriter(HelpPage& page) : page_(page), counts_(page.counts_) {}

  void write(QStringView html) {
    HelpMarkup markup(html);
    HelpToken token;
    while (page_.problem_.isEmpty() && markup.next(token)) {
      if (token.kind == HelpToken::Text)
        text(token.text);
      else if (token.kind == HelpToken::End)
        end(token.name);
      else if (token.name == u"style")
        style(markup.rawTextUntilEnd(token.name));
      else if (token.name == u"script" || token.name == u"title")
        markup.rawTextUntilEnd(token.name);
      else
        start(token);
    }
    while (!open_.empty()) close();
    QString& out = page_.html_;
    out = QStringLiteral("<html>");
    if (!style_.isEmpty())
      out += QStringLiteral("<head><style>\n") + style_ + QStringLiteral("</style></head>");
    out += QStringLiteral("<body>") + body_ + QStringLiteral("</body></html>");
    counts_.size = out.size();
    if (counts_.size > HelpPage::LargestPage)
      pass(QStringLiteral("страница больше %1 КБ").arg(HelpPage::LargestPage / 1024));
  }

 private:
  void pass(const QString& problem) {
    if (page_.problem_.isEmpty()) page_.problem_ = problem;
  }

  void style(const QString& css) {
    const HelpStyle filtered = filteredStyle(css);
    style_ += filtered.text;
    counts_.styleSelectors += filtered.selectors;
    if (counts_.styleSelectors > HelpPage::MostStyleSelectors)
      pass(QStringLiteral("в её стилях больше %1 правил").arg(HelpPage::MostStyleSelectors));
  }

  void text(const QString& written) {
    const QString text = shownText(written);
    if (isBlankText(text)) {
      // Blanks before the page's content or in its head show nothing.
      if (started_) add(text);
      return;
    }
    begin();
    const Kind top = topKind();
    if (top == Kind::List || top == Kind::Table || top == Kind::Row) holdInline();
    add(text);
  }

  void add(const QString& text) {
    for (const QChar c : text) {
      word_ = breaksLine(c) ? 0 : word_ + 1;
      counts_.longestWord = std::max(counts_.longestWord, word_);
      if (word_ > HelpPage::LongestWord)
        return pass(QStringLiteral("в ней слово длиннее %1 знаков").arg(HelpPage::LongestWord));
      const QChar::Script script = c.script();
      if (script != QChar::Script_Latin && script != QChar::Script_Cyrillic) continue;
      if (script_ != QChar::Script_Common && script != script_) ++counts_.scriptChanges;
      script_ = script;
    }
    if (counts_.scriptChanges > HelpPage::MostScriptChanges)
      return pass(QStringLiteral("в ней латиница и кириллица сменяют друг друга больше %1 раз")
                      .arg(HelpPage::MostScriptChanges));
    counts_.text += text.size();
    if (counts_.text > HelpPage::MostText)
      return pass(QStringLiteral("в ней больше %1 знаков текста").arg(HelpPage::MostText));
    written(escaped(text));
  }

  void start(const HelpToken& token) {
    const Element* e = elementNamed(token.name);
    if (!e) return leftOut(token.name);
    begin();
    switch (e->kind) {
      case Kind::Inline:
      case Kind::Empty: {
        const Kind top = topKind();
        if (top == Kind::List || top == Kind::Table || top == Kind::Row) holdInline();
        return e->kind == Kind::Inline ? open(*e, attributesOf(*e, token)) : empty(*e, token);
      }
      case Kind::Block:
      case Kind::List:
      case Kind::Table:
        closeLine();
        holdInline();
        return open(*e, attributesOf(*e, token));
      case Kind::Item:
        if (!closeTo(kinds({Kind::List}), kinds({Kind::Cell, Kind::Row, Kind::Table}))) {
          closeLine();
          holdInline();
          open(element("ul"), QString());
        }
        return open(*e, attributesOf(*e, token));
      // A row or cell outside any table is left out; it still parts words.
      case Kind::Row:
        if (!closeTo(kinds({Kind::Table}), 0)) return gap();
        return open(*e, attributesOf(*e, token));
      case Kind::Cell:
        if (!closeTo(kinds({Kind::Row, Kind::Table}), 0)) return gap();
        if (topKind() == Kind::Table) open(element("tr"), QString());
        return openCell(*e, token);
    }
  }

  void end(const QString& name) {
    const Element* e = elementNamed(name);
    if (!e) return leftOut(name);
    if (e->kind == Kind::Empty) return;
    // An end tag closes only inside its own part of a table: "</b>" in a
    // cell does not close the table around the cell.
    Kinds edge = kinds({Kind::Cell, Kind::Table});
    if (e->kind == Kind::Cell || e->kind == Kind::Row) edge = kinds({Kind::Table});
    if (e->kind == Kind::Table) edge = 0;
    for (auto at = open_.rbegin(); at != open_.rend(); ++at) {
      if (*at == e) {
        const auto keep = std::distance(at, open_.rend()) - 1;
        while (static_cast<qsizetype>(open_.size()) > keep) close();
        return;
      }
      if (holds(edge, (*at)->kind)) return;
    }
  }

  void leftOut(const QString& name) {
    if (!leavesNoGap(name)) gap();
  }

  // One blank between words, however many tags were left out there.
  void gap() {
    if (!body_.isEmpty() && !breaksLine(body_.back())) text(QStringLiteral(" "));
  }

  // The page's content begins; blanks before it (and the head's) show nothing.
  void begin() { started_ = true; }

  // The page's body holds what a list item holds.
  Kind topKind() const { return open_.empty() ? Kind::Item : open_.back()->kind; }

  // Inline content where only list items, rows or cells may stand gets the
  // item, row or cell it needs.
  void holdInline() {
    if (topKind() == Kind::List) open(element("li"), QString());
    if (topKind() == Kind::Table) open(element("tr"), QString());
    if (topKind() == Kind::Row) openCell(element("td"), HelpToken());
  }

  // A paragraph, a list or a table ends the line's elements and paragraph
  // around it.
  void closeLine() {
    while (topKind() == Kind::Inline || topKind() == Kind::Block) close();
  }

  // Closes the elements above the nearest of `kinds`, none of `edge` between;
  // false, closing nothing, when there is none.
  bool closeTo(Kinds wanted, Kinds edge) {
    for (auto at = open_.rbegin(); at != open_.rend(); ++at) {
      if (holds(wanted, (*at)->kind)) {
        while (open_.back() != *at) close();
        return true;
      }
      if (holds(edge, (*at)->kind)) return false;
    }
    return false;
  }

  QString attributesOf(const Element& e, const HelpToken& token) {
    const auto value = [&](const char16_t* name) {
      const QString* v = token.attribute(QStringView(name));
      return v ? *v : QString();
    };
    QString out;
    if (e.tag() == "a") {
      out += attribute("href", allowedLink(value(u"href")));
      out += attribute("name", allowedAnchor(value(u"name")));
    }
    return out + attribute("class", allowedClass(value(u"class")));
  }

  void open(const Element& e, const QString& attributes) {
    if (!count()) return;
    written(u'<' + e.tag() + attributes + u'>');
    if (e.kind != Kind::Inline) word_ = 0;
    open_.push_back(&e);
    counts_.deepest = std::max(counts_.deepest, static_cast<int>(open_.size()));
    if (counts_.deepest > HelpPage::MostNesting)
      pass(QStringLiteral("вложенность её элементов глубже %1").arg(HelpPage::MostNesting));
    if (e.kind == Kind::Table) {
      tables_.emplace_back();
      counts_.deepestTables = std::max(counts_.deepestTables, static_cast<int>(tables_.size()));
      if (counts_.deepestTables > HelpPage::MostNestedTables)
        pass(QStringLiteral("в ней больше %1 вложенных таблиц").arg(HelpPage::MostNestedTables));
    }
    if (e.kind == Kind::Row) {
      tables_.back().startRow();
      checkCells();
    }
  }

  void openCell(const Element& e, const HelpToken& token) {
    const int colspan = allowedSpan(token.attribute(u"colspan"));
    const int rowspan = allowedSpan(token.attribute(u"rowspan"));
    QString attributes;
    if (colspan > 1) attributes += QStringLiteral(" colspan=\"%1\"").arg(colspan);
    if (rowspan > 1) attributes += QStringLiteral(" rowspan=\"%1\"").arg(rowspan);
    open(e, attributes + attributesOf(e, token));
    tables_.back().placeCell(colspan, rowspan);
    checkCells();
  }

  // A line break, or a picture of the game's folder at its own size.
  void empty(const Element& e, const HelpToken& token) {
    QString attributes;
    if (e.tag() == "img") {
      const QString* src = token.attribute(u"src");
      const QString picture = src ? allowedPicture(*src) : QString();
      if (picture.isEmpty()) return;
      pictures_.insert(picture);
      counts_.pictures = static_cast<int>(pictures_.size());
      if (counts_.pictures > HelpPage::MostPictures)
        return pass(QStringLiteral("в ней больше %1 картинок").arg(HelpPage::MostPictures));
      attributes = attribute("src", picture);
    } else {
      word_ = 0;
    }
    if (count()) written(u'<' + e.tag() + attributes + u'>');
  }

  void close() {
    const Element& e = *open_.back();
    open_.pop_back();
    written(QStringLiteral("</") + e.tag() + u'>');
    if (e.kind != Kind::Inline) word_ = 0;
    if (e.kind == Kind::Table) {
      finishedCells_ += tables_.back().cells();
      tables_.pop_back();
      checkCells();
    }
  }

  bool count() {
    if (++counts_.elements > HelpPage::MostElements)
      pass(QStringLiteral("в ней больше %1 элементов").arg(HelpPage::MostElements));
    return page_.problem_.isEmpty();
  }

  // The grids so far, those of the tables still open included, checked as
  // they grow: a grid far beyond the bound is never followed to its end.
  void checkCells() {
    qint64 cells = finishedCells_;
    for (const TableGrid& t : tables_) {
      cells += t.cells();
      counts_.widestTable = std::max(counts_.widestTable, t.columns);
    }
    if (counts_.widestTable > HelpPage::MostColumns)
      pass(QStringLiteral("в её таблице больше %1 столбцов").arg(HelpPage::MostColumns));
    counts_.tableCells = static_cast<int>(std::min<qint64>(cells, HelpPage::MostTableCells + 1));
    if (cells > HelpPage::MostTableCells)
      pass(QStringLiteral("в её таблицах больше %1 клеток").arg(HelpPage::MostTableCells));
  }

  void written(const QString& markup) {
    body_ += markup;
    if (body_.size() > HelpPage::LargestPage)
      pass(QStringLiteral("страница больше %1 КБ").arg(HelpPage::LargestPage / 1024));
  }

  HelpPage& page_;
  HelpPageCounts& counts_;
  QString body_, style_;
  std::vector<const Element*> open_;
  std::vector<TableGrid> tables_;
  qint64 finishedCells_ = 0;
  QSet<QString> pictures_;
  int word_ = 0;
  QChar::Script script_ = QChar::Script_Common;  // of the last letter
  bool started_ = false;
};

HelpPage::HelpPage(QStringView html) { HelpPageWriter(*this).write(html); }

}  // namespace kalvo
