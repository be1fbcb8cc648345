#pragma once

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
  Plan Decide(std::uint64_t setting, std::span<const Draw> draws,
              const std::function<std::uint64_t(const Draw&)>& salt);
  /// Whether the draw is in the kept picture, as of the latest `Decide`.
  bool Kept(const Draw& draw) const;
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
};

}  // namespace ondrevo
