#include "engine/render/still_solids.h"

#include <algorithm>

#include "engine/render/light.h"

namespace ondrevo {

std::uint64_t StillSolids::FingerprintOf(const Draw& draw) {
  Fingerprint print;
  print.Add(draw.renderer).Add(draw.mesh.get()).Add(draw.mesh->vertices.size()).Add(draw.mesh->indices.size());
  draw.material->AddTo(print);
  print.Add(*draw.pose).Add(draw.cut.halfSpace).Add(draw.cut.mask).Add(draw.side).Add(draw.onTop).Add(draw.stage);
  if (const auto* jointed = dynamic_cast<const JointedRenderer*>(draw.renderer)) {
    for (size_t joint = 0; joint < jointed->JointCount(); ++joint) print.Add(jointed->JointMatrix(joint));
  }
  for (size_t i = 0; i < draw.lampCount; ++i) {
    const Light& lamp = *draw.lamps[i];
    print.Add(&lamp).Add(lamp.GetObject().Position()).Add(lamp.color).Add(lamp.intensity).Add(lamp.range);
  }
  return print.Value();
}

bool StillSolids::Keepable(const Draw& draw) {
  if (!draw.renderer) return false;
  const TextureRef texture = draw.material->GetTexture();
  return !texture || !texture->drawnByCamera;
}

const StillSolids::Track* StillSolids::Find(const std::vector<Track>& tracks, const Renderer* renderer) const {
  const auto found = std::ranges::lower_bound(tracks, renderer, {}, &Track::renderer);
  return found != tracks.end() && found->renderer == renderer ? &*found : nullptr;
}

bool StillSolids::KeptUnchanged() const {
  return std::ranges::all_of(_kept, [this](const Track& kept) {
    const Track* now = Find(_tracks, kept.renderer);
    return now && now->print == kept.print;
  });
}

size_t StillSolids::TrianglesComeToRest(std::span<const Draw> draws) const {
  size_t triangles = 0;
  for (const Draw& draw : draws) {
    const Track* track = Keepable(draw) ? Find(_tracks, draw.renderer) : nullptr;
    if (track && track->stillFrames >= kSettleFrames && !Kept(draw)) triangles += draw.mesh->TriangleCount();
  }
  return triangles;
}

StillSolids::Plan StillSolids::Decide(std::uint64_t setting, std::span<const Draw> draws,
                                      const std::function<std::uint64_t(const Draw&)>& salt) {
  _scratch.clear();
  for (const Draw& draw : draws) {
    if (!Keepable(draw)) continue;
    const std::uint64_t print = FingerprintOf(draw) ^ salt(draw);
    const Track* before = Find(_tracks, draw.renderer);
    const int still = before && before->print == print ? std::min(before->stillFrames + 1, kSettleFrames) : 0;
    _scratch.push_back({draw.renderer, print, still});
  }
  std::ranges::sort(_scratch, {}, &Track::renderer);
  _tracks.swap(_scratch);

  const bool viewHeld = setting == _setting;
  _setting = setting;
  if (!_kept.empty() && setting == _keptSetting && KeptUnchanged() && TrianglesComeToRest(draws) < kWorthRekeeping) {
    return Plan::UseKept;
  }
  _kept.clear();
  if (!viewHeld) return Plan::DrawAll;
  for (const Track& track : _tracks) {
    if (track.stillFrames >= kSettleFrames) _kept.push_back(track);
  }
  if (_kept.empty()) return Plan::DrawAll;
  _keptSetting = setting;
  return Plan::KeepAnew;
}

bool StillSolids::Kept(const Draw& draw) const { return draw.renderer && Find(_kept, draw.renderer); }

void StillSolids::Forget() {
  _tracks.clear();
  _kept.clear();
  _setting = _keptSetting = 0;
}

}  // namespace ondrevo
