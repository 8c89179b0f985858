#pragma once
// The help page's style sheet, rewritten to what its look needs: rules of
// plain selectors (a tag, a class, a tag with a class) setting a short list of
// properties, each to a value within bounds (colours, a generic font family,
// sizes, margins, padding and borders of a few points). What the text layout
// would take a long time over (letter or word spacing, huge sizes, fonts it
// must go and look for, imported sheets) is never passed on.

#include <QString>
#include <QStringView>

namespace kalvo {

struct HelpStyle {
  QString text;       // the rules, one a line
  int selectors = 0;  // "td, th { ... }" counts two: each is matched on its own
};

// The rules of one style sheet that are understood, in a form that is read
// back to the same rules.
HelpStyle filteredStyle(QStringView css);

}  // namespace kalvo
