#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

class ParticleSystem;

/// Water that plays for a while: its systems and the object that carries them.
struct Water {
  std::vector<ParticleSystem*> systems;
  Link<Object> object;

  /// Stopped, and its object off.
  void Stop() const;
  void Play() const;
  /// Plays now, and is stopped that much later by `owner`.
  void PlayFor(Component& owner, float seconds) const;
};

/// The drip from the air conditioner lands in the young plant's pot, and the plant shoots up.
class QVTomJessPlantCutScene1 final : public Component {
 public:
  Link<Object> plantToGrowObject;
  Water water;
  CameraTarget cameraTarget;
  /// Its local scale and height once grown.
  Vec3 grownScale{1};
  float grownHeight = 0;

  void ShowPlantCutScene1();

 private:
  void Created() override { water.Stop(); }
};

/// The flood from the drain pipe tips the grown plant's pot off the sill, and it breaks below.
class QVTomJessPlantCutScene2 final : public Component {
 public:
  /// The plant on the sill, and what is left of it below.
  Link<Object> plantHolderObject;
  Link<Object> plantDeadHolderObject;
  Link<Object> plantToGrowObject;
  /// The pot with the plant, which falls.
  Link<Object> plantAllHolderObject;
  /// The photograph's camera, which follows the fall down.
  Link<Object> photoCameraObject;
  /// Spreads on the ground where the pot lands.
  Link<Object> splashObject;
  Water splash;
  Vec3 photoCameraObjectStartPosition{0};
  Vec3 photoCameraObjectStartRotation{0};
  Vec3 photoCameraObjectEndPosition{0};
  Vec3 photoCameraObjectEndRotation{0};
  CameraTarget cameraTarget;
  Vec3 grownScale{1};
  float grownHeight = 0;
  /// Where the pot slides to over the sill's edge, and how far down it lands, in its local space.
  float slideTo = 0;
  float landAt = 0;

  void ShowPlantCutScene2();

 private:
  void Created() override;
  void MakePlantFall();
};

}  // namespace ondrevo
