// Any bytes as a bitmap, a glyph or a PNG picture, read through Qt's own
// readers within the standard set's bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Errors.h"
#include "PictureFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The readers' complaints about every broken input would drown the log.
  static const QtMessageHandler quiet =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  (void)quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const QSize largest = kalvo::largestPicture(1);
  for (const char* name : {"Fuzz.bmp", "Fuzz._ld", "Fuzz.png"}) {
    try {
      const QImage image = kalvo::decodePicture(bytes, QString::fromLatin1(name), largest);
      if (image.width() > largest.width() || image.height() > largest.height()) __builtin_trap();
    } catch (const kalvo::PictureError&) {
    }
  }
  return 0;
}
