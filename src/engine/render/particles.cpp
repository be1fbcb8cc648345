/*
 * Simulates particles and turns them into the world-space list that `ParticleRenderer` hands out.
 * Each `LateUpdate` ages and moves the motes, drops the expired ones, emits new ones and rebuilds
 * `_particles` from what is left, so the motes are the state and the particles only their look in
 * this frame. Chance comes from `Dice`, whose results depend on the seed and on the order of the
 * throws.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>

#include "engine/render/renderer.h"
#include "engine/time/clock.h"

namespace ondrevo {
namespace {

Image PaintDot() {
  constexpr int kSide = 32;
  Image image{kSide, kSide, {}};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The centre of each pixel, scaled so that the picture spans -1 to 1. The dot is solid out
      // to 0.35 and gone at 1, so the corners are clear.
      const float distance = glm::length((Vec2(x, y) + 0.5F) / (kSide / 2.F) - 1.F);
      const float alpha = 1 - glm::smoothstep(0.35F, 1.F, distance);
      image.pixels.insert(image.pixels.end(), {255, 255, 255, std::uint8_t(alpha * 255)});
    }
  }
  return image;
}

/// Where a vertex of the renderer's mesh is in the world.
Vec3 WorldPosition(const Renderer& renderer, const Vertex& vertex) {
  const auto* jointed = dynamic_cast<const JointedRenderer*>(&renderer);
  if (!jointed || jointed->JointCount() == 0) return renderer.GetObject().ToWorld(vertex.position);
  return jointed->JointMatrix(vertex.joints[0]) * Vec4(vertex.position, 1);
}

// A length of zero counts as a ramp already climbed, which also avoids dividing by it. Ramp(0.05,
// 0.1) is 0.5.
float Ramp(float value, float length) { return length > 0 ? std::min(value / length, 1.F) : 1; }

}  // namespace

Material ParticleRenderer::DotMaterial() {
  static const TextureRef dot = MakeTexture(PaintDot);
  return UnlitMaterial(dot, Blend::Alpha);
}

// A linear congruential step moves the state on, and shifts and a multiplication scramble what is
// given out. The top 24 bits fit a float exactly, so the share of the range is at least 0 and
// below 1.
float Dice::Float(float min, float max) {
  _state = _state * 747796405U + 2891336453U;
  std::uint32_t bits = ((_state >> ((_state >> 28) + 4)) ^ _state) * 277803737U;
  bits ^= bits >> 22;
  return min + (max - min) * float(bits >> 8) / float(1 << 24);
}

// `end` must be at least 1, since 0 would give -1. The `min` holds the result below `end` whatever
// float rounding does.
int Dice::Below(int end) { return std::min(int(Float(0, float(end))), end - 1); }

// Throws again until a point of the cube falls inside the ball, which keeps the points evenly
// spread. It takes about two tries on average, so the number of throws used up varies.
Vec3 Dice::InSphere() {
  for (;;) {
    const Vec3 point = InCube();
    if (glm::dot(point, point) <= 1) return point;
  }
}

void ParticleSystem::Play() {
  if (_emitting) return;
  if (!_seeded) {
    // By place, so that two chimneys do not puff alike.
    _dice = Dice(std::uint32_t(std::lround(glm::dot(GetObject().Position(), Vec3(731, 197, 389)))));
    _seeded = true;
  }
  _motes.reserve(size_t(maxParticles));
  _particles.reserve(size_t(maxParticles));
  _emitting = true;
  _time = 0;
  // The first burst is owed, not spawned here: the next `Emit` pays it.
  _owed = float(burst);
}

void ParticleSystem::Clear() {
  _motes.clear();
  _particles.clear();
}

void ParticleSystem::LateUpdate() {
  // A gap in the frame numbers means that this did not run in the last frame. `_lastFrame` starts
  // at -2 so that frame 0 counts as a switch-on too. `Clear` leaves `_emitting` and `_owed` alone,
  // so a `Play` called before the first update still holds.
  const bool justSwitchedOn = clock::FrameCount() != _lastFrame + 1;
  _lastFrame = clock::FrameCount();
  if (justSwitchedOn) {
    Clear();
    if (playAutomatically) Play();
  }
  if (!IsPlaying()) return;

  const float seconds = clock::Delta();
  const Vec3 down = localSpace ? glm::conjugate(GetObject().Rotation()) * -kUp : -kUp;
  // The exponential makes the loss independent of the frame rate: with a drag of 1, about 37% of
  // the speed is left after a second.
  const float kept = std::exp(-drag * seconds);
  for (Mote& mote : _motes) {
    mote.age += seconds;
    mote.velocity = (mote.velocity + down * (gravity * seconds)) * kept;
    mote.position += mote.velocity * seconds;
  }
  // Before `Emit`, so that the places of expired motes can be filled in the same frame.
  std::erase_if(_motes, [](const Mote& mote) { return mote.age >= mote.lifetime; });
  if (_emitting) Emit(seconds);

  _particles.clear();
  for (const Mote& mote : _motes) _particles.push_back(Appearance(mote));
}

void ParticleSystem::Emit(float seconds) {
  // Fractions carry over: a rate of 10 at 0.016 seconds a frame owes 0.16 more each time, so the
  // seventh frame spawns one and keeps 0.12. What is owed is written off even if nothing may
  // spawn, so no backlog bursts out later.
  for (_owed += rate * seconds; _owed >= 1; --_owed) {
    if (emissionEnabled && int(_motes.size()) < maxParticles) Spawn();
  }
  _time += seconds;
  if (_time < duration) return;
  _time = 0;
  // If it does not loop, this burst is never paid, since `Play` sets `_owed` afresh.
  _owed += float(burst);
  _emitting = loops;
}

void ParticleSystem::Spawn() {
  const Vec3 point = PickWorldPoint();
  const Vec3 velocity = startVelocity + _dice.InSphere() * scatter;
  _motes.push_back({.position = localSpace ? GetObject().ToLocal(point) : point,
                    .velocity = localSpace ? velocity : GetObject().Rotation() * velocity,
                    .age = 0,
                    .lifetime = startLifetime * _dice.Float(1 - lifetimeVariety, 1),
                    .scale = _dice.Float(1 - sizeVariety, 1 + sizeVariety),
                    .roll = _dice.Float(-startRoll, startRoll),
                    .spin = _dice.Float(-spin, spin),
                    .phase = _dice.Float(0, 100)});
}

Vec3 ParticleSystem::PickWorldPoint() {
  if (shape != Shape::Renderer || !shapeRenderer || !shapeRenderer->mesh || shapeRenderer->mesh->indices.empty()) {
    // Also the way out for `Shape::Renderer` without a usable mesh, which then acts as a box. The
    // throws run from -1 to 1, hence the half.
    return GetObject().ToWorld((shape == Shape::Sphere ? _dice.InSphere() : _dice.InCube()) * shapeSize * 0.5F);
  }
  const Mesh& mesh = *shapeRenderer->mesh;
  // Each triangle is as likely as any other whatever its area, so finely cut parts of a mesh give
  // off more.
  const size_t first = 3 * size_t(_dice.Below(int(mesh.TriangleCount())));
  const auto corner = [&](size_t i) { return WorldPosition(*shapeRenderer, mesh.vertices[mesh.indices[first + i]]); };
  const Vec3 onFarEdge = glm::mix(corner(1), corner(2), _dice.Float(0, 1));
  // The root spreads points evenly over the triangle: the half nearer to corner 0 holds a quarter
  // of the area and gets the quarter of throws below 0.25.
  return glm::mix(corner(0), onFarEdge, std::sqrt(_dice.Float(0, 1)));
}

Particle ParticleSystem::Appearance(const Mote& mote) const {
  const float life = mote.age / mote.lifetime;
  Vec3 position = mote.position;
  if (weave != 0) {
    const float phase = mote.phase + mote.age * 2.5F;
    // Grows from nothing over the first 0.3 of the life, so a mote starts exactly where it was
    // spawned.
    position += Vec3(std::sin(phase), 0, std::cos(phase * 0.8F)) * (weave * Ramp(life, 0.3F));
  }
  Color color = glm::mix(startColor, endColor, life);
  color.a *= Ramp(life, fadeIn) * Ramp(1 - life, fadeOut);
  const Vec3 streak = mote.velocity * (stretch / 2);
  return {.position = localSpace ? GetObject().ToWorld(position) : position,
          .size = glm::mix(startSize, endSize, life) * mote.scale,
          .color = color,
          .streak = localSpace ? GetObject().Rotation() * streak : streak,
          .roll = mote.roll + mote.spin * mote.age};
}

}  // namespace ondrevo
