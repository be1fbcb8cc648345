#pragma once

#include <map>

#include "controls/block_manager.h"
#include "engine/scene/scene.h"

/// How a story gives its photographs their views. Call these after `BuildPhotoBook`.
namespace ondrevo {

struct Framing {
  Vec3 from{0};
  Vec3 lookAt{0};
  float fieldOfView = 30;
};

/// Hangs a photograph's camera on `parent`, in whose space the framing is given, and returns the camera's object. The
/// parent must be active while the photograph is being taken.
Object& FramePhoto(Scene& scene, std::string_view name, Object& parent, const Framing& framing);

/// How the world stands for a photograph that the build takes.
struct Staging {
  /// The people and things of this picture alone. It is switched off here, and shows only while the picture is taken.
  Object* sceneHolder = nullptr;
  /// From the roof down.
  FloorStates floors{};
  bool isDayTime = true;
  /// Runs once the floors stand, for whatever else the picture needs: a flat cut open, a pane hidden.
  std::function<void()> prepare;
};

/// Frames a photograph that is never taken in play, and tells the build how to stage it.
Object& StageCachedPhoto(Scene& scene, std::string_view name, Object& parent, const Framing& framing, Staging staging);

/// Every cached photograph's staging, by name, for the build's tool.
class CachedPhotoStagings final : public Component {
 public:
  std::map<std::string, Staging> byName;
};

}  // namespace ondrevo
