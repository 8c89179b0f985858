/*
 * Reads and writes fields of a fixed-size record in place, bounds-checked through at(), which
 * throws std::out_of_range past the record's end; texts are converted between UTF-8 and code page
 * 1251.
 */
#include "ByteRecord.h"

#include <algorithm>

#include "Cp1251.h"
#include "Text.h"

namespace kalvo::bytes {

std::int32_t readInt(std::string_view record, std::size_t offset) {
  std::uint32_t value = 0;
  // Byte 3 enters first and ends highest, so the bytes 01 00 00 00 read as 1 on any host.
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(record.at(offset + static_cast<std::size_t>(i)));
  return static_cast<std::int32_t>(value);
}

void writeInt(std::string& record, std::size_t offset, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) record.at(offset + i) = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

std::optional<std::string> readText(std::string_view record, std::size_t offset, int capacity) {
  const auto length = static_cast<unsigned char>(record.at(offset));
  // A length byte of 25 in a field of capacity 20 gives nullopt rather than a cut text.
  if (length > capacity) return std::nullopt;
  return fromCp1251(record.substr(offset + 1, length));
}

std::string readTextCut(std::string_view record, std::size_t offset, int capacity) {
  const auto length = std::min<std::size_t>(static_cast<unsigned char>(record.at(offset)),
                                            static_cast<std::size_t>(capacity));
  return fromCp1251(record.substr(offset + 1, length));
}

void writeText(std::string& record, std::size_t offset, int capacity, std::string_view utf8) {
  const std::string stored = toCp1251(firstChars(utf8, capacity));
  record.at(offset) = static_cast<char>(stored.size());
  record.replace(offset + 1, stored.size(), stored);
}

}  // namespace kalvo::bytes
