/*
 * Turns outlines in pixel coordinates into a grid of coverage values. The constructor picks the
 * part of the image to hold, Fill or Stroke writes the shape into it, and Blur may then soften the
 * result. Fill works on signed changes that it sums along the rows, so it needs a grid that is
 * still all zero, whereas Stroke keeps the larger of the old and new value.
 */
#include "engine/ui/coverage.h"

#include <algorithm>
#include <cmath>

namespace ondrevo {
namespace {

/// One box blur along the rows of a grid, which it returns with rows and columns exchanged.
std::vector<float> BlurAndTranspose(const std::vector<float>& cells, int width, int height, int radius) {
  std::vector<float> result(cells.size());
  const float share = 1 / float(2 * radius + 1);
  for (int y = 0; y < height; ++y) {
    const auto cell = [row = &cells[size_t(y) * width], width](int x) { return row[std::clamp(x, 0, width - 1)]; };
    float sum = 0;
    // The window starts one cell short; the loop below adds the cell entering on the right before
    // it writes and drops the one leaving on the left after. The cost per cell is therefore the
    // same for any radius. Cells beyond an end repeat the last one.
    for (int x = -radius; x < radius; ++x) sum += cell(x);
    for (int x = 0; x < width; ++x) {
      sum += cell(x + radius);
      result[size_t(x) * height + y] = sum * share;
      sum -= cell(x - radius);
    }
  }
  return result;
}

}  // namespace

Coverage::Coverage(const Runs& runs, float margin, glm::ivec2 imageSize) {
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const Path::Run& run : runs) {
    for (const Vec2 point : run.points) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  // Clamped while still floating point, so huge or infinite bounds never reach the conversion to
  // integers. Without points the end falls before the beginning, and the grid stays empty.
  _begin = glm::clamp(glm::floor(low - margin), Vec2(0), Vec2(imageSize));
  const glm::ivec2 end = glm::clamp(glm::ceil(high + margin), Vec2(0), Vec2(imageSize));
  if (end.x > _begin.x && end.y > _begin.y) _size = end - _begin;
  _cells.resize(size_t(_size.x) * size_t(_size.y));
}

// Each edge records how the covered area changes from one pixel to the next; summing along a row gives the area.
void Coverage::Fill(const Runs& runs) {
  if (_cells.empty()) return;
  // The last point is joined to the first, so a run is filled as closed whatever its flag says.
  for (const Path::Run& run : runs) {
    const std::vector<Vec2>& points = run.points;
    for (size_t i = 0; i < points.size(); ++i)
      AddEdge(points[i] - Vec2(_begin), points[(i + 1) % points.size()] - Vec2(_begin));
  }
  for (auto row = _cells.begin(); row != _cells.end(); row += _size.x) {
    float area = 0;
    for (auto cell = row; cell != row + _size.x; ++cell) {
      area += *cell;
      *cell = std::min(std::abs(area), 1.F);
    }
  }
}

void Coverage::AddEdge(Vec2 from, Vec2 to) {
  if (from.y == to.y) return;
  // Edges are walked downwards, and the sign remembers the original direction. Opposite directions
  // cancel out, which is how an inner run wound the other way cuts a hole.
  const float sign = from.y < to.y ? 1 : -1;
  if (sign < 0) std::swap(from, to);
  const float slope = (to.x - from.x) / (to.y - from.y);
  const float last = std::min(to.y, float(_size.y));
  for (int y = int(std::clamp(from.y, 0.F, float(_size.y))); float(y) < last; ++y) {
    const float top = std::max(float(y), from.y);
    const float bottom = std::min(float(y + 1), to.y);
    const float enters = from.x + slope * (top - from.y);
    const float leaves = from.x + slope * (bottom - from.y);
    AddCrossing(&_cells[size_t(y) * _size.x], std::min(enters, leaves), std::max(enters, leaves),
                sign * (bottom - top));
  }
}

void Coverage::AddCrossing(float* row, float left, float right, float height) const {
  const auto add = [&](float middle, float part) {
    // An edge left of the grid still counts in full from the first column; one beyond the right
    // side changes nothing.
    const float place = std::clamp(middle, 0.F, float(_size.x));
    const int x = int(place);
    const float spill = place - float(x);
    // An upright edge at 2.25 adds 0.75 of its height to pixel 2 and 0.25 to pixel 3, so the
    // running sum is full from pixel 3 on.
    if (x < _size.x) row[x] += part * (1 - spill);
    if (x + 1 < _size.x) row[x + 1] += part * spill;
  };
  constexpr float kUpright = 1e-3F;
  if (right - left < kUpright) return add(left, height);
  for (float x = left; x < std::min(right, float(_size.x));) {
    // Cuts a slanted edge at pixel borders and gives each piece its share of the height: from 1.5
    // to 3.5 the shares are 0.25, 0.5 and 0.25. Everything left of the grid is taken as one piece.
    const float next = std::min(right, std::max(0.F, std::floor(x) + 1));
    add((x + next) / 2, height * (next - x) / (right - left));
    x = next;
  }
}

void Coverage::Stroke(const Runs& runs, float width) {
  if (_cells.empty()) return;
  for (const auto& [points, closed] : runs) {
    for (size_t i = 1; i < points.size(); ++i) AddSegment(points[i - 1], points[i], width);
    // Closes the run, or turns a single point into a round dot.
    if (closed || points.size() == 1) AddSegment(points.back(), points.front(), width);
  }
}

void Coverage::AddSegment(Vec2 from, Vec2 to, float width) {
  // A line thinner than a pixel is drawn a pixel wide, and fainter.
  const float strength = std::min(width, 1.F);
  // The extra half pixel gives a soft edge one pixel wide: at width 4 the coverage is 1 up to a
  // distance of 1.5, 0.5 at 2 and 0 at 2.5.
  const float reach = std::max(width, 1.F) / 2 + 0.5F;
  const Vec2 along = to - from;
  // The lower limit keeps the division below defined when both ends are the same point.
  const float lengthSquared = std::max(glm::dot(along, along), 1e-9F);
  const glm::ivec2 first = glm::clamp(glm::min(from, to) - reach, Vec2(Begin()), Vec2(End()));
  const glm::ivec2 last = glm::clamp(glm::max(from, to) + reach + 1.F, Vec2(Begin()), Vec2(End()));
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5F - from;
      const Vec2 away = offset - along * std::clamp(glm::dot(offset, along) / lengthSquared, 0.F, 1.F);
      const float distanceSquared = glm::dot(away, away);
      if (distanceSquared < reach * reach)
        At(x, y) = std::max(At(x, y), strength * std::min(reach - std::sqrt(distanceSquared), 1.F));
    }
  }
}

void Coverage::Blur(float radius) {
  if (_cells.empty() || radius < 0.5F) return;
  // Two box blurs in each direction are smooth enough for a shadow.
  const int half = std::max(1, int(std::lround(radius / 2)));
  // The inner call returns the grid on its side, hence the swapped sizes in the outer one, which
  // turns it back. A radius of 4 gives boxes 5 wide, and two of them reach 4 pixels.
  for (int pass = 0; pass < 2; ++pass)
    _cells = BlurAndTranspose(BlurAndTranspose(_cells, _size.x, _size.y, half), _size.y, _size.x, half);
}

}  // namespace ondrevo
