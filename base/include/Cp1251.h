#pragma once
// Code page 1251, the game's single-byte Cyrillic: the files hold their texts
// in it, the program in UTF-8.

#include <string>
#include <string_view>

namespace kalvo {

// Bytes of code page 1251 as UTF-8. The one unassigned byte (0x98) becomes
// U+FFFD, so nothing read is lost without a trace.
std::string fromCp1251(std::string_view bytes);

// UTF-8 as code page 1251; a character that the code page cannot hold is
// written as "?".
std::string toCp1251(std::string_view utf8);

// Whether every character of a UTF-8 text exists in code page 1251.
bool fitsCp1251(std::string_view utf8);

}  // namespace kalvo
