#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ondrevo {

/// Shatters the pane that the renderer on its object draws. The pane is taken to be the flat box around that mesh.
class BreakableGlass final : public Component {
 public:
  /// No shard lasts longer than this many seconds.
  float maxShardLife = 2.5F;
  /// How fast the shards fly off, in the object's own space.
  Vec3 push{0};
  /// How far below the pane's foot they come to lie.
  float drop = 0.3F;
  Color shardColor = Rgb(0xdcecf0, 0.85F);

  /// Puts falling shards in the place of the pane. A broken pane stays as it is.
  void Break();
  bool IsBroken() const { return _broken; }

 private:
  void Throw(const std::vector<Vec3>& corners, Vec3 velocity, Vec3 spin, float life, float floor);

  bool _broken = false;
};

}  // namespace ondrevo
