#pragma once
// Until the help window is built, the help key shows nothing.

#include <string>

#include "HelpViewer.h"

namespace kalvo {

class NoHelp : public HelpViewer {
 public:
  void showTopic(const std::string&, int) override {}
};

}  // namespace kalvo
