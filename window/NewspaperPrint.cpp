#include "NewspaperPrint.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace kalvo {

namespace {

const QColor kPaper(233, 228, 212);
const QColor kInk(30, 29, 28);

// Sheet coordinates. The headline runs across the page under the rule of
// the masthead; below it the left column has a line of figures, the right
// column the chart. The small print of both columns stays as printed.
const QRectF kHeadlineBand(10, 63.5, 380, 22.5);
const QRectF kFiguresBlock(10, 86, 188, 22);
const QRectF kChartBlock(203, 86, 187, 97);
const QRectF kHeadline(12, 65, 376, 21);
const QRectF kFigures(12, 88, 184, 18);
const QRectF kChartTitle(210, 88, 178, 12);
const QRectF kPlot(228, 104, 158, 62);
constexpr double kTopRate = 320;  // the scale: 0 at the bottom, 320 at the top

enum class Face { Serif, Sans };

// The paper's own faces, as the printed sheet has them, or their nearest kin.
QFont paperFont(Face face, double pixels, bool bold, bool italic) {
  QFont f;
  if (face == Face::Serif)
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
  p.setPen(kInk);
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
      line[x] = qRgb(kPaper.red() + d, kPaper.green() + d, kPaper.blue() + d);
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

double moveSpan(const NewspaperPage& page) {
  return page.samples.back().moves - page.samples.front().moves;
}

QPointF plotPoint(const NewspaperPage& page, const RateSample& s, double rate) {
  const double span = moveSpan(page);
  const double along = span > 0 ? (s.moves - page.samples.front().moves) / span : 0;
  const double up = std::clamp(rate / kTopRate, 0.0, 1.0);
  return {kPlot.left() + kPlot.width() * along, kPlot.bottom() - kPlot.height() * up};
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
  const QFont tiny = paperFont(Face::Sans, 7, false, false);
  p.setFont(tiny);
  for (int rate = 100; rate <= 300; rate += 100) {
    const double y = kPlot.bottom() - kPlot.height() * rate / kTopRate;
    p.setPen(QPen(QColor(34, 32, 30, 60), 0.6));
    p.drawLine(QPointF(kPlot.left(), y), QPointF(kPlot.right(), y));
    p.setPen(kInk);
    p.drawText(QRectF(kChartBlock.left(), y - 5, kPlot.left() - kChartBlock.left() - 3, 10),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(rate));
  }
  p.setPen(QPen(kInk, 0.9));
  p.drawLine(kPlot.topLeft(), kPlot.bottomLeft());
  p.drawLine(kPlot.bottomLeft(), kPlot.bottomRight());
  p.setPen(kInk);
  const QRectF under(kPlot.left() - 4, kPlot.bottom() + 2, kPlot.width() + 4, 10);
  p.drawText(under, Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("ход %1").arg(page.samples.front().moves));
  if (moveSpan(page) > 0)
    p.drawText(under, Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("ход %1").arg(page.samples.back().moves));
}

void printChart(QPainter& p, const NewspaperPage& page) {
  p.setFont(paperFont(Face::Sans, 9, true, false));
  p.setPen(kInk);
  p.drawText(kChartTitle, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Индекс KALVO-6"));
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
  p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(average);
  // A single sample is a point, not yet a line.
  const RateSample& last = page.samples.back();
  p.setBrush(kInk);
  p.setPen(Qt::NoPen);
  p.drawEllipse(plotPoint(page, last, averageRate(last)), 1.6, 1.6);
}

}  // namespace

QPainterPath newspaperPrintArea() {
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);
  area.addRect(kHeadlineBand);
  area.addRect(kFiguresBlock);
  area.addRect(kChartBlock);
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

  printFitted(p, kHeadline, QString::fromStdString(page.headline), Face::Serif, 17, 11, true,
              false);
  const long average = std::lround(averageRate(page.samples.back()));
  printFitted(p, kFigures, QStringLiteral("Средний курс — %1 руб.").arg(average), Face::Serif, 13,
              9, false, true);
  printChart(p, page);
  p.restore();
}

}  // namespace kalvo
