#pragma once
// Shared drawing toolbox for the Kalvo 2 pictures plus the entry point of
// every picture group. All randomness comes from fixed seeds so that running
// the generator twice gives byte-identical files.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

// Pixels of exactly this colour are see-through wherever the game uses the
// "bottom-left pixel is transparent" rule. Used for nothing else.
inline constexpr QRgb kKeyColour = 0xFFFF00FF;

// ---------------------------------------------------------------- randomness
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                      // [0, 1)
    double range(double lo, double hi);
    int below(int n);                      // [0, n)

private:
    std::uint64_t state_;
};

double hash01(int x, int y, std::uint32_t seed);                  // white noise [0,1)
double valueNoise(double x, double y, std::uint32_t seed);        // smooth [0,1)
double fbm(double x, double y, std::uint32_t seed, int octaves = 4);

// ---------------------------------------------------------------- colour
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);
double luminance(QRgb c);                  // 0..255, Rec.601 weights
double clamp01(double v);
double smoothstep(double e0, double e1, double x);

// ---------------------------------------------------------------- scale
// Every picture is drawn in the window's pixels (1024 x 768 for the desk),
// once for the standard set and once at twice the size for screens of high
// density. A canvas has as many pixels more as the scale says and carries it
// as its device pixel ratio, so drawing in window pixels fills it; code that
// walks the pixels themselves turns them back into window pixels.
void setScale(int scale);
int scale();

// ---------------------------------------------------------------- canvas
QImage newCanvas(int w, int h, QColor fill = Qt::transparent);
QImage newCanvas(QSize size, QColor fill = Qt::transparent);
void beginPaint(QPainter& p);              // antialiasing on everything

QFont font(const QString& family, int pixelSize, int weight = QFont::Normal, bool italic = false);
void checkFonts();                         // warn when a family falls back to something else

// ---------------------------------------------------------------- effects
void blur(QImage& img, int radius);        // premultiplied ARGB, three box passes ~ gaussian; radius in window pixels
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double radius, QColor colour);
void innerShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double radius, QColor colour);
void glow(QPainter& p, const QPainterPath& shape, double radius, QColor colour);

// Paints through a full-size layer whose alpha is then broken up by grain, so
// strokes look like soft pencil or dry ink instead of vector lines.
void grainy(QPainter& p, QSize size, std::uint32_t seed, double grain,
            const std::function<void(QPainter&)>& draw);

// ---------------------------------------------------------------- text
QPainterPath textPath(const QString& text, const QFont& f, QRectF box, Qt::Alignment align = Qt::AlignCenter);
void drawText(QPainter& p, QRectF box, const QString& text, const QFont& f, QColor colour,
              Qt::Alignment align = Qt::AlignCenter);
// Text pressed into a surface: light edge below-right, dark edge above-left.
void engravedText(QPainter& p, QRectF box, const QString& text, const QFont& f, QColor colour,
                  QColor light, QColor dark, Qt::Alignment align = Qt::AlignCenter);

// ---------------------------------------------------------------- key colour
// Hard-edged flattening for pictures with a transparent key colour: pixels at
// least half covered become opaque (blended over `matte`, the colour they will
// usually be seen against), the rest become kKeyColour.
QImage keyed(const QImage& argb, QColor matte);
QImage opaqueOver(const QImage& argb, QColor background);

// ---------------------------------------------------------------- pictures
QImage paperTexture(QSize size, QColor base, std::uint32_t seed, QPoint origin = QPoint(0, 0));
QImage deskBase();                         // desk + empty notebook; devices crop their corners from it
QImage pageCrop(const QRect& windowRect);
QImage renderNotebook();
void drawDeskItemsUnder(QPainter& p);      // things the notebook lies on
void drawDeskItemsOver(QPainter& p);       // cup, pen, coins
void drawDateClock(QPainter& p);
void drawPencil(QPainter& p, QPointF tip, double angleDeg, double length);
QPainterPath consoleBodyShape();           // casing outline, Console.jpg local coordinates
void drawConsoleShadow(QPainter& p);       // cast onto the page, also seen around Console.jpg

QImage renderConsole();
QImage renderCalc();
QImage renderBloknote();
QImage renderTablo();
QImage renderMarker(bool current);
QImage renderSaod();
QImage renderEnd();
QImage renderCursor();
QImage renderBack();
QImage renderIcon();
// The same picture in full colour for the desktop, size x size pixels.
QImage renderDesktopIcon(int size);

// Key caps shared by the glyph files and the faces printed on the devices.
enum class CapTone { Cream, White, Orange, Rose };
void drawKeyCap(QPainter& p, const QRectF& cap, CapTone tone);
void drawKeyBed(QPainter& p, const QRectF& bed, QColor casing);
QColor capMatte(CapTone tone);
QRectF keyFace(const QRectF& cap);          // where the symbol goes on a cap
inline constexpr QColor kSymbolInk{38, 34, 31};
void drawMuteSymbol(QPainter& p, const QRectF& face);

struct Glyph {
    QString name;        // file name without "._ld"
    QImage image;        // already keyed, RGB32
    bool calculator;     // calculator key (placed on Calc.jpg) or console key
};
std::vector<Glyph> renderGlyphs();

// Composes a check picture: notebook with all devices, glyphs and sample
// texts at their window positions, plus disabled-key and panel previews.
QImage renderPreview(const std::vector<Glyph>& glyphs);

} // namespace art
