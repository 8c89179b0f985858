// What the toolkit draws itself on the notebook follows its scale: the round
// marks of a setup row, the frames of the fields and the speed's arrows take
// the style's lengths times the notebook's scale, as the window is resized,
// and the style's own lengths at the notebook's own size.

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "RadioGroup.h"
#include "UpDownArrows.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

using NotebookStyle = WindowTest;

TEST_F(NotebookStyle, TheToolkitsOwnDrawingsTakeTheNotebooksScale) {
  NewControl row;
  row.id = {Ctl::PlayerKindGroup, 1};
  row.parent = Ctl::Panel;
  row.place = {8, 8, 280, 36};
  row.text = "Игрок 1";
  row.items = {"Компьютер", " "};
  window.create(row);
  window.show();
  const QStyle& own = *QApplication::style();
  const auto lengths = [&] {
    const QRadioButton* mark = widget<RadioGroup>(row.id).item(0);
    const QWidget* field = &widget<QLineEdit>(Ctl::Ma);
    const QWidget* arrow = widget<UpDownArrows>(Ctl::UpDown1).upKey();
    return std::vector<int>{
        mark->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, mark),
        field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field),
        arrow->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, arrow)};
  };
  const std::vector<int> atOwnSize = {own.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
                                      own.pixelMetric(QStyle::PM_DefaultFrameWidth),
                                      own.pixelMetric(QStyle::PM_ButtonMargin)};
  for (int length : atOwnSize) ASSERT_GT(length, 0);
  window.resize(windowAtScale(1));
  EXPECT_EQ(lengths(), atOwnSize);
  window.resize(windowAtScale(2));
  std::vector<int> doubled;
  for (int length : atOwnSize) doubled.push_back(2 * length);
  EXPECT_EQ(lengths(), doubled);
  // Off the notebook the style is the application's.
  QLineEdit loose;
  EXPECT_EQ(loose.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &loose),
            atOwnSize[1]);
}

}  // namespace
}  // namespace kalvo::test
