/*
 * Builds ready-made particle systems, each on a new child of the object it is given. `AddSystem`
 * makes a steady stream and `AddBurst` a single puff; `Billowing` and `Watery` then lay a common
 * look over them. A recipe that departs from such a look sets its own values afterwards, since the
 * last write wins. Smoke, wisps, exhaust, notes and wind pass through `Running` and play by
 * themselves; for the others the recipe leaves that setting alone.
 */
#include "world/effects/particle_recipes.h"

#include <cmath>

#include "engine/ui/painter.h"

namespace ondrevo::effects {
namespace {

constexpr float kWaterGravity = 7;
constexpr Color kWater = Rgb(0x9fd4f2, 0.9F);

// Painted in white, so that the particle's colour can tint it.
Image PaintNote() {
  const Color white(1);
  Painter painter({32, 32}, 64);
  painter.Fill(Path::Ellipse({12, 24}, {5.5F, 4.2F}), white).Line({16.3F, 23}, {16.3F, 5}, white, 2.4F);
  painter.Stroke(Path().MoveTo({16.3F, 5}).CurveTo({18, 11}, {27, 10}, {23, 18}), white, 2.6F);
  return painter.DropShadow(Rgb(0x2c2b36, 0.6F), 1).Finish();
}

ParticleSystem& AddSystem(Object& parent, std::string name, Vec3 position, float rate, float lifetime) {
  auto& system = parent.AddChild(std::move(name), position).Add<ParticleSystem>();
  system.rate = rate;
  system.startLifetime = lifetime;
  return system;
}

ParticleSystem& AddBurst(Object& parent, std::string name, Vec3 position, int count, float lifetime) {
  // With a rate of 0, the burst is the one source of particles. A caller that wants a stream after
  // it has to set both a rate and a duration.
  ParticleSystem& system = AddSystem(parent, std::move(name), position, 0, lifetime);
  system.burst = count;
  system.loops = false;
  system.duration = 0;
  // Uneven lifetimes keep the burst from vanishing all at once.
  system.lifetimeVariety = 0.4F;
  return system;
}

/// Soft puffs that swell and thin out.
ParticleSystem& Billowing(ParticleSystem& system, Vec3 velocity, float startSize, float endSize, Color color) {
  system.startVelocity = velocity;
  system.startSize = startSize;
  system.endSize = endSize;
  system.startColor = system.endColor = color;
  system.fadeOut = 0.8F;
  return system;
}

/// Falling streaks. Water is a clue, so it stays blue in the past.
ParticleSystem& Watery(ParticleSystem& system, float size) {
  system.gravity = kWaterGravity;
  system.startSize = system.endSize = size;
  system.startColor = system.endColor = kWater;
  system.stretch = 0.05F;
  system.fadeIn = 0;
  system.fadeOut = 0.05F;
  system.material.SetKeyword("_KEEPS_COLOR", true);
  return system;
}

ParticleSystem& Running(ParticleSystem& system) {
  system.playAutomatically = true;
  return system;
}

}  // namespace

ParticleSystem& Dust(Object& parent, Vec3 position) {
  ParticleSystem& dust = AddBurst(parent, "Dust", position, 18, 1.4F);
  dust.shapeSize = {0.5F, 0, 0.5F};
  dust.scatter = 1.2F;
  dust.drag = 2.5F;
  return Billowing(dust, {0, 0.6F, 0}, 0.2F, 0.6F, Rgb(0xe6dac2, 0.5F));
}

ParticleSystem& Sparks(Object& parent, Vec3 position) {
  // `Watery` lends its gravity and its streaks. Its colours and its fade are replaced below, so it
  // has to be applied first. Its `_KEEPS_COLOR` stays on, so sparks keep their colour in the past
  // as water does.
  ParticleSystem& sparks = Watery(AddBurst(parent, "Sparks", position, 36, 0.8F), 0.035F);
  sparks.startVelocity = {0, 1.2F, 0};
  sparks.scatter = 2.4F;
  sparks.startColor = Rgb(0xfff6c8);
  sparks.endColor = Rgb(0xff9030);
  sparks.fadeOut = 0.4F;
  return sparks;
}

ParticleSystem& ChimneySmoke(Object& parent, Vec3 position) {
  ParticleSystem& smoke = AddSystem(parent, "Smoke", position, 1.8F, 8);
  smoke.scatter = 0.1F;
  smoke.weave = 0.12F;
  return Running(Billowing(smoke, {0.35F, 0.7F, 0}, 0.6F, 2.4F, Rgb(0xe4e0dc, 0.35F)));
}

ParticleSystem& Wisp(Object& parent, Vec3 position) {
  ParticleSystem& wisp = AddSystem(parent, "Wisp", position, 6, 2.5F);
  wisp.weave = 0.03F;
  return Running(Billowing(wisp, {0, 0.28F, 0}, 0.04F, 0.2F, Rgb(0xeeeeee, 0.35F)));
}

ParticleSystem& Exhaust(Object& parent, Vec3 position) {
  ParticleSystem& exhaust = AddSystem(parent, "Exhaust", position, 9, 1.1F);
  exhaust.scatter = 0.25F;
  return Running(Billowing(exhaust, {0, 0.35F, 0}, 0.15F, 0.7F, Rgb(0xd0d0d4, 0.35F)));
}

ParticleSystem& MusicNotes(Object& parent, Vec3 position, float rise, Color color) {
  constexpr float kSpeed = 0.8F;
  static const TextureRef note = MakeTexture(PaintNote);
  // The lifetime is set by the climb: for a `rise` of 2 a note lives 2 / 0.8 = 2.5, which is when
  // it gets there.
  ParticleSystem& notes = AddSystem(parent, "Music Notes", position, 2.5F, rise / kSpeed);
  notes.material.SetTexture("_MainTex", note).SetKeyword("_KEEPS_COLOR", true);
  notes.startVelocity = {0, kSpeed, 0};
  notes.scatter = 0.12F;
  notes.weave = 0.14F;
  notes.startRoll = 20;
  notes.startSize = 0.26F;
  notes.endSize = 0.38F;
  notes.startColor = notes.endColor = color;
  return Running(notes);
}

ParticleSystem& Wind(Object& parent, Vec3 position, float reach) {
  constexpr float kSpeed = 3;
  ParticleSystem& wind = AddSystem(parent, "Wind", position, 12, reach / kSpeed);
  // The stream runs along the parent's own z axis, and in local space it turns and moves with the
  // parent. It lives for `reach` / 3, so a reach of 6 takes 2.
  wind.localSpace = true;
  wind.shapeSize = {0.6F, 0.6F, 0};
  wind.scatter = 0.35F;
  wind.stretch = 0.3F;
  wind.fadeIn = 0.25F;
  return Running(Billowing(wind, {0, 0, kSpeed}, 0.035F, 0.05F, {1, 1, 1, 0.8F}));
}

// The time of a fall from rest, from fall = gravity x time² / 2: a drop of 3.5 takes sqrt(7 / 7) =
// 1. It shares `kWaterGravity` with `Watery`, so drops end where they land even if that changes.
// `fall` must not be negative, or the root is not a number.
float DripLifetime(float fall) { return std::sqrt(2 * fall / kWaterGravity); }

ParticleSystem& Drips(Object& parent, Vec3 position, float fall) {
  return Watery(AddSystem(parent, "Drips", position, 7, DripLifetime(fall)), 0.07F);
}

ParticleSystem& Pour(Object& parent, Vec3 position, float fall) {
  ParticleSystem& water = Watery(AddSystem(parent, "Pour", position, 80, DripLifetime(fall)), 0.08F);
  // A small area and some scatter give the pour its thickness, where drips leave both alone.
  water.shapeSize = {0.08F, 0.05F, 0.08F};
  water.scatter = 0.15F;
  return water;
}

ParticleSystem& Splash(Object& parent, Vec3 position) {
  ParticleSystem& splash = Watery(AddSystem(parent, "Splash", position, 28, 0.45F), 0.04F);
  splash.startVelocity = {0, 1.3F, 0};
  splash.scatter = 0.9F;
  return splash;
}

ParticleSystem& Spray(Object& parent, Vec3 position) {
  ParticleSystem& spray = AddSystem(parent, "Spray", position, 8, 0.7F);
  spray.scatter = 0.35F;
  // Mist takes the colour of water but not `Watery`: no gravity is set, so it drifts up, and it
  // does not ask to keep its colour.
  return Billowing(spray, {0, 0.3F, 0}, 0.12F, 0.4F, WithAlpha(kWater, 0.3F));
}

}  // namespace ondrevo::effects
