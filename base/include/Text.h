#pragma once
// Texts of the game: UTF-8 inside the program, cut by characters. Files hold
// them in code page 1251 and are converted where they are read and written.

#include <string>
#include <string_view>

namespace kalvo {

// The code point at utf8[i], advancing i past it. A broken or cut-off
// sequence yields U+FFFD and advances by one byte.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i);
void appendUtf8(char32_t codePoint, std::string& out);
inline constexpr char32_t ReplacementChar = 0xFFFD;

// Number of characters (code points) of a UTF-8 text.
int charCount(std::string_view utf8);

// The first n characters of a UTF-8 text.
std::string firstChars(std::string_view utf8, int n);

// Capital letters for the letters of code page 1251 (Latin and Cyrillic);
// other characters stay as they are.
std::string toCapitals(std::string_view utf8);

// A message that ends as one sentence ends: a full stop is added unless it
// ends in one already (or in "!" or "?"), so that messages joined from
// others never end in two.
std::string endSentence(std::string text);

// A text of capacity N: assigning a longer text keeps its first N characters.
template <int N>
class FixedText {
 public:
  static constexpr int capacity = N;

  FixedText() = default;
  // Texts assign freely, as the game's texts do, and are cut on the way in.
  FixedText(std::string_view s) : text_(firstChars(s, N)) {}   // NOLINT
  FixedText(const char* s) : FixedText(std::string_view(s)) {}  // NOLINT
  FixedText(const std::string& s) : FixedText(std::string_view(s)) {}  // NOLINT

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  bool empty() const { return text_.empty(); }
  int length() const { return charCount(text_); }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.text_ == b; }

 private:
  std::string text_;
};

}  // namespace kalvo
