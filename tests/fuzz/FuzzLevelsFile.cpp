// Any bytes as a levels file: decoding must neither crash nor read outside
// the bytes, a file taken must be exactly what it writes back (every byte of
// it means something), and an entry stored must read back as stored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Errors.h"
#include "LevelsFile.h"

namespace {

bool known(kalvo::ComputerLevel level) {
  using L = kalvo::ComputerLevel;
  return level == L::Rule || level == L::Beginner || level == L::Strong;
}

}  // namespace

// Files that decode, so that the mutations start from inside the format.
std::vector<std::string> fuzzSeeds() {
  kalvo::TLevelsFile some;
  kalvo::SeatLevels levels;
  levels[1] = kalvo::ComputerLevel::Strong;
  levels[8] = kalvo::ComputerLevel::Beginner;
  some.store(3, 0xC0FFEEu, levels);
  return {kalvo::TLevelsFile().encode(), some.encode()};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    kalvo::TLevelsFile file = kalvo::TLevelsFile::decode(bytes);
    if (file.encode() != bytes) __builtin_trap();
    const std::uint32_t fingerprint =
        size >= 4 ? static_cast<std::uint32_t>(data[size - 1]) * 0x01010101u : 0;
    for (int slot = 1; slot <= kalvo::SlotCount; ++slot)
      for (const kalvo::ComputerLevel level : file.levelsOf(slot, fingerprint))
        if (!known(level)) __builtin_trap();
    const kalvo::SeatLevels mine = file.levelsOf(1, fingerprint);
    file.store(8, fingerprint ^ 1, mine);
    if (kalvo::TLevelsFile::decode(file.encode()).levelsOf(8, fingerprint ^ 1) != mine)
      __builtin_trap();
  } catch (const kalvo::FileError&) {
    // no levels file of this version
  }
  return 0;
}
