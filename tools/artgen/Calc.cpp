// Calc.jpg: a pocket calculator with a brushed aluminium top plate, solar
// cell and LCD window (the game fills the LCD field itself).

#include "Art.h"
#include "Places.h"

#include <QLinearGradient>

namespace art {

namespace {

namespace lc = layout::calc;

// Paints the calculator onto a crop of the shared desk picture and returns it without alpha.
// renderCalc runs the steps in a fixed order (body with shadow, brushed plate, brand and solar
// cell, LCD bezel, key beds), and each later step paints over the earlier ones, so the plate and
// bezel sit on the body. kBody tints both the body gradient and every key bed.
const QColor kBody(54, 52, 52);
const QRectF kBodyRect(1.5, 1.5, 138, 174);

// The shadow is painted before the fill so the body covers its own shadow. The 2-pixel bevel
// stroke lightens the top-left edge and darkens the bottom-right.
void drawBody(QPainter& p)
{
    QPainterPath body;
    body.addRoundedRect(kBodyRect, 10, 10);
    softShadow(p, body, QPointF(1.5, 2), 3, QColor(40, 30, 20, 140));
    QLinearGradient g(kBodyRect.topLeft(), kBodyRect.bottomRight());
    g.setColorAt(0, kBody.lighter(135));
    g.setColorAt(1, kBody.darker(120));
    p.fillPath(body, g);
    QLinearGradient bevel(kBodyRect.topLeft(), kBodyRect.bottomRight());
    bevel.setColorAt(0, QColor(255, 255, 255, 110));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 10));
    bevel.setColorAt(1, QColor(0, 0, 0, 130));
    p.setPen(QPen(QBrush(bevel), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

// Brushed metal: fine horizontal streaks of varying brightness.
void drawFacePlate(QPainter& p)
{
    const QRectF plate(5.5, 5, 130, 57);
    QPainterPath path;
    path.addRoundedRect(plate, 6, 6);
    // The streak image is built at canvas resolution, plate size times scale(). Dividing by s puts
    // the noise in window pixels, so the pattern looks the same at every scale.
    QImage metal = newCanvas(plate.size().toSize());
    const double s = scale();
    for (int y = 0; y < metal.height(); ++y)
        for (int x = 0; x < metal.width(); ++x) {
            const double wx = x / s, wy = y / s;   // window pixels
            // A low x frequency (0.02) against a high y frequency (1.7) stretches the noise into
            // long horizontal streaks, and the hash adds per-pixel grain.
            const double streak = valueNoise(wx * 0.02, wy * 1.7, 611) * 0.7 + hash01(x, y, 612) * 0.3;
            // Example: with streak 0.5 at wy 20, v = 190 + 20 - 10 = 200, so lower rows come out
            // slightly darker.
            const int v = static_cast<int>(190 + 40 * streak - wy * 0.5);
            metal.setPixel(x, y, qRgb(v, v + 2, v + 6));
        }
    // The clip keeps the square noise image inside the rounded plate corners.
    p.save();
    p.setClipPath(path);
    p.drawImage(plate.topLeft(), metal);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 160), 0.8));
    p.drawLine(QPointF(plate.left() + 5, plate.top() + 0.5), QPointF(plate.right() - 5, plate.top() + 0.5));
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawBrandAndSolar(QPainter& p)
{
    const QColor ink(40, 42, 48);
    drawText(p, QRectF(11, 8, 60, 13), QStringLiteral("KALVO"), font("PT Sans", 13, QFont::Bold, true), ink,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(11, 19, 62, 9), QString::fromUtf8("МК-2 · электронный"), font("PT Sans Narrow", 8), ink,
             Qt::AlignLeft | Qt::AlignVCenter);

    // Solar cell: four dark crystalline panes under glass.
    const QRectF cell(76, 9, 54, 16);
    QPainterPath frame;
    frame.addRoundedRect(cell, 2, 2);
    p.fillPath(frame, QColor(30, 24, 26));
    for (int i = 0; i < 4; ++i) {
        // Panes are 12 wide on a 13 step starting 1.5 in. The fourth pane spans 116.5 to 128.5,
        // inside the cell's right edge at 130.
        const QRectF pane(cell.left() + 1.5 + i * 13, cell.top() + 1.5, 12, cell.height() - 3);
        QLinearGradient g(pane.topLeft(), pane.bottomRight());
        g.setColorAt(0, QColor(96, 62, 66));
        g.setColorAt(1, QColor(52, 30, 38));
        p.fillRect(pane, g);
        p.setPen(QPen(QColor(150, 110, 110, 90), 0.4));
        for (double y = pane.top() + 2.5; y < pane.bottom(); y += 2.5)
            p.drawLine(QPointF(pane.left(), y), QPointF(pane.right(), y));
    }
    QLinearGradient glare(cell.topLeft(), cell.bottomLeft());
    glare.setColorAt(0, QColor(255, 255, 255, 70));
    glare.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillPath(frame, glare);
}

void drawLcdBezel(QPainter& p)
{
    const QRectF lcd(lc::kLcd);
    // The bezel reaches 4 pixels past the LCD on each side. The final fill covers only 1 pixel
    // past it, which leaves a 3-pixel shaded frame.
    const QRectF bezel = lcd.adjusted(-4, -4, 4, 4);
    QPainterPath frame;
    frame.addRoundedRect(bezel, 3, 3);
    p.fillPath(frame, QColor(98, 104, 100));
    innerShadow(p, frame, QPointF(1, 1.5), 3, QColor(0, 0, 0, 170));
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.drawLine(QPointF(bezel.left() + 3, bezel.bottom() + 0.4), QPointF(bezel.right() - 3, bezel.bottom() + 0.4));
    p.fillRect(lcd.adjusted(-1, -1, 1, 1), QColor(70, 78, 70));
}

void drawKeyBeds(QPainter& p)
{
    // This draws one bed for each pair of kKeyY and kKeyX, row by row.
    for (int y : lc::kKeyY)
        for (int x : lc::kKeyX)
            drawKeyBed(p, QRectF(QPointF(x, y), QSizeF(lc::kKey)), kBody);
}

} // namespace

QImage renderCalc()
{
    // pageCrop supplies the desk under the calculator's window rect, so the desk shows outside the
    // rounded body. The conversion to RGB32 drops alpha.
    QImage img = pageCrop(layout::kCalc);
    QPainter p(&img);
    beginPaint(p);
    drawBody(p);
    drawFacePlate(p);
    drawBrandAndSolar(p);
    drawLcdBezel(p);
    drawKeyBeds(p);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
