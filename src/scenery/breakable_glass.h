#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

/// A pane that bursts into shards: each child of its object is a shard, which flies out a little, falls and vanishes.
class QVBreakableGlass final : public Component {
 public:
  /// Seconds until the last shard is gone.
  float longestShardLife = 1.4F;
  /// How far they fall, in the object's space.
  float fall = 1.2F;
  /// Which way is out.
  Vec3 outwards{0, 0, 1};

  void Break();

 private:
  void Created() override;

  std::vector<Vec3> _homes;
};

}  // namespace ondrevo
