#pragma once
// The help: the game's rules in a window of their own beside the notebook.
// The game does not wait for it; the players can read while they play.

#include <QPointer>
#include <QWidget>

#include <filesystem>

#include "HelpViewer.h"

namespace kalvo {

class HelpBrowser;

class HelpWindow : public HelpViewer {
 public:
  // The help file and its pictures are read from the game's data folder.
  HelpWindow(QWidget* owner, std::filesystem::path dataFolder)
      : owner_(owner), dataFolder_(std::move(dataFolder)) {}
  ~HelpWindow() override;

  // Topic n is the anchor "topicn" of the help file, an HTML document.
  // Throws FileError, and shows nothing, when the help file is missing, not
  // a regular file or far too large.
  void showTopic(const std::string& gameFile, int topic) override;

  QWidget* window() const { return window_; }

 private:
  void placeOverTheNotebook();

  QWidget* owner_;
  const std::filesystem::path dataFolder_;
  QPointer<QWidget> window_;
  HelpBrowser* browser_ = nullptr;
};

}  // namespace kalvo
