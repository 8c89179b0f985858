/*
 * Implements the drawing toolbox behind the generated pictures: seeded randomness and noise,
 * colour helpers, scaled canvases, blur-based effects, text as paths, and flattening to a key
 * colour. Every canvas comes from newCanvas, which multiplies its size by the scale set through
 * setScale and stores that scale as the device pixel ratio. Callers therefore draw in window
 * pixels, while blur and grainy, which walk raw pixels, convert their measures back. The shadow
 * and glow effects each paint a shape into a padded private canvas, blur it and composite it onto
 * the caller's painter. The random values depend only on the seeds passed in.
 */
#include "Art.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

// ---------------------------------------------------------------- randomness

std::uint64_t Rng::next()
{
    // splitmix64: tiny, fast and identical on every platform.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits of next() and scales them so that the result lies in [0, 1).
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// Truncates toward zero, so for n = 6 the result is one of 0 to 5.
int Rng::below(int n) { return static_cast<int>(uniform() * n); }

double hash01(int x, int y, std::uint32_t seed)
{
    // Mixes the lattice coordinates and the seed into 32 bits; the last line maps those bits into
    // [0, 1).
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u
                      + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return h * (1.0 / 4294967296.0);
}

double valueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // The smoothstep fade makes the bilinear blend smooth across cell borders; tx = 0.25 becomes
    // 0.15625, while 0.5 stays 0.5.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double fbm(double x, double y, std::uint32_t seed, int octaves)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, a frequency 2.03 times higher and half the amplitude;
        // dividing by norm, which is 0.9375 for four octaves, keeps the result in [0, 1).
        sum += amp * valueNoise(x, y, seed + 101u * i);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// ---------------------------------------------------------------- colour

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = clamp01(t);
    // Each channel is rounded, so mixing 0 and 255 at t = 0.5 gives 128.
    auto m = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

double luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// ---------------------------------------------------------------- canvas

namespace {
// Read by newCanvas, blur (through the device pixel ratio) and grainy, so it has to be set before
// any picture is drawn.
int g_scale = 1;
} // namespace

void setScale(int scale) { g_scale = scale; }
int scale() { return g_scale; }

QImage newCanvas(int w, int h, QColor fill)
{
    // At scale 2, newCanvas(100, 50) holds 200 x 100 pixels, yet a painter on it still sees 100 x
    // 50.
    QImage img(w * g_scale, h * g_scale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(g_scale);
    img.fill(fill);
    return img;
}

QImage newCanvas(QSize size, QColor fill) { return newCanvas(size.width(), size.height(), fill); }

void beginPaint(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(const QString& family, int pixelSize, int weight, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void checkFonts()
{
    for (const char* family : {"PT Sans", "PT Sans Narrow", "PT Serif", "PT Mono", "Z003", "DejaVu Sans"}) {
        // QFontInfo reports the family that was actually resolved; this only warns, and the
        // fallback font is still used.
        const QFontInfo info(font(family, 12));
        if (!info.family().startsWith(QLatin1String(family)))
            std::fprintf(stderr, "artgen: font '%s' not found, using '%s'\n", family,
                         qPrintable(info.family()));
    }
}

// ---------------------------------------------------------------- effects

namespace {

// One running-sum box pass along rows or columns; outside the image counts as
// transparent so shadows fade out at the canvas border.
void boxPass(QImage& img, int r, bool horizontal)
{
    const int w = img.width(), h = img.height();
    const int lines = horizontal ? h : w, len = horizontal ? w : h;
    std::vector<QRgb> src(len);
    // The divisor stays 2r + 1 even near the ends, where fewer pixels fall inside the window, so
    // the edges fade toward transparent.
    const int div = 2 * r + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(l))[i]
                              : reinterpret_cast<QRgb*>(img.scanLine(i))[l];
        };
        // Pixels are copied out first because at() overwrites the line while the running sum is
        // still moving along it.
        for (int i = 0; i < len; ++i)
            src[i] = at(i);
        int sa = 0, sr = 0, sg = 0, sb = 0;
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= len)
                return;
            const QRgb c = src[i];
            sa += sign * qAlpha(c);
            sr += sign * qRed(c);
            sg += sign * qGreen(c);
            sb += sign * qBlue(c);
        };
        // Before pixel 0 the sum holds pixels 0 to r; after writing pixel i, it gains pixel i + r
        // + 1 and loses pixel i - r, so the window is always i - r to i + r.
        for (int i = 0; i <= r; ++i)
            add(i, 1);
        for (int i = 0; i < len; ++i) {
            at(i) = qRgba(sr / div, sg / div, sb / div, sa / div);
            add(i + r + 1, 1);
            add(i - r, -1);
        }
    }
}

} // namespace

void blur(QImage& img, int radius)
{
    if (radius < 1)
        return;
    // Turns a radius in window pixels into device pixels: radius 3 at scale 2 becomes passes of 13
    // pixels.
    radius *= static_cast<int>(img.devicePixelRatio());
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(img, radius, true);
        boxPass(img, radius, false);
    }
}

void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double radius, QColor colour)
{
    // The blur radius is half the requested radius, and at least 1; the 4r + 2 padding keeps the
    // spread of the three passes inside the canvas. A radius of 6 gives r = 3 and 14 pixels of
    // padding.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 2)));
    const QRect box = shape.boundingRect().toAlignedRect().adjusted(-4 * r - 2, -4 * r - 2, 4 * r + 2, 4 * r + 2);
    QImage m = newCanvas(box.size());
    {
        QPainter q(&m);
        beginPaint(q);
        q.translate(-box.topLeft());
        q.fillPath(shape, colour);
    }
    blur(m, r);
    p.drawImage(QPointF(box.topLeft()) + offset, m);
}

void innerShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double radius, QColor colour)
{
    const int r = std::max(1, static_cast<int>(std::lround(radius / 2)));
    const QRect box = shape.boundingRect().toAlignedRect().adjusted(-4 * r - 2, -4 * r - 2, 4 * r + 2, 4 * r + 2);
    // Starts fully in the shadow colour, cuts out the shape shifted by the offset, and blurs it so
    // the colour bleeds into that hole from its edges.
    QImage m = newCanvas(box.size(), colour);
    {
        QPainter q(&m);
        beginPaint(q);
        q.translate(-box.topLeft());
        q.setCompositionMode(QPainter::CompositionMode_Clear);
        q.fillPath(shape.translated(offset), Qt::black);
    }
    blur(m, r);
    {
        // Keep the shadow only inside the shape (with an antialiased edge).
        // DestinationIn only acts where something is drawn, so draw a whole
        // mask image rather than just the path.
        QImage mask = newCanvas(box.size());
        QPainter mq(&mask);
        beginPaint(mq);
        mq.translate(-box.topLeft());
        mq.fillPath(shape, Qt::black);
        mq.end();
        QPainter q(&m);
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        q.drawImage(0, 0, mask);
    }
    // The offset is already included in the hole, so the result is placed at the box itself.
    p.drawImage(box.topLeft(), m);
}

void glow(QPainter& p, const QPainterPath& shape, double radius, QColor colour)
{
    softShadow(p, shape, QPointF(0, 0), radius, colour);
}

void grainy(QPainter& p, QSize size, std::uint32_t seed, double grain, const std::function<void(QPainter&)>& draw)
{
    QImage layer = newCanvas(size);
    {
        QPainter q(&layer);
        beginPaint(q);
        draw(q);
    }
    // Dividing by the scale puts the coarse specks in window pixels, so they are the same size in
    // both sets, while hash01 works per device pixel.
    const double s = g_scale;
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb c = line[x];
            if (qAlpha(c) == 0)
                continue;
            // Mix of per-pixel and slightly larger specks, like graphite on paper fibres.
            const double n = 0.6 * hash01(x, y, seed) + 0.4 * valueNoise(x / s * 0.7, y / s * 0.7, seed + 7);
            // All four premultiplied channels are scaled by the same k, so colour and coverage
            // fade together; for example grain 0.5 and n 0.6 give k = 0.7.
            const double k = clamp01(1.0 - grain * n);
            line[x] = qRgba(int(qRed(c) * k), int(qGreen(c) * k), int(qBlue(c) * k), int(qAlpha(c) * k));
        }
    }
    p.drawImage(0, 0, layer);
}

// ---------------------------------------------------------------- text

QPainterPath textPath(const QString& text, const QFont& f, QRectF box, Qt::Alignment align)
{
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    double x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.center().x() - w / 2;
    else if (align & Qt::AlignRight)
        x = box.right() - w;
    // Centre on the cap/x-height band rather than ascent+descent so digits and
    // capitals sit optically in the middle of small keys and cells.
    double y = box.center().y() + fm.capHeight() / 2;
    if (align & Qt::AlignTop)
        y = box.top() + fm.ascent();
    else if (align & Qt::AlignBottom)
        y = box.bottom() - fm.descent();
    QPainterPath path;
    path.addText(QPointF(x, y), f, text);
    return path;
}

void drawText(QPainter& p, QRectF box, const QString& text, const QFont& f, QColor colour, Qt::Alignment align)
{
    p.fillPath(textPath(text, f, box, align), colour);
}

void engravedText(QPainter& p, QRectF box, const QString& text, const QFont& f, QColor colour, QColor light,
                  QColor dark, Qt::Alignment align)
{
    const QPainterPath path = textPath(text, f, box, align);
    // The light and dark copies are filled first and the face last, so only thin edges of each
    // remain visible.
    p.fillPath(path.translated(0.7, 0.8), light);
    p.fillPath(path.translated(-0.5, -0.6), dark);
    p.fillPath(path, colour);
}

// ---------------------------------------------------------------- key colour

QImage keyed(const QImage& argb, QColor matte)
{
    // Premultiplied channels are already scaled by alpha, so adding matte × (255 - a) / 255
    // composites the pixel over the matte. For a = 200, red 150 and a matte red of 255, the result
    // is 205.
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(src.devicePixelRatio());
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x];
            const int a = qAlpha(c);
            if (a < 128) {
                o[x] = kKeyColour;
                continue;
            }
            const int inv = 255 - a;
            QRgb v = qRgb(qRed(c) + matte.red() * inv / 255, qGreen(c) + matte.green() * inv / 255,
                          qBlue(c) + matte.blue() * inv / 255);
            if (v == kKeyColour)     // never let real picture pixels vanish
                v = qRgb(254, 0, 254);
            o[x] = v;
        }
    }
    return out;
}

QImage opaqueOver(const QImage& argb, QColor background)
{
    QImage out(argb.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(argb.devicePixelRatio());
    out.fill(background);
    // The painter's default SourceOver mode blends the picture onto the background fill, so partly
    // transparent pixels come out mixed with it.
    QPainter p(&out);
    p.drawImage(0, 0, argb);
    return out;
}

} // namespace art
