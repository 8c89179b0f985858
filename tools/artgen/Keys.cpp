// Key caps and the sockets they sit in. The same cap drawing is used for the
// 37 glyph files and for the Mute key that is printed on the console itself,
// so every key on the table looks alike.
//
// A disabled key is shown by the game from the glyph's dark pixels only
// (darker than half brightness). So every part of a cap, rim included, stays
// above that line and only the symbol goes below it.

#include "Art.h"

#include <QLinearGradient>

namespace art {

namespace {

struct CapColours {
    QColor rim;        // 1-px outline, ~57% brightness
    QColor skirtTop, skirtBottom;
    QColor faceTop, faceBottom;
};

CapColours colours(CapTone tone)
{
    switch (tone) {
    case CapTone::Cream:
        return {QColor(156, 148, 134), QColor(222, 214, 198), QColor(192, 184, 168), QColor(252, 249, 240),
                QColor(234, 227, 212)};
    case CapTone::White:
        return {QColor(150, 152, 156), QColor(220, 222, 226), QColor(188, 190, 196), QColor(252, 252, 253),
                QColor(230, 232, 236)};
    case CapTone::Orange:
        return {QColor(196, 142, 84), QColor(246, 196, 140), QColor(226, 168, 104), QColor(255, 226, 186),
                QColor(250, 204, 150)};
    case CapTone::Rose:
        return {QColor(196, 140, 136), QColor(244, 198, 192), QColor(222, 170, 164), QColor(255, 232, 228),
                QColor(248, 210, 204)};
    }
    return {};
}

} // namespace

// Cap edges are blended toward what lies under them: the blank key in its socket.
QColor capMatte(CapTone tone) { return mix(colours(tone).skirtBottom, QColor(176, 174, 168), 0.5); }

QRectF keyFace(const QRectF& cap) { return cap.adjusted(2.2, 1.6, -2.2, -3.6); }

void drawKeyCap(QPainter& p, const QRectF& cap, CapTone tone)
{
    const CapColours c = colours(tone);
    QPainterPath outer;
    outer.addRoundedRect(cap.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // Skirt: the sloping sides of the cap, darker toward the bottom.
    QLinearGradient skirt(cap.topLeft(), cap.bottomLeft());
    skirt.setColorAt(0, c.skirtTop);
    skirt.setColorAt(1, c.skirtBottom);
    p.fillPath(outer, skirt);
    p.setPen(QPen(c.rim, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outer);

    // Top face, set back from the bottom edge so the key looks tall.
    const QRectF top = keyFace(cap);
    QPainterPath face;
    face.addRoundedRect(top, 3, 3);
    QLinearGradient fg(top.topLeft(), top.bottomLeft());
    fg.setColorAt(0, c.faceTop);
    fg.setColorAt(1, c.faceBottom);
    p.fillPath(face, fg);
    // Shine along the upper edge of the face.
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    p.drawLine(QPointF(top.left() + 3, top.top() + 0.6), QPointF(top.right() - 3, top.top() + 0.6));
}

void drawKeyBed(QPainter& p, const QRectF& bed, QColor casing)
{
    // A socket sunk into the casing with a blank (unprinted) key in it: that
    // is what a disabled key looks like once the game embosses its symbol.
    QPainterPath socket;
    socket.addRoundedRect(bed.adjusted(0.2, 0.2, -0.2, -0.2), 5, 5);
    p.fillPath(socket, casing.darker(175));
    innerShadow(p, socket, QPointF(0.8, 1.2), 2, QColor(0, 0, 0, 160));
    p.setPen(QPen(withAlpha(casing.lighter(160), 110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(bed.left() + 4, bed.bottom() - 0.3), QPointF(bed.right() - 4, bed.bottom() - 0.3));

    const QRectF blank = bed.adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath cap;
    cap.addRoundedRect(blank, 4, 4);
    QLinearGradient g(blank.topLeft(), blank.bottomLeft());
    g.setColorAt(0, QColor(200, 198, 192));
    g.setColorAt(1, QColor(170, 168, 162));
    p.fillPath(cap, g);
    p.setPen(QPen(QColor(140, 138, 132), 0.8));
    p.drawPath(cap);
}

} // namespace art
