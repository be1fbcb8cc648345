#pragma once

#include "engine/render/particles.h"

/// Ready-made particle systems. Each adds a child of `parent`, which `GetObject()` on the result gives, and any field
/// can be changed afterwards. Those that say "runs" play whenever their object is active; the others wait for `Play`.
namespace ondrevo::effects {

/// One puff along the ground, where something has landed.
ParticleSystem& Dust(Object& parent, Vec3 position);
/// One shower of sparks.
ParticleSystem& Sparks(Object& parent, Vec3 position);

/// Runs: a chimney's plume, about six high.
ParticleSystem& ChimneySmoke(Object& parent, Vec3 position);
/// Runs: a thread from a cigarette or a cup.
ParticleSystem& Wisp(Object& parent, Vec3 position);
/// Runs: puffs that stay behind a moving car.
ParticleSystem& Exhaust(Object& parent, Vec3 position);
/// Runs: notes that float up by `rise`. They keep their colour in the past.
ParticleSystem& MusicNotes(Object& parent, Vec3 position, float rise = 2.5F, Color color = Rgb(0xffd66b));
/// Runs: streaks of air that blow `reach` along the child's +z.
ParticleSystem& Wind(Object& parent, Vec3 position, float reach = 4);

/// Drops that fall by `fall`; `DripLifetime` gives the `startLifetime` for another fall.
ParticleSystem& Drips(Object& parent, Vec3 position, float fall);
float DripLifetime(float fall);
/// A gush of water that falls by `fall`.
ParticleSystem& Pour(Object& parent, Vec3 position, float fall);
/// Droplets that leap from where water lands, and the fine mist around them.
ParticleSystem& Splash(Object& parent, Vec3 position);
ParticleSystem& Spray(Object& parent, Vec3 position);

}  // namespace ondrevo::effects
