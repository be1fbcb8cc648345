/*
 * Decides which solids have stood still long enough to be kept between frames, and which areas of
 * the picture have changed. `StillSolids::Decide` counts still frames by fingerprint and chooses
 * between using what is kept, keeping anew and drawing all. `DrawnOver::Compare` sets the chosen
 * draws against those of the call before and reports the areas that differ, while `ChangedTiles`
 * gathers areas on a coarse grid and returns them as pixel rectangles. Tracks and sightings are
 * sorted by renderer, which the binary search and the merge depend on.
 */
#include "engine/render/still_solids.h"

#include <algorithm>
#include <cmath>

#include "engine/render/light.h"

namespace ondrevo {

std::uint64_t StillSolids::FingerprintOf(const Draw& draw) {
  Fingerprint print;
  // The counts help to tell a new mesh from a freed one whose address it took over. `draw.mesh`
  // must not be null.
  print.Add(draw.renderer).Add(draw.mesh.get()).Add(draw.mesh->vertices.size()).Add(draw.mesh->indices.size());
  draw.material->AddTo(print);
  print.Add(*draw.pose).Add(draw.cut.halfSpace).Add(draw.cut.mask).Add(draw.side).Add(draw.onTop).Add(draw.stage);
  // Joints can move while the object's own pose stays the same, so their matrices count as well.
  if (const auto* jointed = dynamic_cast<const JointedRenderer*>(draw.renderer)) {
    for (size_t joint = 0; joint < jointed->JointCount(); ++joint) print.Add(jointed->JointMatrix(joint));
  }
  for (size_t i = 0; i < draw.lampCount; ++i) {
    const Light& lamp = *draw.lamps[i];
    print.Add(&lamp).Add(lamp.GetObject().Position()).Add(lamp.color).Add(lamp.intensity).Add(lamp.range);
  }
  return print.Value();
}

// Without a renderer there is nothing to track a draw by, and a texture drawn by a camera can
// change while the fingerprint stays the same.
bool StillSolids::Keepable(const Draw& draw) {
  if (!draw.renderer) return false;
  const TextureRef texture = draw.material->GetTexture();
  return !texture || !texture->drawnByCamera;
}

const StillSolids::Track* StillSolids::Find(const std::vector<Track>& tracks, const Renderer* renderer) const {
  // `tracks` must be sorted by renderer. `_kept` is, because it is filled from the sorted
  // `_tracks` in order.
  const auto found = std::ranges::lower_bound(tracks, renderer, {}, &Track::renderer);
  return found != tracks.end() && found->renderer == renderer ? &*found : nullptr;
}

bool StillSolids::KeptUnchanged() const {
  return std::ranges::all_of(_kept, [this](const Track& kept) {
    // A kept renderer that is no longer drawn has no track, which counts as a change too.
    const Track* now = Find(_tracks, kept.renderer);
    return now && now->print == kept.print;
  });
}

// Counts the triangles that have settled but are not kept yet, which is what keeping anew would
// gain.
size_t StillSolids::TrianglesComeToRest(std::span<const Draw> draws) const {
  size_t triangles = 0;
  for (const Draw& draw : draws) {
    const Track* track = Keepable(draw) ? Find(_tracks, draw.renderer) : nullptr;
    if (track && track->stillFrames >= kSettleFrames && !Kept(draw)) triangles += draw.mesh->TriangleCount();
  }
  return triangles;
}

// Call it once for each round of draws, with `frames` as the number of frames to credit to
// whatever has not changed. A solid whose fingerprint differs, or that was not tracked in the last
// call, starts again from 0.
StillSolids::Plan StillSolids::Decide(std::uint64_t setting, std::span<const Draw> draws,
                                      const std::function<std::uint64_t(const Draw&)>& salt, int frames) {
  _scratch.clear();
  for (const Draw& draw : draws) {
    if (!Keepable(draw)) continue;
    const std::uint64_t print = FingerprintOf(draw) ^ salt(draw);
    const Track* before = Find(_tracks, draw.renderer);
    // Capped at `kSettleFrames`, which is all that the tests ask for, so the count cannot grow
    // without end.
    const int still = before && before->print == print ? std::min(before->stillFrames + frames, kSettleFrames) : 0;
    _scratch.push_back({draw.renderer, print, still});
  }
  std::ranges::sort(_scratch, {}, &Track::renderer);
  // Only after the loop, which still looks up the last call's tracks. The checks below need the
  // new ones.
  _tracks.swap(_scratch);

  const bool viewHeld = setting == _setting;
  _setting = setting;
  // New solids at rest do not end the use of what is kept until they add up to `kWorthRekeeping`
  // triangles; till then they are left out of it.
  if (!_kept.empty() && setting == _keptSetting && KeptUnchanged() && TrianglesComeToRest(draws) < kWorthRekeeping) {
    return Plan::UseKept;
  }
  _kept.clear();
  // The setting has just changed and may change again, so nothing is kept until it has been the
  // same for two calls running.
  if (!viewHeld) return Plan::DrawAll;
  for (const Track& track : _tracks) {
    if (track.stillFrames >= kSettleFrames) _kept.push_back(track);
  }
  if (_kept.empty()) return Plan::DrawAll;
  _keptSetting = setting;
  ++_generation;
  return Plan::KeepAnew;
}

bool StillSolids::Kept(const Draw& draw) const { return draw.renderer && Find(_kept, draw.renderer); }

// Walks two lists sorted by renderer side by side, this call's and the last one's, and appends to
// `changed` without clearing it.
void DrawnOver::Compare(std::span<const Draw> draws, const std::function<bool(const Draw&)>& over,
                        const std::function<std::uint64_t(const Draw&)>& salt, const Mat4& viewProjection,
                        std::span<const Bounds> covers, std::vector<Bounds>& changed) {
  const auto report = [&](const Seen& seen) {
    // What is on top is reported whole, anything else only where `covers` leave it bare.
    if (seen.onTop) {
      changed.push_back(seen.area);
    } else {
      AddUncovered(seen.area, covers, changed);
    }
  };
  _now.clear();
  _restlessNow.clear();
  for (const Draw& draw : draws) {
    if (!over(draw)) continue;
    const Bounds area = OnPicture(draw.bounds, viewProjection);
    // What a camera draws, and particles, change without telling.
    const TextureRef texture = draw.material->GetTexture();
    if (!draw.renderer || (texture && texture->drawnByCamera)) {
      _restlessNow.push_back({.area = area, .onTop = draw.onTop});
      continue;
    }
    _now.push_back({draw.renderer, StillSolids::FingerprintOf(draw) ^ salt(draw), area, draw.onTop});
  }
  std::ranges::sort(_now, {}, &Seen::renderer);
  auto before = _before.begin();
  for (const Seen& now : _now) {
    // Renderers passed over here were drawn last time and are gone now, so the area they leave has
    // to be reported.
    for (; before != _before.end() && before->renderer < now.renderer; ++before) report(*before);
    if (before != _before.end() && before->renderer == now.renderer) {
      if (before->print != now.print || !(before->area == now.area)) {
        // Both areas: the old one has to be freed of it and the new one has to show it.
        report(*before);
        report(now);
      }
      ++before;
    } else {
      report(now);
    }
  }
  for (; before != _before.end(); ++before) report(*before);
  _before.swap(_now);
  // Reported in every call, at the old place and the new, since there is no telling whether they
  // changed.
  std::ranges::for_each(_restlessBefore, report);
  std::ranges::for_each(_restlessNow, report);
  _restlessBefore.swap(_restlessNow);
}

// Without tracks, every solid has to settle afresh before it can be kept.
void StillSolids::Forget() {
  _tracks.clear();
  _kept.clear();
  _setting = _keptSetting = 0;
}

// Marks each tile that the rectangle touches, given in shares of the picture from 0 to 1. A `high`
// of exactly 1 would fall one tile past the end, and the clamp brings it back.
void ChangedTiles::Add(Vec2 low, Vec2 high) {
  const glm::ivec2 grid(kAcross, kDown);
  const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low * Vec2(grid))), glm::ivec2(0), grid - 1);
  const glm::ivec2 last = glm::clamp(glm::ivec2(glm::floor(high * Vec2(grid))), glm::ivec2(0), grid - 1);
  // Clamping has pulled an area wholly outside the picture onto the edge tiles, so it must be
  // turned away before any are set.
  if (high.x < 0 || high.y < 0 || low.x > 1 || low.y > 1) return;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) _tiles.set(size_t(y * kAcross + x));
  }
}

std::vector<glm::ivec4> ChangedTiles::Areas(glm::ivec2 size) const {
  // A tile's edges fall on whole pixels, rounded so that the tiles cover the picture without gaps.
  const auto edge = [](int tile, int tiles, int pixels) { return tile * pixels / tiles; };
  std::vector<glm::ivec4> areas;
  for (int y = 0; y < kDown; ++y) {
    for (int x = 0; x < kAcross; ++x) {
      if (!_tiles.test(size_t(y * kAcross + x))) continue;
      int end = x;
      while (end + 1 < kAcross && _tiles.test(size_t(y * kAcross + end + 1))) ++end;
      const int left = edge(x, kAcross, size.x);
      const int width = edge(end + 1, kAcross, size.x) - left;
      const int bottom = edge(y, kDown, size.y);
      const int height = edge(y + 1, kDown, size.y) - bottom;
      x = end;
      // The same run in the row below grows upwards instead, since each area costs a draw of its own.
      const auto below = std::ranges::find_if(areas, [&](const glm::ivec4& area) {
        // An area holds left, bottom, width and height. Rows are visited upwards, so one that ends
        // at `bottom` with the same left and width can take this run in.
        return area.x == left && area.z == width && area.y + area.w == bottom;
      });
      if (below != areas.end()) {
        below->w += height;
      } else {
        areas.emplace_back(left, bottom, width, height);
      }
    }
  }
  return areas;
}

}  // namespace ondrevo
