// Pictures stored next to the program: mouse pointer, Back arrow, window icon.

#include "Art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace art {

namespace {

// Pointer drawn pixel by pixel: 'X' black, '.' white, anything else clear.
// Arrow tip (the hot spot) is pixel (0,0); a small ruble coin rides along.
constexpr std::array<const char*, 24> kArrow{
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X..........X",
    "X...........X",
    "X........XXXXX",
    "X....X...X",
    "X...XX...X",
    "X..X X...X",
    "X.X   X...X",
    "XX    X...X",
    "X      X...X",
    "       X...X",
    "        X...X",
    "        X...X",
    "         XXX",
};

// Stamped over the pointer at (17, 18). Its 13 x 13 rows end at pixel 29 on both axes, inside the
// 32 x 32 pointer image.
constexpr std::array<const char*, 13> kRubleCoin{
    "    XXXXX    ",
    "  XX.....XX  ",
    " X.........X ",
    " X..XXXX...X ",
    "X...X...X...X",
    "X...X...X...X",
    "X..XXXXX....X",
    "X...X.......X",
    "X..XXXX.....X",
    " X..X......X ",
    " X..X......X ",
    "  XX.....XX  ",
    "    XXXXX    ",
};

// Writes each row up to its terminating NUL, so rows may differ in length. 'X' becomes opaque
// black, '.' opaque white, and spaces leave the image as it was. The pattern placed at at must lie
// inside img.
template <std::size_t N>
void stamp(QImage& img, const std::array<const char*, N>& rows, QPoint at)
{
    for (std::size_t y = 0; y < N; ++y)
        for (int x = 0; rows[y][x]; ++x) {
            const char c = rows[y][x];
            if (c == 'X' || c == '.')
                img.setPixel(at.x() + x, at.y() + static_cast<int>(y), c == 'X' ? 0xFF000000 : 0xFFFFFFFF);
        }
}

// Median-cut palette: split the colour box with the widest channel at its
// median until there are enough boxes, then average each box.
QList<QRgb> medianCut(std::vector<QRgb> pixels, int colours)
{
    // Starts with one box holding every pixel; each pass of the loop splits one box into two.
    std::vector<std::vector<QRgb>> boxes{std::move(pixels)};
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // Returns the channel (0 red, 1 green, 2 blue) with the largest range in the box and reports
    // that range through span. Ties keep the earlier channel, since only a strictly larger range
    // replaces it.
    auto widest = [&](const std::vector<QRgb>& box, int& span) {
        int best = 0;
        span = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (QRgb c : box) {
                lo = std::min(lo, channel(c, ch));
                hi = std::max(hi, channel(c, ch));
            }
            if (hi - lo > span) {
                span = hi - lo;
                best = ch;
            }
        }
        return best;
    };
    while (static_cast<int>(boxes.size()) < colours) {
        int pick = -1, bestScore = 0, pickChannel = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            int span = 0;
            const int ch = widest(boxes[i], span);
            // The range is weighted by pixel count, capped at 64, so a crowded box beats a sparse
            // one. For example, 200 pixels over range 100 scores 6400, while 10 pixels over range
            // 200 scores 2000.
            const int score = span * static_cast<int>(std::min<std::size_t>(boxes[i].size(), 64));
            // Single-pixel boxes cannot split, and a zero score (all pixels alike on every
            // channel) is never picked.
            if (boxes[i].size() > 1 && score > bestScore) {
                bestScore = score;
                pick = i;
                pickChannel = ch;
            }
        }
        // Stops early when no box can split, so the palette may have fewer colours than asked for.
        if (pick < 0)
            break;
        auto& box = boxes[pick];
        // Sorting along the chosen channel puts the lower half first. The box keeps size/2 pixels
        // and the new box takes the rest, so a box of 5 splits into 2 and 3.
        std::sort(box.begin(), box.end(), [&](QRgb a, QRgb b) { return channel(a, pickChannel) < channel(b, pickChannel); });
        std::vector<QRgb> upper(box.begin() + box.size() / 2, box.end());
        box.resize(box.size() / 2);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const auto& box : boxes) {
        long r = 0, g = 0, b = 0;
        for (QRgb c : box) {
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
        const long n = static_cast<long>(box.size());
        // Each palette entry is the integer mean of its box's pixels.
        palette << qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
    }
    return palette;
}

int nearest(const QList<QRgb>& palette, QRgb c)
{
    int best = 0, bestDist = 1 << 30;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                  db = qBlue(c) - qBlue(palette[i]);
        // Squared distance with channel weights 3, 4 and 2: a red difference of 10 costs 300, the
        // same difference in green 400. The first entry wins ties.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

// 16-colour icon: index 0 is transparent, 15 colours from the picture.
QImage quantise16(const QImage& argb)
{
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    // Semi-opaque pixels are blended onto this grey matte before quantising, because the indexed
    // image has only one fully transparent entry.
    const QColor matte(90, 90, 96);
    std::vector<QRgb> opaque;
    QImage flat(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = src.pixel(x, y);
            const int a = qAlpha(c);
            // Alpha below 128 becomes the transparent index 0; every other pixel counts as opaque.
            if (a < 128) {
                flat.setPixel(x, y, 0);
                continue;
            }
            // Mixes with the matte by alpha. With alpha 192, red 255 over matte red 90 gives
            // (255*192 + 90*63)/255 = 214.
            auto blend = [a](int v, int m) { return (v * a + m * (255 - a)) / 255; };
            const QRgb o = qRgb(blend(qRed(c), matte.red()), blend(qGreen(c), matte.green()),
                                blend(qBlue(c), matte.blue()));
            flat.setPixel(x, y, o);
            opaque.push_back(o);
        }
    // Fifteen palette colours plus the transparent entry fill the 16 slots.
    const QList<QRgb> palette = medianCut(opaque, 15);
    QImage out(src.size(), QImage::Format_Indexed8);
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    table << palette;
    out.setColorTable(table);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = flat.pixel(x, y);
            // flat holds 0 for clear pixels and opaque colours otherwise, so alpha alone chooses
            // index 0 or 1 + the nearest palette index.
            out.setPixel(x, y, qAlpha(c) ? 1 + nearest(palette, c) : 0);
        }
    return out;
}

} // namespace

QImage renderCursor()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    // Starts fully transparent so pixels the patterns skip stay clear. The fast scale below copies
    // nearest pixels, so the result stays strictly black, white and clear.
    img.fill(Qt::transparent);
    stamp(img, kArrow, QPoint(0, 0));
    stamp(img, kRubleCoin, QPoint(17, 18));
    // One bit a pixel: the larger pointer is the same arrow, each pixel doubled.
    return img.scaled(img.size() * scale(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage renderBack()
{
    // White ground doubles as the transparent colour (it is the bottom-left pixel).
    QImage img = newCanvas(25, 28, Qt::white);
    QPainter p(&img);
    beginPaint(p);
    // The arrow points left: tip at (1.5, 14), head from y 3 to 25 at x 13, and a shaft from y 9.5
    // to 18.5 ending in rounded corners at x 24. Pixel (0, 27) lies outside it, so the white key
    // colour there stays intact.
    QPainterPath arrow;
    arrow.moveTo(1.5, 14);
    arrow.lineTo(13, 3);
    arrow.lineTo(13, 9.5);
    arrow.lineTo(23, 9.5);
    arrow.quadTo(24, 9.5, 24, 10.5);
    arrow.lineTo(24, 17.5);
    arrow.quadTo(24, 18.5, 23, 18.5);
    arrow.lineTo(13, 18.5);
    arrow.lineTo(13, 25);
    arrow.closeSubpath();
    // The vertical gradient spans the arrow's height, y 3 to 25, from light red at the top to dark
    // red below.
    QLinearGradient g(QPointF(0, 3), QPointF(0, 25));
    g.setColorAt(0, QColor(246, 90, 70));
    g.setColorAt(0.5, QColor(214, 32, 30));
    g.setColorAt(1, QColor(150, 14, 18));
    p.fillPath(arrow, g);
    p.setPen(QPen(QColor(110, 10, 14), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(arrow);
    // A thin translucent highlight along the upper edge of the head.
    p.setPen(QPen(QColor(255, 190, 170, 200), 0.8));
    p.drawLine(QPointF(4, 13.5), QPointF(12.5, 5.5));
    p.end();
    // Converting to RGB32 drops alpha, leaving antialiased edges blended into white; only the
    // exact white around the arrow matches the key.
    return img.convertToFormat(QImage::Format_RGB32);
}

namespace {

// The icon's picture on a 32 x 32 grid; larger icons scale the painter.
void paintIcon(QPainter& p)
{
    // Squared notebook page with a spiral.
    const QRectF page(3, 4, 23, 25);
    QPainterPath sheet;
    sheet.addRoundedRect(page, 2, 2);
    p.fillPath(sheet, QColor(252, 248, 232));
    p.setPen(QPen(QColor(176, 204, 236), 0.6));
    // Grid lines every 4 units: vertical at x 7, 11, 15, 19 and 23, horizontal at y 9, 13, 17, 21
    // and 25. Both stop before the page's right edge (26) and bottom (29).
    for (double x = page.left() + 4; x < page.right(); x += 4)
        p.drawLine(QPointF(x, page.top() + 3), QPointF(x, page.bottom() - 1));
    for (double y = page.top() + 5; y < page.bottom(); y += 4)
        p.drawLine(QPointF(page.left() + 1, y), QPointF(page.right() - 1, y));
    p.setPen(QPen(QColor(30, 50, 100), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);
    p.setPen(QPen(QColor(70, 72, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Spiral rings sit at x 7, 12, 17 and 22, each crossing the page's top edge at y 4.
    for (double x = 7; x < page.right() - 2; x += 5)
        p.drawLine(QPointF(x, 2), QPointF(x, 6.5));

    // Rising share price.
    QPainterPath chart;
    chart.moveTo(6, 24);
    chart.lineTo(11, 18);
    chart.lineTo(15, 21);
    chart.lineTo(22.5, 10.5);
    p.setPen(QPen(QColor(20, 150, 60), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chart);
    // A triangular arrowhead at the end of the chart line, filled in the same green.
    QPainterPath head;
    head.moveTo(26, 6.5);
    head.lineTo(25, 13.5);
    head.lineTo(19.5, 9.5);
    head.closeSubpath();
    p.fillPath(head, QColor(20, 150, 60));

    // Gold ruble coin.
    const QPointF c(24.5, 24.5);
    QRadialGradient gold(c + QPointF(-2.5, -2.5), 9);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(0.6, QColor(230, 176, 50));
    gold.setColorAt(1, QColor(170, 110, 20));
    p.setPen(QPen(QColor(110, 70, 10), 1.2));
    p.setBrush(gold);
    p.drawEllipse(c, 6.6, 6.6);
    // The sign is centred in a 12 x 12 box around the coin's centre.
    drawText(p, QRectF(c.x() - 6, c.y() - 6, 12, 12), QString::fromUtf8("₽"), font("PT Sans", 11, QFont::Bold),
             QColor(100, 60, 10));
}

} // namespace

QImage renderIcon()
{
    // Drawn at 32 x 32 and quantised to the 16-colour indexed form; renderDesktopIcon below keeps
    // full ARGB instead.
    QImage img = newCanvas(32, 32);
    QPainter p(&img);
    beginPaint(p);
    paintIcon(p);
    p.end();
    return quantise16(img);
}

QImage renderDesktopIcon(int size)
{
    QImage img = newCanvas(size, size);
    QPainter p(&img);
    beginPaint(p);
    // Scaling by size/32 maps the 32-unit design onto the canvas. Size 64 gives a factor of 2, and
    // line widths scale with it.
    p.scale(size / 32.0, size / 32.0);
    paintIcon(p);
    p.end();
    return img;
}

} // namespace art
