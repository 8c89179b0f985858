// The pocket calculator, key by key, and its transfer onto the console.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

// Each test opens the calculator first, since hidden keys take no clicks.
class Calculator : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(display.click(Ctl::Calcon));
  }
  // Presses keys written as text: digits, + - * / = and C.
  void press(const std::string& keys) {
    for (char k : keys) {
      Ctl key = Ctl::None;
      switch (k) {
        case '+': key = Ctl::Cp; break;
        case '-': key = Ctl::Cm; break;
        case '*': key = Ctl::Cu; break;
        case '/': key = Ctl::Cd; break;
        case '=': key = Ctl::Cr; break;
        case 'C': key = Ctl::Cc; break;
        // Any other character goes to calcDigitKey as k - '0', so only digits and the six listed
        // signs belong in `keys`.
        default: key = calcDigitKey(k - '0'); break;
      }
      // A fatal assertion here leaves only press, not the test; the message names the key that
      // failed.
      ASSERT_TRUE(display.click(key)) << k;
    }
  }
  std::string lcd() const { return display.text(Ctl::LCD); }
};

TEST_F(Calculator, ShowsAndHidesItsParts) {
  EXPECT_TRUE(display.isShown(Ctl::Cal));
  EXPECT_TRUE(display.isShown(Ctl::LCD));
  EXPECT_TRUE(display.isShown(Ctl::C7));
  EXPECT_TRUE(display.isShown(Ctl::Cr));
  display.click(Ctl::Calcon);
  EXPECT_FALSE(display.isShown(Ctl::Cal));
  EXPECT_FALSE(display.isShown(Ctl::Cp));
  EXPECT_FALSE(display.click(Ctl::C1)) << "hidden keys cannot be pressed";
}

TEST_F(Calculator, Computes) {
  struct Case {
    const char* keys;
    const char* shown;
  };
  // Results use a comma as the decimal mark. 0,0001 still shows in full, while 1E-5 and 1E20 show
  // in E notation.
  const Case cases[] = {
      {"5=", "0"},            // before any operation: 0 / 5
      {"0=", "0"},            // and 0 for 0
      {"3+4=", "7"},
      {"3+4==", "7"},         // 7 + 0
      {"3-4=", "-1"},
      {"3-4==", "1"},         // a pending minus negates: 0 - (-1)
      {"3*4==", "0"},
      {"3+4+5=", "9"},        // the second plus stored 4 in place of 3
      {"3+-4=", "7"},         // minus on an empty display changes nothing
      {"7/2=", "3,5"},
      {"7/2=2", "3,52"},      // a digit goes after a result
      {"5/0=", "0"},
      {"1/3=", "0,333333333333333"},
      {"10-25=", "-15"},
      {"1/10000=", "0,0001"},
      {"1/100000=", "1E-5"},
      {"10000000000*10000000000=", "1E20"},
      {"12C", ""},
  };
  for (const Case& c : cases) {
    press("C0/");  // the start's state: 0 stored, a division pending
    ASSERT_EQ(main.rooms().calculator.state().CalcOp, CalcDividedBy);
    ASSERT_EQ(main.rooms().calculator.state().CalcAcc, 0);
    // C clears only the display: the stored 0 and the pending division survive it, which is why
    // "5=" gives 0 / 5 = 0.
    press("C");
    press(c.keys);
    EXPECT_EQ(lcd(), c.shown) << c.keys;
  }
}

TEST_F(Calculator, APendingOperationSurvivesHiding) {
  press("3+");
  display.click(Ctl::Calcon);
  display.click(Ctl::Calcon);
  // Hiding and reopening leaves the display empty but keeps the stored 3 and the pending plus, so
  // "4=" still gives 7.
  EXPECT_EQ(lcd(), "");
  press("4=");
  EXPECT_EQ(lcd(), "7");
  EXPECT_EQ(main.rooms().calculator.state().CalcResult, 7);
  EXPECT_EQ(main.rooms().calculator.state().CalcAcc, 0);
  EXPECT_EQ(main.rooms().calculator.state().CalcOp, 1);
}

TEST_F(Calculator, AnOverflowIsReportedAndChangesNothing) {
  // The display is written directly to reach a product beyond a double's range: 1E300 * 1E300
  // reports one error. The display, the stored 1E300 and the pending operation stay as the * left
  // them.
  display.setText(Ctl::LCD, "1E300");
  press("*");
  display.setText(Ctl::LCD, "1E300");
  press("=");
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(lcd(), "1E300");
  EXPECT_EQ(main.rooms().calculator.state().CalcAcc, 1e300);
  EXPECT_EQ(main.rooms().calculator.state().CalcOp, 3);
}

TEST_F(Calculator, TransfersTheWholePartToTheConsoleDisplay) {
  struct Case {
    const char* lcd;
    const char* console;
  };
  // Only the whole part goes across, cut toward zero: 3,9 gives 3 and -3,9 gives -3. 1E20 and an
  // empty display leave the console's 99 as it was.
  const Case cases[] = {{"-15", "-15"}, {"3,9", "3"}, {"-3,9", "-3"},
                        {"0,333333333333333", "0"}, {"1E20", "99"}, {"", "99"}};
  for (const Case& c : cases) {
    display.setText(Ctl::Constext, "99");
    display.setText(Ctl::LCD, c.lcd);
    display.click(Ctl::Trans);
    EXPECT_EQ(console(), c.console) << c.lcd;
  }
  EXPECT_EQ(game().ConsoleLine, "") << "the console line is not touched";
}

}  // namespace
}  // namespace kalvo::test
