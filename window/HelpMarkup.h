#pragma once
// Reads a help page's HTML as tags and text, forgiving as browsers are: a tag
// may have blanks after its '<' ("< table>" is a table to the text layout
// too), names and attributes in any case, values quoted or not, entities in
// text and values. What is not a tag is text. The reading is linear in the
// page whatever it holds, so a page of any shape is read in good time; what
// the page holds is judged by HelpPage, which writes out only what it knows.

#include <QList>
#include <QString>
#include <QStringView>

namespace kalvo {

struct HelpAttribute {
  QString name;   // lower case
  QString value;  // entities decoded
};

struct HelpToken {
  enum Kind { Text, Start, End };
  Kind kind = Text;
  QString name;  // a tag's name in lower case
  QString text;  // the text with its entities decoded
  QList<HelpAttribute> attributes;

  const QString* attribute(QStringView attributeName) const;
};

class HelpMarkup {
 public:
  explicit HelpMarkup(QStringView html) : html_(html) {}

  // The next piece of the page; false at its end. Comments, declarations
  // ("<!DOCTYPE", "<?xml") and processing instructions give nothing.
  bool next(HelpToken& token);

  // What follows a start tag up to the end tag of `name` (style, script),
  // taken whole: such content is not markup.
  QString rawTextUntilEnd(QStringView name);

 private:
  bool readTag(qsizetype end, HelpToken& token);
  void readText(HelpToken& token);

  QStringView html_;
  qsizetype at_ = 0;
  // The first '>' after the last '<' looked at: kept, so that a page of
  // many '<' and one far '>' is not searched again for each.
  qsizetype close_ = -1;
  // Once a '<' finds no '>' after it, nothing further can be a tag.
  bool noMoreTags_ = false;
};

// Text with its entities (&amp;, &#1025;, &#x401;, ...) turned into the
// characters they name; an entity not known stays as it is written. The
// markers the text layout keeps for itself (paragraph and line separators,
// frame marks, the object mark) and control characters become blanks, so
// that text can make no block, frame or picture of its own.
QString decodedText(QStringView text);

}  // namespace kalvo
