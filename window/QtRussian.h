#pragma once
// The toolkit's own words in Russian: the message boxes' buttons, the
// command line's "Usage:" and its errors. Qt ships them in English and
// translates them only when told to, and every word the player sees is
// Russian whatever the locale.

namespace kalvo {

// Installs Qt's Russian translation (qtbase_ru.qm from the toolkit's folder
// of translations) into the running application; call once per application
// object. False when the file is missing or unreadable: the toolkit's words
// then stay English, and the game goes on.
bool installQtRussian();

}  // namespace kalvo
