#pragma once
// The help: the game's rules in a window of their own beside the notebook.
// The game does not wait for it; the players can read while they play.

#include <QPointer>
#include <QWidget>

#include "HelpViewer.h"

namespace kalvo {

class HelpBrowser;

class HelpWindow : public HelpViewer {
 public:
  explicit HelpWindow(QWidget* owner) : owner_(owner) {}
  ~HelpWindow() override;

  // Topic n is the anchor "topicn" of the help file, an HTML document.
  // Throws FileError, and shows nothing, when the help file is missing, not
  // a regular file or far too large.
  void showTopic(const std::string& gameFile, int topic) override;

  QWidget* window() const { return window_; }

 private:
  QWidget* owner_;
  QPointer<QWidget> window_;
  HelpBrowser* browser_ = nullptr;
};

}  // namespace kalvo
