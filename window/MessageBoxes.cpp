#include "MessageBoxes.h"

#include <QPushButton>

namespace kalvo {

namespace {

const QString kTitle = QStringLiteral("Kalvo 2");

// exec() makes the box modal to the whole application; setting the
// modality here as well would drop the stay-on-top flag again.
void keepAboveOwner(QMessageBox& box) { box.setWindowFlag(Qt::WindowStaysOnTopHint, true); }

Answer answerOf(QMessageBox::StandardButton button, BoxKind kind) {
  if (kind == BoxKind::Plain) return Answer::Ok;
  return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace

BoxLook boxLook(BoxKind kind) {
  switch (kind) {
    case BoxKind::Warning:
      return {QStringLiteral("Warning"), QMessageBox::Warning,
              QMessageBox::Yes | QMessageBox::No};
    case BoxKind::Confirmation:
      return {QStringLiteral("Confirm"), QMessageBox::Question,
              QMessageBox::Yes | QMessageBox::No};
    case BoxKind::Plain:
      break;
  }
  return {kTitle, QMessageBox::NoIcon, QMessageBox::Ok};
}

QString boxText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

Answer askInBox(QWidget* owner, const std::string& text, BoxKind kind) {
  const BoxLook look = boxLook(kind);
  QMessageBox box(look.icon, look.caption, boxText(text), look.buttons, owner);
  keepAboveOwner(box);
  if (look.buttons.testFlag(QMessageBox::Yes)) {
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
  }
  box.exec();
  return answerOf(box.standardButton(box.clickedButton()), kind);
}

void showErrorBox(QWidget* owner, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, kTitle, boxText(text), QMessageBox::Ok, owner);
  keepAboveOwner(box);
  box.exec();
}

}  // namespace kalvo
