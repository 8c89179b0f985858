#pragma once
// The help: the game's rules in a window of their own beside the notebook.
// The game does not wait for it; the players can read while they play.

#include <QPointer>
#include <QWidget>

#include "HelpViewer.h"

class QTextBrowser;

namespace kalvo {

class HelpWindow : public HelpViewer {
 public:
  explicit HelpWindow(QWidget* owner) : owner_(owner) {}
  ~HelpWindow() override;

  // Topic n is the anchor "topicn" of the help file, an HTML document.
  void showTopic(const std::string& gameFile, int topic) override;

  QWidget* window() const { return window_; }

 private:
  QWidget* owner_;
  QPointer<QWidget> window_;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace kalvo
