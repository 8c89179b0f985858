// The art generator draws every picture against the places of its parts, so
// that the controls the game lays over the pictures land on their painted
// places. This holds those places to the control table.

#include <gtest/gtest.h>

#include <algorithm>

#include "ControlTable.h"
#include "GameState.h"
#include "Pictures.h"

namespace kalvo::test {
namespace {

// A control with index 0 takes its place from the control table through describe. One with another
// index, such as rate marker 1 or a slot button, takes the place runTimePlace computes.
Rect place(Control c) { return c.index == 0 ? describe(c.ctl).place : runTimePlace(c); }
// Only width and height are kept, for parts whose position is checked separately or not at all.
Size sizeOf(const Rect& r) { return {r.w, r.h}; }
// A control's place in the picture it lies over.
Rect localTo(const Rect& picture, Control c) {
  // The control's window position is shifted by the picture's origin; for example, a picture at x
  // 100 and a key at x 130 give a local x of 30. The size is unchanged.
  const Rect r = place(c);
  return {r.x - picture.x, r.y - picture.y, r.w, r.h};
}

// Each device's rectangle in the window must equal the one the art generator painted it at.
TEST(PictureLayout, TheDevicesLieWhereTheGamePutsThem) {
  EXPECT_EQ(layout::Window, (Size{WindowWidth, WindowHeight}));
  EXPECT_EQ(layout::Board, place(Ctl::Tablo));
  EXPECT_EQ(layout::Console, place(Ctl::Console));
  EXPECT_EQ(layout::Calc, place(Ctl::Cal));
  EXPECT_EQ(layout::Notepad, place(Ctl::Anons));
  EXPECT_EQ(layout::MoveCounter, place(Ctl::Con));
  EXPECT_EQ(layout::Date, place(Ctl::Time));
  EXPECT_EQ(layout::Records, place(Ctl::Rec));
}

TEST(PictureLayout, TheConsoleAndCalculatorKeysFitTheirPaintedKeys) {
  namespace console = layout::console;
  EXPECT_EQ(console::Next, localTo(layout::Console, Ctl::Next));
  EXPECT_EQ(console::Mute, localTo(layout::Console, Ctl::Mute));
  EXPECT_EQ(console::Help, localTo(layout::Console, Ctl::Help));
  EXPECT_EQ(console::Save, localTo(layout::Console, Ctl::Save));
  EXPECT_EQ(console::Cucumber, localTo(layout::Console, Ctl::Cucumber));
  EXPECT_EQ(console::Exit, localTo(layout::Console, Ctl::Exitt));
  EXPECT_EQ(console::LcdFields[0], localTo(layout::Console, Ctl::Constext));
  EXPECT_EQ(console::LcdFields[1], localTo(layout::Console, Ctl::Whomove));
  EXPECT_EQ(console::LcdFields[3], localTo(layout::Console, Ctl::Mon));
  EXPECT_EQ(layout::calc::Lcd, localTo(layout::Calc, Ctl::LCD));
  // A key fits when its x is one of the painted columns, its y one of the painted rows, and its
  // size is the painted key size. Which column a given key lands in is not checked.
  const auto onGrid = [](const Rect& key, const auto& xs, const auto& ys, Size size) {
    return std::find(xs.begin(), xs.end(), key.x) != xs.end() &&
           std::find(ys.begin(), ys.end(), key.y) != ys.end() && sizeOf(key) == size;
  };
  for (Ctl k : {Ctl::K0, Ctl::K1, Ctl::K5, Ctl::K9, Ctl::Onn, Ctl::Yes, Ctl::No, Ctl::Rst})
    EXPECT_TRUE(onGrid(localTo(layout::Console, k), console::KeyX, console::KeyY, console::Key))
        << ctlName(k);
  for (Ctl k : calculatorGlyphKeys())
    EXPECT_TRUE(
        onGrid(localTo(layout::Calc, k), layout::calc::KeyX, layout::calc::KeyY, layout::calc::Key))
        << ctlName(k);
}

TEST(PictureLayout, TheNotepadBoardAndMarkersAgree) {
  EXPECT_EQ(layout::notepad::Firm, localTo(layout::Notepad, Ctl::Firm1));
  const Ctl figures[] = {Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(layout::notepad::Figures[i], localTo(layout::Notepad, figures[i])) << i;
  // The marker's size is taken from marker 1, and its positions come from rateMarkerPlace per firm
  // and rate.
  EXPECT_EQ(layout::Marker, sizeOf(place({Ctl::RateMarker, 1})));
  for (int firm = 1; firm <= 6; ++firm)
    for (int rate : {10, 110, 310}) {
      const Rect marker = rateMarkerPlace(firm, rate);
      // The x of a marker follows its rate and the y follows its firm's row. Firm 1 reads
      // RowTop[0].
      EXPECT_EQ(marker.x - layout::Board.x, layout::board::rateX(rate)) << rate;
      EXPECT_EQ(marker.y - layout::Board.y,
                layout::board::RowTop[static_cast<std::size_t>(firm - 1)])
          << firm;
    }
}

TEST(PictureLayout, ThePanelsAgree) {
  namespace saod = layout::saod;
  // Only the visible size of the panel is held to the art.
  EXPECT_EQ(saod::Visible, sizeOf(place(Ctl::Saod)));
  EXPECT_EQ(saod::Back, place(Ctl::Back));
  EXPECT_EQ(saod::Caption, place(Ctl::SaodChange));
  // Slots count from 1 and the painted arrays from 0; each radio button is a square of RadioSize.
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    EXPECT_EQ((Rect{saod::Radio[i].x, saod::Radio[i].y, saod::RadioSize, saod::RadioSize}),
              place({Ctl::SlotButton, slot}))
        << slot;
    EXPECT_EQ((Rect{saod::Name[i].x, saod::Name[i].y, saod::NameSize.w, saod::NameSize.h}),
              place({Ctl::SlotEdit, slot}))
        << slot;
  }
  namespace records = layout::records;
  EXPECT_EQ(records::Winner, place(Ctl::RecMan));
  EXPECT_EQ(records::Exit, place(Ctl::RecExit));
  // The five record lines share x, width and height and differ only in their y.
  const Ctl lines[] = {Ctl::Rec1, Ctl::Rec2, Ctl::Rec3, Ctl::Rec4, Ctl::Rec5};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ((Rect{records::ResultX, records::ResultY[i], records::ResultW, records::ResultH}),
              place(lines[i]))
        << i;
}

}  // namespace
}  // namespace kalvo::test
