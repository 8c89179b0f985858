// End.jpg: the hall of fame shown after a game. Festive but calm where the
// game writes: winner's name (red, on a light ribbon plate), five result
// lines (yellow/white on dark), and the caption-less exit button.

#include "Art.h"
#include "Places.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

namespace lr = layout::records;
constexpr double kPi = 3.14159265358979323846;

// Three shades shared by the gradients, the border's inner line, the laurels and the medals.
const QColor kGoldLight(255, 236, 160), kGold(228, 180, 70), kGoldDark(140, 96, 24);

// Vertical gradient over r, light to mid to dark gold from top to bottom. It follows r's own top
// and bottom, so callers pass the rect of the shape being filled.
QLinearGradient goldGradient(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.5, kGold);
    g.setColorAt(1, kGoldDark);
    return g;
}

void drawBackground(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(lr::kSize));
    // Radial gradient centred near the top middle at (324, 120), darkening outward over a 520 px
    // radius.
    QRadialGradient g(QPointF(324, 120), 520);
    g.setColorAt(0, QColor(26, 86, 96));
    g.setColorAt(0.55, QColor(12, 50, 62));
    g.setColorAt(1, QColor(4, 20, 30));
    p.fillRect(all, g);
    // Soft rays fanning out from above the title.
    const QPointF origin(324, -60);
    for (int i = 0; i < 24; ++i) {
        // Ray i starts at angle π(0.12 + 0.76 i / 24) and is 0.76π/48 wide, half the step between
        // rays. Rays and gaps therefore alternate evenly from 0.12π to about 0.86π, and each
        // reaches 900 px, past the picture's edges.
        const double a0 = kPi * (0.12 + i * 0.76 / 24), a1 = a0 + 0.76 * kPi / 48;
        QPainterPath ray;
        ray.moveTo(origin);
        ray.lineTo(origin + QPointF(std::cos(a0), std::sin(a0)) * 900);
        ray.lineTo(origin + QPointF(std::cos(a1), std::sin(a1)) * 900);
        ray.closeSubpath();
        // Alpha 7 keeps each ray faint.
        p.fillPath(ray, QColor(255, 240, 200, 7));
    }
    // Fine grain so the big gradients do not band.
    QImage grain = newCanvas(lr::kSize);
    for (int y = 0; y < grain.height(); ++y)
        for (int x = 0; x < grain.width(); ++x) {
            // hash01 of the pixel's coordinates with seed 8080, times 10, becomes that pixel's
            // white alpha. qPremultiply writes the colour in premultiplied form.
            const int a = static_cast<int>(hash01(x, y, 8080) * 10);
            grain.setPixel(x, y, qPremultiply(qRgba(255, 255, 255, a)));
        }
    p.drawImage(0, 0, grain);
}

void drawBorder(QPainter& p)
{
    // Inset 7.5 on every side, with the rect's size reduced by 15 each way, so the frame sits
    // symmetrically.
    const QRectF outer(7.5, 7.5, lr::kSize.width() - 15, lr::kSize.height() - 15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(goldGradient(outer)), 2));
    p.drawRoundedRect(outer, 6, 6);
    p.setPen(QPen(withAlpha(kGold, 150), 0.8));
    p.drawRoundedRect(outer.adjusted(5, 5, -5, -5), 4, 4);
    // Diamond studs in the corners.
    for (const QPointF c : {outer.topLeft() + QPointF(10, 10), outer.topRight() + QPointF(-10, 10),
                            outer.bottomLeft() + QPointF(10, -10), outer.bottomRight() + QPointF(-10, -10)}) {
        // Each stud is a diamond 10 px across, centred 10 px in from a corner of the outer frame
        // and filled with a gold gradient over its own bounds.
        QPainterPath d;
        d.moveTo(c + QPointF(0, -5));
        d.lineTo(c + QPointF(5, 0));
        d.lineTo(c + QPointF(0, 5));
        d.lineTo(c + QPointF(-5, 0));
        d.closeSubpath();
        p.fillPath(d, goldGradient(d.boundingRect()));
    }
}

void drawTrophy(QPainter& p)
{
    // The trophy is built around x 86: the halo is centred at (86, 80), the cup runs from y 30 to
    // 126, and the plinth from 126 to 148.
    const double cx = 86;
    QRadialGradient halo(QPointF(cx, 80), 80);
    halo.setColorAt(0, QColor(255, 220, 120, 90));
    halo.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(cx, 80), 80, 80);

    QPainterPath cup;
    cup.moveTo(cx - 34, 30);
    cup.lineTo(cx + 34, 30);
    cup.cubicTo(cx + 34, 72, cx + 18, 92, cx + 5, 96);
    cup.lineTo(cx + 5, 112);
    cup.cubicTo(cx + 5, 118, cx + 16, 122, cx + 20, 126);
    cup.lineTo(cx - 20, 126);
    cup.cubicTo(cx - 16, 122, cx - 5, 118, cx - 5, 112);
    cup.lineTo(cx - 5, 96);
    cup.cubicTo(cx - 18, 92, cx - 34, 72, cx - 34, 30);
    QPainterPath handles;
    // Each handle is a curve out from the rim and back. The stroker turns it into a 6 px filled
    // outline, so it can be united with the cup and filled as one shape.
    for (const int side : {-1, 1}) {
        QPainterPath h;
        h.moveTo(cx + side * 32, 38);
        h.cubicTo(cx + side * 56, 36, cx + side * 56, 70, cx + side * 22, 82);
        QPainterPathStroker s;
        s.setWidth(6);
        s.setCapStyle(Qt::RoundCap);
        handles = handles.united(s.createStroke(h));
    }
    const QRectF base(cx - 28, 126, 56, 22);
    QPainterPath plinth;
    plinth.addRoundedRect(base, 3, 3);
    // The shadow comes from the union of cup, handles and plinth and is drawn before any of them,
    // so it stays beneath.
    const QPainterPath whole = cup.united(handles).united(plinth);
    softShadow(p, whole, QPointF(4, 6), 8, QColor(0, 0, 0, 150));

    QLinearGradient metal(QPointF(cx - 40, 0), QPointF(cx + 40, 0));
    metal.setColorAt(0, kGoldDark);
    metal.setColorAt(0.3, kGoldLight);
    metal.setColorAt(0.55, kGold);
    metal.setColorAt(1, kGoldDark);
    // A horizontal metal gradient from x 46 to 126, brightest at 30 %, fills the cup and handles
    // together; the plinth gets wood instead.
    p.fillPath(cup.united(handles), metal);
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cup.united(handles));
    // Rim ellipse showing the inside of the cup.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 100, 20));
    // A flat 33 by 5 ellipse centred just under the cup's top edge at y 30.
    p.drawEllipse(QPointF(cx, 31), 33, 5);
    QLinearGradient wood(base.topLeft(), base.bottomLeft());
    wood.setColorAt(0, QColor(110, 60, 34));
    wood.setColorAt(1, QColor(54, 26, 12));
    p.fillPath(plinth, wood);
    // A small gold plate on the plinth, from y 131 to 143, carries the engraved number.
    p.fillRect(QRectF(cx - 16, 131, 32, 12), goldGradient(QRectF(cx - 16, 131, 32, 12)));
    drawText(p, QRectF(cx - 16, 131, 32, 12), QStringLiteral("№ 1"), font("PT Serif", 9, QFont::Bold),
             QColor(70, 40, 10));
    // Sparkle on the bowl.
    p.setBrush(QColor(255, 255, 240, 200));
    p.drawEllipse(QPointF(cx - 14, 46), 3, 8);
}

void drawWinnerRow(QPainter& p)
{
    // The caption's box ends at x 375 and is right-aligned, so the word ends there. Its vertical
    // extent follows kWinner.
    const QRectF label(180, lr::kWinner.y(), 195, lr::kWinner.height());
    const QPainterPath text = textPath(QString::fromUtf8("Победитель:"), font("PT Serif", 23, QFont::Bold, true), label,
                                       Qt::AlignRight | Qt::AlignVCenter);
    // A shadow copy, offset by (1.2, 1.6), goes under the gold fill.
    p.fillPath(text.translated(1.2, 1.6), QColor(0, 0, 0, 150));
    p.fillPath(text, goldGradient(label));

    // Light ribbon plate: the game writes the winner's name in red on it.
    const QRectF plate = QRectF(lr::kWinner).adjusted(-4, -4, 4, 4);
    QPainterPath shape;
    shape.addRoundedRect(plate, 5, 5);
    softShadow(p, shape, QPointF(2, 3), 6, QColor(0, 0, 0, 170));
    QLinearGradient cream(plate.topLeft(), plate.bottomLeft());
    cream.setColorAt(0, QColor(255, 250, 232));
    cream.setColorAt(1, QColor(240, 226, 190));
    p.fillPath(shape, cream);
    p.setPen(QPen(QBrush(goldGradient(plate)), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// A laurel branch: a curved stem with paired leaves, mirrored for the right side.
void laurel(QPainter& p, QPointF root, int side)
{
    // save/restore bracket the transforms, so the caller's painter state comes back unchanged.
    p.save();
    p.translate(root);
    // With side 1 the branch curves up to the left of root; side -1 mirrors it to the right.
    p.scale(side, 1);
    QPainterPath stem;
    stem.moveTo(0, 0);
    stem.cubicTo(-22, -4, -40, -18, -46, -40);
    p.setPen(QPen(kGold, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    for (int i = 1; i <= 6; ++i) {
        // Six leaf pairs sit at t = 1/7 to 6/7 along the stem, leaving both ends bare.
        const double t = i / 7.0;
        const QPointF at = stem.pointAtPercent(t);
        // angleAtPercent measures degrees counter-clockwise, so rotating by its negative lines the
        // leaf up with the stem in the y-down painter. The ±42 opens the pair.
        const double angle = stem.angleAtPercent(t);
        for (const int flip : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(-angle + flip * 42);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.quadTo(5, -4.2, 12, 0);
            leaf.quadTo(5, 4.2, 0, 0);
            // The leaf is 12 long and 8.4 wide along the rotated x axis, and the gradient box
            // matches it.
            p.fillPath(leaf, goldGradient(QRectF(0, -4, 12, 8)));
            p.restore();
        }
    }
    p.restore();
}

void drawTitle(QPainter& p)
{
    const QRectF box(60, 108, 553, 44);
    const QFont f = font("PT Serif", 34, QFont::Bold);
    const QPainterPath text = textPath(QString::fromUtf8("Лучшие результаты"), f, box);
    glow(p, text, 10, QColor(255, 200, 90, 90));
    p.fillPath(text.translated(1.5, 2), QColor(0, 0, 0, 160));
    p.fillPath(text, goldGradient(text.boundingRect()));
    const QRectF r = text.boundingRect();
    // The laurels are rooted 10 px outside each lower corner of the title text's bounds, so they
    // move with the text's width.
    laurel(p, QPointF(r.left() - 10, r.bottom() + 2), 1);
    laurel(p, QPointF(r.right() + 10, r.bottom() + 2), -1);

    // Ornamental rule under the title.
    const double y = 166.5, cx = lr::kResultX + lr::kResultW / 2.0;
    p.setPen(QPen(withAlpha(kGold, 200), 1));
    p.drawLine(QPointF(cx - 150, y), QPointF(cx - 8, y));
    p.drawLine(QPointF(cx + 8, y), QPointF(cx + 150, y));
    QPainterPath d;
    d.moveTo(cx, y - 4);
    d.lineTo(cx + 5, y);
    d.lineTo(cx, y + 4);
    d.lineTo(cx - 5, y);
    d.closeSubpath();
    p.fillPath(d, kGold);
}

void drawResultRows(QPainter& p)
{
    const QColor medals[3][2] = {{kGoldLight, kGoldDark}, {QColor(240, 242, 246), QColor(120, 124, 132)},
                                 {QColor(240, 180, 130), QColor(120, 64, 30)}};
    for (int i = 0; i < 5; ++i) {
        const double y = lr::kResultY[i];
        // Each plate extends 2 px above and below the result row and spans x 112 to 536.
        const QRectF row(112, y - 2, 424, lr::kResultH + 4);
        QPainterPath plate;
        plate.addRoundedRect(row, 5, 5);
        // The first row's plate is slightly brighter, alpha 16 against 9.
        p.fillPath(plate, QColor(255, 255, 255, i == 0 ? 16 : 9));
        p.setPen(QPen(QColor(228, 180, 70, 70), 0.8));
        // The divider starts 30 px in, past the medal, along the plate's bottom edge.
        p.drawLine(QPointF(row.left() + 30, row.bottom() + 0.5), QPointF(row.right() - 6, row.bottom() + 0.5));

        // Medal centre at x 131 with radius 11, so it spans x 120 to 142 inside the plate.
        const QPointF c(131, y + lr::kResultH / 2.0);
        QPainterPath medal;
        medal.addEllipse(c, 11, 11);
        softShadow(p, medal, QPointF(1, 2), 3, QColor(0, 0, 0, 150));
        // Rows 0 to 2 get the gold, silver and bronze discs from medals. Rows 3 and 4 get a dark
        // disc with a gold ring and a gold numeral.
        if (i < 3) {
            QRadialGradient g(c + QPointF(-3, -4), 16);
            g.setColorAt(0, medals[i][0]);
            g.setColorAt(1, medals[i][1]);
            p.fillPath(medal, g);
            drawText(p, QRectF(c.x() - 11, c.y() - 11, 22, 22), QString::number(i + 1),
                     font("PT Serif", 14, QFont::Bold), QColor(50, 30, 10));
        } else {
            p.fillPath(medal, QColor(10, 40, 50));
            p.setPen(QPen(withAlpha(kGold, 200), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 10.4, 10.4);
            drawText(p, QRectF(c.x() - 11, c.y() - 11, 22, 22), QString::number(i + 1),
                     font("PT Serif", 14, QFont::Bold), kGold);
        }
    }
}

void drawExitPlaque(QPainter& p)
{
    // The plaque covers exactly kExit, and the button's caption is engraved here in the picture.
    const QRectF r(lr::kExit);
    QPainterPath plaque;
    plaque.addRoundedRect(r, 3, 3);
    softShadow(p, plaque, QPointF(1.5, 2), 3, QColor(0, 0, 0, 170));
    p.fillPath(plaque, goldGradient(r));
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.setBrush(Qt::NoBrush);
    // The outline is inset by half a pixel so the 1 px pen stays within r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    engravedText(p, r, QString::fromUtf8("Выход"), font("PT Sans", 13, QFont::Bold), QColor(60, 34, 8),
                 QColor(255, 245, 200, 180), QColor(0, 0, 0, 0));
}

// Confetti everywhere except where the game writes or the eye should rest.
void drawConfetti(QPainter& p)
{
    // Areas kept free of confetti; each is grown by 4 px before testing.
    const QRectF keepClear[] = {
        QRectF(170, 40, 460, 48),                            // winner row
        QRectF(100, 100, 448, 76),                           // title
        QRectF(100, 176, 446, 170),                          // results
        QRectF(540, 372, 86, 36),                            // exit
        QRectF(30, 20, 112, 136),                            // trophy
        QRectF(20, 380, 240, 26),                            // signature
    };
    const QColor colours[] = {QColor(255, 214, 90), QColor(240, 70, 80), QColor(90, 220, 210), QColor(255, 255, 255),
                              QColor(255, 140, 200), QColor(160, 240, 110)};
    // A fixed seed, so the confetti layout depends only on the draws below and their order.
    Rng rng(2025);
    int placed = 0;
    // Rejection loop: each candidate draws its position, kind, colour, angle and size first, and
    // is discarded if it falls inside any keep-clear area. Drawing continues until 170 pieces are
    // placed. Changing the order or number of draws moves every later piece.
    while (placed < 170) {
        // Positions stay at least 16 px from every edge.
        const QPointF at(rng.range(16, lr::kSize.width() - 16), rng.range(16, lr::kSize.height() - 16));
        const int kind = rng.below(3);
        const QColor c = colours[rng.below(6)];
        const double angle = rng.range(0, 360), size = rng.range(2.5, 5.5);
        bool clear = true;
        for (const QRectF& r : keepClear)
            clear &= !r.adjusted(-4, -4, 4, 4).contains(at);
        if (!clear)
            continue;
        ++placed;
        p.save();
        p.translate(at);
        p.rotate(angle);
        // Opacity is drawn only for placed pieces, and restore resets it along with the transform.
        p.setOpacity(rng.range(0.55, 0.95));
        // Kind 0 is a strip of size by 0.4 size, kind 1 a dot of radius size/3, and kind 2 a wavy
        // stroke 2 * size long.
        if (kind == 0) {
            p.fillRect(QRectF(-size / 2, -size / 5, size, size * 0.4), c);
        } else if (kind == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(QPointF(0, 0), size / 3, size / 3);
        } else {
            QPainterPath curl;
            curl.moveTo(-size, 0);
            curl.cubicTo(-size / 2, -size, size / 2, size, size, 0);
            p.setPen(QPen(c, 1.1, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curl);
        }
        p.restore();
    }
    // A few twinkles.
    for (const QPointF s : {QPointF(160, 36), QPointF(600, 26), QPointF(30, 300), QPointF(600, 250), QPointF(250, 380)}) {
        QPainterPath star;
        for (int i = 0; i < 8; ++i) {
            // Eight vertices every 45°, alternating radius 7 and 1.6, make a four-pointed star
            // with tips at 0°, 90°, 180° and 270°.
            const double a = i * kPi / 4, r = i % 2 ? 1.6 : 7;
            const QPointF pt = s + QPointF(std::cos(a), std::sin(a)) * r;
            // The first vertex starts the path and the rest extend it.
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        glow(p, star, 6, QColor(255, 240, 180, 160));
        p.fillPath(star, QColor(255, 250, 220));
    }
}

void drawSignature(QPainter& p)
{
    // Left-aligned in a box starting at (26, 384), inside the signature area that the confetti
    // avoids.
    drawText(p, QRectF(26, 384, 300, 18), QString::fromUtf8("KALVO 2 · биржевая игра"), font("PT Serif", 12, QFont::Normal, true),
             withAlpha(kGold, 150), Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

QImage renderEnd()
{
    QImage img = newCanvas(lr::kSize);
    QPainter p(&img);
    beginPaint(p);
    // Order matters because each step paints over the one before. The background must come first,
    // and confetti lies under the border, trophy and text.
    drawBackground(p);
    drawConfetti(p);
    drawBorder(p);
    drawTrophy(p);
    drawWinnerRow(p);
    drawTitle(p);
    drawResultRows(p);
    drawExitPlaque(p);
    drawSignature(p);
    p.end();
    // Converting to RGB32 leaves an opaque image with no alpha channel.
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
