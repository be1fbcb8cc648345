/*
 * Remembers where the shards sit when the pane is created, so that Break can put them back there
 * before it sends them flying.
 */
#include "scenery/breakable_glass.h"

#include "engine/time/tween.h"

namespace ondrevo {

void QVBreakableGlass::Created() {
  for (const auto& shard : GetObject().Children()) _homes.push_back(shard->LocalPosition());
}

void QVBreakableGlass::Break() {
  const auto& shards = GetObject().Children();
  for (size_t i = 0; i < shards.size() && i < _homes.size(); ++i) {
    Object& shard = *shards[i];
    // Spread over the pane's life, so that they do not land as one.
    const float share = 0.55F + 0.45F * float((i * 7) % shards.size()) / float(shards.size());
    // The share stays below 1, so no shard outlives longestShardLife. Of ten shards, number 3 gets
    // 0.55 + 0.45 * 0.1 = 0.595, or about 0.83 seconds.
    const float life = longestShardLife * share;
    const Vec3 home = _homes[i];
    shard.SetActive(true);
    shard.SetLocalPosition(home).SetLocalScale(Vec3(1));
    const Vec3 out = outwards * (0.15F + 0.1F * float(i % 3));
    tween::MoveLocal(shard, home + out + Vec3(0, -fall - home.y * 0.2F, 0), life).With(Ease::InQuad);
    tween::TurnLocal(shard, Vec3(1, 0.3F, 0.6F), 200 + 40 * float(i % 4), life);
    tween::Scale(shard, Vec3(0.01F), life).With(Ease::InQuad);
  }
}

}  // namespace ondrevo
