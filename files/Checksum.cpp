/*
 * Computes CRC-32 a byte at a time with a 256-entry table built at compile time.
 */
#include "Checksum.h"

#include <array>

namespace kalvo {

namespace {

constexpr std::array<std::uint32_t, 256> Table = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t before) {
  // Undoing the final inversion lets a returned CRC continue over the next piece.
  std::uint32_t c = ~before;
  for (char b : bytes) c = Table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return ~c;
}

}  // namespace kalvo
