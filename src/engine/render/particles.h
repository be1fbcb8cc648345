#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Renderer;

/// One small picture that turns to the camera, as it is to be drawn. Everything is in world space.
struct Particle {
  Vec3 position{0};
  /// Its width, and its height unless it is a streak.
  float size = 1;
  Color color{1};
  /// If not zero, the picture is stretched from `position - streak` to `position + streak`.
  Vec3 streak{0};
  /// Degrees about the line of sight.
  float roll = 0;
};

/// Draws a list of particles while active and enabled. Each shows the whole "_MainTex" of the material.
class ParticleRenderer : public Component {
 public:
  enum class Alignment {
    /// In the plane of the screen.
    View,
    /// Each turned towards the camera's position.
    Facing,
  };

  /// A soft round dot, unless it is replaced.
  Material material = DotMaterial();
  Alignment alignment = Alignment::View;
  /// Drawn over the finished picture, where the finish leaves its pixels in place and nothing see-through is drawn over
  /// the world. Rain falls all over the picture, which would otherwise have to be finished whole in every frame.
  bool overTheFinish = false;

  const std::vector<Particle>& Particles() const { return _particles; }
  static Material DotMaterial();

 protected:
  std::vector<Particle> _particles;
};

/// Chance for what is only looked at. It keeps a sequence of its own, so it leaves that of `random::` alone.
class Dice {
 public:
  explicit Dice(std::uint32_t seed = 1) : _state(seed * 2654435761U + 12345U) {}

  float Float(float min, float max);
  /// From 0 up to but not including `end`.
  int Below(int end);
  bool Chance(float share) { return Float(0, 1) < share; }
  /// Each coordinate from -1 to 1.
  Vec3 InCube() { return {Float(-1, 1), Float(-1, 1), Float(-1, 1)}; }
  Vec3 InSphere();
  template <class List>
  const auto& Pick(const List& list) {
    return list[size_t(Below(int(list.size())))];
  }

 private:
  std::uint32_t _state;
};

/// Gives off particles and moves them until their time is up. Those in the air vanish when it is switched off.
class ParticleSystem final : public ParticleRenderer {
 public:
  enum class Shape {
    /// Inside a box of `shapeSize` about the object.
    Box,
    /// Inside an ellipsoid of those diameters.
    Sphere,
    /// On the surface that `shapeRenderer` draws, in the pose that it has.
    Renderer,
  };

  // When.
  /// Plays whenever its object becomes active.
  bool playAutomatically = false;
  bool loops = true;
  /// Seconds for which it gives off particles, or for a loop the time between bursts.
  float duration = 1;
  /// Particles a second.
  float rate = 10;
  /// Particles at the start of each round.
  int burst = 0;
  bool emissionEnabled = true;
  int maxParticles = 200;

  // Where.
  Shape shape = Shape::Box;
  Vec3 shapeSize{0};
  Ref<Renderer> shapeRenderer;
  /// Whether particles in the air move along with the object.
  bool localSpace = false;

  // How they move.
  float startLifetime = 1;
  /// In the object's space. A push of up to `scatter` in any direction is added.
  Vec3 startVelocity{0};
  float scatter = 0;
  /// Downwards, in units a second squared.
  float gravity = 0;
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  /// How far a particle weaves to either side of its path.
  float weave = 0;
  /// The most degrees that it starts turned by, and that it turns in a second.
  float startRoll = 0;
  float spin = 0;

  // How they look.
  float startSize = 0.1F;
  float endSize = 0.1F;
  /// Sizes differ by up to this share, and lifetimes are shorter by up to `lifetimeVariety`.
  float sizeVariety = 0.25F;
  float lifetimeVariety = 0;
  Color startColor{1};
  Color endColor{1};
  /// The shares of its life over which a particle appears and fades away.
  float fadeIn = 0.1F;
  float fadeOut = 0.3F;
  /// Draws each as a streak as long as its way in this many seconds.
  float stretch = 0;

  /// Starts to give off particles, unless it is doing so already.
  void Play();
  /// Those in the air live on.
  void Stop() { _emitting = false; }
  void Clear();
  bool IsPlaying() const { return _emitting || !_motes.empty(); }

 private:
  struct Mote {
    Vec3 position;
    Vec3 velocity;
    float age, lifetime, scale, roll, spin, phase;
  };

  void LateUpdate() override;
  void Emit(float seconds);
  void Spawn();
  Vec3 PickWorldPoint();
  Particle Appearance(const Mote& mote) const;

  std::vector<Mote> _motes;
  Dice _dice;
  bool _seeded = false;
  bool _emitting = false;
  float _time = 0;
  float _owed = 0;
  std::int64_t _lastFrame = -2;
};

}  // namespace ondrevo
