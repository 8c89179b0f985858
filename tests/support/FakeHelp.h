#pragma once

#include <string>
#include <vector>

#include "Errors.h"
#include "HelpViewer.h"

namespace kalvo::test {

class FakeHelp : public HelpViewer {
 public:
  void showTopic(const std::string& gameFile, int topic) override {
    if (!failure.empty()) throw FileError(failure);
    shown.push_back(gameFile + "#" + std::to_string(topic));
  }
  std::vector<std::string> shown;
  // When set, the help file cannot be read and this is the file's error.
  std::string failure;
};

}  // namespace kalvo::test
