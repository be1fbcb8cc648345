/*
 * Plays the two plant scenes, in which water makes a plant grow and, in the second, the pot falls
 * and breaks. Each scene starts the camera's move and takes its length as the zero point for the
 * photograph and what happens in it. The water starts without waiting for the camera. Growth,
 * fall, sound and the swap of models are separate timers, matched by their numbers alone.
 */
#include "stories/afternoon/tom_jess_cut_scenes.h"

#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "stories/afternoon/tom_jess_story.h"

namespace ondrevo {
namespace {

constexpr float kGrowSeconds = 3;

/// The chime and the camera's move, which every cut scene starts with. Returns how long the move takes.
float StartCutScene(const CameraTarget& target) {
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  const float duration = target.Move();
  ZoomOut(duration);
  return duration;
}

void Grow(Object& plant, Vec3 scale, float height) {
  tween::Scale(plant, scale, kGrowSeconds).With(Ease::InOutSine);
  tween::MoveLocalY(plant, height, kGrowSeconds).With(Ease::InOutSine);
}

}  // namespace

void Water::Stop() const {
  for (ParticleSystem* system : systems) system->Stop();
  // The object is optional, but the systems are not checked and must all be set.
  if (object) object->SetActive(false);
}

void Water::Play() const {
  if (object) object->SetActive(true);
  for (ParticleSystem* system : systems) system->Play();
}

void Water::PlayFor(Component& owner, float seconds) const {
  Play();
  // The timer keeps a pointer to this Water, which therefore has to live until it fires.
  owner.After(seconds, [this] { Stop(); });
}

void QVTomJessPlantCutScene1::ShowPlantCutScene1() {
  water.Play();
  const float d = StartCutScene(cameraTarget);
  After(d, [] {
    PauseBeforePhoto(4);
    DressBehindTheBook(StoryId::TomJess, TomJessStep::Rain);
    RevealSecondHalf("10-2-0", StoryId::TomJess, QuestionMark::No);
  });
  // If the camera takes 2 seconds, the photograph is revealed at 2, the plant grows from 4 to 7
  // and the water stops at 17.
  After(d + 2, [this] { Grow(*plantToGrowObject, grownScale, grownHeight); });
  After(d + 15, [this] { water.Stop(); });
}

void QVTomJessPlantCutScene2::Created() {
  plantHolderObject->SetActive(true);
  plantDeadHolderObject->SetActive(false);
  photoCameraObject->SetLocalPosition(photoCameraObjectStartPosition).SetLocalEuler(photoCameraObjectStartRotation);
  splash.Stop();
}

void QVTomJessPlantCutScene2::ShowPlantCutScene2() {
  const float d = StartCutScene(cameraTarget);
  splash.Play();
  After(d, [] {
    PauseBeforePhoto(10);
    RevealSecondHalf("10-3-0", StoryId::TomJess, QuestionMark::No);
  });
  After(d + 3, [this] { Grow(*plantToGrowObject, grownScale, grownHeight); });
  // The growth begun at 3 ends at 6, so the pot already rocks while the plant is still growing.
  After(d + 5, [this] {
    MakePlantFall();
    tween::Scale(*splashObject, Vec3(2), 1);
  });
  After(d + 6.5F, [] { PlaySound("Pot Break"); });
  // The fall starts at 5 and lasts 2 seconds, so the whole pot is swapped for the broken one just
  // as it lands. A change to the timing in MakePlantFall() has to be carried over here.
  After(d + 7, [this] {
    plantHolderObject->SetActive(false);
    plantDeadHolderObject->SetActive(true);
    splash.Stop();
  });
  // The glide ends at 10, together with the pause set when the photograph was revealed.
  After(d + 8, [this] {
    tween::MoveLocal(*photoCameraObject, photoCameraObjectEndPosition, 2).With(Ease::InOutSine);
    tween::RotateLocal(*photoCameraObject, photoCameraObjectEndRotation, 2).With(Ease::InOutSine);
  });
}

void QVTomJessPlantCutScene2::MakePlantFall() {
  Object& pot = *plantAllHolderObject;
  // Read once, so each offset is measured from the same place and the last one, 0, brings the pot
  // back exactly.
  const float x = pot.LocalPosition().x;
  constexpr float kWobble = 0.01F;
  // It rocks on the wet sill before it goes.
  const std::array<std::pair<float, float>, 6> wobble{
      {{-kWobble, 0.125F}, {kWobble, 0.25F}, {-kWobble, 0.25F}, {kWobble, 0.25F}, {-kWobble, 0.25F}, {0, 0.125F}}};
  // Each swing waits for the ones before it: they start at 0, 0.125, 0.375, 0.625, 0.875 and
  // 1.125, and the last ends at 1.25.
  float start = 0;
  for (const auto& [offset, seconds] : wobble) {
    tween::MoveLocalX(pot, x + offset, seconds).Delay(start);
    start += seconds;
  }
  // The fall overlaps the rocking, which is possible because they move different axes. The slide
  // runs from 0 to 0.5, the tipping from 0.25 to 1 and the drop from 0.5 to 2.
  tween::MoveLocalZ(pot, slideTo, 0.5F).With(Ease::InSine);
  tween::RotateLocal(pot, {90, 25, 0}, 0.75F).Delay(0.25F).With(Ease::InSine);
  tween::MoveLocalY(pot, landAt, 1.5F).Delay(0.5F).With(Ease::InSine);
}

}  // namespace ondrevo
