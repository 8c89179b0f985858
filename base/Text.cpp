/*
 * Works on UTF-8 text one code point at a time: nextCodePoint decodes, appendUtf8 encodes, and
 * charCount, firstChars and toCapitals build on them. A broken byte decodes to ReplacementChar one
 * byte at a time, so each call moves on and a bad byte never stalls a loop.
 */
#include "Text.h"

#include <cstdint>

namespace kalvo {

namespace {

char32_t capital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= U'а' && c <= U'я') return c - 0x20;  // а..я -> А..Я
  if (c >= U'ѐ' && c <= U'џ') return c - 0x50;  // ё, ђ, ў, ... -> Ё, Ђ, Ў, ...
  if (c == U'ґ') return U'Ґ';
  return c;
}

}  // namespace

char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  // s[i] must exist. i advances at least one byte, and it moves past the whole sequence only when
  // that sequence is complete and well formed.
  const auto c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size()) return ReplacementChar;
  // The lead byte keeps 5, 4 or 3 bits. "я" as D1 8F gives 0x11 from D1, then (0x11 << 6) | 0x0F =
  // 0x44F.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return ReplacementChar;
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(extra);
  return cp;
}

void appendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int charCount(std::string_view utf8) {
  int n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    nextCodePoint(utf8, i);
    ++n;
  }
  return n;
}

std::string firstChars(std::string_view utf8, int n) {
  std::size_t i = 0;
  for (int k = 0; k < n && i < utf8.size(); ++k) nextCodePoint(utf8, i);
  // The prefix is cut from the original bytes, so broken bytes pass through unchanged. An n of
  // zero or less gives an empty string.
  return std::string(utf8.substr(0, i));
}

std::string toCapitals(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const char32_t c = nextCodePoint(utf8, i);
    const char32_t upper = capital(c);
    if (upper == c)
      out.append(utf8.substr(start, i - start));  // keeps broken bytes as they were
    else
      appendUtf8(upper, out);
  }
  return out;
}

std::string endSentence(std::string text) {
  // An empty text becomes a lone full stop.
  if (text.empty() || (text.back() != '.' && text.back() != '!' && text.back() != '?')) text += '.';
  return text;
}

}  // namespace kalvo
