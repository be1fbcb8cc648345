/*
 * Builds instruments and sound equipment by adding simple primitives into one Model, placed in
 * metres-like units with y up and fronts facing +z. Parts are shaped and tilted about the origin
 * first and moved into place last, so the order of a call chain matters. Flat details sit slightly
 * in front of the surface behind them, often by multiples of kFilm, so that the two do not share a
 * plane. SpeakerCone is the shared piece, used by the speaker and two of the radios.
 */
#include "world/props/music.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

Model Piano(Color wood) {
  Model piano = Carcass({1.4F, 1.25F, 0.36F}, wood).At(0, 0, -0.1F) + Box({1.4F, 0.1F, 0.26F}, wood).At(0, 0.6F, 0.2F) +
                Taper({1.28F, 0.22F}, {1.28F, 0.16F}, 0.045F, White).At(0, 0.7F, 0.21F) +
                Panel({1.2F, 0.36F}, wood).At(0, 0.99F, 0.08F) + Patch({0.38F, 0.26F}, Paper, {0, 0.95F, 0.1F}) +
                Panel({1.2F, 0.42F}, wood).At(0, 0.32F, 0.08F) +
                Rod({0.64F, 0, 0.27F}, {0.64F, 0.6F, 0.27F}, 0.045F, wood).MirroredX();
  // Black keys stand at 17 even steps, but steps with remainder 2 or 6 modulo 7 are left out. That
  // skips 2, 6, 9, 13 and 16, leaving twelve keys in alternating groups of two and three.
  for (int key = 0; key < 17; ++key) {
    if (key % 7 != 2 && key % 7 != 6)
      piano += Quad({0.035F, 0.12F}, Ink).Pitched(-70).At(0.072F * float(key - 8), 0.765F, 0.22F);
  }
  return piano;
}

Model Guitar(Color body) {
  // One side of the body's front. The outline starts and ends at x = 0, so the mirrored copy meets
  // it along the centre line without a gap.
  const Model half =
      Polygon({{0, 0}, {0.13F, 0.02F}, {0.2F, 0.14F}, {0.12F, 0.3F}, {0.15F, 0.41F}, {0.08F, 0.5F}, {0, 0.5F}}, body);
  return half.MirroredX().At(0, 0, 0.04F) +
         Taper({0.28F, 0.075F}, {0.17F, 0.075F}, 0.46F, Darker(body, 0.4F)).Up(0.03F) +
         Disc(0.05F, Ink, 6).At(0, 0.33F, 0.045F) + Patch({0.12F, 0.025F}, Ebony, {0, 0.15F, 0.04F}) +
         Box({0.05F, 0.52F, 0.03F}, Ebony).At(0, 0.39F, 0.035F) + Box({0.08F, 0.12F, 0.03F}, body).At(0, 0.9F, 0.035F);
}

// Lies one and two films in front of z = 0, so callers pass the z of a cabinet's front, half its
// depth, and need no offset of their own.
Model SpeakerCone(float radius) {
  return Disc(radius, Grey, 12).At(0, 0, kFilm) + Disc(radius * 0.75F, Ink, 10).At(0, 0, 2 * kFilm);
}

Model Speaker(float height) {
  // Modelled 1 high and then scaled evenly, so width and depth follow the height: 0.9 gives a
  // cabinet 0.378 wide.
  return (Box({0.42F, 1, 0.36F}, Charcoal) + SpeakerCone(0.16F).At(0, 0.3F, 0.18F) +
          SpeakerCone(0.1F).At(0, 0.75F, 0.18F))
      .Scaled(height);
}

Model BoomBox() {
  return Slab({0.62F, 0.3F, 0.16F}, Silver) + SpeakerCone(0.095F).At(0.19F, 0.13F, 0.08F).MirroredX() +
         Patch({0.14F, 0.1F}, Ink, {0, 0.12F, 0.08F}) + Patch({0.5F, 0.03F}, Red, {0, 0.25F, 0.08F}) +
         Tube({{-0.24F, 0.3F, 0}, {-0.22F, 0.39F, 0}, {0.22F, 0.39F, 0}, {0.24F, 0.3F, 0}}, 0.016F, Ink, 3);
}

Model OldRadio(Color wood) {
  return Extrude(Arch({0.42F, 0.42F}, 0.2F, 5), 0.2F, wood).Shaded() +
         Polygon(Arch({0.28F, 0.22F}, 0.13F), Sand).At(0, 0.14F, 0.104F) +
         Patch({0.02F, 0.2F}, wood, {-0.06F, 0.24F, 0.104F}).Repeated(3, {0.06F, 0, 0}) +
         Knob(Cream).At(0.13F, 0.07F, 0.08F).MirroredX() + Patch({0.12F, 0.05F}, Lamplight, {0, 0.07F, 0.1F}).Glowing();
}

Model PocketRadio(Color color) {
  return Slab({0.32F, 0.2F, 0.1F}, color) + SpeakerCone(0.065F).At(0.06F, 0.09F, 0.05F) +
         Patch({0.09F, 0.05F}, White, {-0.085F, 0.12F, 0.05F}) +
         Rod({-0.12F, 0.2F, 0}, {0.05F, 0.48F, 0}, 0.008F, Silver, 3);
}

Model Gramophone() {
  // The second profile starts at the rim of the first, radius 0.22 at height 0.38, and runs back
  // down inside to the axis, which gives the horn a visible mouth.
  const Model horn = Lathe({{0.025F, 0}, {0.07F, 0.22F}, {0.22F, 0.38F}}, Brass, 10) +
                     Lathe({{0.22F, 0.38F}, {0, 0.24F}}, Yellow, 10).Shaded(0.9F);
  return Slab({0.36F, 0.14F, 0.36F}, Mahogany) + Disc(0.15F, Ink).Pitched(-90).Up(0.15F) +
         Rod({0, 0.14F, -0.14F}, {0, 0.35F, -0.14F}, 0.025F, Brass) + horn.Rotated({55, -15, 0}).At(0, 0.33F, -0.15F);
}

Model RecordPlayer() {
  // The lid is tilted while its lower edge is at the origin, then moved to the back, so it leans
  // from that edge.
  return Slab({0.44F, 0.09F, 0.34F}, Walnut) + Disc(0.14F, Ink).Pitched(-90).Up(0.1F) +
         Box({0.44F, 0.3F, 0.02F}, Slate).Pitched(-12).At(0, 0.09F, -0.16F);
}

Model RecordCrate(int seed) {
  // Four sleeves step back by 0.09 and up by 0.02, so a strip of each shows above the one before.
  // The disc repeats their tilt of -12 to lie flat against the front sleeve.
  Model crate = Box({0.4F, 0.24F, 0.42F}, Pine).Shaded();
  for (int i = 0; i < 4; ++i)
    crate += Quad({0.33F, 0.33F}, AnyColor(seed, i))
                 .TwoSided()
                 .Pitched(-12)
                 .At(0, 0.23F + 0.02F * float(i), 0.14F - 0.09F * float(i));
  return crate + Disc(0.06F, Ink, 6).Pitched(-12).At(0, 0.31F, 0.13F);
}

Model Keyboard() {
  // One slanting rod makes the whole stand: mirroring in x crosses it, and mirroring in z adds the
  // second cross.
  return Rod({-0.35F, 0, 0.12F}, {0.35F, 0.76F, 0.12F}, 0.022F, Ink, 3).MirroredX().MirroredZ() +
         Slab({1.1F, 0.08F, 0.34F}, Red).Up(0.75F) + Box({1, 0.03F, 0.16F}, White).At(0, 0.81F, 0.1F) +
         Patch({0.03F, 0.035F}, Ink, {-0.42F, 0.85F, 0.12F}).Repeated(10, {0.093F, 0, 0});
}

Model MicrophoneStand() {
  return Lathe({{0.15F, 0}, {0.015F, 0.04F}, {0.013F, 1.42F}}, Ink, 4) +
         Ellipsoid({0.04F, 0.075F, 0.04F}, Silver, 4).Pitched(30).Up(1.47F);
}

Model Jukebox() {
  // Arched panels on the cabinet's front, which is at half its depth of 0.5. Higher layers lie
  // further forward, so a smaller arch on a higher layer leaves a rim of the one below.
  const auto front = [](Vec2 size, Color color, int layer) {
    return Polygon(Arch(size, size.x / 2, 6), color).At(0, 0.08F, 0.25F + kFilm * float(layer));
  };
  return Extrude(Arch({0.8F, 1.45F}, 0.4F, 6), 0.5F, Mahogany) +
         (front({0.7F, 1.32F}, Orange, 1) + front({0.58F, 1.26F}, Butter, 2)).Glowing() +
         front({0.46F, 1.2F}, Wine, 3) + Patch({0.4F, 0.22F}, Ice, {0, 0.92F, 0.265F}).Glowing() +
         Patch({0.03F, 0.5F}, Brass, {-0.14F, 0.42F, 0.265F}).Repeated(5, {0.07F, 0, 0});
}

}  // namespace ondrevo::props
