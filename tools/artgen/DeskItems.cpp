// Things lying on the desk around the notebook: the financial paper and a
// share certificate under it, a cup of coffee, a fountain pen, some coins, a
// pencil, and the little calendar clock whose screen shows the game date.

#include "Art.h"
#include "Places.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Light comes from the top-left, so shadows fall down-right in window space;
// inside a rotated frame that offset has to be turned back.
QPointF localOffset(double angleDeg, QPointF world)
{
    QTransform t;
    // Rotating by the negative angle maps a window-space offset into the rotated frame, so a
    // shadow still falls down-right after the caller's rotate(angle). For angle 90 the world
    // offset (5, 7) becomes (7, -5), and rotating (7, -5) by 90 gives back (5, 7).
    t.rotate(-angleDeg);
    return t.map(world);
}

// Words for the small print: at 7 px it reads as grey texture, but it is real
// Russian if anyone looks closely.
QString filler(Rng& rng, int words)
{
    // Every word is picked with equal chance through rng.below(count), so adding or removing
    // entries changes the text that every later call produces from the same generator.
    static const char* const kWords[] = {
        "акции", "биржа", "курс", "рост", "торги", "сделка", "рубль", "индекс", "спрос", "капитал",
        "доход", "компания", "неделя", "банк", "рынок", "цена", "прибыль", "вклад", "пакет", "дивиденд",
        "продажа", "покупка", "брокер", "сегодня", "снова", "выше", "ниже", "по", "и", "на", "в", "за",
        "не", "что", "уже", "вчера", "эксперты", "ожидают", "завод", "фабрика", "нефть", "зерно"};
    QString s;
    for (int i = 0; i < words; ++i) {
        QString w = QString::fromUtf8(kWords[rng.below(static_cast<int>(std::size(kWords)))]);
        // A new sentence starts on the first word and on about 8% of later words; its first letter
        // is upper-cased.
        if (i == 0 || rng.uniform() < 0.08) {
            // The very first word gets no ". " before it, so the text never opens with a stray
            // full stop.
            if (i)
                s += QLatin1String(". ");
            w[0] = w[0].toUpper();
        } else if (rng.uniform() < 0.06) {
            s += QLatin1Char(',');
        }
        // After ". " the string already ends in a space, so no second space is added. For example,
        // word 1 with no break turns "Акции" into "Акции биржа".
        if (i && !s.endsWith(QLatin1Char(' ')))
            s += QLatin1Char(' ');
        s += w;
    }
    // Closes the last sentence, so every block ends on a full stop.
    return s + QLatin1Char('.');
}

void smallPrint(QPainter& p, const QRectF& box, Rng& rng, QColor ink)
{
    p.setPen(ink);
    p.setFont(font("PT Serif", 7));
    // The word count grows with the box area at one word per 40 square pixels. An 86x190 column
    // asks for 16340 / 40 = 408 words.
    p.drawText(box, Qt::TextWordWrap | Qt::AlignJustify, filler(rng, static_cast<int>(box.width() * box.height() / 40)));
}

// ---------------------------------------------------------------- newspaper

void drawShareChart(QPainter& p, const QRectF& box)
{
    const QColor ink(34, 32, 30);
    // The title takes a 12 px strip at the top of the box; the plot starts 4 px below it.
    drawText(p, QRectF(box.left(), box.top(), box.width(), 12), QString::fromUtf8("Индекс KALVO-6"),
             font("PT Sans", 9, QFont::Bold), ink, Qt::AlignLeft | Qt::AlignVCenter);
    // The 16 px left inset leaves room for the value labels, and the 30 px cut in height leaves
    // room below for the day labels.
    const QRectF plot(box.left() + 16, box.top() + 16, box.width() - 20, box.height() - 30);
    p.setPen(QPen(QColor(34, 32, 30, 60), 0.6));
    // Three faint grid lines at one, two and three quarters of the plot height.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(plot.left(), plot.top() + plot.height() * i / 4),
                   QPointF(plot.right(), plot.top() + plot.height() * i / 4));
    // Each value is a fraction of the plot height, measured up from the bottom edge.
    const double values[] = {0.30, 0.26, 0.38, 0.34, 0.47, 0.43, 0.55, 0.52, 0.64, 0.60, 0.76, 0.72, 0.88};
    const int n = static_cast<int>(std::size(values));
    QPainterPath line, area;
    for (int i = 0; i < n; ++i) {
        // The 13 points are spread evenly across the width: point i sits at left + width * i / 12.
        // Point 12, at 0.88, lands on the right edge 12% below the top.
        const QPointF pt(plot.left() + plot.width() * i / (n - 1), plot.bottom() - plot.height() * values[i]);
        // The first point opens the path and every later one extends it.
        i ? line.lineTo(pt) : line.moveTo(pt);
    }
    // The area is the same polyline closed down to the two bottom corners. It is filled before the
    // line is stroked, so the stroke stays on top of the shading.
    area = line;
    area.lineTo(plot.bottomRight());
    area.lineTo(plot.bottomLeft());
    area.closeSubpath();
    p.fillPath(area, QColor(34, 32, 30, 38));
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(QPen(ink, 0.9));
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    const QFont tiny = font("PT Sans", 7);
    // The five day labels sit at quarter steps along the axis. Each is 20 px wide and starts 10 px
    // to the left of its point so that it centres there.
    const char* const days[] = {"пн", "вт", "ср", "чт", "пт"};
    for (int i = 0; i < 5; ++i)
        drawText(p, QRectF(plot.left() + plot.width() * i / 4 - 10, plot.bottom() + 2, 20, 9),
                 QString::fromUtf8(days[i]), tiny, ink);
    // The values 100, 150 and 200 go at the bottom, middle and top of the plot. Their 16 px
    // right-aligned boxes end at box.left + 14, 2 px short of the axis.
    for (int i = 0; i <= 2; ++i)
        drawText(p, QRectF(box.left() - 2, plot.bottom() - plot.height() * i / 2 - 5, 16, 10),
                 QString::number(100 + 50 * i), tiny, ink, Qt::AlignRight | Qt::AlignVCenter);
}

QImage newspaperSheet()
{
    using namespace layout::newspaper;
    // Sheet size and the headline and chart boxes all come from layout::newspaper, so the layout
    // of the sheet follows that shared table.
    const QSize size = kSize;
    QImage img = paperTexture(size, QColor(234, 229, 213), 555);
    QPainter p(&img);
    beginPaint(p);
    const QColor ink(30, 29, 28);
    // The masthead spans the full sheet width, centred by drawText's default alignment.
    drawText(p, QRectF(0, 8, size.width(), 34), QString::fromUtf8("БИРЖЕВЫЕ ВЕДОМОСТИ"),
             font("PT Serif", 28, QFont::Bold), ink);
    // A thick rule and a thin rule 3 px apart frame the issue line below them.
    p.fillRect(QRectF(12, 45, size.width() - 24, 1.6), ink);
    p.fillRect(QRectF(12, 48, size.width() - 24, 0.6), ink);
    drawText(p, QRectF(12, 50, size.width() - 24, 11),
             QString::fromUtf8("№ 42 · ежедневная деловая газета · четверг · цена 5 руб."), font("PT Sans", 8), ink);
    p.fillRect(QRectF(12, 62, size.width() - 24, 0.7), ink);

    const QRectF headline(kHeadline);
    // The headline is two lines pinned to the top and bottom edges of the kHeadline box; the space
    // between them depends on that box's height.
    drawText(p, QRectF(headline.left(), headline.top(), headline.width(), 20), QString::fromUtf8("Курс «Кальво»"),
             font("PT Serif", 17, QFont::Bold), ink, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(headline.left(), headline.bottom() - 20, headline.width(), 20),
             QString::fromUtf8("растёт третью неделю"),
             font("PT Serif", 15, QFont::Bold, true), ink, Qt::AlignLeft | Qt::AlignVCenter);
    // One generator is passed by reference through all four columns in turn, so each column
    // continues where the previous one stopped. Changing the call order changes which words land
    // in which column.
    Rng rng(77);
    smallPrint(p, QRectF(12, 110, 86, 190), rng, ink);
    smallPrint(p, QRectF(106, 110, 88, 190), rng, ink);
    // A vertical rule at x = 200 divides the left columns (12..98 and 106..194) from the right
    // ones (208..294 and 302..388).
    p.fillRect(QRectF(200, 68, 0.6, 230), QColor(30, 29, 28, 120));

    drawShareChart(p, QRectF(kChart));
    smallPrint(p, QRectF(208, 186, 86, 114), rng, ink);
    smallPrint(p, QRectF(302, 186, 86, 114), rng, ink);

    // The paper was folded in four: a soft crease down the middle.
    QLinearGradient crease(QPointF(194, 0), QPointF(206, 0));
    // The gradient runs only along x from 194 to 206, centred on x = 200. It goes from clear to a
    // dark band at 0.45 and a light band at 0.55, then back to clear, giving a ridge that is
    // filled the full height of the sheet.
    crease.setColorAt(0, QColor(0, 0, 0, 0));
    crease.setColorAt(0.45, QColor(60, 50, 30, 34));
    crease.setColorAt(0.55, QColor(255, 255, 255, 40));
    crease.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(194, 0, 12, size.height()), crease);
    return img;
}

void drawNewspaper(QPainter& p)
{
    // The sheet is rebuilt on every call, so its texture and print come out fresh each time this
    // is drawn.
    const QImage sheet = newspaperSheet();
    const double angle = layout::newspaper::kAngle;
    p.save();
    // Translating before rotating turns the sheet about its own top-left corner at kOrigin.
    p.translate(layout::newspaper::kOrigin);
    p.rotate(angle);
    QPainterPath outline;
    outline.addRect(QRectF(QPointF(0, 0), sheet.deviceIndependentSize()));
    // The shadow is painted before the image, so the opaque sheet covers all of it except the part
    // that sticks out down-right.
    softShadow(p, outline, localOffset(angle, QPointF(5, 7)), 12, QColor(30, 15, 5, 120));
    p.drawImage(0, 0, sheet);
    // A thin edge line after the image keeps the sheet's border visible against a light desk.
    p.setPen(QPen(QColor(170, 160, 140), 0.7));
    p.drawRect(QRectF(QPointF(0, 0), sheet.deviceIndependentSize()));
    // Restores the transform and pen, so later desk items are drawn unrotated.
    p.restore();
}

// ---------------------------------------------------------------- share certificate

// A wavy security border: sine curves running round the frame.
void guillocheBand(QPainter& p, const QRectF& r, double band, QColor ink)
{
    // w and h describe the rectangle that runs through the middle of the band, inset band/2 from
    // r. The curves run along this rectangle.
    const double w = r.width() - band, h = r.height() - band;
    const double perimeter = 2 * (w + h);
    // Maps a distance s onto that rectangle clockwise: top edge to the right, right edge down,
    // bottom edge to the left, left edge up. On each edge a positive off moves the point inward.
    // For the certificate (r is 294x189, band 12) w = 282, h = 177, and s = 300 gives the
    // right-edge point o + (282 - off, 18).
    auto along = [&](double s, double off) {
        const QPointF o = r.topLeft() + QPointF(band / 2, band / 2);
        if (s < w) return o + QPointF(s, off);
        s -= w;
        if (s < h) return o + QPointF(w - off, s);
        s -= h;
        if (s < w) return o + QPointF(w - s, h - off);
        s -= w;
        return o + QPointF(off, h - s);
    };
    p.setBrush(Qt::NoBrush);
    // Four curves, each shifted a quarter period from the last, weave across one another. With a 9
    // px period and an amplitude of 0.42 * band (5.04 px for band 12) they stay inside the band's
    // 6 px half-width.
    for (int k = 0; k < 4; ++k) {
        QPainterPath path;
        for (double s = 0; s <= perimeter; s += 1.0) {
            const double off = band * 0.42 * std::sin(s * 2 * kPi / 9.0 + k * kPi / 2);
            // When s reaches the perimeter exactly, fmod wraps it back to 0, so the last point
            // lands on the first and the loop closes.
            const QPointF pt = along(std::fmod(s, perimeter), off);
            s ? path.lineTo(pt) : path.moveTo(pt);
        }
        p.setPen(QPen(withAlpha(ink, 150), 0.55));
        p.drawPath(path);
    }
    // The outer and inner frame lines are drawn last, on top of the band they bound.
    p.setPen(QPen(ink, 0.9));
    p.drawRect(r);
    p.drawRect(r.adjusted(band, band, -band, -band));
}

void rosette(QPainter& p, QPointF c, double radius, QColor ink)
{
    QPainterPath path;
    // 721 samples, from t = 0 to t = 2π, so the last point repeats the first and the curve closes.
    for (int i = 0; i <= 720; ++i) {
        const double t = i * 2 * kPi / 720;
        // The radius swings between 0.24 and 1.0 of radius over seven lobes; for radius 26 that is
        // 6.24 to 26 px.
        const double rr = radius * (0.62 + 0.38 * std::cos(7 * t));
        // Adding 0.2 * sin(13t) to the angle makes the lobes waver 13 times around the circle,
        // giving the woven rosette look.
        const QPointF pt = c + QPointF(std::cos(t + 0.2 * std::sin(13 * t)), std::sin(t + 0.2 * std::sin(13 * t))) * rr;
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    p.setPen(QPen(withAlpha(ink, 170), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QImage certificateSheet()
{
    const QSize size(310, 205);
    QImage img = paperTexture(size, QColor(226, 238, 226), 606);
    QPainter p(&img);
    beginPaint(p);
    const QColor green(36, 104, 76);
    // The border is inset 8 px with a 12 px band, so the inner frame line lies at 20 px from each
    // edge.
    guillocheBand(p, QRectF(8, 8, size.width() - 16, size.height() - 16), 12, green);
    // The two rosettes are mirrored, 52 px in from each side at the same height.
    rosette(p, QPointF(52, 62), 26, green);
    rosette(p, QPointF(size.width() - 52, 62), 26, green);
    drawText(p, QRectF(0, 30, size.width(), 40), QString::fromUtf8("АКЦИЯ"), font("PT Serif", 34, QFont::Bold), green);
    drawText(p, QRectF(0, 72, size.width(), 14), QString::fromUtf8("обыкновенная именная"),
             font("PT Serif", 11, QFont::Normal, true), green);
    drawText(p, QRectF(0, 92, size.width(), 16), QString::fromUtf8("Акционерное общество «Кальво»"),
             font("PT Serif", 13, QFont::Bold), QColor(40, 50, 44));
    drawText(p, QRectF(0, 114, size.width(), 14), QString::fromUtf8("номинальная стоимость 100 рублей"),
             font("PT Serif", 11), QColor(40, 50, 44));
    drawText(p, QRectF(28, 150, 120, 14), QString::fromUtf8("№ 000421"), font("PT Mono", 11, QFont::Bold),
             QColor(150, 40, 40), Qt::AlignLeft | Qt::AlignVCenter);
    // Company seal stamped slightly crooked.
    p.save();
    // The seal's own origin is at its centre, so the ellipses and the label are placed around (0,
    // 0) and then rotated together.
    p.translate(236, 152);
    p.rotate(-14);
    p.setPen(QPen(QColor(170, 50, 70, 150), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 24, 24);
    p.drawEllipse(QPointF(0, 0), 18, 18);
    drawText(p, QRectF(-18, -7, 36, 14), QString::fromUtf8("КАЛЬВО"), font("PT Sans", 8, QFont::Bold),
             QColor(170, 50, 70, 160));
    // Restores the transform so the crooked stamp does not tilt anything painted later on this
    // sheet.
    p.restore();
    return img;
}

void drawCertificate(QPainter& p)
{
    // Uses the same pattern as drawNewspaper, with a fixed 7° turn about (470, 505) and no edge
    // line.
    const QImage sheet = certificateSheet();
    const double angle = 7;
    p.save();
    p.translate(470, 505);
    p.rotate(angle);
    QPainterPath outline;
    outline.addRect(QRectF(QPointF(0, 0), sheet.deviceIndependentSize()));
    softShadow(p, outline, localOffset(angle, QPointF(4, 6)), 10, QColor(30, 15, 5, 110));
    p.drawImage(0, 0, sheet);
    p.restore();
}

// ---------------------------------------------------------------- coffee cup

void drawCup(QPainter& p)
{
    // Every part of the cup and saucer is placed relative to this one centre, so moving it moves
    // the whole set.
    const QPointF c(900, 114);
    QPainterPath saucer;
    saucer.addEllipse(c, 80, 80);
    // This is the largest shadow on the desk, cast by the full 80 px saucer disc before anything
    // is drawn on top.
    softShadow(p, saucer, QPointF(9, 12), 18, QColor(30, 15, 5, 130));

    // The highlight is offset up and left with a 130 px radius, so the rim fades darker toward the
    // lower right, away from the light.
    QRadialGradient porcelain(c + QPointF(-30, -30), 130);
    porcelain.setColorAt(0, QColor(255, 255, 253));
    porcelain.setColorAt(0.6, QColor(236, 234, 228));
    porcelain.setColorAt(1, QColor(200, 196, 188));
    p.fillPath(saucer, porcelain);
    // Gold line along the saucer rim and the dip where the cup stands.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 156, 70), 1.6));
    p.drawEllipse(c, 74, 74);
    p.setPen(QPen(QColor(180, 176, 168, 150), 2.0));
    p.drawEllipse(c, 58, 58);

    // Handle, pointing to the lower right.
    p.save();
    // The handle is drawn before the cup body. Its inner end, from 44 to 52 along the rotated
    // axis, lies under the 52 px cup disc, so the cup covers the join.
    p.translate(c);
    // A positive angle turns clockwise on screen, so +38° points the local x axis down and to the
    // right.
    p.rotate(38);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(44, -9, 34, 18), 9, 9);
    QPainterPath hole;
    hole.addRoundedRect(QRectF(54, -4, 18, 8), 4, 4);
    // Cutting out the hole makes a ring, so the saucer shows through the middle of the handle.
    handle = handle.subtracted(hole);
    // The offset is converted with the same 38° used in the rotate above; a different angle would
    // throw the shadow the wrong way.
    softShadow(p, handle, localOffset(38, QPointF(5, 7)), 7, QColor(30, 15, 5, 120));
    QLinearGradient hg(QPointF(0, -9), QPointF(0, 9));
    hg.setColorAt(0, QColor(255, 255, 255));
    hg.setColorAt(1, QColor(196, 192, 184));
    p.fillPath(handle, hg);
    p.setPen(QPen(QColor(160, 156, 148), 0.8));
    p.drawPath(handle);
    p.restore();

    QPainterPath cup;
    cup.addEllipse(c, 52, 52);
    // The cup's own shadow is cast onto the saucer that is already drawn.
    softShadow(p, cup, QPointF(4, 6), 8, QColor(40, 30, 20, 110));
    QRadialGradient outer(c + QPointF(-20, -20), 80);
    outer.setColorAt(0, QColor(255, 255, 255));
    outer.setColorAt(1, QColor(206, 202, 194));
    p.fillPath(cup, outer);
    p.setPen(QPen(QColor(196, 156, 70), 1.4));
    p.drawEllipse(c, 49.5, 49.5);

    // Inner wall: lit on the far side, in shade on the near side.
    QPainterPath wall;
    wall.addEllipse(c, 46, 46);
    // The gradient runs diagonally across the 46 px wall, from its top-left corner to its
    // bottom-right corner.
    QLinearGradient wg(c + QPointF(-46, -46), c + QPointF(46, 46));
    wg.setColorAt(0, QColor(206, 200, 190));
    wg.setColorAt(1, QColor(252, 250, 246));
    p.fillPath(wall, wg);

    QPainterPath coffee;
    // The coffee is shifted 1.5 px down and right. At 41 px radius it still ends 3.5 px inside the
    // wall, which leaves a thicker band of wall at the upper left.
    coffee.addEllipse(c + QPointF(1.5, 1.5), 41, 41);
    QRadialGradient brew(c + QPointF(4, 4), 42);
    brew.setColorAt(0, QColor(120, 72, 36));
    brew.setColorAt(0.8, QColor(82, 46, 20));
    // The light stop at 0.93, between two darker ones, forms a thin ring where the coffee meets
    // the cup wall.
    brew.setColorAt(0.93, QColor(150, 100, 56));
    brew.setColorAt(1, QColor(96, 60, 30));
    p.fillPath(coffee, brew);
    // A heart drawn in the foam.
    QPainterPath heart;
    const QPointF h = c + QPointF(2, 4);
    // The heart starts at its bottom point (0, 14). Two mirrored cubics meet at the notch (0, -7)
    // and come back, closing the shape.
    heart.moveTo(h + QPointF(0, 14));
    heart.cubicTo(h + QPointF(-22, 0), h + QPointF(-12, -18), h + QPointF(0, -7));
    heart.cubicTo(h + QPointF(12, -18), h + QPointF(22, 0), h + QPointF(0, 14));
    p.fillPath(heart, QColor(214, 176, 128, 210));
    // Reflection of the lamp.
    QRadialGradient shine(c + QPointF(-18, -20), 16);
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    // With no pen, only the gradient brush paints the 16x10 ellipse, which fades to clear at its
    // edge.
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c + QPointF(-18, -20), 16, 10);
}

// ---------------------------------------------------------------- fountain pen

void drawPen(QPainter& p)
{
    // The nib tip is the local origin and the pen lies along +x. -50° turns it up and to the right
    // on screen.
    const QPointF tip(792, 478);
    const double angle = -50;
    p.save();
    p.translate(tip);
    p.rotate(angle);
    const double r = 6.5;       // barrel radius

    // This outline runs from the nib point at 0 through the taper at 24 to the rounded end at 224.
    // It is used only to cast the shadow; the visible parts are painted separately below.
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(24, -4);
    body.lineTo(24, -5.5);
    body.lineTo(214, -r);
    body.quadTo(224, -r, 224, 0);
    body.quadTo(224, r, 214, r);
    body.lineTo(24, 5.5);
    body.lineTo(24, 4);
    body.closeSubpath();
    softShadow(p, body, localOffset(angle, QPointF(6, 8)), 8, QColor(30, 15, 5, 140));

    // Each part is a rounded strip with a gradient across local y. After rotation this shades
    // across the barrel, with the highlight at 0.28 on the upper side.
    auto cylinder = [&](double x0, double x1, double rad, QColor dark, QColor light) {
        QLinearGradient g(QPointF(0, -rad), QPointF(0, rad));
        g.setColorAt(0, dark);
        g.setColorAt(0.28, light);
        g.setColorAt(0.5, mix(light, dark, 0.35));
        g.setColorAt(1, dark.darker(160));
        QPainterPath part;
        part.addRoundedRect(QRectF(x0, -rad, x1 - x0, 2 * rad), 1.5, 1.5);
        p.fillPath(part, g);
    };
    // Gold nib with its slit.
    QPainterPath nib;
    // The nib is drawn before the grip, so the grip (starting at x = 22) covers the nib's back 2
    // px and hides the join.
    nib.moveTo(0, 0);
    nib.quadTo(10, -5, 24, -4.2);
    nib.lineTo(24, 4.2);
    nib.quadTo(10, 5, 0, 0);
    QLinearGradient gold(QPointF(0, -5), QPointF(0, 5));
    gold.setColorAt(0, QColor(250, 226, 140));
    gold.setColorAt(0.5, QColor(214, 170, 70));
    gold.setColorAt(1, QColor(140, 100, 30));
    p.fillPath(nib, gold);
    p.setPen(QPen(QColor(90, 60, 20), 0.7));
    // The slit runs from the point to the round breather hole at x = 15.
    p.drawLine(QPointF(1, 0), QPointF(15, 0));
    p.setBrush(QColor(90, 60, 20));
    p.drawEllipse(QPointF(15, 0), 1.2, 1.2);

    // Parts are painted left to right and each overlaps the one before. The finial (214..224) goes
    // over the end of the cap (155..222), and the cap and its band are 0.4 px thicker than the
    // barrel.
    cylinder(22, 52, 5.2, QColor(20, 20, 22), QColor(96, 96, 100));          // grip
    cylinder(52, 56, 6.0, QColor(130, 94, 30), QColor(250, 224, 140));       // ring
    cylinder(56, 150, r, QColor(70, 8, 18), QColor(200, 70, 80));            // barrel
    cylinder(150, 155, r + 0.4, QColor(130, 94, 30), QColor(250, 224, 140)); // cap band
    cylinder(155, 222, r + 0.4, QColor(70, 8, 18), QColor(200, 70, 80));     // cap
    cylinder(214, 224, r, QColor(130, 94, 30), QColor(250, 224, 140));       // finial

    // Clip along the cap.
    QPainterPath clip;
    // The clip runs from 166 to 218 along the cap, and its round bead at x = 169 marks the end
    // where it is fixed.
    clip.addRoundedRect(QRectF(166, -2.2, 52, 4.4), 2.2, 2.2);
    softShadow(p, clip, localOffset(angle, QPointF(1.5, 2)), 2, QColor(0, 0, 0, 120));
    QLinearGradient cg(QPointF(0, -2.2), QPointF(0, 2.2));
    cg.setColorAt(0, QColor(255, 240, 180));
    cg.setColorAt(1, QColor(160, 118, 40));
    p.fillPath(clip, cg);
    p.setBrush(QColor(255, 236, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(169, 0), 2.6, 2.6);
    p.restore();
}

// ---------------------------------------------------------------- coins

struct CoinLook {
    // rim is the darkest tone, used for the edge and the outer ring; face is the midtone and the
    // base for engraving; light is the highlight; text shades the engraved letters.
    QColor rim, face, light, text;
};
const CoinLook kBrass{QColor(140, 98, 30), QColor(212, 168, 74), QColor(255, 236, 160), QColor(120, 84, 24)};
const CoinLook kNickel{QColor(110, 112, 118), QColor(190, 192, 198), QColor(250, 250, 252), QColor(96, 98, 104)};

// Coins in a stack pass shadow = false, so the stack can cast one shadow for all of them.
void drawCoin(QPainter& p, QPointF c, double r, const CoinLook& look, const QString& value, bool shadow = true)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    if (shadow)
        softShadow(p, disc, QPointF(3, 4), 6, QColor(30, 15, 5, 140));
    // Reeded edge seen a little from the side.
    QPainterPath edge;
    // A copy of the disc shifted 0.8 px right and 2.2 px down is painted first, so a dark crescent
    // shows below the face as the coin's thickness.
    edge.addEllipse(c + QPointF(0.8, 2.2), r, r);
    p.fillPath(edge, look.rim.darker(130));
    // The gradient centre is up and left, and its 1.6r radius reaches past the far edge, so the
    // lower right ends in the rim colour.
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.45), r * 1.6);
    g.setColorAt(0, look.light);
    g.setColorAt(0.55, look.face);
    g.setColorAt(1, look.rim);
    p.fillPath(disc, g);
    // Raised rim: light on the lower right inside edge, dark on the upper left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(look.rim, 200), 1.2));
    // A dark ring and a light ring shifted 0.7 px down-right sit side by side, which reads as a
    // raised lip. The dotted ring 6 px in marks the inner border.
    p.drawEllipse(c, r - 3, r - 3);
    p.setPen(QPen(withAlpha(look.light, 170), 1.0));
    p.drawEllipse(c + QPointF(0.7, 0.7), r - 3, r - 3);
    p.setPen(QPen(withAlpha(look.rim, 120), 0.8, Qt::DotLine));
    p.drawEllipse(c, r - 6, r - 6);
    // The value box runs from -0.55r to +0.25r around the centre. The word below takes +0.2r to
    // +0.6r, so the two overlap slightly.
    const QRectF box(c.x() - r, c.y() - r * 0.55, 2 * r, r * 0.8);
    // The font size is truncated to whole points: r = 30 gives 21 pt and r = 22 gives 15 pt.
    engravedText(p, box, value, font("PT Serif", static_cast<int>(r * 0.72), QFont::Bold), look.face,
                 withAlpha(look.light, 220), withAlpha(look.text, 230));
    // The small label is never under 6 pt: r = 22 gives 5.28, which is raised to 6, and r = 30
    // gives 7.
    engravedText(p, QRectF(c.x() - r, c.y() + r * 0.2, 2 * r, r * 0.4), QString::fromUtf8("РУБЛЕЙ"),
                 font("PT Sans", std::max(6, static_cast<int>(r * 0.24)), QFont::Bold), look.face,
                 withAlpha(look.light, 200), withAlpha(look.text, 220));
}

void drawCoins(QPainter& p)
{
    // A small stack: each coin sits a little off the one below.
    const QPointF base(852, 664);
    // One shadow is cast for the base disc of the stack. The stacked coins skip their own, so
    // shadows do not darken one another.
    QPainterPath stack;
    stack.addEllipse(base, 30, 30);
    softShadow(p, stack, QPointF(5, 7), 9, QColor(30, 15, 5, 150));
    // Coins are drawn from the bottom up, each 1.4 px left and 3 px up from the one below. The top
    // coin, drawn last, lies at base + (-4.2, -9).
    for (int i = 0; i < 4; ++i)
        drawCoin(p, base + QPointF(-1.4 * i, -3.0 * i), 30, kBrass, QStringLiteral("10"), false);
    // The loose coins come after the stack and cast their own shadows.
    drawCoin(p, QPointF(948, 716), 33, kBrass, QStringLiteral("10"));
    drawCoin(p, QPointF(968, 606), 25, kNickel, QStringLiteral("5"));
    drawCoin(p, QPointF(892, 740), 22, kNickel, QStringLiteral("2"));
}

} // namespace

// ---------------------------------------------------------------- public

void drawPencil(QPainter& p, QPointF tip, double angleDeg, double length)
{
    // The tip is the local origin and the pencil runs along +x for length pixels, turned by
    // angleDeg. The caller chooses all three values.
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    // r is the half-thickness: 4.6 px, so the pencil is 9.2 px wide.
    const double r = 4.6;
    QPainterPath outline;
    outline.moveTo(0, 0);
    outline.lineTo(20, -r);
    outline.lineTo(length - 3, -r);
    outline.quadTo(length, -r, length, 0);
    outline.quadTo(length, r, length - 3, r);
    outline.lineTo(20, r);
    outline.closeSubpath();
    // The full outline, from the point to the rounded end, is used only for the shadow.
    softShadow(p, outline, localOffset(angleDeg, QPointF(4, 5)), 5, QColor(40, 30, 20, 120));

    // Hexagonal yellow body: three visible facets.
    const QColor facets[] = {QColor(255, 218, 90), QColor(240, 186, 40), QColor(196, 136, 16)};
    // Three strips, each 2r/3 tall, go from light on top to dark below. The extra 0.3 px on each
    // overlaps the next so no seam shows. They span from 20 to length - 18, where the ferrule
    // begins.
    for (int i = 0; i < 3; ++i) {
        const double y0 = -r + i * (2 * r / 3);
        p.fillRect(QRectF(20, y0, length - 38, 2 * r / 3 + 0.3), facets[i]);
    }
    p.setPen(QPen(QColor(150, 100, 10, 140), 0.5));
    // The edge lines sit on the two facet borders at ±r/3.
    p.drawLine(QPointF(20, -r / 3), QPointF(length - 18, -r / 3));
    p.drawLine(QPointF(20, r / 3), QPointF(length - 18, r / 3));
    drawText(p, QRectF(40, -r, 60, 2 * r), QStringLiteral("KALVO  2M"), font("PT Sans", 6, QFont::Bold),
             QColor(40, 90, 50), Qt::AlignLeft | Qt::AlignVCenter);

    // Sharpened wood and graphite.
    QPainterPath wood;
    // The back of the wood cone curves slightly toward the tip through the control point at x =
    // 18, rather than being a straight cut.
    wood.moveTo(0, 0);
    wood.lineTo(20, -r);
    wood.quadTo(18, 0, 20, r);
    wood.closeSubpath();
    QLinearGradient wg(QPointF(0, -r), QPointF(0, r));
    wg.setColorAt(0, QColor(244, 214, 170));
    wg.setColorAt(1, QColor(200, 160, 110));
    p.fillPath(wood, wg);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(6, -1.4);
    lead.lineTo(6, 1.4);
    lead.closeSubpath();
    p.fillPath(lead, QColor(60, 60, 66));

    // Metal ferrule with ridges and a pink eraser.
    const double fe = length - 18;
    // The ferrule starts at fe = length - 18 and is 9 px long; the eraser fills the rest, from
    // length - 9 to the rounded end.
    QLinearGradient metal(QPointF(0, -r), QPointF(0, r));
    metal.setColorAt(0, QColor(150, 150, 156));
    metal.setColorAt(0.3, QColor(240, 240, 244));
    metal.setColorAt(1, QColor(110, 110, 118));
    // The ferrule is 0.3 px taller than the body on each side, so it stands slightly proud of the
    // facets.
    p.fillRect(QRectF(fe, -r - 0.3, 9, 2 * r + 0.6), metal);
    // Ridges fall every 2.2 px from fe + 2 while x < fe + 9, which gives four lines: fe+2, fe+4.2,
    // fe+6.4 and fe+8.6.
    p.setPen(QPen(QColor(100, 100, 108, 160), 0.6));
    for (double x = fe + 2; x < fe + 9; x += 2.2)
        p.drawLine(QPointF(x, -r), QPointF(x, r));
    QPainterPath eraser;
    // The eraser's end repeats the outline's rounded cap, so it fits the shadow shape exactly.
    eraser.moveTo(fe + 9, -r);
    eraser.lineTo(length - 3, -r);
    eraser.quadTo(length, -r, length, 0);
    eraser.quadTo(length, r, length - 3, r);
    eraser.lineTo(fe + 9, r);
    eraser.closeSubpath();
    QLinearGradient eg(QPointF(0, -r), QPointF(0, r));
    eg.setColorAt(0, QColor(250, 170, 170));
    eg.setColorAt(1, QColor(200, 110, 110));
    p.fillPath(eraser, eg);
    p.restore();
}

void drawDeskItemsUnder(QPainter& p)
{
    // The certificate is drawn first, so the newspaper lies on top of it.
    drawCertificate(p);
    drawNewspaper(p);
}

void drawDeskItemsOver(QPainter& p)
{
    // The cup, then the pen, then the coins; each one can cover the items before it.
    drawCup(p);
    drawPen(p);
    drawCoins(p);
}

// Little calendar clock: its screen is where the game prints the date in yellow.
void drawDateClock(QPainter& p)
{
    // The half-pixel edges combine with the highlight inset of 0.5 below. The 1 px highlight
    // stroke then lies just inside the body edge.
    const QRectF body(528.5, 432.5, 97, 40);
    QPainterPath shape;
    shape.addRoundedRect(body, 7, 7);
    // The shadow goes under the body before it is filled.
    softShadow(p, shape, QPointF(3, 4), 6, QColor(40, 30, 20, 140));
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(74, 76, 82));
    g.setColorAt(1, QColor(30, 31, 34));
    p.fillPath(shape, g);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 6.5, 6.5);

    // The screen covers 535..617 x 439..465 (one pixel more than the date text box).
    const QRectF screen(535, 439, 83, 27);
    // The glass is filled dark first, then shaded at its top-left edges, then given a faint sheen.
    // The order keeps the sheen above the inner shadow.
    QPainterPath glass;
    glass.addRoundedRect(screen, 2, 2);
    p.fillPath(glass, QColor(14, 26, 18));
    innerShadow(p, glass, QPointF(1, 1.5), 3, QColor(0, 0, 0, 200));
    QLinearGradient shine(screen.topLeft(), screen.bottomLeft());
    // The sheen's alpha falls to 4 at 0.45 and to 0 at 0.46, so it stops with a hard edge just
    // under halfway down the screen.
    shine.setColorAt(0, QColor(255, 255, 255, 16));
    shine.setColorAt(0.45, QColor(255, 255, 255, 4));
    shine.setColorAt(0.46, QColor(255, 255, 255, 0));
    p.fillPath(glass, shine);
    // Two tiny setting buttons on the right edge.
    for (double y : {442.0, 454.0}) {
        // The buttons at 619.5..623.5 sit between the screen's right edge at 618 and the body's
        // right edge at 625.5.
        QPainterPath b;
        b.addRoundedRect(QRectF(619.5, y, 4, 8), 1.5, 1.5);
        p.fillPath(b, QColor(96, 98, 104));
    }
}

} // namespace art
