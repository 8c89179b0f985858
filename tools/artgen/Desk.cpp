// Notebook.jpg: the whole window background. A squared school notebook with a
// wire spiral lies open on a wooden desk; the game's devices are separate
// pictures laid over it, so the page stays calm wherever they go.

#include "Art.h"
#include "Places.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kPaper{251, 249, 241};

// ---------------------------------------------------------------- wood

// Boards run left to right; each has its own tone and a butt joint somewhere.
struct Plank {
    int top, bottom, joint;
    double tone;
};
constexpr Plank kPlanks[] = {
    {-40, 140, 620, 0.03}, {140, 298, 260, -0.06}, {298, 455, 905, 0.05},
    {455, 612, 120, -0.03}, {612, 800, 700, 0.02},
};

// x and y in window pixels, fractions included at the larger scale.
QRgb woodPixel(double x, double y)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    int idx = 0;
    while (idx < 4 && iy >= kPlanks[idx].bottom)
        ++idx;
    const Plank& pl = kPlanks[idx];
    const int board = ix < pl.joint ? 0 : 1;
    const std::uint32_t seed = 17u + 31u * idx + 7u * board;
    const double v = y - pl.top;
    const double xs = x + board * 411.0;

    // Growth rings: a warped sine sharpened into thin dark late-wood lines.
    const double warp = fbm(xs * 0.0022, v * 0.011, seed, 3);
    double rings = v * 0.072 + warp * 9.0 + 1.5 * std::sin(xs * 0.0035 + idx);
    // A knot or two bend the rings around them.
    for (const QPointF k : {QPointF(905, 560), QPointF(160, 30), QPointF(30, 700)}) {
        const double dx = (x - k.x()) / 3.2, dy = y - k.y();
        rings += 5.0 * std::exp(-(dx * dx + dy * dy) / 260.0);
    }
    const double ring = std::pow(0.5 + 0.5 * std::cos(rings * 2 * kPi), 7);
    const double fibre = valueNoise(xs * 0.012, v * 0.55, seed + 5);          // streaks along the grain
    const double cloud = fbm(xs * 0.004, v * 0.045, seed + 9, 3);
    const double pore = hash01(static_cast<int>((ix + board * 411.0) / 3), iy, seed + 11) > 0.985 ? 0.12 : 0.0;

    double t = 0.42 + pl.tone + 0.28 * ring + 0.20 * (fibre - 0.5) + 0.35 * (cloud - 0.5) + pore;
    const QColor light(196, 134, 80), mid(152, 96, 54), dark(96, 56, 30);
    QColor c = t < 0.5 ? mix(light, mid, t * 2) : mix(mid, dark, (t - 0.5) * 2);

    // Seams between boards: a dark gap and a slightly rounded edge either side.
    double f = 1.0;
    const int fromTop = iy - pl.top, toBottom = pl.bottom - 1 - iy;
    if (fromTop <= 1 && idx > 0)
        f = fromTop == 0 ? 0.38 : 0.62;
    else if (fromTop == 2 && idx > 0)
        f = 1.10;
    else if (toBottom == 0)
        f = 0.80;
    if (std::abs(ix - pl.joint) <= 0)
        f = std::min(f, 0.45);
    else if (ix - pl.joint == 1)
        f = std::min(f, 1.08);

    // Warm desk lamp above the notebook, darker toward the window corners.
    const double d = std::hypot((x - 560) / 1.15, y - 320);
    f *= 1.08 - 0.36 * smoothstep(250, 760, d);

    auto ch = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
    return qRgb(ch(c.red()), ch(c.green()), ch(c.blue()));
}

QImage woodDesk()
{
    QImage img = newCanvas(layout::kWindow);
    const double s = scale();
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = woodPixel(x / s, y / s);
    }
    return img;
}

// ---------------------------------------------------------------- notebook

QRectF pageRect() { return QRectF(layout::kPage); }

QPainterPath pagePath()
{
    QPainterPath path;
    path.addRoundedRect(pageRect(), 3, 3);
    return path;
}

// Dark blue cardboard back cover with a woven (linen) finish.
void drawCover(QPainter& p)
{
    const QRectF cover = pageRect().adjusted(-4, -3, 7, 9);
    QPainterPath path;
    path.addRoundedRect(cover, 7, 7);
    softShadow(p, path, QPointF(9, 12), 24, QColor(30, 14, 4, 125));
    softShadow(p, path, QPointF(2, 3), 5, QColor(20, 8, 0, 120));

    QLinearGradient g(cover.topLeft(), cover.bottomRight());
    g.setColorAt(0, QColor(52, 76, 126));
    g.setColorAt(1, QColor(30, 45, 86));
    p.fillPath(path, g);
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int y = static_cast<int>(cover.top()); y < cover.bottom(); y += 2)
        p.drawLine(QPointF(cover.left(), y + 0.5), QPointF(cover.right(), y + 0.5));
    p.setPen(QPen(QColor(0, 0, 0, 18), 1));
    for (int x = static_cast<int>(cover.left()); x < cover.right(); x += 2)
        p.drawLine(QPointF(x + 0.5, cover.top()), QPointF(x + 0.5, cover.bottom()));
    p.restore();
    p.setPen(QPen(QColor(120, 150, 200, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cover.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
}

// The edges of the sheets under the top page show along the bottom and right.
void drawPageStack(QPainter& p)
{
    for (int i = 6; i >= 1; --i) {
        const QRectF r = pageRect().translated(i * 0.7, i * 1.1);
        QPainterPath path;
        path.addRoundedRect(r, 3, 3);
        p.fillPath(path, mix(kPaper, QColor(196, 188, 168), 0.10 + i * 0.05));
        p.setPen(QPen(QColor(150, 140, 118, 90), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

void drawGrid(QPainter& p)
{
    using namespace layout;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Printed ink is never perfectly even: every line gets its own strength.
    Rng rng(404);
    for (int x = kGridLeft; x <= kGridRight; x += kGridStep)
        p.fillRect(QRect(x, kGridTop, 1, kGridBottom - kGridTop + 1), QColor(96, 150, 205, 70 + rng.below(22)));
    for (int y = kGridTop; y <= kGridBottom; y += kGridStep)
        p.fillRect(QRect(kGridLeft, y, kGridRight - kGridLeft + 1, 1), QColor(96, 150, 205, 70 + rng.below(22)));
    // Red margin line, full height like in a real exercise book.
    const int top = kPage.top() + 2, h = kPage.height() - 4;
    p.fillRect(QRect(kMarginX, top, 1, h), QColor(222, 70, 84, 190));
    p.fillRect(QRect(kMarginX + 1, top, 1, h), QColor(222, 70, 84, 60));
    p.restore();
}

// Gentle fall-off of the lamp light across the sheet plus a faint edge shade.
void drawPageLight(QPainter& p)
{
    QRadialGradient g(QPointF(520, 250), 620);
    g.setColorAt(0, QColor(255, 250, 235, 0));
    g.setColorAt(0.7, QColor(120, 100, 60, 10));
    g.setColorAt(1, QColor(90, 70, 40, 34));
    p.fillPath(pagePath(), g);
    p.save();
    p.setClipPath(pagePath());
    QPainterPath edge;
    edge.addRect(pageRect().adjusted(-20, -20, 20, 20));
    edge.addRoundedRect(pageRect(), 3, 3);
    edge.setFillRule(Qt::OddEvenFill);
    softShadow(p, edge, QPointF(0, 0), 6, QColor(120, 100, 70, 40));
    p.restore();
}

QList<double> spiralXs()
{
    QList<double> xs;
    for (double x = 52; x <= 752; x += 20)
        xs << x;
    return xs;
}

// Wire spiral along the top edge: punched holes, then a metal loop through
// each one that wraps over the edge of the page.
void drawSpiral(QPainter& p)
{
    const double holeY = 26;
    for (double x : spiralXs()) {
        QPainterPath hole;
        hole.addRoundedRect(QRectF(x - 2.8, holeY - 4, 5.6, 8), 2.5, 2.5);
        p.fillPath(hole, QColor(22, 30, 52));
        innerShadow(p, hole, QPointF(0.8, 1.2), 2, QColor(0, 0, 0, 160));
    }
    for (double x : spiralXs()) {
        QPainterPath wire;
        wire.moveTo(x - 0.3, holeY + 2);
        wire.lineTo(x + 0.4, 15);
        wire.cubicTo(x + 0.9, 5.0, x + 5.6, 4.2, x + 6.2, 13.2);
        QPainterPathStroker stroker;
        stroker.setWidth(3.4);
        stroker.setCapStyle(Qt::RoundCap);
        softShadow(p, stroker.createStroke(wire), QPointF(1.6, 2.2), 3, QColor(20, 15, 10, 120));

        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(58, 58, 64), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wire);
        QLinearGradient metal(QPointF(x - 1.5, 0), QPointF(x + 6.5, 0));
        metal.setColorAt(0, QColor(150, 152, 160));
        metal.setColorAt(0.35, QColor(236, 238, 242));
        metal.setColorAt(1, QColor(128, 130, 140));
        p.setPen(QPen(QBrush(metal), 2.3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wire);
        p.setPen(QPen(QColor(255, 255, 255, 170), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wire.translated(-0.5, -0.3));
    }
}

void drawNotebook(QPainter& p)
{
    drawCover(p);
    drawPageStack(p);
    p.fillPath(pagePath(), QBrush(paperTexture(layout::kWindow, kPaper, 2024)));
    drawGrid(p);
    drawPageLight(p);
    drawSpiral(p);
}

// ---------------------------------------------------------------- decorations

// Before the first game the board area is bare: a pencilled heading and a
// little sketch of a share price, as if the players were planning.
void drawPencilSketch(QPainter& p)
{
    grainy(p, layout::kWindow, 71, 0.65, [](QPainter& q) {
        const QColor lead(64, 64, 74, 150);
        drawText(q, QRectF(128, 72, 260, 60), QString::fromUtf8("Биржа"), font("Z003", 50), lead,
                 Qt::AlignLeft | Qt::AlignVCenter);
        q.setPen(QPen(lead, 1.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath underline;
        underline.moveTo(126, 124);
        underline.cubicTo(180, 119, 250, 127, 318, 120);
        q.drawPath(underline);

        // Axes with arrow heads, then a wobbly rising line.
        q.setPen(QPen(QColor(64, 64, 74, 120), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath axes;
        axes.moveTo(470, 96);
        axes.lineTo(469, 236);
        axes.lineTo(684, 235);
        axes.moveTo(465, 104);
        axes.lineTo(470, 96);
        axes.lineTo(475, 104);
        axes.moveTo(676, 230);
        axes.lineTo(684, 235);
        axes.lineTo(676, 240);
        q.drawPath(axes);
        const QPointF pts[] = {{478, 214}, {500, 205}, {518, 212}, {540, 188}, {560, 196},
                               {584, 160}, {604, 170}, {628, 132}, {648, 140}, {668, 108}};
        QPainterPath line;
        line.moveTo(pts[0]);
        for (const QPointF& pt : pts)
            line.lineTo(pt);
        q.setPen(QPen(QColor(64, 64, 74, 150), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        q.drawPath(line);
        drawText(q, QRectF(600, 88, 80, 24), QString::fromUtf8("+25%!"), font("Z003", 20), lead);
    });
}

// Where the calculator usually lies: sums worked out by hand in blue biro.
void drawHandSums(QPainter& p)
{
    grainy(p, layout::kWindow, 72, 0.30, [](QPainter& q) {
        const QColor ink(34, 52, 140, 225);
        const QFont hand = font("Z003", 24);
        const double x = 128;
        drawText(q, QRectF(x, 294, 80, 28), QStringLiteral("110"), hand, ink, Qt::AlignRight | Qt::AlignVCenter);
        drawText(q, QRectF(x - 8, 318, 88, 28), QStringLiteral("+ 45"), hand, ink,
                 Qt::AlignRight | Qt::AlignVCenter);
        q.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(QPointF(x + 8, 347), QPointF(x + 84, 345));
        drawText(q, QRectF(x, 346, 80, 28), QStringLiteral("155"), hand, ink, Qt::AlignRight | Qt::AlignVCenter);
        drawText(q, QRectF(x - 18, 380, 140, 26), QString::fromUtf8("155 × 3 = 465"), font("Z003", 19), ink,
                 Qt::AlignLeft | Qt::AlignVCenter);
        // A satisfied circle around the answer.
        q.setPen(QPen(ink, 1.2));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(QRectF(x + 38, 350, 52, 24));
    });
    drawPencil(p, QPointF(122, 440), -9, 110);
}

// Where the notepad will appear: a note to self.
void drawNote(QPainter& p)
{
    grainy(p, layout::kWindow, 73, 0.30, [](QPainter& q) {
        const QColor ink(34, 52, 140, 220);
        q.save();
        q.translate(636, 356);
        q.rotate(-5);
        const QFont hand = font("Z003", 21);
        drawText(q, QRectF(-76, -44, 152, 28), QString::fromUtf8("Купить дёшево,"), hand, ink);
        drawText(q, QRectF(-76, -16, 152, 28), QString::fromUtf8("продать дорого!"), hand, ink);
        q.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap));
        QPainterPath wave;
        wave.moveTo(-58, 16);
        for (int i = 0; i < 6; ++i)
            wave.quadTo(-58 + i * 20 + 5, 12 + (i % 2) * 8, -58 + i * 20 + 10, 16 + 0);
        q.drawPath(wave);
        q.restore();
    });
}

// A ring left by the coffee cup, only on the paper.
void drawCoffeeStain(QPainter& p)
{
    p.save();
    p.setClipPath(pagePath());
    const QPointF c(738, 418);
    for (int i = 0; i < 3; ++i) {
        const double r = 27 - i * 0.9;
        QPainterPath ring;
        ring.addEllipse(c + QPointF(i * 0.6, i * 0.4), r, r * 0.97);
        p.setPen(QPen(QColor(150, 100, 50, 46 - i * 12), 2.2 - i * 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ring);
    }
    QRadialGradient inner(c, 27);
    inner.setColorAt(0, QColor(170, 120, 60, 8));
    inner.setColorAt(0.85, QColor(170, 120, 60, 18));
    inner.setColorAt(1, QColor(170, 120, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(inner);
    p.drawEllipse(c, 27, 27);
    p.restore();
}

// Bottom-left corner of the sheet folded over (a dog-ear).
void drawDogEar(QPainter& p)
{
    const double s = 30;
    const QPointF a(layout::kPage.left(), layout::kPage.bottom() + 1 - s);
    const QPointF b(layout::kPage.left() + s, layout::kPage.bottom() + 1);
    const QPointF corner(layout::kPage.left(), layout::kPage.bottom() + 1);
    QPainterPath under;                     // the sheet below shows where the corner was
    under.moveTo(a);
    under.lineTo(corner);
    under.lineTo(b);
    under.closeSubpath();
    p.fillPath(under, mix(kPaper, QColor(196, 188, 168), 0.2));
    p.setPen(QPen(QColor(150, 140, 118, 110), 0.6));
    p.drawLine(a, corner);
    p.drawLine(corner, b);

    QPainterPath flap;
    flap.moveTo(a);
    flap.lineTo(b);
    flap.lineTo(a.x() + s, a.y());
    flap.closeSubpath();
    softShadow(p, flap, QPointF(1.5, -1.5), 4, QColor(60, 40, 20, 80));
    QLinearGradient g(a, QPointF(a.x() + s, a.y()));
    g.setColorAt(0, QColor(236, 232, 222));
    g.setColorAt(1, QColor(250, 248, 240));
    p.fillPath(flap, g);
    p.setPen(QPen(QColor(170, 160, 140, 140), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
}

} // namespace

// ---------------------------------------------------------------- public

QImage paperTexture(QSize size, QColor base, std::uint32_t seed, QPoint origin)
{
    QImage img = newCanvas(size);
    const int s = scale();
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Pulp and flecks in window pixels; the grain is as fine as the canvas.
            const double wx = static_cast<double>(x) / s + origin.x(), wy = static_cast<double>(y) / s + origin.y();
            const double cloud = fbm(wx * 0.014, wy * 0.014, seed, 4) - 0.5;   // uneven pulp
            const double fleck = valueNoise(wx * 0.4, wy * 0.4, seed + 3) - 0.5;
            const double grain = hash01(x + origin.x() * s, y + origin.y() * s, seed + 9) - 0.5;
            const double d = 8.0 * cloud + 3.0 * fleck + 3.2 * grain;
            auto ch = [d](int v, double k) { return std::clamp(static_cast<int>(std::lround(v + d * k)), 0, 255); };
            line[x] = qRgb(ch(base.red(), 1.0), ch(base.green(), 1.0), ch(base.blue(), 1.25));
        }
    }
    // Loose fibres pressed into the sheet.
    QPainter p(&img);
    beginPaint(p);
    Rng rng(seed * 7 + 1);
    const int count = size.width() * size.height() / 1400;
    for (int i = 0; i < count; ++i) {
        const QPointF s(rng.range(0, size.width()), rng.range(0, size.height()));
        const double ang = rng.range(0, 2 * kPi), len = rng.range(3, 12);
        const QPointF e = s + QPointF(std::cos(ang), std::sin(ang)) * len;
        const QPointF c = (s + e) / 2 + QPointF(rng.range(-3, 3), rng.range(-3, 3));
        QPainterPath f;
        f.moveTo(s);
        f.quadTo(c, e);
        const bool dark = rng.uniform() < 0.7;
        p.setPen(QPen(dark ? QColor(150, 135, 110, 18 + rng.below(18)) : QColor(255, 255, 255, 60), 0.6));
        p.drawPath(f);
    }
    return img;
}

QImage deskBase()
{
    static QImage base[3];   // by scale
    QImage& img = base[scale()];
    if (img.isNull()) {
        img = woodDesk();
        QPainter p(&img);
        beginPaint(p);
        drawDeskItemsUnder(p);
        drawNotebook(p);
        drawConsoleShadow(p);
    }
    return img;
}

QImage pageCrop(const QRect& windowRect)
{
    const int s = scale();
    QImage crop = deskBase().copy(QRect(windowRect.topLeft() * s, windowRect.size() * s));
    crop.setDevicePixelRatio(s);
    return crop;
}

QImage renderNotebook()
{
    QImage img = deskBase();
    QPainter p(&img);
    beginPaint(p);
    drawPencilSketch(p);
    drawHandSums(p);
    drawNote(p);
    drawCoffeeStain(p);
    drawDogEar(p);
    drawDateClock(p);
    drawDeskItemsOver(p);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
