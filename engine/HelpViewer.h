#pragma once
// Shows the game's help; the game does not wait for it.

#include <string>

namespace kalvo {

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void showTopic(const std::string& gameFile, int topic) = 0;
};

}  // namespace kalvo
