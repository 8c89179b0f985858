#include "MessageBoxes.h"

#include <QCloseEvent>
#include <QPushButton>

#include "NotebookPage.h"
#include "NotebookScale.h"

namespace kalvo {

namespace {

const QString Title = QStringLiteral("Kalvo 2");

// A box writes at the size of the notebook it belongs to.
void writeAtTheNotebooksScale(QMessageBox& box, const QWidget* owner) {
  if (owner) box.setFont(scaledFont(box.font(), notebookScale(owner)));
}

// Jokes, news, names and error texts come from files anyone can edit: they
// are shown as the letters they are, never read as markup that could fetch
// pictures or change the look of the box.
void showAsPlainText(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

// The toolkit's Russian translation keeps "OK" in Latin letters.
void nameOkInRussian(QMessageBox& box) {
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("ОК"));
}

// Only closing it by its id ends it: Escape and the close button reject, and
// rejecting does nothing here.
class WatchedBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

void runBox(QMessageBox& box, OpenBoxes* open) {
  if (open)
    open->run(box);
  else
    box.exec();
}

Answer answerOf(QMessageBox::StandardButton button, BoxKind kind) {
  if (kind == BoxKind::Plain) return Answer::Ok;
  return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace

BoxLook boxLook(BoxKind kind) {
  switch (kind) {
    case BoxKind::Warning:
      return {QStringLiteral("Предупреждение"), QMessageBox::Warning,
              QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case BoxKind::Confirmation:
      return {QStringLiteral("Подтверждение"), QMessageBox::Question,
              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case BoxKind::Plain:
      break;
  }
  return {Title, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok};
}

QString boxText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

Answer askInBox(QWidget* owner, const std::string& text, BoxKind kind, OpenBoxes& open) {
  const BoxLook look = boxLook(kind);
  QMessageBox box(look.icon, look.caption, QString(), look.buttons, owner);
  showAsPlainText(box);
  writeAtTheNotebooksScale(box, owner);
  box.setText(boxText(text));
  nameOkInRussian(box);
  if (look.buttons.testFlag(QMessageBox::Yes)) {
    box.setDefaultButton(look.byDefault);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
  }
  open.run(box);
  return answerOf(box.standardButton(box.clickedButton()), kind);
}

void showErrorBox(QWidget* owner, const std::string& text, OpenBoxes* open) {
  QMessageBox box(QMessageBox::Critical, Title, QString(), QMessageBox::Ok, owner);
  showAsPlainText(box);
  writeAtTheNotebooksScale(box, owner);
  box.setText(boxText(text));
  nameOkInRussian(box);
  runBox(box, open);
}

void watchInBox(QWidget* owner, const std::string& text, BoxKind kind, bool error,
                OpenBoxes& open) {
  const BoxLook look = boxLook(kind);
  WatchedBox box(error ? QMessageBox::Critical : look.icon, look.caption, QString(),
                 error ? QMessageBox::StandardButtons(QMessageBox::Ok) : look.buttons, owner);
  if (error) box.setWindowTitle(Title);
  showAsPlainText(box);
  writeAtTheNotebooksScale(box, owner);
  box.setText(boxText(text));
  box.setInformativeText(QStringLiteral("Отвечает игрок, чей сейчас ход."));
  nameOkInRussian(box);
  for (QAbstractButton* button : box.buttons()) button->setEnabled(false);
  open.run(box);
}

}  // namespace kalvo
