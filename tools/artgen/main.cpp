// kalvo2-artgen: draws all pictures of Kalvo 2.
//
//   kalvo2-artgen <output-folder> [--preview <file.png>]
//
// Writes <output-folder>/Graph/*, <output-folder>/program/* and the desktop
// icons <output-folder>/icons/kalvo2-<size>.png, and the same pictures at
// twice the size into Graph/@2x/ and program/@2x/ (bitmaps and glyphs there
// as PNG); reads every file back, checks the properties the game relies on
// (sizes, 24-bit BMP, transparent key colour in the right corner, light key
// faces with dark symbols) and exits non-zero if anything is off.

#include "Art.h"
#include "ImageFiles.h"
#include "Places.h"

#include <QDir>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>

using namespace art;

namespace {

int g_failures = 0;

void check(bool ok, const QString& what)
{
    if (!ok) {
        std::fprintf(stderr, "artgen: check failed: %s\n", qPrintable(what));
        ++g_failures;
    }
}

void saveJpeg(const QImage& img, const QString& path)
{
    check(writeJpeg(img, path) && verifyJpeg(path, img.size()), path);
}

void saveBmp(const QImage& img, const QString& path)
{
    check(writeBmp(img, path) && verifyBmp(path, img.size()), path);
}

void savePng(const QImage& img, const QString& path)
{
    check(writePng(img, path) && verifyPng(path, img.size()), path);
}

QImage reload(const QString& path)
{
    QImage img;
    img.load(path);
    return img.convertToFormat(QImage::Format_RGB32);
}

QRgb bottomLeft(const QImage& img) { return img.pixel(0, img.height() - 1) | 0xFF000000; }

// The game treats the bottom-left colour as transparent: it must be the key
// colour, and the picture proper must not be eaten by it.
void checkKeyed(const QString& path, double maxKeyShare)
{
    const QImage img = reload(path);
    check(bottomLeft(img) == kKeyColour, path + ": bottom-left pixel is not the key colour");
    int keys = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            keys += (img.pixel(x, y) | 0xFF000000) == kKeyColour;
    check(keys < maxKeyShare * img.width() * img.height(), path + ": too much of it is transparent");
}

// Disabled keys keep only pixels darker than half brightness, so a key cap
// must have a clear dark symbol on a clearly light face.
void checkGlyph(const QString& path, QSize expected)
{
    const QImage img = reload(path);
    check(img.size() == expected, path + ": wrong glyph size");
    int dark = 0, light = 0, cap = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) | 0xFF000000;
            if (c == kKeyColour)
                continue;
            ++cap;
            const double l = luminance(c);
            dark += l < 128;
            light += l > 160;
        }
    check(bottomLeft(img) == kKeyColour, path + ": corner is not transparent");
    check(dark >= cap * 0.03 && dark <= cap * 0.45, path + QString(": %1 of %2 pixels dark").arg(dark).arg(cap));
    check(light >= cap * 0.45, path + ": key face is not light enough");
}

void checkBoard(const QString& path)
{
    const QImage img = reload(path);
    // Captions are black or embossed grey: the cells under them must be light.
    for (int row = 0; row < layout::board::kRows; ++row) {
        const int y = layout::board::kCaptionY[row] + layout::board::kCaptionH / 2;
        for (int x : {layout::board::kFirmCol.x() + 3, layout::board::kRateCol.x() + 3,
                      layout::board::kHoldCol.x() + 3})
            check(luminance(img.pixel(x * scale(), y * scale())) > 190,
                  path + QString(": caption cell %1,%2 is dark").arg(x).arg(y));
    }
}

void checkMarker(const QString& path)
{
    const QImage img = reload(path);
    check(bottomLeft(img) == kKeyColour, path + ": bottom-left not transparent");
    // The pole is the marker's pointer: it must fill the left column.
    for (int y = 2; y < 20; ++y)
        check((img.pixel(0, y) | 0xFF000000) != kKeyColour, path + ": pole missing in left column");
}

void checkCursor(const QString& path)
{
    QImage img;
    img.load(path, "PNG");
    img = img.convertToFormat(QImage::Format_ARGB32);
    bool onlyThree = true;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            onlyThree &= qAlpha(c) == 0 || c == 0xFF000000 || c == 0xFFFFFFFF;
        }
    check(onlyThree, path + ": cursor must be black, white or transparent only");
    check(img.pixel(0, 0) == 0xFF000000, path + ": hot spot (0,0) is not the arrow tip");
}

void checkIcon(const QString& path)
{
    QImage img;
    img.load(path, "PNG");
    img = img.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(qAlpha(img.pixel(x, y)) ? img.pixel(x, y) : 0u);
    check(colours.size() <= 16, path + QString(": %1 colours").arg(colours.size()));
}

// A desktop icon stands on its own: clear corners around an opaque picture.
void checkDesktopIcon(const QString& path)
{
    QImage img;
    img.load(path, "PNG");
    img = img.convertToFormat(QImage::Format_ARGB32);
    const int last = img.width() - 1;
    check(qAlpha(img.pixel(0, last)) == 0 && qAlpha(img.pixel(last, 0)) == 0, path + ": corners are not clear");
    check(qAlpha(img.pixel(img.width() / 2, img.height() / 2)) == 255, path + ": middle is not opaque");
}

// A bitmap of the game: an uncompressed BMP in the standard set (the game's
// own format); in the large set a PNG of the same name, four times the
// pixels packed small.
QString saveBitmap(const QImage& img, const QString& folder, const QString& name, const char* extension)
{
    if (scale() == 1) {
        const QString path = folder + '/' + name + QLatin1String(extension);
        saveBmp(img, path);
        return path;
    }
    const QString path = folder + '/' + name + QLatin1String(".png");
    check(writePng(img, path, 0) && verifyPng(path, img.size()), path);
    return path;
}

// Every picture of the game at the current scale.
void writeSet(const QString& graph, const QString& program)
{
    auto g = [&](const char* name) { return graph + '/' + QLatin1String(name); };
    auto pr = [&](const char* name) { return program + '/' + QLatin1String(name); };

    saveJpeg(renderNotebook(), g("Notebook.jpg"));
    saveJpeg(renderConsole(), g("Console.jpg"));
    saveJpeg(renderCalc(), g("Calc.jpg"));
    saveJpeg(renderBloknote(), g("Bloknote.jpg"));
    saveJpeg(renderSaod(), g("Saod.jpg"));
    saveJpeg(renderEnd(), g("End.jpg"));

    const QString tablo = saveBitmap(renderTablo(), graph, "Tablo", ".bmp");
    checkKeyed(tablo, 0.01);
    checkBoard(tablo);
    for (bool current : {false, true})
        checkMarker(saveBitmap(renderMarker(current), graph, current ? "T1" : "T0", ".bmp"));

    const std::vector<Glyph> glyphs = renderGlyphs();
    for (const Glyph& glyph : glyphs)
        checkGlyph(saveBitmap(glyph.image, graph, glyph.name, "._ld"), glyph.image.size());
    check(glyphs.size() == 37, QString("expected 37 key glyphs, drew %1").arg(glyphs.size()));

    savePng(renderCursor(), pr("Cursor.png"));
    checkCursor(pr("Cursor.png"));
    saveBitmap(renderBack(), program, "Back", ".bmp");
    savePng(renderIcon(), pr("Icon.png"));
    checkIcon(pr("Icon.png"));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--preview"))) {
        std::fprintf(stderr, "usage: kalvo2-artgen <output-folder> [--preview <file.png>]\n");
        return 2;
    }
    checkFonts();

    const QDir out(args[1]);
    const QString graph = out.filePath("Graph"), program = out.filePath("program"), icons = out.filePath("icons");
    if (!QDir().mkpath(graph + "/@2x") || !QDir().mkpath(program + "/@2x") || !QDir().mkpath(icons)) {
        std::fprintf(stderr, "artgen: cannot create folders in %s\n", qPrintable(args[1]));
        return 1;
    }
    writeSet(graph, program);
    setScale(2);
    writeSet(graph + QLatin1String("/@2x"), program + QLatin1String("/@2x"));
    setScale(1);
    // The desktop's sizes of the icon; 32 x 32 is the window icon itself.
    for (int size : {48, 64, 128, 256}) {
        const QString path = icons + QStringLiteral("/kalvo2-%1.png").arg(size);
        savePng(renderDesktopIcon(size), path);
        checkDesktopIcon(path);
    }

    if (args.size() == 4)
        check(renderPreview(renderGlyphs()).save(args[3], "PNG"), args[3]);

    if (g_failures) {
        std::fprintf(stderr, "artgen: %d problem(s)\n", g_failures);
        return 1;
    }
    std::printf("artgen: all pictures written to %s\n", qPrintable(out.absolutePath()));
    return 0;
}
