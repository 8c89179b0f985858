/*
 * Mirrors the game's layout constants from kalvo::layout into namespace layout. Places with a Qt
 * equivalent (Rect, RectF, Size, Point, and arrays of them) are converted through the qt overloads
 * or qtAll, while plain scalars pass through with kalvo's own types via auto. Everything is
 * constexpr, so the values are fixed at compile time. The drawing files read window positions and
 * per-picture places from here. Sub-namespaces follow the game's per-picture groups.
 */
#pragma once
// The places of the pictures' parts, from the game's layout module, as Qt's
// types under the names the drawing code uses. No number lives here.

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <array>
#include <cstddef>

#include "Pictures.h"

namespace layout {

// Each overload copies the fields in order into Qt's constructor. A QRect built from x, y, w, h
// reports width() == w and right() == x + w - 1, so a rect with x 10 and w 5 ends at column 14.
constexpr QRect qt(const kalvo::Rect& r) { return {r.x, r.y, r.w, r.h}; }
// The floating-point overload keeps fractional coordinates for the QRectF places below.
constexpr QRectF qt(const kalvo::RectF& r) { return {r.x, r.y, r.w, r.h}; }
constexpr QSize qt(const kalvo::Size& s) { return {s.w, s.h}; }
constexpr QPoint qt(const kalvo::Point& p) { return {p.x, p.y}; }

// Converts a whole array by applying qt to each element. decltype picks the Qt type from the
// overload that matches T, so std::array<kalvo::Rect, 8> becomes std::array<QRect, 8>. It compiles
// only for element types that have a qt overload.
template <typename T, std::size_t N>
constexpr auto qtAll(const std::array<T, N>& places) {
  // The array is value-initialised before the loop fills it, because a constexpr function needs
  // its elements initialised.
  std::array<decltype(qt(places[0])), N> converted{};
  for (std::size_t i = 0; i < N; ++i) converted[i] = qt(places[i]);
  return converted;
}

inline constexpr QSize kWindow = qt(kalvo::layout::Window);
inline constexpr QRect kPage = qt(kalvo::layout::Page);
// Scalars and scalar arrays keep kalvo's own types through auto; only places with a Qt equivalent
// go through qt.
inline constexpr auto kGridStep = kalvo::layout::GridStep;
inline constexpr auto kGridLeft = kalvo::layout::GridLeft;
inline constexpr auto kGridRight = kalvo::layout::GridRight;
inline constexpr auto kGridTop = kalvo::layout::GridTop;
inline constexpr auto kGridBottom = kalvo::layout::GridBottom;
inline constexpr auto kMarginX = kalvo::layout::MarginX;
inline constexpr QRect kBoard = qt(kalvo::layout::Board);
inline constexpr QRect kConsole = qt(kalvo::layout::Console);
inline constexpr QRect kCalc = qt(kalvo::layout::Calc);
inline constexpr QRect kNotepad = qt(kalvo::layout::Notepad);
inline constexpr QRect kMoveCounter = qt(kalvo::layout::MoveCounter);
inline constexpr QRect kDate = qt(kalvo::layout::Date);
inline constexpr QRect kRecords = qt(kalvo::layout::Records);
namespace console {
// Each group has its own kSize for its picture's size. The window-level places above, such as
// kBoard and kConsole, give where that picture sits in the window.
inline constexpr QSize kSize = qt(kalvo::layout::console::PictureSize);
inline constexpr QRect kBezel = qt(kalvo::layout::console::Bezel);
inline constexpr auto kKeyX = kalvo::layout::console::KeyX;
inline constexpr auto kKeyY = kalvo::layout::console::KeyY;
inline constexpr QSize kKey = qt(kalvo::layout::console::Key);
inline constexpr QRect kNext = qt(kalvo::layout::console::Next);
inline constexpr QRect kMute = qt(kalvo::layout::console::Mute);
inline constexpr QRect kHelp = qt(kalvo::layout::console::Help);
inline constexpr QRect kSave = qt(kalvo::layout::console::Save);
inline constexpr QRect kCucumber = qt(kalvo::layout::console::Cucumber);
inline constexpr QRect kExit = qt(kalvo::layout::console::Exit);
// An array of places becomes a std::array of Qt types of the same length, so range-for and
// indexing in the drawing code work unchanged.
inline constexpr auto kLcdFields = qtAll(kalvo::layout::console::LcdFields);
}  // namespace console
namespace calc {
inline constexpr QSize kSize = qt(kalvo::layout::calc::PictureSize);
inline constexpr QRect kLcd = qt(kalvo::layout::calc::Lcd);
inline constexpr auto kKeyX = kalvo::layout::calc::KeyX;
inline constexpr auto kKeyY = kalvo::layout::calc::KeyY;
inline constexpr QSize kKey = qt(kalvo::layout::calc::Key);
}  // namespace calc
namespace notepad {
inline constexpr QSize kSize = qt(kalvo::layout::notepad::PictureSize);
inline constexpr QRect kFirm = qt(kalvo::layout::notepad::Firm);
inline constexpr auto kFigures = qtAll(kalvo::layout::notepad::Figures);
}  // namespace notepad
namespace board {
inline constexpr QSize kSize = qt(kalvo::layout::board::PictureSize);
inline constexpr auto kRows = kalvo::layout::board::Rows;
inline constexpr auto kRowTop = kalvo::layout::board::RowTop;
inline constexpr auto kRowHeight = kalvo::layout::board::RowHeight;
inline constexpr auto kCaptionY = kalvo::layout::board::CaptionY;
inline constexpr auto kCaptionH = kalvo::layout::board::CaptionH;
inline constexpr QRect kFirmCol = qt(kalvo::layout::board::FirmCol);
inline constexpr QRect kRateCol = qt(kalvo::layout::board::RateCol);
inline constexpr QRect kHoldCol = qt(kalvo::layout::board::HoldCol);
inline constexpr auto kScaleLeft = kalvo::layout::board::ScaleLeft;
inline constexpr auto kScaleRight = kalvo::layout::board::ScaleRight;
inline constexpr auto kRateMin = kalvo::layout::board::RateMin;
inline constexpr auto kRateMax = kalvo::layout::board::RateMax;
inline constexpr auto kRateStart = kalvo::layout::board::RateStart;
using kalvo::layout::board::rateX;
}  // namespace board
inline constexpr QSize kMarker = qt(kalvo::layout::Marker);
namespace newspaper {
inline constexpr QPoint kOrigin = qt(kalvo::layout::newspaper::Origin);
inline constexpr auto kAngle = kalvo::layout::newspaper::Angle;
inline constexpr QSize kSize = qt(kalvo::layout::newspaper::PictureSize);
inline constexpr QRect kHeadline = qt(kalvo::layout::newspaper::Headline);
inline constexpr QRect kChart = qt(kalvo::layout::newspaper::Chart);
// These band and block places are QRectF, so fractional edges survive; the QRect places beside
// them are whole pixels.
inline constexpr QRectF kHeadlineBand = qt(kalvo::layout::newspaper::HeadlineBand);
inline constexpr QRectF kFiguresBlock = qt(kalvo::layout::newspaper::FiguresBlock);
inline constexpr QRectF kChartBlock = qt(kalvo::layout::newspaper::ChartBlock);
inline constexpr QRectF kHeadlineLine = qt(kalvo::layout::newspaper::HeadlineLine);
inline constexpr QRectF kFiguresLine = qt(kalvo::layout::newspaper::FiguresLine);
inline constexpr QRectF kChartTitle = qt(kalvo::layout::newspaper::ChartTitle);
inline constexpr QRectF kPlot = qt(kalvo::layout::newspaper::Plot);
inline constexpr auto kTopRate = kalvo::layout::newspaper::TopRate;
}  // namespace newspaper
namespace saod {
inline constexpr QSize kSize = qt(kalvo::layout::saod::PictureSize);
inline constexpr QSize kVisible = qt(kalvo::layout::saod::Visible);
inline constexpr QRect kBack = qt(kalvo::layout::saod::Back);
inline constexpr QRect kCaption = qt(kalvo::layout::saod::Caption);
inline constexpr auto kRadio = qtAll(kalvo::layout::saod::Radio);
// kRadioSize keeps kalvo's type, unlike kNameSize, which becomes a QSize.
inline constexpr auto kRadioSize = kalvo::layout::saod::RadioSize;
inline constexpr auto kName = qtAll(kalvo::layout::saod::Name);
inline constexpr QSize kNameSize = qt(kalvo::layout::saod::NameSize);
}  // namespace saod
namespace records {
inline constexpr QSize kSize = qt(kalvo::layout::records::PictureSize);
inline constexpr QRect kWinner = qt(kalvo::layout::records::Winner);
// The result rows share one x, width and height, and kResultY gives one y per row. Both the
// preview and the records picture read it for rows 0 to 4.
inline constexpr auto kResultX = kalvo::layout::records::ResultX;
inline constexpr auto kResultW = kalvo::layout::records::ResultW;
inline constexpr auto kResultH = kalvo::layout::records::ResultH;
inline constexpr auto kResultY = kalvo::layout::records::ResultY;
inline constexpr QRect kExit = qt(kalvo::layout::records::Exit);
}  // namespace records

}  // namespace layout
