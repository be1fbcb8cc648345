/*
 * Puts the level's prefix before a line, then hands it to the live recorders and to standard
 * error.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <cstdio>

namespace ondrevo::log {
namespace {

int errorCount = 0;
std::vector<Recorder*> recorders;

}  // namespace

void Write(Level level, std::string_view text) {
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  const std::string line = prefix + std::string(text);
  if (level == Level::Error) ++errorCount;
  // Recorders get the prefix but not the line break, so a search for "error: " works on their
  // lines.
  for (Recorder* recorder : recorders) recorder->lines.push_back(line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

int ErrorCount() { return errorCount; }

Recorder::Recorder() { recorders.push_back(this); }

// The list holds bare pointers, so a recorder must leave it before its memory goes.
Recorder::~Recorder() { std::erase(recorders, this); }

int Recorder::Count(std::string_view text) const {
  return int(std::ranges::count_if(lines, [text](const auto& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace ondrevo::log
