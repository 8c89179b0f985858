// Any bytes as the calendar's news file: an item found from any line on is
// whole and within its capacities.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "NewsFile.h"
#include "Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int n : {1, 2, 3, 40}) {
    const auto item = kalvo::newsItemIn(bytes, n);
    if (!item) continue;
    if (kalvo::charCount(item->Text) <= 22 || kalvo::charCount(item->Text) > 1000) __builtin_trap();
    if (kalvo::charCount(item->Firm) > 21 || kalvo::charCount(item->Sign) > 2) __builtin_trap();
  }
  return 0;
}
