#pragma once
// The CRC-32 of zip and PNG (polynomial 0xEDB88320, reflected, starting and
// ending with all bits set): a file's check that a byte changed anywhere,
// by a disk or by hand, shows.

#include <cstdint>
#include <string_view>

namespace kalvo {

// The CRC-32 of `bytes`; of several pieces one after another when each is
// given the CRC of those before it.
std::uint32_t crc32(std::string_view bytes, std::uint32_t before = 0);

}  // namespace kalvo
