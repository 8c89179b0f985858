// A check picture for whoever tunes the art: everything composed the way the
// game will show it, with sample texts in the game's colours, so misaligned
// or unreadable spots are obvious at a glance. Not shipped with the game.

#include "Art.h"
#include "Places.h"

#include <map>

namespace art {

namespace {

// Copies a keyed picture, leaving out pixels of its bottom-left colour.
void pasteKeyed(QPainter& p, const QImage& img, QPoint at)
{
    // Working on an ARGB32 copy lets keyed pixels become fully transparent even when the source
    // has no alpha channel. The caller's image is left untouched.
    QImage a = img.convertToFormat(QImage::Format_ARGB32);
    // The key is read from pixel (0, height-1). Any pixel elsewhere with exactly that colour is
    // cleared too, so a picture must not use its background colour inside its shape.
    const QRgb key = a.pixel(0, a.height() - 1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) == key)
                a.setPixel(x, y, 0);
    // drawImage blends, so cleared pixels (value 0, alpha 0) leave whatever is underneath visible.
    p.drawImage(at, a);
}

// What a disabled button looks like: the glyph's dark pixels, white offset
// by one pixel and then grey on top.
void pasteDisabled(QPainter& p, const QImage& glyph, QPoint at)
{
    // The mask starts fully transparent and turns white only where the glyph is dark.
    QImage mask(glyph.size(), QImage::Format_ARGB32);
    mask.fill(0);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            // Alpha is forced to 255 before comparing, so a pixel matches kKeyColour by RGB alone,
            // whatever its alpha.
            const QRgb c = glyph.pixel(x, y) | 0xFF000000;
            // Only dark pixels (luminance under 128) become part of the disabled look; lighter
            // glyph pixels are dropped.
            if (c != kKeyColour && luminance(c) < 128)
                mask.setPixel(x, y, 0xFFFFFFFF);
        }
    // The white copy goes down first, offset by (1, 1). The grey copy at the original spot then
    // covers most of it, leaving a white edge to the right and below.
    p.drawImage(at + QPoint(1, 1), mask);
    // Recolouring in place reuses the mask's shape: any pixel with non-zero alpha becomes opaque
    // grey.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(mask.pixel(x, y)))
                mask.setPixel(x, y, 0xFF808080);
    p.drawImage(at, mask);
}

// Sets the font and pen on the shared painter before drawing, and leaves them set afterwards.
void label(QPainter& p, QRect r, const QString& s, const QFont& f, QColor c, int flags = Qt::AlignCenter)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
}

// names is row-major: entry j*4+i is the key in row j, column i, placed at xs[i], ys[j] from
// origin plus one pixel. g.at throws std::out_of_range for a name missing from the map, so every
// name needs a glyph. The one key whose name equals disabled is drawn greyed.
void placeGlyphs(QPainter& p, const std::map<QString, QImage>& g, QPoint origin, const std::array<int, 4>& xs,
                 const std::array<int, 4>& ys, const char* const names[16], const QString& disabled)
{
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const QString n = QLatin1String(names[j * 4 + i]);
            const QPoint at = origin + QPoint(xs[i] + 1, ys[j] + 1);
            if (n == disabled)
                pasteDisabled(p, g.at(n), at);
            else
                pasteKeyed(p, g.at(n), at);
        }
}

// firms needs at least lb::kRows entries, since rows are indexed up to kRows-1. Each row gets the
// firm name, its rate, a sample holding of row * 7, and a marker placed horizontally by
// rateX(rate) and vertically at that row's kRowTop.
void drawBoardSample(QPainter& p, const std::vector<std::pair<QString, int>>& firms, const QImage& t0, const QImage& t1)
{
    namespace lb = layout::board;
    const QPoint o = layout::kBoard.topLeft();
    pasteKeyed(p, renderTablo(), o);
    for (int row = 0; row < lb::kRows; ++row) {
        const int y = o.y() + lb::kCaptionY[row];
        label(p, QRect(o.x() + lb::kFirmCol.x(), y, lb::kFirmCol.width(), lb::kCaptionH), firms[row].first,
              font("PT Sans", 12, QFont::Bold), Qt::black);
        // Numbers are shown embossed grey by the game.
        for (const auto& [x, w, text] : {std::tuple{lb::kRateCol.x(), lb::kRateCol.width(), QString::number(firms[row].second)},
                                          std::tuple{lb::kHoldCol.x(), lb::kHoldCol.width(), QString::number(row * 7)}}) {
            // Same emboss as pasteDisabled: white text one pixel down-right, then grey text on
            // top.
            const QRect r(o.x() + x, y, w, lb::kCaptionH);
            label(p, r.translated(1, 1), text, font("PT Sans", 12, QFont::Bold), Qt::white);
            label(p, r, text, font("PT Sans", 12, QFont::Bold), QColor(128, 128, 128));
        }
        // Row 1 uses the renderMarker(true) picture, so both marker variants appear. rateX gives a
        // position relative to the board, which is why o.x() is added.
        pasteKeyed(p, row == 1 ? t1 : t0, QPoint(lb::rateX(firms[row].second) + o.x(), o.y() + lb::kRowTop[row]));
    }
}

} // namespace

QImage renderPreview(const std::vector<Glyph>& glyphs)
{
    // Glyphs are looked up by name; if a name repeats, the last image wins.
    std::map<QString, QImage> g;
    for (const Glyph& gl : glyphs)
        g[gl.name] = gl.image;

    // A 1024 x 1560 canvas leaves room under the window area for the panels and the glyph sheet.
    QImage out = newCanvas(1024, 1560, QColor(60, 60, 60));
    QPainter p(&out);
    beginPaint(p);
    // The notebook picture is the backdrop at (0, 0). The other pictures go over it at their
    // window origins.
    p.drawImage(0, 0, renderNotebook());

    const std::vector<std::pair<QString, int>> firms{
        {QString::fromUtf8("Нефтегаз"), 110}, {QString::fromUtf8("Агрохолдинг"), 60}, {QString::fromUtf8("Металлург"), 187},
        {QString::fromUtf8("Телеком"), 250}, {QString::fromUtf8("Автозавод"), 10}, {QString::fromUtf8("Судоверфь"), 310}};
    drawBoardSample(p, firms, renderMarker(false), renderMarker(true));

    // Console with keys, one of them disabled, and its lime display fields.
    namespace lc = layout::console;
    const QPoint co = layout::kConsole.topLeft();
    p.drawImage(co, renderConsole());
    // Every display field is filled lime. Only the first one gets sample text, indented 3 px from
    // its left edge.
    for (const QRect& f : lc::kLcdFields)
        p.fillRect(f.translated(co), QColor(0, 255, 0));
    label(p, lc::kLcdFields[0].translated(co).adjusted(3, 0, 0, 0), QString::fromUtf8("Игрок 1: купить?"),
          font("PT Sans", 12, QFont::Bold), Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    // Same key order as the game's control table.
    const char* const consoleKeys[16] = {"K7", "K8", "K9", "on", "K4", "K5", "K6", "Calcon",
                                         "K1", "K2", "K3", "Trans", "K0", "Yes", "No", "Rst"};
    // The Trans key is the one drawn disabled.
    placeGlyphs(p, g, co, lc::kKeyX, lc::kKeyY, consoleKeys, QStringLiteral("Trans"));
    // These five buttons are pasted at their rect's top-left plus one pixel, the same inset that
    // placeGlyphs uses for keys.
    for (const auto& [rect, name] : {std::pair{lc::kNext, "Next"}, std::pair{lc::kHelp, "Help"},
                                     std::pair{lc::kSave, "Save"}, std::pair{lc::kCucumber, "Cucumber"},
                                     std::pair{lc::kExit, "Exitt"}})
        pasteKeyed(p, g.at(QLatin1String(name)), co + rect.topLeft() + QPoint(1, 1));

    namespace lk = layout::calc;
    const QPoint ko = layout::kCalc.topLeft();
    p.drawImage(ko, renderCalc());
    p.fillRect(lk::kLcd.translated(ko), QColor(0, 255, 0));
    // The number is right-aligned with a 4 px gap from the display's right edge.
    label(p, lk::kLcd.translated(ko).adjusted(0, 0, -4, 0), QStringLiteral("465"), font("PT Mono", 16, QFont::Bold),
          Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    const char* const calcKeys[16] = {"C7", "C8", "C9", "Cc", "C4", "C5", "C6", "Cp",
                                      "C1", "C2", "C3", "Cm", "C0", "Cu", "Cd", "Cr"};
    // On the calculator, C5 is the key drawn disabled.
    placeGlyphs(p, g, ko, lk::kKeyX, lk::kKeyY, calcKeys, QStringLiteral("C5"));

    namespace ln = layout::notepad;
    const QPoint no = layout::kNotepad.topLeft();
    p.drawImage(no, renderBloknote());
    label(p, ln::kFirm.translated(no), QString::fromUtf8("Нефтегаз"), font("PT Serif", 13, QFont::Normal, true),
          Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    const char* const figures[4] = {"+100", "X - 30", "-20", "X 2"};
    for (int i = 0; i < 4; ++i)
        label(p, ln::kFigures[i].translated(no), QLatin1String(figures[i]), font("PT Serif", 12, QFont::Bold, true),
              Qt::black, Qt::AlignLeft | Qt::AlignVCenter);

    label(p, layout::kMoveCounter, QString::fromUtf8("Ход 12 из 50"), font("PT Serif", 11, QFont::Normal, true),
          Qt::red);
    label(p, layout::kDate, QStringLiteral("12.03.93"), font("PT Sans", 14, QFont::Bold), Qt::yellow);

    // Panels below the window area.
    namespace ls = layout::saod;
    // The save panel uses a fixed origin, (8, 776), and the records picture below uses (372, 776).
    // Both sit under the window area rather than at layout places.
    const QPoint so(8, 776);
    // Only the top-left kVisible part of the save picture is shown.
    p.drawImage(so, renderSaod().copy(QRect(QPoint(0, 0), ls::kVisible)));
    label(p, ls::kCaption.translated(so), QString::fromUtf8("СОХРАНИТЬ"), font("PT Serif", 20, QFont::Bold),
          QColor(128, 0, 128));
    pasteKeyed(p, renderBack(), so + ls::kBack.topLeft() + QPoint(4, 2));
    // Eight save slots, each with a grey name box, its text, and a 12 x 12 radio circle at its
    // kRadio point.
    for (int i = 0; i < 8; ++i) {
        p.fillRect(QRect(so + ls::kName[i], ls::kNameSize), QColor(192, 192, 192));
        label(p, QRect(so + ls::kName[i], ls::kNameSize), QString::fromUtf8("Партия %1").arg(i + 1),
              font("PT Sans", 11), Qt::black);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(so + ls::kRadio[i], QSize(12, 12)));
    }

    namespace lr = layout::records;
    const QPoint eo(372, 776);
    p.drawImage(eo, renderEnd());
    label(p, lr::kWinner.translated(eo), QString::fromUtf8("Маша"), font("PT Serif", 24, QFont::Bold, true), Qt::red);
    // The first of the five result lines is yellow and the rest white. The sample sums are 9000,
    // 7766, 6532, 5298 and 4064.
    for (int i = 0; i < 5; ++i)
        label(p, QRect(eo.x() + lr::kResultX, eo.y() + lr::kResultY[i], lr::kResultW, lr::kResultH),
              QString::fromUtf8("Игрок %1 — %2 руб.").arg(i + 1).arg(9000 - i * 1234), font("PT Serif", 19, QFont::Bold),
              i == 0 ? Qt::yellow : Qt::white);

    // All glyphs at double size, enabled and disabled, on the console colour.
    int x = 8, y = 1214;
    for (const Glyph& gl : glyphs) {
        // Each glyph is doubled in size. A pair (normal on the console blue, disabled on grey)
        // then takes 2 * width + 16 px across.
        const QImage big = gl.image.scaled(gl.image.size() * 2);
        if (x + big.width() * 2 + 12 > 1016) {
            x = 8;
            y += 52;
        }
        // The dark frame covers both copies, extending 2 px around them.
        p.fillRect(QRect(x - 2, y - 2, big.width() * 2 + 10, big.height() + 4), QColor(58, 74, 100));
        pasteKeyed(p, big, QPoint(x, y));
        p.fillRect(QRect(x + big.width() + 4, y, big.width(), big.height()), QColor(185, 183, 177));
        pasteDisabled(p, big, QPoint(x + big.width() + 4, y));
        x += big.width() * 2 + 16;
    }
    // The pointer and icon appear at actual size and at 96 x 96, and the Back arrow enlarged, all
    // along y 1050.
    p.drawImage(QPoint(16, 1050), renderCursor());
    p.drawImage(QPoint(56, 1050), renderCursor().scaled(96, 96));
    p.drawImage(QPoint(170, 1050), renderIcon());
    p.drawImage(QPoint(210, 1050), renderIcon().scaled(96, 96));
    p.drawImage(QPoint(320, 1050), renderBack().scaled(50, 56));
    return out;
}

} // namespace art
