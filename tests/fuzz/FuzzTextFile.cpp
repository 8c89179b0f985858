// Any bytes as a text file of the game: the line rules and the code page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Cp1251.h"
#include "Text.h"
#include "TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int keep : {2, 18, 21, 100}) {
    for (const std::string& line : kalvo::splitTextLines(bytes, keep)) {
      if (kalvo::charCount(line) > keep) __builtin_trap();
      (void)kalvo::toCapitals(line);
      (void)kalvo::toCp1251(line);
    }
  }
  // The same bytes taken as UTF-8 text typed by a player.
  (void)kalvo::firstChars(bytes, 12);
  (void)kalvo::toCapitals(bytes);
  (void)kalvo::fitsCp1251(bytes);
  return 0;
}
