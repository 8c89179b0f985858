#include "ProgramPictures.h"

#include <QPixmap>

#include "Glyphs.h"

namespace kalvo {

QCursor gameCursor() {
  const QPixmap arrow(QStringLiteral(":/program/Cursor.png"));
  if (arrow.isNull()) return QCursor(Qt::ArrowCursor);
  return QCursor(arrow, 0, 0);
}

QIcon programIcon() {
  const QPixmap icon(QStringLiteral(":/program/Icon.png"));
  return icon.isNull() ? QIcon() : QIcon(icon);
}

QImage backGlyph() {
  const QImage glyph(QStringLiteral(":/program/Back.bmp"), "BMP");
  return withTransparentKey(glyph);
}

}  // namespace kalvo
