#include "JpegLoader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

#include "PictureFiles.h"

namespace kalvo {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
// It jumps back into decode() below; the message is kept for the error box.
// libjpeg's own words are English: the message names the fault in Russian
// from libjpeg's number for it.
struct ErrorManager {
  jpeg_error_mgr pub;  // first, so that libjpeg's pointer is ours too
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool tooManyScans;
};

void nameFault(int code, char* message) {
  switch (code) {
    case JERR_INPUT_EMPTY: std::snprintf(message, JMSG_LENGTH_MAX, "в файле нет ни байта"); break;
    case JERR_INPUT_EOF:
    case JWRN_JPEG_EOF:
      std::snprintf(message, JMSG_LENGTH_MAX, "файл обрывается раньше конца картинки");
      break;
    case JERR_NO_SOI: std::snprintf(message, JMSG_LENGTH_MAX, "это не картинка JPEG"); break;
    default: std::snprintf(message, JMSG_LENGTH_MAX, "ошибка JPEG номер %d", code);
  }
}

void failJump(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  nameFault(cinfo->err->msg_code, err->message);
  std::longjmp(err->jump, 1);
}

// A file that ends early is only a warning to libjpeg, which would pad the
// picture with grey; the game should say that the file is broken instead.
// Other warnings (stray bytes between markers and the like) are harmless.
void failOnEarlyEnd(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) failJump(cinfo);
}

// Called by libjpeg as it works through the file: a file of too many scans
// is left at once, through the same jump as an error.
void countScans(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= MostJpegScans) return;
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  err->tooManyScans = true;
  std::longjmp(err->jump, 1);
}

enum class Outcome { Decoded, Broken, TooLarge, TooManyScans };

// Rows are decoded straight into the layout of QImage::Format_RGB32, the
// form the screen takes, so the picture is never held twice.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE ScreenOrder = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE ScreenOrder = JCS_EXT_XRGB;
#endif

// Adobe applications store CMYK inverted; others store it plainly.
void cmykToScreen(const JSAMPLE* cmyk, uchar* line, JDIMENSION width, bool inverted) {
  auto* pixel = reinterpret_cast<QRgb*>(line);
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
    const int k = inverted ? cmyk[3] : 255 - cmyk[3];
    int rgb[3];
    for (int i = 0; i < 3; ++i) rgb[i] = (inverted ? cmyk[i] : 255 - cmyk[i]) * k / 255;
    pixel[x] = qRgb(rgb[0], rgb[1], rgb[2]);
  }
}

void readRows(jpeg_decompress_struct* cinfo, QImage* image, bool cmyk) {
  JSAMPARRAY buffer = nullptr;
  if (cmyk)
    buffer = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                         cinfo->output_width * 4, 1);
  while (cinfo->output_scanline < cinfo->output_height) {
    uchar* line = image->scanLine(static_cast<int>(cinfo->output_scanline));
    if (!cmyk) {
      JSAMPROW row = line;
      jpeg_read_scanlines(cinfo, &row, 1);
      continue;
    }
    jpeg_read_scanlines(cinfo, buffer, 1);
    cmykToScreen(buffer[0], line, cinfo->output_width, cinfo->saw_Adobe_marker);
  }
}

// No object with a destructor may live in this frame: libjpeg's errors come
// back here through longjmp, which runs no destructors.
Outcome decode(const unsigned char* data, unsigned long size, QSize largest, QImage* image,
               char* message) {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  jpeg_progress_mgr progress = {};
  progress.progress_monitor = countScans;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = failJump;
  err.pub.emit_message = failOnEarlyEnd;
  err.message[0] = '\0';
  err.tooManyScans = false;
  if (setjmp(err.jump)) {
    std::memcpy(message, err.message, JMSG_LENGTH_MAX);
    jpeg_destroy_decompress(&cinfo);
    *image = QImage();
    return err.tooManyScans ? Outcome::TooManyScans : Outcome::Broken;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width > static_cast<unsigned>(largest.width()) ||
      cinfo.image_height > static_cast<unsigned>(largest.height())) {
    std::snprintf(message, JMSG_LENGTH_MAX, "%ux%u", cinfo.image_width, cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    return Outcome::TooLarge;
  }
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : ScreenOrder;
  jpeg_start_decompress(&cinfo);
  *image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                  QImage::Format_RGB32);
  if (!image->isNull()) readRows(&cinfo, image, cmyk);
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return Outcome::Decoded;
}

}  // namespace

QImage loadJpeg(const QString& path, QSize largest) {
  return decodeJpeg(readPictureFile(path), path, largest);
}

QImage decodeJpeg(const std::string& bytes, const QString& path, QSize largest) {
  QImage image;
  char message[JMSG_LENGTH_MAX] = {};
  const Outcome outcome =
      decode(reinterpret_cast<const unsigned char*>(bytes.data()),
             static_cast<unsigned long>(bytes.size()), largest, &image, message);
  switch (outcome) {
    case Outcome::Broken: throw brokenPicture(path, QString::fromUtf8(message));
    case Outcome::TooLarge:
      throw pictureError(path, QStringLiteral("картинка слишком велика (%1 точек, а её место не "
                                              "больше %2x%3)")
                                   .arg(QString::fromLatin1(message))
                                   .arg(largest.width())
                                   .arg(largest.height()));
    case Outcome::TooManyScans:
      throw pictureError(path, QStringLiteral("картинка записана слишком многими проходами "
                                              "(больше %1)")
                                   .arg(MostJpegScans));
    case Outcome::Decoded: break;
  }
  if (image.isNull()) throw pictureError(path, QStringLiteral("не хватает памяти для картинки"));
  return image;
}

}  // namespace kalvo
