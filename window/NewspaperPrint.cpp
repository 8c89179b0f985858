#include "NewspaperPrint.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>

#include "ControlTable.h"
#include "Pictures.h"
#include "QtGeometry.h"

namespace kalvo {

namespace {

const QColor Paper(233, 228, 212);
const QColor Ink(30, 29, 28);

// Sheet coordinates: where the page is printed over the paper's own print.
namespace sheet = layout::newspaper;
constexpr QRectF HeadlineBand = toQt(sheet::HeadlineBand);
constexpr QRectF FiguresBlock = toQt(sheet::FiguresBlock);
constexpr QRectF ChartBlock = toQt(sheet::ChartBlock);
constexpr QRectF Headline = toQt(sheet::HeadlineLine);
constexpr QRectF Figures = toQt(sheet::FiguresLine);
constexpr QRectF ChartTitle = toQt(sheet::ChartTitle);
constexpr QRectF Plot = toQt(sheet::Plot);

// The paper's own faces, as the printed sheet has them, or their nearest kin:
// a serif where the game would use Times New Roman, else a sans.
QFont paperFont(Face face, double pixels, bool bold, bool italic) {
  QFont f;
  if (face == Face::TimesNewRoman)
    f.setFamilies({QStringLiteral("PT Serif"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("DejaVu Serif")});
  else
    f.setFamilies({QStringLiteral("PT Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// The largest size from `largest` down to `smallest` at which the text fits
// the width; below that the text is cut with an ellipsis.
void printFitted(QPainter& p, const QRectF& box, const QString& text, Face face, int largest,
                 int smallest, bool bold, bool italic) {
  QFont f;
  for (int size = largest; size >= smallest; --size) {
    f = paperFont(face, size, bold, italic);
    if (QFontMetricsF(f).horizontalAdvance(text) <= box.width()) break;
  }
  const QString shown = QFontMetricsF(f).elidedText(text, Qt::ElideRight, box.width());
  p.setFont(f);
  p.setPen(Ink);
  p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// Newsprint is not flat: a faint grain like the printed sheet's.
QImage paperGrain(const QRectF& area) {
  const QRect r = area.toAlignedRect();
  QImage grain(r.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < grain.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grain.scanLine(y));
    for (int x = 0; x < grain.width(); ++x) {
      std::uint32_t h = static_cast<std::uint32_t>(x + r.x()) * 374761393u +
                        static_cast<std::uint32_t>(y + r.y()) * 668265263u;
      h = (h ^ (h >> 13)) * 1274126177u;
      const int d = static_cast<int>((h >> 24) % 9) - 4;
      line[x] = qRgb(Paper.red() + d, Paper.green() + d, Paper.blue() + d);
    }
  }
  return grain;
}

// The fold down the middle of the sheet, as printed.
void printCrease(QPainter& p) {
  QLinearGradient crease(QPointF(194, 0), QPointF(206, 0));
  crease.setColorAt(0, QColor(0, 0, 0, 0));
  crease.setColorAt(0.45, QColor(60, 50, 30, 34));
  crease.setColorAt(0.55, QColor(255, 255, 255, 40));
  crease.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(194, 0, 12, 300), crease);
}

// Moves counted from the first sample's, in floating point: the page comes
// from outside too (a host's), and two counts of moves far apart would not
// subtract within an Int.
double movesSince(const NewspaperPage& page, const RateSample& s) {
  return static_cast<double>(s.moves) - static_cast<double>(page.samples.front().moves);
}

double moveSpan(const NewspaperPage& page) { return movesSince(page, page.samples.back()); }

QPointF plotPoint(const NewspaperPage& page, const RateSample& s, double rate) {
  const double span = moveSpan(page);
  const double along = span > 0 ? std::clamp(movesSince(page, s) / span, 0.0, 1.0) : 0;
  const double up = std::clamp(rate / sheet::TopRate, 0.0, 1.0);
  return {Plot.left() + Plot.width() * along, Plot.bottom() - Plot.height() * up};
}

QPainterPath rateLine(const NewspaperPage& page, int firm) {
  QPainterPath line;
  for (const RateSample& s : page.samples) {
    const double rate = firm < 0 ? averageRate(s) : s.rates[static_cast<std::size_t>(firm)];
    const QPointF pt = plotPoint(page, s, rate);
    line.elementCount() ? line.lineTo(pt) : line.moveTo(pt);
  }
  return line;
}

void printScale(QPainter& p, const NewspaperPage& page) {
  const QFont tiny = paperFont(Face::MsSansSerif, 7, false, false);
  p.setFont(tiny);
  for (int rate = 100; rate <= 300; rate += 100) {
    const double y = Plot.bottom() - Plot.height() * rate / sheet::TopRate;
    p.setPen(QPen(QColor(34, 32, 30, 60), 0.6));
    p.drawLine(QPointF(Plot.left(), y), QPointF(Plot.right(), y));
    p.setPen(Ink);
    p.drawText(QRectF(ChartBlock.left(), y - 5, Plot.left() - ChartBlock.left() - 3, 10),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(rate));
  }
  p.setPen(QPen(Ink, 0.9));
  p.drawLine(Plot.topLeft(), Plot.bottomLeft());
  p.drawLine(Plot.bottomLeft(), Plot.bottomRight());
  p.setPen(Ink);
  const QRectF under(Plot.left() - 4, Plot.bottom() + 2, Plot.width() + 4, 10);
  p.drawText(under, Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("ход %1").arg(page.samples.front().moves));
  if (moveSpan(page) > 0)
    p.drawText(under, Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("ход %1").arg(page.samples.back().moves));
}

void printChart(QPainter& p, const NewspaperPage& page) {
  p.setFont(paperFont(Face::MsSansSerif, 9, true, false));
  p.setPen(Ink);
  p.drawText(ChartTitle, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Индекс KALVO-6"));
  printScale(p, page);
  // The six firms thin and pale under their average.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(34, 32, 30, 70), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int firm = 0; firm < FirmCount; ++firm) p.drawPath(rateLine(page, firm));
  const QPainterPath average = rateLine(page, -1);
  if (moveSpan(page) > 0) {
    QPainterPath area = average;
    area.lineTo(plotPoint(page, page.samples.back(), 0));
    area.lineTo(plotPoint(page, page.samples.front(), 0));
    area.closeSubpath();
    p.fillPath(area, QColor(34, 32, 30, 38));
  }
  p.setPen(QPen(Ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(average);
  // A single sample is a point, not yet a line.
  const RateSample& last = page.samples.back();
  p.setBrush(Ink);
  p.setPen(Qt::NoPen);
  p.drawEllipse(plotPoint(page, last, averageRate(last)), 1.6, 1.6);
}

}  // namespace

QPainterPath newspaperPrintArea() {
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);
  area.addRect(HeadlineBand);
  area.addRect(FiguresBlock);
  area.addRect(ChartBlock);
  return area.simplified();
}

void printNewspaper(QPainter& p, const NewspaperPage& page) {
  if (page.samples.empty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPainterPath area = newspaperPrintArea();
  p.setClipPath(area);
  p.drawImage(area.boundingRect().toAlignedRect().topLeft(), paperGrain(area.boundingRect()));
  printCrease(p);
  p.setClipping(false);

  printFitted(p, Headline, QString::fromStdString(page.headline), Face::TimesNewRoman, 17, 11, true,
              false);
  const long average = std::lround(averageRate(page.samples.back()));
  printFitted(p, Figures, QStringLiteral("Средний курс — %1 руб.").arg(average),
              Face::TimesNewRoman, 13, 9, false, true);
  printChart(p, page);
  p.restore();
}

}  // namespace kalvo
