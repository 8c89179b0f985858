// Tablo.bmp: the exchange's quotation board, and T0/T1.bmp: the little flags
// that mark each firm's rate on its scale.
//
// The board scale is one pixel per rate unit: rate r sits at local x = r + 284.
// The game puts a marker with its left edge there, so the flag pole is the
// marker's left column. Outside the rounded frame the board is keyed magenta.

#include "Art.h"
#include "Places.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

namespace {

namespace lb = layout::board;

const QColor kPanelTop(14, 40, 29);
const QColor kPanelBottom(7, 24, 17);
const QColor kRowA(12, 36, 26), kRowB(16, 44, 32);
const QColor kMint(186, 232, 200);
const QColor kTrack(70, 150, 104);
const QColor kGold(236, 190, 72);
const QColor kStop(226, 52, 44);
const QColor kCellFace(246, 242, 226);

const QRectF kOuter(0, 0, 608, 211);

void drawFrame(QPainter& p)
{
    QPainterPath outer;
    outer.addRoundedRect(kOuter, 9, 9);
    QLinearGradient metal(kOuter.topLeft(), kOuter.bottomLeft());
    metal.setColorAt(0, QColor(120, 124, 130));
    metal.setColorAt(0.08, QColor(70, 74, 80));
    metal.setColorAt(0.9, QColor(40, 42, 46));
    metal.setColorAt(1, QColor(24, 25, 28));
    p.fillPath(outer, metal);
    p.setPen(QPen(QColor(20, 20, 22), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kOuter.adjusted(0.5, 0.5, -0.5, -0.5), 8.5, 8.5);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(QPointF(9, 1.5), QPointF(599, 1.5));

    // Screws in the four corners of the frame.
    for (const QPointF s : {QPointF(5, 5), QPointF(603, 5), QPointF(5, 206), QPointF(603, 206)}) {
        QRadialGradient g(s + QPointF(-0.6, -0.6), 2.2);
        g.setColorAt(0, QColor(220, 222, 226));
        g.setColorAt(1, QColor(90, 92, 98));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(s, 1.8, 1.8);
    }
}

QRectF panelRect() { return QRectF(4, 4, 600, 203); }

void drawPanel(QPainter& p)
{
    QPainterPath panel;
    panel.addRoundedRect(panelRect(), 5, 5);
    QLinearGradient g(panelRect().topLeft(), panelRect().bottomLeft());
    g.setColorAt(0, kPanelTop);
    g.setColorAt(1, kPanelBottom);
    p.fillPath(panel, g);
    innerShadow(p, panel, QPointF(1, 2), 4, QColor(0, 0, 0, 200));
}

// Title strip: amber lettering on a fine LED dot matrix.
void drawTitle(QPainter& p)
{
    const QRectF band(8, 6, 592, 24);
    QPainterPath path;
    path.addRoundedRect(band, 3, 3);
    p.fillPath(path, QColor(6, 14, 10));
    p.save();
    p.setClipPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 80, 16));
    for (double y = band.top() + 1.5; y < band.bottom(); y += 3)
        for (double x = band.left() + 1.5; x < band.right(); x += 3)
            p.drawEllipse(QPointF(x, y), 0.7, 0.7);
    p.restore();

    const QPainterPath title = textPath(QString::fromUtf8("К О Т И Р О В К И"), font("PT Sans Narrow", 21, QFont::Bold),
                                        band.adjusted(0, 1, 0, 0));
    glow(p, title, 6, QColor(255, 160, 40, 170));
    QLinearGradient amber(QPointF(0, band.top()), QPointF(0, band.bottom()));
    amber.setColorAt(0, QColor(255, 236, 160));
    amber.setColorAt(1, QColor(255, 170, 50));
    p.fillPath(title, amber);

    const QFont small = font("PT Sans", 10, QFont::Bold);
    drawText(p, band.adjusted(10, 0, 0, 0), QString::fromUtf8("БИРЖА «КАЛЬВО»"), small, QColor(120, 210, 150),
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, band.adjusted(0, 0, -24, 0), QString::fromUtf8("ТОРГИ ИДУТ"), small, QColor(120, 210, 150),
             Qt::AlignRight | Qt::AlignVCenter);
    const QPointF led(band.right() - 12, band.center().y());
    QRadialGradient halo(led, 6);
    halo.setColorAt(0, QColor(90, 255, 120, 160));
    halo.setColorAt(1, QColor(90, 255, 120, 0));
    p.setBrush(halo);
    p.drawEllipse(led, 6, 6);
    p.setBrush(QColor(170, 255, 180));
    p.drawEllipse(led, 2.2, 2.2);
}

void drawHeadings(QPainter& p)
{
    const QFont head = font("PT Sans", 14, QFont::Bold);
    const double top = 40, h = 20;
    drawText(p, QRectF(lb::kFirmCol.x(), top, lb::kFirmCol.width(), h), QString::fromUtf8("Фирма"), head, kMint);
    drawText(p, QRectF(lb::kRateCol.x() - 6, top, lb::kRateCol.width() + 12, h), QString::fromUtf8("Курс"), head, kMint);
    drawText(p, QRectF(lb::kHoldCol.x(), top, lb::kHoldCol.width(), h), QString::fromUtf8("Акции"), head, kMint);
    drawText(p, QRectF(lb::kFirmCol.x(), 57, lb::kFirmCol.width(), 11), QString::fromUtf8("акционерное общество"),
             font("PT Sans Narrow", 9), withAlpha(kMint, 140));
    drawText(p, QRectF(lb::kRateCol.x() - 6, 57, lb::kRateCol.width() + 12, 11), QString::fromUtf8("руб."),
             font("PT Sans Narrow", 9), withAlpha(kMint, 140));
    drawText(p, QRectF(lb::kHoldCol.x(), 57, lb::kHoldCol.width(), 11), QString::fromUtf8("у игрока, шт."),
             font("PT Sans Narrow", 9), withAlpha(kMint, 140));
}

// Scale heading: numbers every 50 starting at the lower limit (10, 60, ...,
// 310), with the tick of each unit-of-ten underneath.
void drawScaleHeading(QPainter& p)
{
    const QFont num = font("PT Sans Narrow", 12, QFont::Bold);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int r = lb::kRateMin; r <= lb::kRateMax; r += 10) {
        const bool major = (r - lb::kRateMin) % 50 == 0;
        const QColor c = r == lb::kRateStart ? kGold : (major ? kMint : withAlpha(kMint, 120));
        const int len = major ? 10 : 5;
        p.fillRect(QRect(lb::rateX(r), 68 - len, 1, len), c);
    }
    p.fillRect(QRect(lb::rateX(lb::kRateMin), 68, lb::kRateMax - lb::kRateMin + 1, 1), withAlpha(kMint, 160));
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int r = lb::kRateMin; r <= lb::kRateMax; r += 50) {
        const QColor c = r == lb::kRateStart ? kGold : kMint;
        drawText(p, QRectF(lb::rateX(r) + 0.5 - 15, 40, 30, 14), QString::number(r), num, c);
    }
}

void drawRows(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < lb::kRows; ++row) {
        const int top = lb::kRowTop[row];
        p.fillRect(QRect(5, top, 598, lb::kRowHeight), row % 2 ? kRowB : kRowA);
        p.fillRect(QRect(5, top, 598, 1), QColor(40, 90, 64));
    }
    // Column rules.
    for (int x : {143, 207})
        p.fillRect(QRect(x, 32, 1, 175), QColor(40, 90, 64));
    p.setRenderHint(QPainter::Antialiasing, true);
}

// A light recessed window for each caption the game writes on the board.
void drawCell(QPainter& p, int x, int w, int top)
{
    const QRectF r(x - 1.5, top + 2.5, w + 3, 19);
    QPainterPath cell;
    cell.addRoundedRect(r, 2.5, 2.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kCellFace.darker(104));
    g.setColorAt(0.25, kCellFace);
    g.setColorAt(1, kCellFace.lighter(102));
    p.fillPath(cell, g);
    innerShadow(p, cell, QPointF(0.6, 1.2), 2, QColor(60, 50, 20, 110));
    p.setPen(QPen(QColor(4, 14, 9), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cell);
    p.setPen(QPen(QColor(110, 190, 140, 90), 0.8));
    p.drawLine(QPointF(r.left() + 2, r.bottom() + 0.9), QPointF(r.right() - 2, r.bottom() + 0.9));
}

void drawCells(QPainter& p)
{
    for (int row = 0; row < lb::kRows; ++row) {
        const int top = lb::kRowTop[row];
        drawCell(p, lb::kFirmCol.x(), lb::kFirmCol.width(), top);
        drawCell(p, lb::kRateCol.x(), lb::kRateCol.width(), top);
        drawCell(p, lb::kHoldCol.x(), lb::kHoldCol.width(), top);
    }
}

// Each row: a track line with a tick every 10, long ticks every 50, a gold
// mark at the starting rate and red stops just outside both limits.
void drawScales(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < lb::kRows; ++row) {
        const int top = lb::kRowTop[row];
        const int mid = top + 11;
        p.fillRect(QRect(lb::rateX(lb::kRateMin), mid, lb::kRateMax - lb::kRateMin + 1, 1), kTrack);
        for (int r = lb::kRateMin; r <= lb::kRateMax; r += 10) {
            const bool major = (r - lb::kRateMin) % 50 == 0;
            const int half = major ? 5 : 2;
            QColor c = major ? kTrack.lighter(135) : kTrack;
            if (r == lb::kRateStart)
                c = kGold;
            p.fillRect(QRect(lb::rateX(r), mid - half, 1, 2 * half + 1), c);
        }
        // Faint guide for the opening price running through the row.
        for (int y = top + 2; y < top + lb::kRowHeight - 1; y += 2)
            p.fillRect(QRect(lb::rateX(lb::kRateStart), y, 1, 1), withAlpha(kGold, 110));
        // End stops: three pixels of red just outside 10 and 310.
        p.fillRect(QRect(lb::rateX(lb::kRateMin) - 4, top + 5, 3, 13), kStop);
        p.fillRect(QRect(lb::rateX(lb::kRateMax) + 2, top + 5, 3, 13), kStop);
        p.fillRect(QRect(lb::rateX(lb::kRateMin) - 4, top + 5, 1, 13), kStop.lighter(140));
        p.fillRect(QRect(lb::rateX(lb::kRateMax) + 2, top + 5, 1, 13), kStop.lighter(140));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
}

void drawGlassSheen(QPainter& p)
{
    // A broad reflection across the left of the glass, blurred so its edge
    // reads as glass and not as a drawn line.
    QPainterPath sheen;
    sheen.moveTo(4, 4);
    sheen.lineTo(380, 4);
    sheen.lineTo(230, 207);
    sheen.lineTo(4, 207);
    sheen.closeSubpath();
    p.save();
    p.setClipRect(panelRect());
    softShadow(p, sheen, QPointF(0, 0), 24, QColor(255, 255, 255, 12));
    p.restore();
}

} // namespace

QImage renderTablo()
{
    QImage img = newCanvas(lb::kSize);
    QPainter p(&img);
    beginPaint(p);
    drawFrame(p);
    drawPanel(p);
    drawRows(p);
    drawTitle(p);
    drawHeadings(p);
    drawScaleHeading(p);
    drawScales(p);
    drawGlassSheen(p);
    drawCells(p);
    p.end();
    // The rounded corners show the notebook page: blend edges toward paper.
    return keyed(img, QColor(246, 243, 234));
}

QImage renderMarker(bool current)
{
    QImage img = newCanvas(layout::kMarker);
    QPainter p(&img);
    beginPaint(p);
    // Pennant first so the pole overlaps its hoist.
    QPainterPath flag;
    flag.moveTo(1.5, 1);
    flag.cubicTo(4, 0.2, 6, 2.4, 10, 2.6);
    flag.lineTo(10, 2.6);
    flag.cubicTo(8.5, 4.6, 8.5, 6.4, 10, 8.6);
    flag.cubicTo(6, 8.4, 4, 10.6, 1.5, 10.4);
    flag.closeSubpath();
    QLinearGradient cloth(QPointF(0, 1), QPointF(0, 10.5));
    if (current) {
        cloth.setColorAt(0, QColor(255, 226, 110));
        cloth.setColorAt(0.5, QColor(255, 160, 20));
        cloth.setColorAt(1, QColor(214, 90, 10));
    } else {
        cloth.setColorAt(0, QColor(170, 176, 174));
        cloth.setColorAt(1, QColor(112, 118, 116));
    }
    p.fillPath(flag, cloth);
    p.setPen(QPen(current ? QColor(120, 50, 0) : QColor(60, 64, 62), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);

    // Pole: columns 0..1 from the top down to row 21; row 22 stays keyed.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor dark = current ? QColor(120, 70, 10) : QColor(70, 74, 72);
    const QColor light = current ? QColor(255, 236, 170) : QColor(196, 200, 198);
    p.fillRect(QRect(0, 0, 1, 22), dark);
    p.fillRect(QRect(1, 1, 1, 21), light);
    p.fillRect(QRect(1, 0, 1, 1), current ? QColor(255, 250, 220) : QColor(230, 232, 230));
    p.end();
    // The marker is seen over the board's dark green rows.
    return keyed(img, mix(kRowA, kRowB, 0.5));
}

} // namespace art
