// The art generator draws every picture against its own copy of the window's
// layout, so that the controls the game lays over the pictures land on their
// painted places. This holds that copy to the control table.

#include <gtest/gtest.h>

#include <algorithm>

#include "ControlTable.h"
#include "GameState.h"
#include "Layout.h"

namespace kalvo::test {
namespace {

// Converts the game's rectangle to a QRect field by field, so that QRect equality below compares
// x, y, width and height together.
QRect qt(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
// Index 0 marks a control of the fixed table, whose place comes from its row; any other index,
// such as {Ctl::SlotButton, 3} or {Ctl::RateMarker, 1}, is made at run time and placed by
// runTimePlace.
QRect place(Control c) { return qt(c.index == 0 ? describe(c.ctl).place : runTimePlace(c)); }
// A control's place in the picture it lies over.
QRect localTo(const QRect& picture, Ctl c) { return place(c).translated(-picture.topLeft()); }

// The devices are compared in whole-window coordinates; the keys and fields on them are compared
// below in their own picture's coordinates.
TEST(ArtLayout, TheDevicesLieWhereTheGamePutsThem) {
  EXPECT_EQ(layout::kWindow, QSize(WindowWidth, WindowHeight));
  EXPECT_EQ(layout::kBoard, place(Ctl::Tablo));
  EXPECT_EQ(layout::kConsole, place(Ctl::Console));
  EXPECT_EQ(layout::kCalc, place(Ctl::Cal));
  EXPECT_EQ(layout::kNotepad, place(Ctl::Anons));
  EXPECT_EQ(layout::kMoveCounter, place(Ctl::Con));
  EXPECT_EQ(layout::kDate, place(Ctl::Time));
  EXPECT_EQ(layout::kRecords, place(Ctl::Rec));
}

TEST(ArtLayout, TheConsoleAndCalculatorKeysFitTheirPaintedKeys) {
  namespace console = layout::console;
  EXPECT_EQ(console::kNext, localTo(layout::kConsole, Ctl::Next));
  EXPECT_EQ(console::kMute, localTo(layout::kConsole, Ctl::Mute));
  EXPECT_EQ(console::kHelp, localTo(layout::kConsole, Ctl::Help));
  EXPECT_EQ(console::kSave, localTo(layout::kConsole, Ctl::Save));
  EXPECT_EQ(console::kCucumber, localTo(layout::kConsole, Ctl::Cucumber));
  EXPECT_EQ(console::kExit, localTo(layout::kConsole, Ctl::Exitt));
  // The LCD fields are matched by index: 0, 1 and 3 here.
  EXPECT_EQ(console::kLcdFields[0], localTo(layout::kConsole, Ctl::Constext));
  EXPECT_EQ(console::kLcdFields[1], localTo(layout::kConsole, Ctl::Whomove));
  EXPECT_EQ(console::kLcdFields[3], localTo(layout::kConsole, Ctl::Mon));
  EXPECT_EQ(layout::calc::kLcd, localTo(layout::kCalc, Ctl::LCD));
  // A key fits when its x is one of the painted columns, its y one of the painted rows and its
  // size exactly the key's; which column goes with which row is not checked.
  const auto onGrid = [](const QRect& key, const auto& xs, const auto& ys, QSize size) {
    return std::find(xs.begin(), xs.end(), key.x()) != xs.end() &&
           std::find(ys.begin(), ys.end(), key.y()) != ys.end() && key.size() == size;
  };
  // Console keys are sampled: the first and last digits, a middle one and the four command keys.
  for (Ctl k : {Ctl::K0, Ctl::K1, Ctl::K5, Ctl::K9, Ctl::Onn, Ctl::Yes, Ctl::No, Ctl::Rst})
    EXPECT_TRUE(onGrid(localTo(layout::kConsole, k), console::kKeyX, console::kKeyY, console::kKey))
        << ctlName(k);
  // Every calculator key that shows a glyph is checked, not a sample.
  for (Ctl k : calculatorGlyphKeys())
    EXPECT_TRUE(onGrid(localTo(layout::kCalc, k), layout::calc::kKeyX, layout::calc::kKeyY,
                       layout::calc::kKey))
        << ctlName(k);
}

TEST(ArtLayout, TheNotepadBoardAndMarkersAgree) {
  EXPECT_EQ(layout::notepad::kFirm, localTo(layout::kNotepad, Ctl::Firm1));
  const Ctl figures[] = {Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(layout::notepad::kFigures[i], localTo(layout::kNotepad, figures[i])) << i;
  // Every rate marker has one size, so the first one made stands for all.
  EXPECT_EQ(layout::kMarker, place({Ctl::RateMarker, 1}).size());
  // Six firms times three rates give eighteen markers; firm 1 uses kRowTop[0], and each marker's x
  // depends only on its rate through rateX.
  for (int firm = 1; firm <= 6; ++firm)
    for (int rate : {10, 110, 310}) {
      // Marker places are whole-window, so they are moved into board coordinates before being
      // compared with the board's drawing.
      const QRect marker = qt(rateMarkerPlace(firm, rate)).translated(-layout::kBoard.topLeft());
      EXPECT_EQ(marker.x(), layout::board::rateX(rate)) << rate;
      EXPECT_EQ(marker.y(), layout::board::kRowTop[static_cast<std::size_t>(firm - 1)]) << firm;
    }
}

TEST(ArtLayout, ThePanelsAgree) {
  namespace saod = layout::saod;
  EXPECT_EQ(saod::kVisible, place(Ctl::Saod).size());
  EXPECT_EQ(saod::kBack, place(Ctl::Back));
  EXPECT_EQ(saod::kCaption, place(Ctl::SaodChange));
  // Slots count from 1, while the layout arrays count from 0, hence i = slot - 1.
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    EXPECT_EQ(QRect(saod::kRadio[i], QSize(saod::kRadioSize, saod::kRadioSize)),
              place({Ctl::SlotButton, slot}))
        << slot;
    EXPECT_EQ(QRect(saod::kName[i], saod::kNameSize), place({Ctl::SlotEdit, slot})) << slot;
  }
  namespace records = layout::records;
  EXPECT_EQ(records::kWinner, place(Ctl::RecMan));
  EXPECT_EQ(records::kExit, place(Ctl::RecExit));
  // The five records lines share x, width and height and differ only in kResultY.
  const Ctl lines[] = {Ctl::Rec1, Ctl::Rec2, Ctl::Rec3, Ctl::Rec4, Ctl::Rec5};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(QRect(records::kResultX, records::kResultY[i], records::kResultW, records::kResultH),
              place(lines[i]))
        << i;
}

}  // namespace
}  // namespace kalvo::test
