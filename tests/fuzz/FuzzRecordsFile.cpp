// Any bytes as a records file: reading, entering a result and writing back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Errors.h"
#include "RecordsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    kalvo::TRecordTable table = kalvo::decodeRecords(bytes);
    for (const kalvo::RecordEntry& entry : table.places) (void)kalvo::recordLine(entry);
    kalvo::insertRecord(table, "Победитель", size > 0 ? static_cast<kalvo::Int>(data[0]) * 1000 : 0);
    if (kalvo::encodeRecords(table).size() != kalvo::RecordsFileSize) __builtin_trap();
  } catch (const kalvo::FileError&) {
    // shorter than one record
  }
  return 0;
}
