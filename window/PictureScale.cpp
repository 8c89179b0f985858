#include "PictureScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace kalvo {

namespace {
// Up to a quarter more pixels the standard set is stretched; beyond that the
// large set, shrunk, is the sharper of the two.
constexpr qreal LargeAbove = 1.25;
constexpr std::string_view LargeFolder = "@2x\\";
}  // namespace

int pictureScaleFor(qreal devicePixelsPerPicturePixel) {
  return devicePixelsPerPicturePixel > LargeAbove ? 2 : 1;
}

int screenPictureScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? pictureScaleFor(screen->devicePixelRatio()) : 1;
}

// The folder is the last one before the file; JPEG pictures keep their
// extension, bitmaps and glyphs ("._ld") become PNG.
std::string largePictureName(std::string_view gameFile) {
  const std::size_t slash = gameFile.rfind('\\');
  const std::size_t fileStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::string_view file = gameFile.substr(fileStart);
  std::string name(gameFile.substr(0, fileStart));
  name += LargeFolder;
  const std::size_t dot = file.find('.');
  const std::string_view stem = file.substr(0, dot);
  const std::string extension(dot == std::string_view::npos ? "" : file.substr(dot));
  std::string lower = extension;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const bool jpeg = lower == ".jpg" || lower == ".jpeg";
  return name + std::string(stem) + (jpeg ? extension : std::string(".png"));
}

}  // namespace kalvo
