#pragma once

#include <string>
#include <vector>

#include "HelpViewer.h"

namespace kalvo::test {

class FakeHelp : public HelpViewer {
 public:
  void showTopic(const std::string& gameFile, int topic) override {
    shown.push_back(gameFile + "#" + std::to_string(topic));
  }
  std::vector<std::string> shown;
};

}  // namespace kalvo::test
