/*
 * Builds the stairs, letter boxes and washing machine of a shared hall. Each makes one element,
 * such as a step or a box, and repeats it at a fixed spacing, or stacks flat details before a
 * front. In the staircase everything derives from the step's size, so that steps, banister and
 * side wall climb together.
 */
#include "world/props/hall.h"

#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

Model Staircase(Color carpet) {
  constexpr int kSteps = 12;
  constexpr Vec3 kStep{-0.28F, 0.23F, 0};
  constexpr float kFoot = 1.7F;
  constexpr float kHalfWidth = 0.42F;
  const Model step = Box({-kStep.x, kStep.y, 2 * kHalfWidth}, Cream).Shaded(0.15F) +
                     Box({0.32F, 0.035F, 2 * kHalfWidth + 0.04F}, carpet).Up(kStep.y - 0.03F);
  const Model baluster = Quad({0.035F, 0.78F}, White).At(0, 0.6F, kHalfWidth - 0.02F);
  // The middle of the lowest step, which spans x = 1.7 to 1.42.
  const Vec3 first(kFoot + kStep.x / 2, 0, 0);
  const Vec3 newel = first + Vec3(0, 1, kHalfWidth - 0.02F);
  const Vec2 top(kFoot + kStep.x * kSteps, kStep.y * (kSteps - 1));
  // The steps are only as high as one rise, so the triangle fills the space beneath them on the
  // banister's side. It lies a film inside the steps' ends to avoid flicker.
  return step.At(first).Repeated(kSteps, kStep) + baluster.At(first).Repeated(8, kStep) +
         Polygon({{kFoot + kStep.x, 0}, top, {top.x, 0}}, Linen).Shaded().At(0, 0, kHalfWidth - kFilm) +
         Rod(newel, newel + kStep * 7.5F, 0.04F, Mahogany) + Rod(newel - kUp, newel, 0.06F, Mahogany) +
         Sphere(0.08F, Brass, 5).At(newel);
}

Model LetterBoxes(Color metal) {
  // The slot and label get a second film on top of Patch's own, to clear the door.
  const Model box = Patch({0.26F, 0.2F}, metal, {}).Shaded(0.2F) + Patch({0.17F, 0.025F}, Ink, {0, 0.05F, kFilm}) +
                    Patch({0.09F, 0.04F}, White, {0, -0.03F, kFilm});
  return Box({1.24F, 0.76F, 0.12F}, Darker(metal, 0.5F)).At(0, -0.38F, 0.06F) +
         box.At(-0.45F, -0.24F, 0.12F).Repeated(4, {0.3F, 0, 0}).Repeated(3, {0, 0.24F, 0});
}

Model WashingMachine() {
  return Slab({0.62F, 0.88F, 0.58F}, White).Shaded() + Disc(0.22F, Steel, 14).At(0, 0.42F, 0.295F) +
         Disc(0.165F, Navy, 14).At(0, 0.42F, 0.3F) + Patch({0.54F, 0.09F}, Fog, {0, 0.78F, 0.29F}) +
         Knob(Red).At(-0.18F, 0.78F, 0.28F);
}

}  // namespace ondrevo::props
