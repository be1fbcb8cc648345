#pragma once

#include <bitset>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace ondrevo {

/// Remembers which solids have stood still, so that a picture of them can be drawn once and then copied in every
/// frame, with only what moves drawn over it. The copy holds their depths too, so what moves is hidden by them and
/// hides them as it would if all were drawn together. It knows nothing of the graphics driver.
class StillSolids {
 public:
  /// How many frames a solid has to stay the same before it is kept: what changes more often than that is drawn in
  /// every frame instead, since each change would cost the whole picture.
  static constexpr int kSettleFrames = 8;
  /// Solids of this many triangles that have come to rest outside the kept picture are worth drawing it again.
  static constexpr size_t kWorthRekeeping = 1500;

  enum class Plan {
    /// Draw everything: the view is moving.
    DrawAll,
    /// Draw the kept solids into the kept picture, then use it.
    KeepAnew,
    /// Copy the kept picture, and draw what is not kept.
    UseKept,
  };

  /// `setting` stands for all that every draw depends on: the viewpoint, the light, the air and the picture's size.
  /// `salt` is added to a draw's fingerprint, for what changes about it that the draw does not tell, such as the
  /// shadows that fall on it. A draw without a renderer, or one that shows what a camera draws, is never kept.
  /// `frames` is how many frames have gone by since the last decision: a view drawn every other frame counts two.
  Plan Decide(std::uint64_t setting, std::span<const Draw> draws, const std::function<std::uint64_t(const Draw&)>& salt,
              int frames = 1);
  /// Whether the draw is in the kept picture, as of the latest `Decide`.
  bool Kept(const Draw& draw) const;
  /// Changes whenever the kept picture is drawn anew.
  std::uint64_t Generation() const { return _generation; }
  void Forget();

  /// Changes whenever anything about the draw that shows in its pixels does.
  static std::uint64_t FingerprintOf(const Draw& draw);

 private:
  struct Track {
    const Renderer* renderer = nullptr;
    std::uint64_t print = 0;
    int stillFrames = 0;
  };
  static bool Keepable(const Draw& draw);
  const Track* Find(const std::vector<Track>& tracks, const Renderer* renderer) const;
  bool KeptUnchanged() const;
  size_t TrianglesComeToRest(std::span<const Draw> draws) const;

  /// Sorted by renderer.
  std::vector<Track> _tracks;
  std::vector<Track> _scratch;
  std::vector<Track> _kept;
  std::uint64_t _setting = 0;
  std::uint64_t _keptSetting = 0;
  std::uint64_t _generation = 0;
};

}  // namespace ondrevo

namespace ondrevo {

/// Follows what is drawn over the kept solids from frame to frame, and tells where it has come, gone or changed:
/// elsewhere, the picture is as it was.
class DrawnOver {
 public:
  /// Compares `draws` (those that `over` takes) with those of the last call, and gives the parts of the picture,
  /// from 0 to 1, in which they differ. `salt` is as for `StillSolids::Decide`. Nothing in the world changes the
  /// picture within `covers`, the parts that sheets drawn over it hide (`DrawList::Covers`): a sheet that came, went
  /// or changed is itself one of the draws that differ.
  void Compare(std::span<const Draw> draws, const std::function<bool(const Draw&)>& over,
               const std::function<std::uint64_t(const Draw&)>& salt, const Mat4& viewProjection,
               std::span<const Bounds> covers, std::vector<Bounds>& changed);
  void Forget() {
    _before.clear();
    _restlessBefore.clear();
  }

 private:
  struct Seen {
    const Renderer* renderer = nullptr;
    std::uint64_t print = 0;
    Bounds area;
    bool onTop = false;
  };
  /// Sorted by renderer.
  std::vector<Seen> _before;
  std::vector<Seen> _now;
  /// Where the draws that change without telling were, which have changed there again when they are gone.
  std::vector<Seen> _restlessBefore;
  std::vector<Seen> _restlessNow;
};

/// Which parts of a picture have changed, on a coarse grid that does not depend on its size.
class ChangedTiles {
 public:
  static constexpr int kAcross = 32;
  static constexpr int kDown = 18;

  /// From `low` to `high`, in parts of the picture from 0 to 1.
  void Add(Vec2 low, Vec2 high);
  /// From 0 (nothing) to 1 (all of it).
  float Share() const { return float(_tiles.count()) / float(_tiles.size()); }
  /// The runs of changed tiles along each row, as corner and size in the pixels of a picture of that size, each
  /// grown over the rows above it that have the same run.
  std::vector<glm::ivec4> Areas(glm::ivec2 size) const;

 private:
  std::bitset<size_t(kAcross) * kDown> _tiles;
};

}  // namespace ondrevo
