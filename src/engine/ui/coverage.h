#pragma once

#include "engine/ui/path.h"

namespace ondrevo {

/// How much of each pixel a shape covers, from 0 to 1, within the part of an image that the shape touches.
class Coverage {
 public:
  using Runs = std::vector<Path::Run>;

  /// Empty, for the pixels of an image of `imageSize` that lie within `margin` of the runs' bounding box.
  Coverage(const Runs& runs, float margin, glm::ivec2 imageSize);

  void Fill(const Runs& runs);
  void Stroke(const Runs& runs, float width);
  /// Spreads it by about `radius` pixels.
  void Blur(float radius);

  /// The first pixel, and one past the last.
  glm::ivec2 Begin() const { return _begin; }
  glm::ivec2 End() const { return _begin + _size; }
  float& At(int x, int y) { return _cells[Index(x, y)]; }
  float At(int x, int y) const { return _cells[Index(x, y)]; }

 private:
  size_t Index(int x, int y) const { return size_t(y - _begin.y) * size_t(_size.x) + size_t(x - _begin.x); }
  void AddEdge(Vec2 from, Vec2 to);
  void AddCrossing(float* row, float left, float right, float height) const;
  void AddSegment(Vec2 from, Vec2 to, float width);

  glm::ivec2 _begin{0};
  glm::ivec2 _size{0};
  std::vector<float> _cells;
};

}  // namespace ondrevo
