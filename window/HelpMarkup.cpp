/*
 * Splits help HTML into text, start-tag and end-tag tokens and decodes entities in text and
 * attribute values. A HelpMarkup keeps its place in the page (at_) between calls to next, along
 * with a cached position of the next '>' (close_) and a flag set once no '>' remains. This lets
 * each character be scanned only a bounded number of times. next chooses between text, comments,
 * declarations and tags, and hands tag interiors to readTag. rawTextUntilEnd lets the caller take
 * a style or script body whole, right after its start tag.
 */
#include "HelpMarkup.h"

#include <array>
#include <optional>

namespace kalvo {

namespace {

// Blanks inside a tag, form feed included; text outside tags is judged by other code.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool isAsciiLetterOrDigit(QChar c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); }

// name is zero-terminated and character is a single UTF-16 unit, so every named entity stands for
// a character of the Basic Multilingual Plane.
struct Entity {
  const char16_t* name;
  char16_t character;
};

// The entities a help text may well use; others stay as they are written.
constexpr std::array<Entity, 40> Entities{{
    {u"amp", u'&'},      {u"lt", u'<'},       {u"gt", u'>'},       {u"quot", u'"'},
    {u"apos", u'\''},    {u"nbsp", 0x00A0},   {u"laquo", 0x00AB},  {u"raquo", 0x00BB},
    {u"mdash", 0x2014},  {u"ndash", 0x2013},  {u"hellip", 0x2026}, {u"copy", 0x00A9},
    {u"reg", 0x00AE},    {u"trade", 0x2122},  {u"times", 0x00D7},  {u"divide", 0x00F7},
    {u"minus", 0x2212},  {u"plusmn", 0x00B1}, {u"deg", 0x00B0},    {u"bull", 0x2022},
    {u"middot", 0x00B7}, {u"shy", 0x00AD},    {u"euro", 0x20AC},   {u"sect", 0x00A7},
    {u"para", 0x00B6},   {u"le", 0x2264},     {u"ge", 0x2265},     {u"ne", 0x2260},
    {u"larr", 0x2190},   {u"rarr", 0x2192},   {u"uarr", 0x2191},   {u"darr", 0x2193},
    {u"ldquo", 0x201C},  {u"rdquo", 0x201D},  {u"bdquo", 0x201E},  {u"lsquo", 0x2018},
    {u"rsquo", 0x2019},  {u"sbquo", 0x201A},  {u"numero", 0x2116}, {u"prime", 0x2032},
}};

// The text layout keeps these for its own structure (blocks, line breaks,
// frames, inline objects); a page's text must not make them.
bool isLayoutMarker(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFDD0 ||
         c == 0xFDD1 || c == 0xFFFC;
}

// Tab, newline and carriage return are kept as written, even though isLayoutMarker would count
// them. A character past U+FFFF, such as U+1F600, is written as its two surrogates.
void append(QString& out, char32_t c) {
  if (c == u'\t' || c == u'\n' || c == u'\r') {
    out += QChar(static_cast<char16_t>(c));
  } else if (isLayoutMarker(c)) {
    out += u' ';
  } else if (c > 0xFFFF) {
    out += QChar(QChar::highSurrogate(c));
    out += QChar(QChar::lowSurrogate(c));
  } else {
    out += QChar(static_cast<char16_t>(c));
  }
}

// Gives -1 for anything that is not a digit of the base, which ends the entity unread. The letters
// a-f and A-F count only when hex is set.
int digitValue(QChar d, bool hex) {
  const char16_t c = d.unicode();
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (hex && c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (hex && c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The character of the entity "&...;" whose text between '&' and ';' is
// `inside`, or nothing.
std::optional<char32_t> entity(QStringView inside) {
  // Worked case: "#x401" is hex with digits "401", giving 0x401. At most 7 digits keeps even
  // "#xFFFFFFF" within char32_t. Zero, values past U+10FFFF and surrogates all become U+FFFD
  // rather than being refused.
  if (inside.startsWith(u'#')) {
    const bool hex = inside.size() > 1 && (inside[1] == u'x' || inside[1] == u'X');
    const QStringView digits = inside.mid(hex ? 2 : 1);
    if (digits.isEmpty() || digits.size() > 7) return std::nullopt;
    char32_t value = 0;
    for (const QChar d : digits) {
      const int digit = digitValue(d, hex);
      if (digit < 0) return std::nullopt;
      value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value == 0 || value > 0x10FFFF || surrogate ? char32_t(0xFFFD) : value;
  }
  // The lookup is case-sensitive, so "AMP" is not known and stays as written.
  for (const Entity& e : Entities)
    if (inside == QStringView(e.name)) return e.character;
  return std::nullopt;
}

}  // namespace

// Returns the first attribute of that name when the tag repeats it, or null when it is absent. The
// pointer lives as long as the token is unchanged.
const QString* HelpToken::attribute(QStringView attributeName) const {
  for (const HelpAttribute& a : attributes)
    if (a.name == attributeName) return &a.value;
  return nullptr;
}

QString decodedText(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'&') {
      // An entity is short: its ';' comes within a dozen characters.
      const qsizetype end = text.mid(i + 1, 12).indexOf(u';');
      if (end > 0) {
        if (const auto named = entity(text.mid(i + 1, end))) {
          append(out, *named);
          i += end + 1;
          continue;
        }
      }
    }
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      append(out, QChar::surrogateToUcs4(c, text[i + 1]));
      ++i;
      continue;
    }
    // A surrogate without its partner becomes U+FFFD.
    append(out, c.isSurrogate() ? char32_t(0xFFFD) : char32_t(c.unicode()));
  }
  return out;
}

bool HelpMarkup::next(HelpToken& token) {
  while (at_ < html_.size()) {
    if (noMoreTags_ || html_[at_] != u'<') {
      readText(token);
      return true;
    }
    if (html_.mid(at_, 4) == u"<!--") {
      const qsizetype end = html_.indexOf(u"-->", at_ + 4);
      // A comment that never closes takes the rest of the page.
      at_ = end < 0 ? html_.size() : end + 3;
      continue;
    }
    // The search starts past the last '>' found, so each '>' is sought once across the whole page.
    if (close_ <= at_) close_ = html_.indexOf(u'>', at_ + 1);
    if (close_ < 0) {
      // Nothing further closes, so the rest is text.
      noMoreTags_ = true;
      continue;
    }
    const QChar second = at_ + 1 < html_.size() ? html_[at_ + 1] : QChar();
    // "<!DOCTYPE ...>" and "<?xml ...?>" are dropped up to their '>'.
    if (second == u'!' || second == u'?') {
      at_ = close_ + 1;
      continue;
    }
    if (readTag(close_, token)) {
      at_ = close_ + 1;
      return true;
    }
    // A '<' that opens no tag, such as "< 3", is read as text.
    readText(token);
    return true;
  }
  return false;
}

void HelpMarkup::readText(HelpToken& token) {
  // A '<' that begins no tag is text, and so is all up to the next '<'.
  qsizetype end = noMoreTags_ ? -1 : html_.indexOf(u'<', at_ + 1);
  if (end < 0) end = html_.size();
  token = HelpToken();
  token.kind = HelpToken::Text;
  token.text = decodedText(html_.mid(at_, end - at_));
  at_ = end;
}

bool HelpMarkup::readTag(qsizetype end, HelpToken& token) {
  const QStringView inside = html_.mid(at_ + 1, end - at_ - 1);
  qsizetype i = 0;
  const auto skipBlanks = [&] {
    while (i < inside.size() && isBlank(inside[i])) ++i;
  };
  skipBlanks();
  const bool closing = i < inside.size() && inside[i] == u'/';
  // Attributes of an end tag are never read.
  if (closing) {
    ++i;
    skipBlanks();
  }
  if (i >= inside.size() || !isAsciiLetter(inside[i])) return false;
  const qsizetype nameStart = i;
  while (i < inside.size() && isAsciiLetterOrDigit(inside[i])) ++i;
  token = HelpToken();
  token.kind = closing ? HelpToken::End : HelpToken::Start;
  token.name = inside.mid(nameStart, i - nameStart).toString().toLower();
  if (closing) return true;
  while (i < inside.size()) {
    // A '/' is skipped, so "<br/>" gives no attribute.
    if (isBlank(inside[i]) || inside[i] == u'/') {
      ++i;
      continue;
    }
    const qsizetype nameBegin = i;
    while (i < inside.size() && !isBlank(inside[i]) && inside[i] != u'=' && inside[i] != u'/') ++i;
    HelpAttribute attribute{inside.mid(nameBegin, i - nameBegin).toString().toLower(), QString()};
    skipBlanks();
    if (i < inside.size() && inside[i] == u'=') {
      ++i;
      skipBlanks();
      qsizetype valueBegin = i;
      // A value whose quote never closes runs to the end of the tag.
      if (i < inside.size() && (inside[i] == u'"' || inside[i] == u'\'')) {
        const QChar quote = inside[i];
        valueBegin = ++i;
        while (i < inside.size() && inside[i] != quote) ++i;
        attribute.value = decodedText(inside.mid(valueBegin, i - valueBegin));
        if (i < inside.size()) ++i;
      } else {
        while (i < inside.size() && !isBlank(inside[i])) ++i;
        attribute.value = decodedText(inside.mid(valueBegin, i - valueBegin));
      }
    }
    // Without the step below, a '=' that names nothing would leave i in place and the loop would
    // never end.
    if (!attribute.name.isEmpty())
      token.attributes.append(std::move(attribute));
    else if (i == nameBegin)
      ++i;  // a lone '=': nothing names it
  }
  return true;
}

QString HelpMarkup::rawTextUntilEnd(QStringView name) {
  // The end tag is matched in any case. "</styles" does not end "style", because a name character
  // follows, so the search goes on. With no end tag, the rest of the page is the content and at_
  // moves to the page's end.
  const QString end = QStringLiteral("</") + name.toString();
  qsizetype from = at_;
  while (true) {
    const qsizetype found = html_.indexOf(end, from, Qt::CaseInsensitive);
    const qsizetype after = found + end.size();
    if (found >= 0 && after < html_.size() && isAsciiLetterOrDigit(html_[after])) {
      from = after;
      continue;
    }
    const qsizetype stop = found < 0 ? html_.size() : found;
    QString content = html_.mid(at_, stop - at_).toString();
    const qsizetype close = found < 0 ? -1 : html_.indexOf(u'>', found);
    at_ = close < 0 ? html_.size() : close + 1;
    return content;
  }
}

}  // namespace kalvo
