// Bloknote.jpg (market news pad) and Saod.jpg (save/load archive folder).

#include "Art.h"
#include "Places.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// ---------------------------------------------------------------- news pad

namespace ln = layout::notepad;

// The sheet's rectangle in the pad image's own coordinates. The leaves, ruling, spiral and paper
// texture are all placed from it.
const QRectF kSheet(3, 7, 151, 170);

void drawUnderSheets(QPainter& p)
{
    // Two more leaves of the pad peek out, slightly askew.
    for (const double angle : {2.2, -1.4}) {
        // Translating to the centre, rotating and translating back turns each leaf about the
        // sheet's middle. save/restore keeps the rotation from carrying over to the next leaf or
        // to the sheet.
        p.save();
        p.translate(kSheet.center());
        p.rotate(angle);
        p.translate(-kSheet.center());
        QPainterPath leaf;
        // Each leaf is 2 px narrower than the sheet and starts 2 px lower, so only its tilted
        // edges peek out.
        leaf.addRect(kSheet.adjusted(1, 2, -1, 0));
        softShadow(p, leaf, QPointF(1, 1.5), 3, QColor(60, 40, 20, 70));
        p.fillPath(leaf, QColor(244, 236, 200));
        p.setPen(QPen(QColor(190, 178, 140), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(leaf);
        p.restore();
    }
}

void drawSheet(QPainter& p)
{
    QPainterPath sheet;
    sheet.addRect(kSheet);
    softShadow(p, sheet, QPointF(2, 3), 4, QColor(60, 40, 20, 90));
    // The last argument is the sheet's window position, (3, 7) + (553, 273) = (556, 280). Seed 909
    // keeps this paper's texture the same on every run.
    const QImage paper = paperTexture(kSheet.size().toSize(), QColor(255, 250, 218), 909,
                                      kSheet.topLeft().toPoint() + layout::kNotepad.topLeft());
    p.drawImage(kSheet.topLeft(), paper);

    // Ruled lines sit right under each line the game writes.
    p.setPen(QPen(QColor(140, 176, 222), 0.9));
    // Each y is a text field's bottom plus 0.5. The firm line ends at 63 + 17 = 80 and the figures
    // end at 96, 120, 136 and 152. 168.5 is one extra rule below them.
    for (const double y : {80.5, 96.5, 120.5, 136.5, 152.5, 168.5})
        p.drawLine(QPointF(kSheet.left() + 4, y), QPointF(kSheet.right() - 4, y));
    p.setPen(QPen(QColor(226, 96, 110, 180), 0.9));
    p.drawLine(QPointF(12.5, 20), QPointF(12.5, kSheet.bottom()));

    // Spiral holes and loops along the top.
    for (double x = 12; x < kSheet.right() - 6; x += 11.5) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 60, 50));
        p.drawEllipse(QPointF(x + 2.5, 13.5), 2.0, 2.2);
        QPainterPath loop;
        loop.moveTo(x + 2.8, 13.8);
        loop.cubicTo(x + 3.2, 5, x + 7, 1.5, x + 7.4, 8.5);
        p.setBrush(Qt::NoBrush);
        // A wide dark stroke is drawn first and a narrower light stroke over the same path, so the
        // wire gets a dark outline.
        p.setPen(QPen(QColor(60, 60, 66), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(loop);
        p.setPen(QPen(QColor(220, 222, 228), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(loop);
    }
}

void drawHeading(QPainter& p)
{
    const QColor ink(28, 48, 112);
    drawText(p, QRectF(12, 21, 138, 24), QString::fromUtf8("Новости биржи"), font("PT Serif", 17, QFont::Bold, true),
             ink);
    p.setPen(QPen(QColor(200, 60, 60), 1.2));
    p.drawLine(QPointF(14, 48.5), QPointF(146, 48.5));
    p.setPen(QPen(QColor(200, 60, 60), 0.6));
    p.drawLine(QPointF(14, 51), QPointF(146, 51));
    drawText(p, QRectF(14, 52, 132, 10), QString::fromUtf8("последнее сообщение"), font("PT Sans", 8, QFont::Normal, true),
             QColor(110, 110, 130));
}

// "Flash" stamp in the free corner under the figures.
void drawStamp(QPainter& p)
{
    p.save();
    // The stamp's rectangle is centred on the origin, so the -9 degree turn pivots about the
    // stamp's own middle at (128, 166).
    p.translate(128, 166);
    p.rotate(-9);
    const QColor red(196, 40, 50, 170);
    p.setPen(QPen(red, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-24, -8, 48, 16), 3, 3);
    drawText(p, QRectF(-24, -8, 48, 16), QString::fromUtf8("МОЛНИЯ"), font("PT Sans", 10, QFont::Bold), red);
    p.restore();
}

// ---------------------------------------------------------------- save/load folder

namespace ls = layout::saod;

const QColor kLeather(98, 54, 34);
const QColor kBrassLight(255, 230, 150), kBrass(206, 160, 70), kBrassDark(120, 84, 26);

QImage leather(QSize size)
{
    // Pebbled hide: emboss-shaded bumps plus broad tonal drift.
    QImage img = newCanvas(size);
    // Noise is sampled at x / scale(), the window-pixel coordinate, so the bump spacing follows
    // window units rather than canvas pixels.
    const double s = scale();
    auto bump = [](double x, double y) { return fbm(x * 0.32, y * 0.32, 3030, 2); };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double wx = x / s, wy = y / s;   // window pixels
            // Subtracting the bump height at two diagonal neighbours gives a slope. It is positive
            // where the surface falls toward the bottom-right, so bumps look lit from the
            // top-left.
            const double relief = bump(wx - 1, wy - 1) - bump(wx + 1, wy + 1);
            const double drift = fbm(wx * 0.015, wy * 0.015, 3131, 3) - 0.5;
            // f scales the base leather colour. With relief 0.2, drift 0.1 and a zero hash term, f
            // = 1 + 0.11 + 0.03 = 1.14, so red goes from 98 to 111.
            const double f = 1.0 + 0.55 * relief + 0.30 * drift + 0.04 * (hash01(x, y, 3232) - 0.5);
            // f has no fixed bound, so each channel is clamped to 0..255.
            auto ch = [f](int v) { return std::clamp(static_cast<int>(v * f), 0, 255); };
            img.setPixel(x, y, qRgb(ch(kLeather.red()), ch(kLeather.green()), ch(kLeather.blue())));
        }
    return img;
}

void drawLeather(QPainter& p)
{
    p.drawImage(0, 0, leather(ls::kSize));
    // Darker, worn edges and a lamp-lit middle.
    QRadialGradient light(QPointF(180, 110), 260);
    light.setColorAt(0, QColor(255, 220, 170, 30));
    light.setColorAt(0.7, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(QRect(QPoint(0, 0), ls::kSize), light);
    // Saddle stitching round the visible part.
    const QRectF stitch(4.5, 4.5, ls::kVisible.width() - 9, ls::kVisible.height() - 9);
    QPen thread(QColor(236, 214, 170), 1.3, Qt::CustomDashLine, Qt::FlatCap);
    thread.setDashPattern({3.5, 2.5});
    p.setBrush(Qt::NoBrush);
    // The dark copy is drawn first, offset by (0.7, 0.8), so the light thread on top seems to cast
    // a small shadow. Each pen gets the same 3.5/2.5 dash pattern so the two copies line up.
    p.setPen(QPen(QColor(30, 14, 6, 140), 1.3, Qt::CustomDashLine, Qt::FlatCap));
    QPen shadow = p.pen();
    shadow.setDashPattern({3.5, 2.5});
    p.setPen(shadow);
    p.drawRoundedRect(stitch.translated(0.7, 0.8), 6, 6);
    p.setPen(thread);
    p.drawRoundedRect(stitch, 6, 6);
}

QLinearGradient brassGradient(const QRectF& r)
{
    // Top-to-bottom gradient over r: light at the top, mid brass at half height and dark at the
    // bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kBrassLight);
    g.setColorAt(0.5, kBrass);
    g.setColorAt(1, kBrassDark);
    return g;
}

void drawHeader(QPainter& p)
{
    // Plate under the Back button so its red arrow stands out.
    QPainterPath back;
    back.addRoundedRect(QRectF(ls::kBack), 6, 6);
    softShadow(p, back, QPointF(1.5, 2), 3, QColor(0, 0, 0, 140));
    p.fillPath(back, brassGradient(QRectF(ls::kBack)));
    QPainterPath backFace;
    // The lighter face is inset 2 px, leaving a brass rim round the Back button's area.
    backFace.addRoundedRect(QRectF(ls::kBack).adjusted(2, 2, -2, -2), 4.5, 4.5);
    p.fillPath(backFace, QColor(246, 240, 224));

    // Brass frame round the caption, parchment inside.
    const QRectF caption(ls::kCaption);
    QPainterPath frame;
    // The brass frame reaches 4 px past the caption at the sides and 3.5 px above and below it.
    // The parchment drawn after it over the exact caption rectangle leaves only that border
    // showing.
    frame.addRoundedRect(caption.adjusted(-4, -3.5, 4, 3.5), 4, 4);
    softShadow(p, frame, QPointF(1.5, 2.5), 4, QColor(0, 0, 0, 150));
    p.fillPath(frame, brassGradient(caption.adjusted(-4, -3.5, 4, 3.5)));
    QPainterPath plate;
    plate.addRect(caption);
    QLinearGradient parchment(caption.topLeft(), caption.bottomLeft());
    parchment.setColorAt(0, QColor(252, 246, 228));
    parchment.setColorAt(1, QColor(238, 228, 202));
    p.fillPath(plate, parchment);
    innerShadow(p, plate, QPointF(0.8, 1.2), 2, QColor(90, 60, 20, 120));

    // Gold-blocked title on the leather.
    const QRectF title(274, 9, 80, 34);
    const QFont f = font("PT Serif", 14, QFont::Bold);
    for (const auto& [text, dy] : {std::pair{QString::fromUtf8("АРХИВ"), 0.0}, std::pair{QString::fromUtf8("ПАРТИЙ"), 15.0}}) {
        const QPainterPath path = textPath(text, f, QRectF(title.left(), title.top() + dy, title.width(), 17));
        // A dark copy is laid 0.6/0.7 px up and to the left before the brass fill, giving the
        // title a pressed-in edge.
        p.fillPath(path.translated(-0.6, -0.7), QColor(30, 12, 4, 170));
        p.fillPath(path, brassGradient(QRectF(title.left(), title.top() + dy, title.width(), 17)));
    }
}

// A function, so the card outline, its clip and its texture all use one rectangle. Its right edge
// at 349 and bottom at 249 stay inside the visible 361 x 255.
QRectF cardRect() { return QRectF(12, 48, 337, 201); }

void drawCard(QPainter& p)
{
    QPainterPath card;
    card.addRoundedRect(cardRect(), 5, 5);
    softShadow(p, card, QPointF(2, 3), 6, QColor(0, 0, 0, 160));
    p.save();
    // The clip keeps the texture's square corners from showing outside the rounded card.
    p.setClipPath(card);
    p.drawImage(cardRect().topLeft(), paperTexture(cardRect().size().toSize(), QColor(247, 240, 222), 4242));
    p.restore();
    p.setPen(QPen(QColor(150, 120, 80, 160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
    // Column divider.
    QPen dash(QColor(150, 110, 70, 130), 0.8, Qt::DashLine);
    p.setPen(dash);
    // The divider at x = 182.5 falls between the left name fields, which end at 80 + 89 = 169, and
    // the right-hand buttons, which start at 193.
    p.drawLine(QPointF(182.5, 56), QPointF(182.5, 242));
}

void drawSlot(QPainter& p, int i)
{
    const QPoint radio = ls::kRadio[i], name = ls::kName[i];
    const QSize ns = ls::kNameSize;
    // This is the button's centre. For slot 0 it is (38, 64) + 6.5 = (44.5, 70.5).
    const QPointF rc = QPointF(radio) + QPointF(ls::kRadioSize / 2.0, ls::kRadioSize / 2.0);

    // A little round dimple for the selection button.
    QPainterPath well;
    well.addEllipse(rc, 9, 9);
    p.fillPath(well, QColor(228, 216, 190));
    innerShadow(p, well, QPointF(0.8, 1.2), 3, QColor(90, 60, 20, 140));

    // Brass label holder round the name field, with a rivet each end.
    const QRectF holder(name.x() - 3.5, name.y() - 3.5, ns.width() + 7, ns.height() + 7);
    QPainterPath ring;
    ring.addRoundedRect(holder, 3, 3);
    ring.addRect(QRectF(name, ns));
    ring.setFillRule(Qt::OddEvenFill);
    softShadow(p, ring, QPointF(1, 1.5), 2, QColor(60, 40, 10, 120));
    p.fillPath(ring, brassGradient(holder));
    p.fillRect(QRectF(name, ns), QColor(192, 192, 192));
    for (const double x : {holder.left() + 1.8, holder.right() - 1.8}) {
        QRadialGradient rivet(QPointF(x - 0.4, holder.center().y() - 0.4), 1.6);
        rivet.setColorAt(0, kBrassLight);
        rivet.setColorAt(1, kBrassDark);
        p.setPen(Qt::NoPen);
        p.setBrush(rivet);
        p.drawEllipse(QPointF(x, holder.center().y()), 1.3, 1.3);
    }

    // Slot number between the button and the label.
    const double left = radio.x() + ls::kRadioSize, right = holder.left();
    const double cy = (rc.y() + holder.center().y()) / 2;
    drawText(p, QRectF(left, cy - 9, right - left, 18), QString::number(i + 1),
             font("PT Serif", 16, QFont::Bold, true), QColor(120, 66, 36));
}

} // namespace

QImage renderBloknote()
{
    QImage img = pageCrop(layout::kNotepad);
    QPainter p(&img);
    beginPaint(p);
    drawUnderSheets(p);
    drawSheet(p);
    drawHeading(p);
    drawStamp(p);
    // The calendar clock lies on the pad's corner: keep it whole when the pad shows.
    p.translate(-layout::kNotepad.topLeft());
    drawDateClock(p);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage renderSaod()
{
    QImage img = newCanvas(ls::kSize);
    QPainter p(&img);
    beginPaint(p);
    drawLeather(p);
    drawHeader(p);
    drawCard(p);
    // Eight slots, one for each entry of kRadio and kName.
    for (int i = 0; i < 8; ++i)
        drawSlot(p, i);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
