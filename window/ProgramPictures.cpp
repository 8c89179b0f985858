#include "ProgramPictures.h"

#include <QPixmap>

#include "Glyphs.h"
#include "PictureScale.h"

namespace kalvo {

namespace {

// The large set's picture when it is asked for and the build has it.
QImage programPicture(const char* standard, const char* large, const char* format,
                      int scale = screenPictureScale()) {
  if (scale > 1) {
    QImage picture(QString::fromLatin1(large), "PNG");
    if (!picture.isNull()) {
      picture.setDevicePixelRatio(scale);
      return picture;
    }
  }
  return QImage(QString::fromLatin1(standard), format);
}

}  // namespace

// Made once: every control with the game's pointer shares it. It is never
// destroyed, so that it outlives the application object it needs.
QCursor gameCursor() {
  static const QCursor* const pointer = [] {
    const QImage arrow = programPicture(":/program/Cursor.png", ":/program/@2x/Cursor.png", "PNG");
    return arrow.isNull() ? new QCursor(Qt::ArrowCursor)
                          : new QCursor(QPixmap::fromImage(arrow), 0, 0);
  }();
  return *pointer;
}

QIcon programIcon() {
  const QPixmap icon = QPixmap::fromImage(
      programPicture(":/program/Icon.png", ":/program/@2x/Icon.png", "PNG"));
  return icon.isNull() ? QIcon() : QIcon(icon);
}

QImage backGlyph(int pictureScale) {
  return withTransparentKey(
      programPicture(":/program/Back.bmp", ":/program/@2x/Back.png", "BMP", pictureScale));
}

}  // namespace kalvo
