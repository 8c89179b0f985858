// Console.jpg: the players' handheld trading terminal. The game puts a lime
// text display into the bezel and the key glyphs onto the key sockets; only
// the Mute key is printed here, because the game has no picture for it.

#include "Art.h"
#include "Places.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

namespace {

namespace lc = layout::console;

const QColor kCasing(58, 74, 100);

QRectF bodyRect() { return QRectF(1.5, 1, 252, 171); }

// Slightly speckled moulded plastic, lit from above.
void drawCasing(QPainter& p)
{
    const QPainterPath body = consoleBodyShape();
    QLinearGradient g(bodyRect().topLeft(), bodyRect().bottomLeft());
    g.setColorAt(0, kCasing.lighter(118));
    g.setColorAt(0.5, kCasing);
    g.setColorAt(1, kCasing.darker(135));
    p.fillPath(body, g);

    QImage speckle = newCanvas(lc::kSize);
    for (int y = 0; y < speckle.height(); ++y)
        for (int x = 0; x < speckle.width(); ++x) {
            const double n = hash01(x, y, 501);
            if (n > 0.93)
                speckle.setPixel(x, y, qPremultiply(qRgba(255, 255, 255, 14)));
            else if (n < 0.07)
                speckle.setPixel(x, y, qPremultiply(qRgba(0, 0, 0, 22)));
        }
    p.save();
    p.setClipPath(body);
    p.drawImage(0, 0, speckle);
    p.restore();

    // Bevel: the rounded edge catches light at the top-left, falls dark at the bottom-right.
    QLinearGradient bevel(bodyRect().topLeft(), bodyRect().bottomRight());
    bevel.setColorAt(0, QColor(255, 255, 255, 120));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 10));
    bevel.setColorAt(1, QColor(0, 0, 0, 120));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(bevel), 2.2));
    p.drawPath(consoleBodyShape().translated(0, 0));
    p.setPen(QPen(QColor(10, 14, 24, 200), 1));
    p.drawRoundedRect(bodyRect().adjusted(-0.5, -0.5, 0.5, 0.5), 14.5, 14.5);
}

void drawBrand(QPainter& p)
{
    QPainterPath brand = textPath(QStringLiteral("KALVO"), font("PT Sans", 17, QFont::Bold, true),
                                  QRectF(14, 4, 80, 22), Qt::AlignLeft | Qt::AlignVCenter);
    p.fillPath(brand.translated(0.8, 1), QColor(0, 0, 0, 110));
    QLinearGradient gold(QPointF(0, 6), QPointF(0, 22));
    gold.setColorAt(0, QColor(255, 214, 120));
    gold.setColorAt(1, QColor(232, 134, 40));
    p.fillPath(brand, gold);
    drawText(p, QRectF(78, 5, 110, 22), QString::fromUtf8("биржевой терминал"), font("PT Sans", 10, QFont::Normal, true),
             QColor(186, 200, 222), Qt::AlignLeft | Qt::AlignVCenter);
}

// Power lamp and a speaker grille to the right of the screen.
void drawLampAndSpeaker(QPainter& p)
{
    const QPointF lamp(232, 14);
    QRadialGradient halo(lamp, 8);
    halo.setColorAt(0, QColor(120, 255, 120, 150));
    halo.setColorAt(1, QColor(120, 255, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(lamp, 8, 8);
    QRadialGradient bulb(lamp + QPointF(-0.8, -0.8), 3.2);
    bulb.setColorAt(0, QColor(230, 255, 220));
    bulb.setColorAt(0.5, QColor(80, 230, 90));
    bulb.setColorAt(1, QColor(20, 120, 30));
    p.setBrush(bulb);
    p.drawEllipse(lamp, 3, 3);
    drawText(p, QRectF(196, 7, 28, 14), QString::fromUtf8("сеть"), font("PT Sans Narrow", 9), QColor(170, 186, 210),
             Qt::AlignRight | Qt::AlignVCenter);

    for (int i = 0; i < 5; ++i) {
        QPainterPath slot;
        slot.addRoundedRect(QRectF(214, 31 + i * 6, 30, 2.8), 1.4, 1.4);
        p.fillPath(slot, QColor(16, 20, 30));
        p.setPen(QPen(QColor(255, 255, 255, 50), 0.7));
        p.drawLine(QPointF(215.5, 34.3 + i * 6), QPointF(242.5, 34.3 + i * 6));
    }
}

void drawDisplay(QPainter& p)
{
    const QRectF bezel(lc::kBezel);
    QPainterPath frame;
    frame.addRoundedRect(bezel, 5, 5);
    p.fillPath(frame, QColor(26, 30, 38));
    innerShadow(p, frame, QPointF(1, 1.5), 3, QColor(0, 0, 0, 200));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(bezel.left() + 5, bezel.bottom() + 0.5), QPointF(bezel.right() - 5, bezel.bottom() + 0.5));

    // Dark glass behind the game's lime text fields.
    const QRectF glassRect = bezel.adjusted(2.5, 2.5, -2.5, -2.5);
    QPainterPath glass;
    glass.addRoundedRect(glassRect, 2.5, 2.5);
    p.fillPath(glass, QColor(8, 22, 12));
    QLinearGradient sheen(glassRect.topLeft(), glassRect.bottomLeft());
    sheen.setColorAt(0, QColor(160, 255, 160, 22));
    sheen.setColorAt(1, QColor(160, 255, 160, 0));
    p.fillPath(glass, sheen);
}

// The keys sit in a shallow tray moulded into the lower half.
void drawKeyTray(QPainter& p)
{
    QPainterPath tray;
    tray.addRoundedRect(QRectF(4, 62, 246, 108.5), 9, 9);
    p.fillPath(tray, withAlpha(kCasing.darker(130), 150));
    innerShadow(p, tray, QPointF(1, 1.5), 4, QColor(0, 0, 0, 120));
    p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(12, 170.6), QPointF(242, 170.6));
}

void drawKeyBeds(QPainter& p)
{
    for (int y : lc::kKeyY)
        for (int x : lc::kKeyX)
            drawKeyBed(p, QRectF(QPointF(x, y), QSizeF(lc::kKey)), kCasing);
    for (const QRect& r : {lc::kNext, lc::kMute, lc::kHelp, lc::kSave, lc::kCucumber, lc::kExit})
        drawKeyBed(p, QRectF(r), kCasing);

    // Small print above the two groups of service keys.
    const QFont label = font("PT Sans Narrow", 9, QFont::Bold);
    const QColor silver(176, 192, 214);
    drawText(p, QRectF(141, 62.5, 103, 10), QString::fromUtf8("МУЗЫКА"), label, silver);
    drawText(p, QRectF(141, 98.5, 103, 10), QString::fromUtf8("ПАРТИЯ"), label, silver);
}

// The game shows only a hover frame over Mute, so its face is printed here.
void drawMuteKey(QPainter& p)
{
    const QRectF face(lc::kMute.x() + 1, lc::kMute.y() + 1, lc::kMute.width() - 2, lc::kMute.height() - 2);
    drawKeyCap(p, face, CapTone::Cream);
    drawMuteSymbol(p, face);
}

} // namespace

QPainterPath consoleBodyShape()
{
    QPainterPath path;
    path.addRoundedRect(bodyRect(), 14, 14);
    return path;
}

void drawConsoleShadow(QPainter& p)
{
    const QPainterPath body = consoleBodyShape().translated(layout::kConsole.topLeft());
    softShadow(p, body, QPointF(2.5, 1.5), 4, QColor(40, 30, 20, 100));
}

QImage renderConsole()
{
    QImage img = pageCrop(layout::kConsole);
    QPainter p(&img);
    beginPaint(p);
    drawCasing(p);
    drawBrand(p);
    drawLampAndSpeaker(p);
    drawDisplay(p);
    drawKeyTray(p);
    drawKeyBeds(p);
    drawMuteKey(p);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
