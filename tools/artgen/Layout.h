#pragma once
// Where the game window puts things. Every picture is drawn against these
// numbers so that the controls the game lays over them land on the right spot.
// Window coordinates unless a name says "local".

#include <QPoint>
#include <QRect>

#include <array>

namespace layout {

inline constexpr QSize kWindow{1024, 768};

// The paper page of the notebook lying on the desk (spiral along its top).
inline constexpr QRect kPage{40, 15, 720, 485};
inline constexpr int kGridStep = 16;      // squared school paper
inline constexpr int kGridLeft = 48;      // first/last grid lines (multiples of 16)
inline constexpr int kGridRight = 752;
inline constexpr int kGridTop = 48;
inline constexpr int kGridBottom = 480;
inline constexpr int kMarginX = 80;       // red margin line

// Devices laid on the page (window positions of their pictures).
inline constexpr QRect kBoard{97, 55, 608, 211};
inline constexpr QRect kConsole{262, 274, 256, 173};
inline constexpr QRect kCalc{97, 271, 142, 178};
inline constexpr QRect kNotepad{553, 273, 160, 183};
inline constexpr QRect kMoveCounter{344, 448, 97, 17};   // red italic text, plain paper
inline constexpr QRect kDate{536, 440, 81, 25};          // yellow text, needs a dark plate
inline constexpr QRect kRecords{77, 37, 650, 425};

// ---- console, local to Console.jpg ----
namespace console {
inline constexpr QSize kSize{256, 173};
inline constexpr QRect kBezel{14, 28, 193, 34};          // 14..207 x 28..62
inline constexpr std::array<int, 4> kKeyX{7, 38, 69, 100};
inline constexpr std::array<int, 4> kKeyY{64, 90, 116, 142};
inline constexpr QSize kKey{31, 26};
inline constexpr QRect kNext{141, 72, 52, 26};
inline constexpr QRect kMute{192, 72, 52, 26};
inline constexpr QRect kHelp{141, 109, 52, 26};
inline constexpr QRect kSave{192, 109, 52, 26};
inline constexpr QRect kCucumber{141, 135, 54, 26};
inline constexpr QRect kExit{192, 135, 52, 26};
// Lime text fields the game puts into the display.
inline constexpr std::array<QRect, 4> kLcdFields{
    QRect{18, 32, 185, 18}, QRect{18, 47, 129, 11}, QRect{154, 47, 49, 11}, QRect{146, 32, 55, 18}};
} // namespace console

// ---- calculator, local to Calc.jpg ----
namespace calc {
inline constexpr QSize kSize{142, 178};
inline constexpr QRect kLcd{15, 33, 105, 21};
inline constexpr std::array<int, 4> kKeyX{8, 39, 70, 101};
inline constexpr std::array<int, 4> kKeyY{67, 93, 119, 145};
inline constexpr QSize kKey{31, 26};
} // namespace calc

// ---- notepad with market news, local to Bloknote.jpg ----
namespace notepad {
inline constexpr QSize kSize{160, 183};
inline constexpr QRect kFirm{16, 63, 126, 17};
inline constexpr std::array<QRect, 4> kFigures{
    QRect{47, 79, 49, 17}, QRect{23, 103, 49, 17}, QRect{47, 119, 49, 17}, QRect{71, 135, 49, 17}};
} // namespace notepad

// ---- price board, local to Tablo.bmp ----
namespace board {
inline constexpr QSize kSize{608, 211};
inline constexpr int kRows = 6;
inline constexpr std::array<int, 6> kRowTop{70, 93, 116, 139, 162, 185};
inline constexpr int kRowHeight = 23;
inline constexpr std::array<int, 6> kCaptionY{73, 96, 119, 142, 166, 189};
inline constexpr int kCaptionH = 17;
inline constexpr QRect kFirmCol{7, 0, 129, 0};     // x range of firm-name buttons
inline constexpr QRect kRateCol{151, 0, 41, 0};
inline constexpr QRect kHoldCol{215, 0, 73, 0};
inline constexpr int kScaleLeft = 294, kScaleRight = 604;
inline constexpr int kRateMin = 10, kRateMax = 310, kRateStart = 110;
// A rate r is drawn one pixel per unit: its marker's left edge is at r + 284.
constexpr int rateX(int rate) { return rate + 284; }
} // namespace board

inline constexpr QSize kMarker{10, 23};

// ---- the financial paper on the desk, local to its sheet ----
// The sheet lies under the notebook, turned by kAngle degrees about its
// top-left corner at kOrigin. During a game the window prints over its
// headline and index chart (window/NewspaperView.h keeps the same numbers).
namespace newspaper {
inline constexpr QPoint kOrigin{24, 530};
inline constexpr double kAngle = -5;
inline constexpr QSize kSize{400, 300};
inline constexpr QRect kHeadline{12, 66, 182, 39};   // two lines of 20
inline constexpr QRect kChart{210, 68, 178, 110};
} // namespace newspaper

// ---- save/load panel, local to Saod.jpg (the game shows 361 x 255 of it) ----
namespace saod {
inline constexpr QSize kSize{369, 257};
inline constexpr QSize kVisible{361, 255};
inline constexpr QRect kBack{8, 8, 33, 33};
inline constexpr QRect kCaption{104, 8, 161, 33};
inline constexpr std::array<QPoint, 8> kRadio{
    QPoint{38, 64}, QPoint{38, 114}, QPoint{38, 164}, QPoint{38, 214},
    QPoint{193, 63}, QPoint{193, 113}, QPoint{193, 163}, QPoint{193, 213}};
inline constexpr int kRadioSize = 13;
inline constexpr std::array<QPoint, 8> kName{
    QPoint{80, 56}, QPoint{80, 112}, QPoint{80, 168}, QPoint{80, 224},
    QPoint{232, 56}, QPoint{232, 112}, QPoint{232, 168}, QPoint{232, 224}};
inline constexpr QSize kNameSize{89, 20};
} // namespace saod

// ---- records screen, local to End.jpg ----
namespace records {
inline constexpr QSize kSize{648, 424};
inline constexpr QRect kWinner{384, 49, 233, 29};
inline constexpr int kResultX = 160, kResultW = 353, kResultH = 25;
inline constexpr std::array<int, 5> kResultY{184, 216, 248, 280, 312};
inline constexpr QRect kExit{551, 381, 63, 17};
} // namespace records

} // namespace layout
