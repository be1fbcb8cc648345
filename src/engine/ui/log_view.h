#pragma once

#include "engine/platform/log.h"
#include "engine/ui/widgets.h"

namespace ondrevo {

/// Keeps the log's last lines in the `Label` of its object.
class LogView final : public Component {
 public:
  size_t lineCount = 14;

 private:
  void Update() override {
    std::vector<std::string>& lines = _recorder.lines;
    if (lines.size() > lineCount) lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(lineCount));
    std::string& text = GetObject().Need<Label>().text;
    text.clear();
    for (const std::string& line : lines) text += line + '\n';
  }

  log::Recorder _recorder;
};

}  // namespace ondrevo
