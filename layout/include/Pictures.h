#pragma once
// Where the pictures of the window have their parts: the page of the
// notebook, the devices on it and, local to each device's picture, its keys,
// fields and rows; the newspaper's sheet on the desk. The art generator draws
// every picture against these numbers, the window prints the newspaper over
// its sheet, and a test holds them to the control table, so that the
// controls the game lays over the pictures land on their painted places.
// Window coordinates unless a namespace says whose picture.

#include <array>

#include "Geometry.h"

namespace kalvo::layout {

inline constexpr Size Window{1024, 768};
// The wood of the desk as it darkens towards the picture's edges: the
// margins of a window wider or higher than the notebook's 4:3 (RGB).
inline constexpr unsigned DeskColour = 0x8C5933;

// The paper page of the notebook lying on the desk (spiral along its top).
inline constexpr Rect Page{40, 15, 720, 485};
inline constexpr int GridStep = 16;  // squared school paper
inline constexpr int GridLeft = 48;  // first/last grid lines (multiples of 16)
inline constexpr int GridRight = 752;
inline constexpr int GridTop = 48;
inline constexpr int GridBottom = 480;
inline constexpr int MarginX = 80;  // red margin line

// Devices laid on the page (window positions of their pictures).
inline constexpr Rect Board{97, 55, 608, 211};
inline constexpr Rect Console{262, 274, 256, 173};
inline constexpr Rect Calc{97, 271, 142, 178};
inline constexpr Rect Notepad{553, 273, 160, 183};
inline constexpr Rect MoveCounter{344, 448, 97, 17};  // red italic text, plain paper
inline constexpr Rect Date{536, 440, 81, 25};         // yellow text, needs a dark plate
// A joined window's own seat, on the page below the date: red italic text.
inline constexpr Rect OwnSeat{420, 470, 320, 20};
inline constexpr Rect Records{77, 37, 650, 425};

// ---- console, local to Console.jpg ----
namespace console {
inline constexpr Size PictureSize{256, 173};
inline constexpr Rect Bezel{14, 28, 193, 34};  // 14..207 x 28..62
inline constexpr std::array<int, 4> KeyX{7, 38, 69, 100};
inline constexpr std::array<int, 4> KeyY{64, 90, 116, 142};
inline constexpr Size Key{31, 26};
inline constexpr Rect Next{141, 72, 52, 26};
inline constexpr Rect Mute{192, 72, 52, 26};
inline constexpr Rect Help{141, 109, 52, 26};
inline constexpr Rect Save{192, 109, 52, 26};
inline constexpr Rect Cucumber{141, 135, 54, 26};
inline constexpr Rect Exit{192, 135, 52, 26};
// Lime text fields the game puts into the display.
inline constexpr std::array<Rect, 4> LcdFields{Rect{18, 32, 185, 18}, Rect{18, 47, 129, 11},
                                               Rect{154, 47, 49, 11}, Rect{146, 32, 55, 18}};
}  // namespace console

// ---- calculator, local to Calc.jpg ----
namespace calc {
inline constexpr Size PictureSize{142, 178};
inline constexpr Rect Lcd{15, 33, 105, 21};
inline constexpr std::array<int, 4> KeyX{8, 39, 70, 101};
inline constexpr std::array<int, 4> KeyY{67, 93, 119, 145};
inline constexpr Size Key{31, 26};
}  // namespace calc

// ---- notepad with market news, local to Bloknote.jpg ----
namespace notepad {
inline constexpr Size PictureSize{160, 183};
inline constexpr Rect Firm{16, 63, 126, 17};
inline constexpr std::array<Rect, 4> Figures{Rect{47, 79, 49, 17}, Rect{23, 103, 49, 17},
                                             Rect{47, 119, 49, 17}, Rect{71, 135, 49, 17}};
}  // namespace notepad

// ---- price board, local to Tablo.bmp ----
namespace board {
inline constexpr Size PictureSize{608, 211};
inline constexpr int Rows = 6;
inline constexpr std::array<int, 6> RowTop{70, 93, 116, 139, 162, 185};
inline constexpr int RowHeight = 23;
inline constexpr std::array<int, 6> CaptionY{73, 96, 119, 142, 166, 189};
inline constexpr int CaptionH = 17;
inline constexpr Rect FirmCol{7, 0, 129, 0};  // x range of firm-name buttons
inline constexpr Rect RateCol{151, 0, 41, 0};
inline constexpr Rect HoldCol{215, 0, 73, 0};
inline constexpr int ScaleLeft = 294, ScaleRight = 604;
inline constexpr int RateMin = 10, RateMax = 310, RateStart = 110;
// A rate r is drawn one pixel per unit: its marker's left edge is at r + 284.
constexpr int rateX(int rate) { return rate + 284; }
}  // namespace board

inline constexpr Size Marker{10, 23};

// ---- the financial paper on the desk, local to its sheet ----
// The sheet lies under the notebook, turned by Angle degrees about its
// top-left corner at Origin. During a game the window prints over its
// headline and index chart.
namespace newspaper {
inline constexpr Point Origin{24, 530};
inline constexpr double Angle = -5;
inline constexpr Size PictureSize{400, 300};
inline constexpr Rect Headline{12, 66, 182, 39};  // two lines of 20, as printed
inline constexpr Rect Chart{210, 68, 178, 110};   // the printed index chart
// What the window prints over them: the headline runs across the page under
// the rule of the masthead; below it the left column has a line of figures,
// the right column the chart. The small print of both columns stays.
inline constexpr RectF HeadlineBand{10, 63.5, 380, 22.5};
inline constexpr RectF FiguresBlock{10, 86, 188, 22};
inline constexpr RectF ChartBlock{203, 86, 187, 97};
inline constexpr RectF HeadlineLine{12, 65, 376, 21};
inline constexpr RectF FiguresLine{12, 88, 184, 18};
inline constexpr RectF ChartTitle{210, 88, 178, 12};
inline constexpr RectF Plot{228, 104, 158, 62};
inline constexpr double TopRate = 320;  // the chart's scale: 0 at the bottom, 320 at the top
}  // namespace newspaper

// ---- save/load panel, local to Saod.jpg (the game shows 361 x 255 of it) ----
namespace saod {
inline constexpr Size PictureSize{369, 257};
inline constexpr Size Visible{361, 255};
inline constexpr Rect Back{8, 8, 33, 33};
inline constexpr Rect Caption{104, 8, 161, 33};
inline constexpr std::array<Point, 8> Radio{Point{38, 64},   Point{38, 114}, Point{38, 164},
                                            Point{38, 214},  Point{193, 63}, Point{193, 113},
                                            Point{193, 163}, Point{193, 213}};
inline constexpr int RadioSize = 13;
inline constexpr std::array<Point, 8> Name{Point{80, 56},   Point{80, 112}, Point{80, 168},
                                           Point{80, 224},  Point{232, 56}, Point{232, 112},
                                           Point{232, 168}, Point{232, 224}};
inline constexpr Size NameSize{89, 20};
}  // namespace saod

// ---- records screen, local to End.jpg ----
namespace records {
inline constexpr Size PictureSize{648, 424};
inline constexpr Rect Winner{384, 49, 233, 29};
inline constexpr int ResultX = 160, ResultW = 353, ResultH = 25;
inline constexpr std::array<int, 5> ResultY{184, 216, 248, 280, 312};
inline constexpr Rect Exit{551, 381, 63, 17};
}  // namespace records

}  // namespace kalvo::layout
