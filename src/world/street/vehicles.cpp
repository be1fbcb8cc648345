/*
 * Builds the cars and the bus from simple shapes, as models that the callers place. CarBody joins
 * an extruded side outline with a Cabin and Ends, and ParkedCar adds flat wheels to that. Many
 * parts are modelled for one side or end and mirrored, so moving one moves its twin.
 */
#include "world/street/vehicles.h"

namespace ondrevo::street {
namespace {

using namespace palette;

constexpr Color kWindscreen = Rgb(0x647c90);

/// Head and tail lamps, and both bumpers.
Model Ends(float halfLength, float halfWidth, float lampHeight) {
  const Model lamps = Disc(0.12F, Butter, 6).Turned(90).At(halfLength + 0.01F, lampHeight, halfWidth - 0.22F) +
                      Quad({0.24F, 0.12F}, Red).Turned(270).At(-halfLength - 0.01F, lampHeight, halfWidth - 0.22F);
  // The mirroring along x applies to the bumper alone; the lamps differ between front and back, so
  // they are mirrored only along z.
  return lamps.MirroredZ() + Box({0.14F, 0.11F, 2 * halfWidth}, Silver).At(halfLength, 0.3F, 0).MirroredX();
}

/// Glass all round under a painted roof, with a pillar between the doors.
Model Cabin(Vec2 foot, Vec2 top, float height, Color paint) {
  return Taper(foot, top, height, kWindscreen) + Taper(top + 0.06F, top - 0.3F, 0.09F, paint).Up(height) +
         Taper({0.1F, foot.y + 0.03F}, {0.1F, top.y + 0.03F}, height, paint);
}

}  // namespace

Model Wheel() {
  const Model side = Disc(kWheelRadius * 0.55F, Silver, 6).At(0, 0, 0.105F);
  // The cylinder stands on y = 0, so lowering it by half its width centres it before the pitch
  // lays the axle along z.
  return Cylinder(kWheelRadius, 0.2F, Ink, 12).Up(-0.1F).Pitched(90) + side.MirroredZ();
}

Model CarBody(Era era, Color paint, bool isTaxi) {
  Model body;
  if (era == Era::Past) {
    const Model wing = Ellipsoid({0.66F, 0.34F, 0.17F}, Darker(paint, 0.3F), 6).At(1.13F, 0.54F, 0.6F);
    body =
        Extrude(
            {{-1.85F, 0.3F}, {1.85F, 0.3F}, {1.85F, 0.8F}, {1.6F, 0.98F}, {-1.1F, 1}, {-1.6F, 0.88F}, {-1.85F, 0.68F}},
            1.3F, paint) +
        wing.MirroredX().MirroredZ() + Cabin({2, 1.26F}, {1.4F, 1.08F}, 0.45F, paint).At(-0.3F, 0.99F, 0);
  } else {
    body = Extrude({{-1.85F, 0.24F}, {1.85F, 0.24F}, {1.85F, 0.7F}, {0.95F, 0.9F}, {-1.75F, 0.92F}, {-1.85F, 0.75F}},
                   1.48F, paint) +
           Cabin({2.65F, 1.42F}, {1.6F, 1.2F}, 0.46F, paint).At(-0.38F, 0.9F, 0);
  }
  // The heights are the tops of the roofs: 0.99 + 0.45 + 0.09 = 1.53 in the past, 0.9 + 0.46 +
  // 0.09 = 1.45 in the present.
  if (isTaxi) body += Box({0.16F, 0.14F, 0.45F}, White).At(-0.3F, era == Era::Past ? 1.53F : 1.45F, 0);
  // Ends come after the shading, so that lamps and bumpers keep their full colours.
  return body.Shaded(0.3F, 0.7F) + Ends(1.85F, 0.68F, 0.6F);
}

Model ParkedCar(Era era, Color paint) {
  Model car = CarBody(era, paint).WithoutFacing(-kUp);
  // It is never seen from near, so its wheels are only their outer faces.
  const Model wheel = Disc(kWheelRadius, Ink, 8) + Disc(kWheelRadius * 0.55F, Silver, 5).At(0, 0, 0.02F);
  car += wheel.At(kCarHubs[0] + kForward * 0.1F).MirroredX().MirroredZ();
  return car;
}

Model Bus() {
  const Model body =
      BevelBox({6, 1.05F, 2}, Leaf, 0.14F).Up(0.3F).Shaded() + BevelBox({5.94F, 1.35F, 1.96F}, Cream, 0.26F).Up(1.05F);
  // Scaled by 1.3 the wheel has a radius of 0.429, so a hub at 0.43 sets it on the ground.
  const Model side = Quad({0.68F, 0.6F}, kWindscreen).At(-2.2F, 1.78F, 0.99F).Repeated(6, {0.86F, 0, 0}) +
                     Quad({5.6F, 0.07F}, Silver).At(0, 1.08F, 1.01F) +
                     Wheel().Scaled(1.3F).At(1.8F, 0.43F, 0.92F).MirroredX();
  const Model screen = Quad({0.66F, 0.62F}, kWindscreen).Turned(90).At(2.98F, 1.76F, 0.37F).MirroredZ().MirroredX();
  // Not mirrored, as the door is on the -z side alone; 1.02 puts it just in front of the silver
  // strip at 1.01.
  const Model door = Quad({0.5F, 1.6F}, Ink).Turned(180).At(2.55F, 1.25F, -1.02F);
  return body + side.MirroredZ() + screen + door + Ends(3, 0.95F, 0.8F) + Slab({3, 0.1F, 1}, Linen).Up(2.4F);
}

}  // namespace ondrevo::street
