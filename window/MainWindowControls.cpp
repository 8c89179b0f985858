// What the game does to single controls: texts, showing, enabling, lowered
// buttons, hints, radio groups, pictures, glyphs and places.

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "BevelPanel.h"
#include "DisplayField.h"
#include "Errors.h"
#include "FlatButton.h"
#include "GameFolders.h"
#include "Glyphs.h"
#include "KeyboardPlay.h"
#include "MainWindow.h"
#include "NotebookPage.h"
#include "PictureBox.h"
#include "PictureFiles.h"
#include "PictureScale.h"
#include "ProgramPictures.h"
#include "QtText.h"
#include "RadioGroup.h"

namespace kalvo {

namespace {
// The game file a picture or a key's glyph was loaded from, kept on its
// widget, so that it can be loaded again from the other set.
constexpr char PictureKey[] = "kalvoPictureFile";
constexpr char GlyphKey[] = "kalvoGlyphFile";
}  // namespace

void MainWindow::setText(Control c, const std::string& text) {
  QWidget* w = require(c);
  const QString t = toQt(text);
  if (auto* field = qobject_cast<DisplayField*>(w))
    field->showText(t);
  else if (auto* edit = qobject_cast<QLineEdit*>(w))
    edit->setText(t);
  else if (auto* button = qobject_cast<FlatButton*>(w)) {
    button->setText(t);
    followCaption(c, w, button->text());
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(t);
    followCaption(c, w, t);
  } else if (auto* panel = qobject_cast<BevelPanel*>(w)) {
    panel->setCaption(t);
    followCaption(c, w, t);
  } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
    group->setCaption(t);
  } else
    throw std::logic_error("control " + controlName(c) + " shows no text");
}

std::string MainWindow::text(Control c) const {
  QWidget* w = require(c);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return fromQt(edit->text());
  if (auto* button = qobject_cast<FlatButton*>(w)) return fromQt(button->text());
  if (auto* label = qobject_cast<QLabel*>(w)) return fromQt(label->text());
  if (auto* panel = qobject_cast<BevelPanel*>(w)) return fromQt(panel->caption());
  if (auto* group = qobject_cast<RadioGroup*>(w)) return fromQt(group->title());
  throw std::logic_error("control " + controlName(c) + " shows no text");
}

// "Shown" is the control's own setting; whether it can be seen also depends
// on the panel it lies on.
void MainWindow::setShown(Control c, bool shown) { require(c)->setVisible(shown); }
bool MainWindow::isShown(Control c) const { return !require(c)->isHidden(); }

void MainWindow::setEnabled(Control c, bool enabled) { require(c)->setEnabled(enabled); }
bool MainWindow::isEnabled(Control c) const {
  return !require(c)->testAttribute(Qt::WA_ForceDisabled);
}

void MainWindow::setDown(Control c, bool down) {
  requireAs<FlatButton>(c);
  std::size_t at = 0;
  const std::vector<FlatButton*> buttons = groupButtons(c, at);
  lowerAsIn(buttons, downsAfterSetting(downsOf(buttons), at, down));
}

// The key's shortcut stays in its hint, and a screen reader tells the new
// hint after the key's name.
void MainWindow::setHint(Control c, const std::string& hint) {
  QWidget* w = require(c);
  if (auto* group = qobject_cast<RadioGroup*>(w)) return group->setHint(toQt(hint));
  w->setToolTip(KeyboardPlay::hintWithShortcut(c.ctl, toQt(hint)));
  w->setAccessibleDescription(toQt(hint));
}

bool MainWindow::isDown(Control c) const { return requireAs<FlatButton>(c)->isLowered(); }

int MainWindow::chosenItem(Control c) const { return requireAs<RadioGroup>(c)->chosenItem(); }

QString MainWindow::pathOf(const std::string& gameFile) const {
  return QString::fromStdString(pathIn(dataFolder_, gameFile).string());
}

// The large set's file when the window uses it and has it, else the
// standard one; `scale` tells which.
QString MainWindow::pictureFile(const std::string& gameFile, int* scale) const {
  *scale = 1;
  if (pictureScale_ > 1) {
    const QString large = pathOf(largePictureName(gameFile));
    if (QFileInfo(large).isFile()) {
      *scale = pictureScale_;
      return large;
    }
  }
  return pathOf(gameFile);
}

void MainWindow::readStartUpPicturesAhead() {
  std::vector<QString> files;
  int scale = 1;
  for (const PictureFile& p : startUpPictures())
    files.push_back(pictureFile(std::string(p.file), &scale));
  pictures_.readAhead(files);
}

// A bitmap whose see-through colour counts (`keyed`) leaves out the colour
// of its bottom-left pixel; JPEG pictures are opaque.
QImage MainWindow::readGamePicture(const std::string& gameFile, bool keyed) {
  int scale = 1;
  const QString path = pictureFile(gameFile, &scale);
  QImage picture = pictures_.read(path);
  picture.setDevicePixelRatio(scale);
  if (keyed && !isJpegName(path)) picture = withTransparentKey(picture);
  return picture;
}

// Each picture is made for the screen once.
QPixmap MainWindow::gamePicture(const std::string& gameFile, bool keyed) {
  const QString key = QStringLiteral("%1 %2 %3")
                          .arg(QFileInfo(pathOf(gameFile)).absoluteFilePath())
                          .arg(pictureScale_)
                          .arg(keyed ? QStringLiteral("keyed") : QString());
  if (const QPixmap* made = pictures_.find(key)) return *made;
  const QPixmap made = QPixmap::fromImage(readGamePicture(gameFile, keyed));
  pictures_.keep(key, made);
  return made;
}

// The picture shown stays as it was when the file cannot be read.
void MainWindow::loadPicture(Control c, const std::string& gameFile) {
  auto* box = requireAs<PictureBox>(c);
  box->setPicture(gamePicture(gameFile, box->keysBitmaps()));
  box->setProperty(PictureKey, QString::fromStdString(gameFile));
}

// Each glyph is made once, with its disabled look.
const PictureStore::Glyph& MainWindow::gameGlyph(const std::string& gameFile) {
  const QString key = QStringLiteral("%1 %2")
                          .arg(QFileInfo(pathOf(gameFile)).absoluteFilePath())
                          .arg(pictureScale_);
  if (const PictureStore::Glyph* made = pictures_.findGlyph(key)) return *made;
  const QImage glyph = readGamePicture(gameFile, true);
  return pictures_.keepGlyph(key, {glyph, embossedGlyph(glyph)});
}

void MainWindow::loadGlyph(Control c, const std::string& gameFile) {
  auto* button = requireAs<FlatButton>(c);
  const PictureStore::Glyph& made = gameGlyph(gameFile);
  button->setGlyph(made.glyph, made.disabled);
  button->setProperty(GlyphKey, QString::fromStdString(gameFile));
}

void MainWindow::loadBackGlyph() {
  if (auto* back = qobject_cast<FlatButton*>(widgetOf(Ctl::Back)))
    back->setGlyph(backGlyph(pictureScale_));
}

// Every picture and glyph shown is loaded again from the other set; only
// one set is kept in memory. One that cannot be read now stays as it was:
// the window is being resized, and no game handler is there to report it.
void MainWindow::usePictureSet(int scale) {
  if (scale == pictureScale_) return;
  pictureScale_ = scale;
  pictures_.forgetMade();
  for (PictureBox* box : page_->findChildren<PictureBox*>()) {
    const QString file = box->property(PictureKey).toString();
    if (file.isEmpty()) continue;
    try {
      box->setPicture(gamePicture(file.toStdString(), box->keysBitmaps()));
    } catch (const GameError&) {
    }
  }
  for (FlatButton* button : page_->findChildren<FlatButton*>()) {
    const QString file = button->property(GlyphKey).toString();
    if (file.isEmpty()) continue;
    try {
      const PictureStore::Glyph& made = gameGlyph(file.toStdString());
      button->setGlyph(made.glyph, made.disabled);
    } catch (const GameError&) {
    }
  }
  loadBackGlyph();
}

// The game places in the notebook's pixels.
void MainWindow::place(Control c, const Placement& p) {
  QWidget* w = require(c);
  const QRect old = page_->placeOf(w);
  page_->place(w, QRect(p.left.value_or(old.x()), p.top.value_or(old.y()),
                        p.width.value_or(old.width()), p.height.value_or(old.height())));
}

}  // namespace kalvo
