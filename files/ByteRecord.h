#pragma once
// Fields of the game's fixed-size binary records: little-endian 32-bit
// integers and texts of capacity N stored as a length byte and N characters
// of code page 1251. The same on every host.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvo::bytes {

std::int32_t readInt(std::string_view record, std::size_t offset);
void writeInt(std::string& record, std::size_t offset, std::int32_t value);

// The text at `offset`, as UTF-8; nullopt when its length byte exceeds the
// capacity.
std::optional<std::string> readText(std::string_view record, std::size_t offset, int capacity);
// The text at `offset`, a length byte above the capacity taken as the
// capacity: for names that are only shown.
std::string readTextCut(std::string_view record, std::size_t offset, int capacity);
// The text cut to its capacity; the bytes after its characters keep what
// the record held there.
void writeText(std::string& record, std::size_t offset, int capacity, std::string_view utf8);

}  // namespace kalvo::bytes
