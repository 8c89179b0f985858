#include "HelpStyle.h"

#include <QList>
#include <QRegularExpression>

namespace kalvo {

namespace {

// Sizes in points, beyond which nothing on a page of help makes sense.
constexpr int LargestSpacing = 40;  // margins and padding
constexpr int WidestBorder = 4;
constexpr int SmallestFont = 6, LargestFont = 40;

bool matches(const QString& value, const QRegularExpression& pattern) {
  return pattern.match(value).hasMatch();
}

// "0" or a whole number of pixels up to `largest`.
bool isLength(const QString& value, int largest) {
  static const QRegularExpression pixels(QStringLiteral("^(0|[0-9]{1,3}px)$"));
  return matches(value, pixels) && value.chopped(value == u"0" ? 0 : 2).toInt() <= largest;
}

bool isColour(const QString& value) {
  static const QRegularExpression colour(
      QStringLiteral("^(#[0-9a-f]{3}|#[0-9a-f]{6}|[a-z]{3,20})$"));
  return matches(value, colour);
}

bool isOneOf(const QString& value, std::initializer_list<const char16_t*> words) {
  for (const char16_t* w : words)
    if (value == QStringView(w)) return true;
  return false;
}

bool isFontSize(const QString& value) {
  static const QRegularExpression size(QStringLiteral("^([0-9]{1,2})(px|pt)$"));
  const auto m = size.match(value);
  const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
  return n >= SmallestFont && n <= LargestFont;
}

// Each of one to `most` words passes `part`.
template <typename Part>
bool isList(const QString& value, int most, Part part) {
  const QStringList words = value.split(u' ');
  if (words.size() > most) return false;
  for (const QString& w : words)
    if (!part(w)) return false;
  return true;
}

bool isBorderPart(const QString& w) {
  return isLength(w, WidestBorder) || isColour(w) ||
         isOneOf(w, {u"solid", u"dashed", u"dotted", u"double", u"none"});
}

// The value in its written form when `property` may take it, else empty. A
// value comes here trimmed, in lower case, its blanks one space each.
QString allowedValue(const QString& property, const QString& value) {
  const auto spacing = [](const QString& w) { return isLength(w, LargestSpacing); };
  bool ok = false;
  if (isOneOf(property, {u"color", u"background-color", u"border-color"})) {
    ok = isColour(value);
  } else if (property == u"font-family") {
    // Only the generic families: a family the system must look for costs
    // the layout a search of the fonts for every one named.
    QStringList families = value.split(u',');
    for (QString& f : families) f = f.trimmed();
    families.removeIf([](const QString& f) {
      return !isOneOf(f, {u"serif", u"sans-serif", u"monospace"});
    });
    return families.join(QStringLiteral(", "));
  } else if (property == u"font-size") {
    ok = isFontSize(value);
  } else if (property == u"font-weight") {
    ok = isOneOf(value, {u"normal", u"bold"});
  } else if (property == u"font-style") {
    ok = isOneOf(value, {u"normal", u"italic"});
  } else if (property == u"text-align") {
    ok = isOneOf(value, {u"left", u"right", u"center", u"justify"});
  } else if (property == u"text-decoration") {
    ok = isOneOf(value, {u"none", u"underline", u"line-through"});
  } else if (property == u"vertical-align") {
    ok = isOneOf(value, {u"top", u"middle", u"bottom"});
  } else if (property == u"margin" || property == u"padding") {
    ok = isList(value, 4, spacing);
  } else if (property.startsWith(u"margin-") || property.startsWith(u"padding-")) {
    ok =
        isOneOf(property.mid(property.indexOf(u'-') + 1), {u"top", u"right", u"bottom", u"left"}) &&
        spacing(value);
  } else if (property == u"border") {
    ok = isList(value, 3, isBorderPart);
  } else if (property == u"border-width") {
    ok = isLength(value, WidestBorder);
  } else if (property == u"border-style") {
    ok = isOneOf(value, {u"solid", u"dashed", u"dotted", u"double", u"none"});
  } else if (property == u"border-collapse") {
    ok = isOneOf(value, {u"collapse", u"separate"});
  }
  return ok ? value : QString();
}

// A tag, a class or a tag with a class; in its written form, or empty.
QString allowedSelector(QStringView selector) {
  static const QRegularExpression plain(
      QStringLiteral("^([a-z][a-z0-9]{0,9})?(\\.[A-Za-z_][A-Za-z0-9_-]{0,31})?$"));
  const QString s = selector.trimmed().toString();
  const qsizetype dot = s.indexOf(u'.');
  const QString written = (dot < 0 ? s.toLower() : s.left(dot).toLower() + s.mid(dot));
  return !written.isEmpty() && matches(written, plain) ? written : QString();
}

struct Declaration {
  QString property, value;
};

// The declarations understood, each property once with its last value.
QList<Declaration> allowedDeclarations(QStringView block) {
  QList<Declaration> kept;
  for (const QStringView d : block.split(u';')) {
    const qsizetype colon = d.indexOf(u':');
    if (colon < 0) continue;
    const QString property = d.left(colon).trimmed().toString().toLower();
    const QString value = d.mid(colon + 1).toString().simplified().toLower();
    const QString allowed = allowedValue(property, value);
    if (allowed.isEmpty()) continue;
    auto same = std::find_if(kept.begin(), kept.end(),
                             [&](const Declaration& k) { return k.property == property; });
    if (same != kept.end())
      same->value = allowed;
    else
      kept.append({property, allowed});
  }
  return kept;
}

QString withoutComments(QStringView css) {
  QString out;
  qsizetype at = 0;
  while (at < css.size()) {
    const qsizetype open = css.indexOf(u"/*", at);
    if (open < 0) {
      out += css.mid(at);
      break;
    }
    out += css.mid(at, open - at);
    out += u' ';
    const qsizetype close = css.indexOf(u"*/", open + 2);
    if (close < 0) break;
    at = close + 2;
  }
  return out;
}

// Where the block opened at `open` ends, nested blocks inside it, or -1.
qsizetype blockEnd(QStringView css, qsizetype open) {
  int depth = 0;
  for (qsizetype i = open; i < css.size(); ++i) {
    if (css[i] == u'{') ++depth;
    if (css[i] == u'}' && --depth == 0) return i;
  }
  return -1;
}

}  // namespace

HelpStyle filteredStyle(QStringView source) {
  const QString css = withoutComments(source);
  HelpStyle style;
  qsizetype at = 0, open = -1;
  while (at < css.size()) {
    // Kept while ahead, so that many at-rules before one block are not each
    // searched to it.
    if (open < at) open = css.indexOf(u'{', at);
    // Without a block further on, no rule is left.
    if (open < 0) break;
    const QStringView head = QStringView(css).mid(at, open - at).trimmed();
    // An at-rule ("@import url(...);") is passed over whole, a block of it too.
    const qsizetype semicolon = head.startsWith(u'@') ? head.indexOf(u';') : -1;
    if (semicolon >= 0) {
      at = head.data() - css.data() + semicolon + 1;
      continue;
    }
    const qsizetype close = blockEnd(css, open);
    if (close < 0) break;
    at = close + 1;
    if (head.startsWith(u'@')) continue;
    QStringList selectors;
    for (const QStringView s : head.split(u',')) {
      const QString allowed = allowedSelector(s);
      if (!allowed.isEmpty()) selectors.append(allowed);
    }
    const QList<Declaration> declarations =
        allowedDeclarations(QStringView(css).mid(open + 1, close - open - 1));
    if (selectors.isEmpty() || declarations.isEmpty()) continue;
    style.text += selectors.join(QStringLiteral(", ")) + QStringLiteral(" {");
    for (const Declaration& d : declarations)
      style.text += u' ' + d.property + QStringLiteral(": ") + d.value + u';';
    style.text += QStringLiteral(" }\n");
    style.selectors += static_cast<int>(selectors.size());
  }
  return style;
}

}  // namespace kalvo
