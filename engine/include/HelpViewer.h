#pragma once
// Shows the game's help; the game does not wait for it.

#include <string>

namespace kalvo {

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Throws FileError when the help file cannot be read; the viewer opens no
  // box of its own, the game reports the failure in its error box.
  virtual void showTopic(const std::string& gameFile, int topic) = 0;
};

}  // namespace kalvo
