// Any bytes as a JPEG picture of the large set: libjpeg's errors, the size
// bound and the scan limit all end in the file's error, never elsewhere.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Errors.h"
#include "JpegLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const QSize largest = kalvo::largestPicture(2);
  try {
    const QImage image = kalvo::decodeJpeg(bytes, QStringLiteral("Fuzz.jpg"), largest);
    if (image.isNull() || image.width() > largest.width() || image.height() > largest.height())
      __builtin_trap();
  } catch (const kalvo::PictureError&) {
  }
  return 0;
}
