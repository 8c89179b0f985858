// The 37 key glyphs ("<name>._ld", plain 24-bit BMP). Each is a complete
// key cap two pixels smaller than its button, so a rim of the socket shows
// round it. Symbols are dark on light faces: the game greys a disabled key
// by keeping only its dark pixels.

#include "Art.h"

#include <QLinearGradient>

#include <cmath>
#include <functional>

namespace art {

namespace {

// Symbols use dark inks on light caps, as the greying of a disabled key requires.
const QColor kInk = kSymbolInk;
const QColor kGreenInk(20, 92, 36);
const QColor kRedInk(150, 22, 22);

using Symbol = std::function<void(QPainter&, const QRectF&)>;

// Round caps and joins keep short strokes soft at this small size.
QPen stroke(QColor c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Symbols sit on the top face, which is one pixel above the cap's middle.
QPointF centre(const QRectF& face) { return face.center() + QPointF(0, 0.2); }

Symbol text(const QString& s, const QFont& f, QColor c = kInk)
{
    // The lambda captures the string, font and colour by value, so the Symbol stays valid after
    // the caller's temporaries are gone.
    return [=](QPainter& p, const QRectF& face) { drawText(p, face, s, f, c); };
}

void arrowHead(QPainter& p, QPointF tip, double dir, double size, QColor c)
{
    // dir is in radians. back points along dir toward the tip, and side is at right angles to it.
    // For dir = 0 and size 5.5 the wings sit 5.5 px behind the tip at ±3.41 px, and the notch is
    // 3.85 px behind.
    const QPointF back(std::cos(dir), std::sin(dir));
    const QPointF side(-back.y(), back.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - back * size + side * size * 0.62);
    head.lineTo(tip - back * size * 0.7);
    head.lineTo(tip - back * size - side * size * 0.62);
    head.closeSubpath();
    p.fillPath(head, c);
}

void calculatorIcon(QPainter& p, const QRectF& r)
{
    QPainterPath body;
    body.addRoundedRect(r, 1.8, 1.8);
    p.setPen(stroke(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // The padding and the number of key rows depend on the icon size. The 13x16.5 icon gets 2.4 px
    // padding and 3 rows; the 9x13 icon gets 2.0 px and 2 rows.
    const double pad = r.width() > 11 ? 2.4 : 2.0;
    const QRectF screen(r.left() + pad, r.top() + pad, r.width() - 2 * pad, r.height() * 0.24);
    p.fillRect(screen, kInk);
    const int cols = 3, rows = r.height() > 14 ? 3 : 2;
    const double top = screen.bottom() + 1.8, h = r.bottom() - pad - top;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // Dot columns are spaced over the screen's width, so the keys line up under the
            // screen. Each dot is a 1.8 px square centred in its cell.
            const double cx = screen.left() + (screen.width() * (i + 0.5)) / cols;
            const double cy = top + h * (j + 0.5) / rows;
            p.fillRect(QRectF(cx - 0.9, cy - 0.9, 1.8, 1.8), kInk);
        }
}

void powerSymbol(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face) + QPointF(0, 0.6);
    const double r = 6.4;
    p.setPen(stroke(kGreenInk, 2.2));
    p.setBrush(Qt::NoBrush);
    // Ring open at the top (Qt angles run anticlockwise from three o'clock).
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 122 * 16, 296 * 16);
    // The stem starts 1.2 px above the ring and stops 1 px above the centre, so it pokes through
    // the gap.
    p.drawLine(c + QPointF(0, -r - 1.2), c + QPointF(0, -1));
}

void transferSymbol(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face);
    calculatorIcon(p, QRectF(c.x() - 10.5, c.y() - 6.5, 9, 13));
    p.setPen(stroke(kInk, 2.0));
    // The shaft ends at x + 7.5. The arrow head's back reaches x + 5.5, so the two overlap and no
    // gap shows.
    p.drawLine(QPointF(c.x() + 1, c.y()), QPointF(c.x() + 7.5, c.y()));
    arrowHead(p, QPointF(c.x() + 11, c.y()), 0, 5.5, kInk);
}

void eraseSymbol(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face);
    QPainterPath tag;
    // The tag points left at -8.5, angles up to its top-left corner at -3.5, and is square on the
    // right; the cross sits in its wide part.
    tag.moveTo(c + QPointF(-8.5, 0));
    tag.lineTo(c + QPointF(-3.5, -5.5));
    tag.lineTo(c + QPointF(8, -5.5));
    tag.lineTo(c + QPointF(8, 5.5));
    tag.lineTo(c + QPointF(-3.5, 5.5));
    tag.closeSubpath();
    p.setPen(stroke(kInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tag);
    p.setPen(stroke(kInk, 1.7));
    p.drawLine(c + QPointF(-0.5, -2.6), c + QPointF(4.7, 2.6));
    p.drawLine(c + QPointF(-0.5, 2.6), c + QPointF(4.7, -2.6));
}

void noteAndSkip(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face);
    // Quaver.
    p.save();
    // The note head is rotated -22° about its own centre, at -10 from the glyph centre.
    p.translate(c + QPointF(-10, 4.2));
    p.rotate(-22);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(0, 0), 3.3, 2.4);
    p.restore();
    p.setPen(stroke(kInk, 1.4));
    // The stem stands at x = -7.2, just past the head's right edge at -6.7, so they touch.
    p.drawLine(c + QPointF(-7.2, 3.6), c + QPointF(-7.2, -7.5));
    QPainterPath flag;
    flag.moveTo(c + QPointF(-7.2, -7.5));
    flag.cubicTo(c + QPointF(-6.5, -4), c + QPointF(-2, -4.5), c + QPointF(-3, 0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);
    // Fast forward.
    for (double x : {1.0, 8.0}) {
        QPainterPath tri;
        // The two triangles cover 1..8.5 and 8..15.5 and overlap by 0.5 px, so they read as one
        // double arrow.
        tri.moveTo(c + QPointF(x, -5.5));
        tri.lineTo(c + QPointF(x + 7.5, 0));
        tri.lineTo(c + QPointF(x, 5.5));
        tri.closeSubpath();
        p.fillPath(tri, kInk);
    }
}

void helpSymbol(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face);
    p.setPen(stroke(kInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 8.2, 8.2);
    drawText(p, QRectF(c.x() - 8, c.y() - 8, 16, 16), QStringLiteral("?"), font("PT Serif", 14, QFont::Bold), kInk);
}

void floppy(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face);
    const QRectF r(c.x() - 8, c.y() - 8, 16, 16);
    QPainterPath body;
    // The top-right corner is cut off 3 px by a straight line; the other three corners are rounded
    // by 1 px with quadTo.
    body.moveTo(r.topLeft() + QPointF(1, 0));
    body.lineTo(r.topRight() - QPointF(3, 0));
    body.lineTo(r.topRight() + QPointF(0, 3));
    body.lineTo(r.bottomRight() - QPointF(0, 1));
    body.quadTo(r.bottomRight(), r.bottomRight() - QPointF(1, 0));
    body.lineTo(r.bottomLeft() + QPointF(1, 0));
    body.quadTo(r.bottomLeft(), r.bottomLeft() - QPointF(0, 1));
    body.lineTo(r.topLeft() + QPointF(0, 1));
    body.quadTo(r.topLeft(), r.topLeft() + QPointF(1, 0));
    p.fillPath(body, QColor(36, 46, 76));
    // Metal shutter with its window, paper label with two written lines.
    p.fillRect(QRectF(r.left() + 3.5, r.top(), 8, 5.5), QColor(196, 200, 206));
    p.fillRect(QRectF(r.left() + 8, r.top() + 1, 2, 3.5), QColor(36, 46, 76));
    p.fillRect(QRectF(r.left() + 2.5, r.top() + 8, 11, 7), QColor(244, 242, 232));
    p.fillRect(QRectF(r.left() + 4, r.top() + 10, 8, 0.9), QColor(120, 40, 40));
    p.fillRect(QRectF(r.left() + 4, r.top() + 12.5, 6, 0.9), QColor(120, 40, 40));
}

// A pickled cucumber speared on a fork: the key that ends a player's turn early.
void cucumberOnFork(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face);
    const QColor steel(82, 86, 96), steelDark(34, 36, 42);

    // Fork lying level, handle to the right; the tines run through the pickle.
    QPainterPath handle;
    // The handle tapers from 2.8 px high at its end (22.5) to 1.5 px at 6, where the darker neck
    // begins.
    handle.moveTo(c + QPointF(22.5, -1.2));
    handle.quadTo(c + QPointF(23.8, 0), c + QPointF(22.5, 1.6));
    handle.lineTo(c + QPointF(6, 0.9));
    handle.lineTo(c + QPointF(6, -0.6));
    handle.closeSubpath();
    p.fillPath(handle, steel);
    p.setPen(stroke(steelDark, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
    p.setPen(stroke(QColor(210, 214, 222), 0.6));
    p.drawLine(c + QPointF(21, -0.6), c + QPointF(9, -0.3));
    QPainterPath neck;
    neck.moveTo(c + QPointF(7, -1));
    neck.cubicTo(c + QPointF(3.5, -1.4), c + QPointF(3, -3.4), c + QPointF(0.5, -3.6));
    neck.lineTo(c + QPointF(0.5, 3.9));
    neck.cubicTo(c + QPointF(3, 3.7), c + QPointF(3.5, 1.6), c + QPointF(7, 1.3));
    neck.closeSubpath();
    p.fillPath(neck, steelDark);
    p.setPen(stroke(steelDark, 1.15));
    // All three tines run from x = 1 to -22.5 and are drawn before the pickle, so its body covers
    // their middle.
    for (const double dy : {-2.9, 0.15, 3.2})
        p.drawLine(c + QPointF(1, dy), c + QPointF(-22.5, dy));

    // The pickle: plump, slightly bent, bumpy, stood on end across the tines.
    p.save();
    p.translate(c + QPointF(-12, 0.4));
    p.rotate(-40);
    QPainterPath body;
    body.moveTo(-9.5, 0);
    body.cubicTo(-9.5, -4.6, 8.4, -5.2, 9.5, -1);
    body.cubicTo(10.4, 2.2, 7.4, 4.6, 1.6, 4.6);
    body.cubicTo(-5.2, 4.6, -9.5, 3.6, -9.5, 0);
    QLinearGradient skin(QPointF(0, -6), QPointF(0, 6));
    skin.setColorAt(0, QColor(84, 140, 56));
    skin.setColorAt(0.4, QColor(44, 100, 34));
    skin.setColorAt(1, QColor(22, 62, 18));
    p.fillPath(body, skin);
    p.setPen(Qt::NoPen);
    // Eleven bumps are scattered over the body. Each is a small light spot offset up and left,
    // then a dark dot, which makes it look raised.
    Rng rng(88);
    for (int i = 0; i < 11; ++i) {
        const QPointF at(rng.range(-7.5, 8), rng.range(-3, 3.2));
        p.setBrush(QColor(150, 200, 110, 150));
        p.drawEllipse(at + QPointF(-0.35, -0.35), 0.55, 0.55);
        p.setBrush(QColor(14, 44, 12));
        p.drawEllipse(at, 0.6, 0.6);
    }
    p.setPen(stroke(QColor(12, 38, 10), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.restore();
    // Tine tips poking out the far side.
    p.setPen(stroke(steelDark, 1.15));
    // Only the last stretch of each tine is drawn again, so the tips show in front past the
    // pickle's edge. For dy = -2.9 the stretch starts at -18.55.
    for (const double dy : {-2.9, 0.15, 3.2})
        p.drawLine(c + QPointF(-20 - dy * 0.5, dy), c + QPointF(-22.5, dy));
}

void exitDoor(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face);
    const QRectF frame(c.x() - 14, c.y() - 8, 11, 16);
    p.setPen(stroke(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    // The door's free edge at 6.5 drops 2 px below the frame, which shows it opening toward the
    // viewer.
    QPainterPath door;                       // swung open toward the viewer
    door.moveTo(frame.topLeft());
    door.lineTo(frame.left() + 6.5, frame.top() + 2.5);
    door.lineTo(frame.left() + 6.5, frame.bottom() + 2.0);
    door.lineTo(frame.bottomLeft());
    door.closeSubpath();
    p.fillPath(door, kInk);
    p.setPen(stroke(kInk, 2.1));
    // The shaft runs from -1 to 10. The head, with its tip at 14 and size 6, covers the end of the
    // shaft.
    p.drawLine(QPointF(c.x() - 1, c.y()), QPointF(c.x() + 10, c.y()));
    arrowHead(p, QPointF(c.x() + 14, c.y()), 0, 6, kInk);
}

// Arithmetic signs drawn as strokes so they stay crisp at this size.
Symbol operatorSign(char op)
{
    // op is copied into the lambda. A character without a case sets the pen but draws nothing.
    return [op](QPainter& p, const QRectF& face) {
        const QPointF c = centre(face);
        p.setPen(stroke(kInk, 2.3));
        p.setBrush(Qt::NoBrush);
        switch (op) {
        case '+':
            p.drawLine(c + QPointF(-5.5, 0), c + QPointF(5.5, 0));
            p.drawLine(c + QPointF(0, -5.5), c + QPointF(0, 5.5));
            break;
        case '-':
            p.drawLine(c + QPointF(-5.5, 0), c + QPointF(5.5, 0));
            break;
        case '*':
            p.drawLine(c + QPointF(-4.2, -4.2), c + QPointF(4.2, 4.2));
            p.drawLine(c + QPointF(-4.2, 4.2), c + QPointF(4.2, -4.2));
            break;
        case '/':
            // '/' is drawn as a division sign, a bar with a dot above and below, rather than a
            // slash.
            p.drawLine(c + QPointF(-5.5, 0), c + QPointF(5.5, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawEllipse(c + QPointF(0, -4.3), 1.6, 1.6);
            p.drawEllipse(c + QPointF(0, 4.3), 1.6, 1.6);
            break;
        case '=':
            p.drawLine(c + QPointF(-5.5, -2.8), c + QPointF(5.5, -2.8));
            p.drawLine(c + QPointF(-5.5, 2.8), c + QPointF(5.5, 2.8));
            break;
        }
    };
}

Glyph makeGlyph(const QString& name, QSize size, CapTone tone, bool calculator, const Symbol& symbol)
{
    // The key cap fills the whole canvas; the symbol is then drawn on the face rectangle that
    // keyFace works out from that cap.
    QImage img = newCanvas(size);
    QPainter p(&img);
    beginPaint(p);
    const QRectF cap(QPointF(0, 0), QSizeF(size));
    drawKeyCap(p, cap, tone);
    symbol(p, keyFace(cap));
    // The painter is ended before the image is used, so all painting on img is finished before it
    // is handed on.
    p.end();
    // The image is passed through keyed with the matte for this tone. The flag records which group
    // of keys the glyph belongs to.
    return {name, keyed(img, capMatte(tone)), calculator};
}

} // namespace

void drawMuteSymbol(QPainter& p, const QRectF& face)
{
    const QPointF c = centre(face);
    QPainterPath speaker;
    speaker.moveTo(c + QPointF(-12, -3));
    speaker.lineTo(c + QPointF(-8, -3));
    speaker.lineTo(c + QPointF(-2.5, -7.5));
    speaker.lineTo(c + QPointF(-2.5, 7.5));
    speaker.lineTo(c + QPointF(-8, 3));
    speaker.lineTo(c + QPointF(-12, 3));
    speaker.closeSubpath();
    p.fillPath(speaker, kInk);
    // Pause bars: the music stops.
    p.fillRect(QRectF(c.x() + 3, c.y() - 6, 3, 12), kInk);
    p.fillRect(QRectF(c.x() + 9, c.y() - 6, 3, 12), kInk);
}

std::vector<Glyph> renderGlyphs()
{
    // Single keys are 29x24. Wide keys are 50x24, and only the Cucumber key uses the 52 px width.
    const QSize small(29, 24), wide(50, 24), wider(52, 24);
    const QFont consoleDigit = font("PT Sans", 17, QFont::Bold);
    const QFont calcDigit = font("PT Sans Narrow", 19, QFont::Bold);
    std::vector<Glyph> out;
    // The first group is 21 cream keys with the calculator flag false: K0..K9, then eleven named
    // function keys.
    for (int d = 0; d <= 9; ++d)
        out.push_back(makeGlyph(QStringLiteral("K%1").arg(d), small, CapTone::Cream, false,
                                text(QString::number(d), consoleDigit)));
    out.push_back(makeGlyph(QStringLiteral("on"), small, CapTone::Cream, false, powerSymbol));
    // Uses a larger calculator than the transfer key (13x16.5 rather than 9x13), so it gets three
    // rows of keys.
    out.push_back(makeGlyph(QStringLiteral("Calcon"), small, CapTone::Cream, false, [](QPainter& p, const QRectF& f) {
        const QPointF c = centre(f);
        calculatorIcon(p, QRectF(c.x() - 6.5, c.y() - 8, 13, 16.5));
    }));
    out.push_back(makeGlyph(QStringLiteral("Trans"), small, CapTone::Cream, false, transferSymbol));
    out.push_back(makeGlyph(QStringLiteral("Yes"), small, CapTone::Cream, false,
                            text(QString::fromUtf8("ДА"), font("PT Sans", 14, QFont::Bold), kGreenInk)));
    out.push_back(makeGlyph(QStringLiteral("No"), small, CapTone::Cream, false,
                            text(QString::fromUtf8("НЕТ"), font("PT Sans Narrow", 14, QFont::Bold), kRedInk)));
    out.push_back(makeGlyph(QStringLiteral("Rst"), small, CapTone::Cream, false, eraseSymbol));
    out.push_back(makeGlyph(QStringLiteral("Next"), wide, CapTone::Cream, false, noteAndSkip));
    out.push_back(makeGlyph(QStringLiteral("Help"), wide, CapTone::Cream, false, helpSymbol));
    out.push_back(makeGlyph(QStringLiteral("Save"), wide, CapTone::Cream, false, floppy));
    out.push_back(makeGlyph(QStringLiteral("Cucumber"), wider, CapTone::Cream, false, cucumberOnFork));
    out.push_back(makeGlyph(QStringLiteral("Exitt"), wide, CapTone::Cream, false, exitDoor));

    // The second group is 16 keys with the calculator flag true: C0..C9 on white caps in a bigger
    // narrow font, then the clear key and the five operator keys. Together the two groups make the
    // 37 glyphs.
    for (int d = 0; d <= 9; ++d)
        out.push_back(makeGlyph(QStringLiteral("C%1").arg(d), small, CapTone::White, true,
                                text(QString::number(d), calcDigit)));
    out.push_back(makeGlyph(QStringLiteral("Cc"), small, CapTone::Rose, true,
                            text(QStringLiteral("C"), font("PT Sans", 17, QFont::Bold), kRedInk)));
    out.push_back(makeGlyph(QStringLiteral("Cp"), small, CapTone::Orange, true, operatorSign('+')));
    out.push_back(makeGlyph(QStringLiteral("Cm"), small, CapTone::Orange, true, operatorSign('-')));
    out.push_back(makeGlyph(QStringLiteral("Cu"), small, CapTone::Orange, true, operatorSign('*')));
    out.push_back(makeGlyph(QStringLiteral("Cd"), small, CapTone::Orange, true, operatorSign('/')));
    out.push_back(makeGlyph(QStringLiteral("Cr"), small, CapTone::Orange, true, operatorSign('=')));
    return out;
}

} // namespace art
