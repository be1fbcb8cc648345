/*
 * Builds the dog's mesh in code and moves it by formulas over time. `DogModel` shapes the body at
 * rest and ties its pieces to bones; the constructor hangs a joint for each bone at the same rest
 * pivots and binds the mesh to them. For each state a function turns seconds into a `Stance`,
 * which the state's clip writes to the joints. Two bools steer the animator between some of the
 * states.
 */
#include "world/people/dog.h"

#include "world/kit/shapes.h"
#include "world/people/figure.h"
#include "world/people/rhythm.h"
#include "world/people/skin.h"

namespace ondrevo {
namespace {

using motion::Dwell;
using motion::Pulse;
using motion::Spell;
using motion::Swing;

/// All but the jaw and ears, which hang from the head, hang from the body. Legs are left, then right.
enum Bone : std::uint8_t { kBody, kSkull, kJaw, kEars, kTail, kForeLeft, kForeRight, kHindLeft, kHindRight, kBones };

// Where each bone turns, in the dog's own space at rest and in the order of `Bone`. The legs' x
// and z also place their models.
constexpr Vec3 kPivots[kBones] = {{0, 0.33F, -0.17F},    {0, 0.43F, 0.19F},       {0, 0.505F, 0.33F},
                                  {0, 0.63F, 0.25F},     {0, 0.39F, -0.26F},      {-0.07F, 0.31F, 0.14F},
                                  {0.07F, 0.31F, 0.14F}, {-0.08F, 0.31F, -0.18F}, {0.08F, 0.31F, -0.18F}};

Model DogModel() {
  const Color coat = palette::White;
  const Color tan = Rgb(0xc07f3e);
  // The profile is drawn as radius and height, and pitching it by 90 turns height into z: -0.3 is
  // the rump and 0.26 the chest.
  const auto lengthwise = [](const std::vector<Vec2>& profile, Color color) {
    return Lathe(profile, color).Pitched(90);
  };
  const Model trunk =
      lengthwise(
          {{0, -0.3F}, {0.085F, -0.26F}, {0.11F, -0.17F}, {0.105F, -0.04F}, {0.128F, 0.1F}, {0.105F, 0.2F}, {0, 0.26F}},
          coat)
          .Painted([=](const Vertex& at) { return at.position.y > -0.02F && at.position.z < 0.05F ? tan : coat; })
          .Up(0.34F);
  const Model neck = Cone(0.09F, 0.07F, 0.18F, coat, 7).Pitched(28).At(0, 0.37F, 0.15F);
  const Model kerchief = (Torus(0.085F, 0.028F, coat, 8) +
                          Cone(0.075F, 0, 0.13F, coat, 4).Scaled({1, 1, 0.4F}).Pitched(125).At(0, 0, 0.075F))
                             .Pitched(28);
  const Model skull = Ellipsoid({0.098F, 0.095F, 0.105F}, tan).At(0, 0.57F, 0.26F) +
                      Ellipsoid({0.054F, 0.044F, 0.095F}, coat, 6).At(0, 0.545F, 0.37F) +
                      Sphere(0.027F, palette::Ink, 5).At(0, 0.563F, 0.455F);
  const Model jaw = Ellipsoid({0.04F, 0.02F, 0.07F}, coat, 5).At(0, 0.5F, 0.37F) +
                    Ellipsoid({0.026F, 0.01F, 0.05F}, palette::Rose, 4).At(0, 0.515F, 0.385F);
  const Model ears =
      Ellipsoid({0.022F, 0.09F, 0.052F}, palette::Walnut, 6).Rolled(16).At(0.108F, 0.55F, 0.24F).MirroredX();
  const Model tail =
      TaperedTube(Curve({0, 0.38F, -0.25F}, {0, 0.43F, -0.38F}, {0, 0.58F, -0.37F}, 3), 0.032F, 0.008F, tan);

  Model dog = CarriedBy(trunk, kBody) + CarriedBy(jaw, kJaw) + CarriedBy(ears, kEars) + CarriedBy(tail, kTail) +
              CarriedBy(neck + skull + Dyed(kerchief.At(0, 0.445F, 0.19F), {MarkColorOf(Who::May), 1}), kSkull);
  for (const Bone leg : {kForeLeft, kForeRight, kHindLeft, kHindRight}) {
    const bool hind = leg >= kHindLeft;
    // Modelled from the ground up about its own axis, then moved under its pivot. The empty rings
    // close both ends. The top is at 0.39 and the pivot at 0.31, so some leg is left above the
    // turning point to hide in the trunk.
    dog += Loft({{{0, 0, 0.02F}, {0, 0}, coat, leg},
                 {{0, 0, 0.02F}, {0.04F, 0.058F}, coat, leg},
                 {{0, 0.055F, 0}, {0.031F, 0.033F}, coat, leg},
                 {{0, 0.16F, hind ? -0.025F : 0}, {0.035F, 0.04F}, hind ? tan : coat, leg},
                 {{0, 0.29F, 0}, {0.052F, hind ? 0.088F : 0.058F}, hind ? tan : coat, leg},
                 {{0, 0.39F, 0}, {0, 0}, coat, leg}},
                6)
               .At(kPivots[leg].x, 0, kPivots[leg].z);
  }
  return dog;
}

/// How far the rump is lifted, and every bone's angles.
struct Stance {
  float rise = 0;
  std::array<Vec3, kBones> angles{};

  // Adds to what is there, so calls for one bone build up: in `Sitting`, `Legs` pitches the left
  // hind leg by -40 and the next `Bend` adds yaw and roll, making (-40, -22, -14).
  Stance& Bend(Bone bone, float pitch, float yaw = 0, float roll = 0) {
    angles[bone] += Vec3(pitch, yaw, roll);
    return *this;
  }
  Stance& Legs(float fore, float hind) {
    return Bend(kForeLeft, fore).Bend(kForeRight, fore).Bend(kHindLeft, hind).Bend(kHindRight, hind);
  }
};

Stance Standing(float t) {
  return Stance().Bend(kSkull, 3 * Swing(t, 3), 16 * Dwell(t, 7)).Bend(kTail, 0, 0, 14 * Swing(t, 1.1F));
}

// The body's pivot sinks to 0.33 - 0.21 = 0.12 and the chest tips up by 42 degrees, which brings
// the fore pivots back to about 0.31, their height at rest. Legs hang from the body, so 40 against
// -42 leaves the fore legs nearly upright, paws on the ground. Change one of these numbers and the
// others must follow.
Stance Sitting(float t) {
  return Stance{.rise = -0.21F}
      .Bend(kBody, -42)
      .Legs(40, -40)
      .Bend(kHindLeft, 0, -22, -14)
      .Bend(kHindRight, 0, 22, 14)
      .Bend(kSkull, 32, 10 * Dwell(t, 8), 12 * Dwell(t, 11))
      .Bend(kJaw, 12 + 5 * Swing(t, 0.4F))
      .Bend(kTail, -10, 0, 25 * Swing(t, 0.8F));
}

Stance Wagging(float t) {
  return Stance()
      .Bend(kBody, 0, 4 * Swing(t, 0.6F))
      .Bend(kSkull, -14, 0, 10 * Dwell(t, 3))
      .Bend(kJaw, 20)
      .Bend(kTail, 0, 0, 42 * Swing(t, 0.3F));
}

Stance Barking(float t) {
  // One value drives body, legs, head, jaw and ears, so they jerk together and settle together
  // when it is 0. At 1 the hind legs' 9 cancels the body's -9 and keeps them upright.
  const float woof = Pulse(t, 0.4F) * Spell(t, 1.6F, 0, 1.3F, 0.1F);
  return Stance()
      .Bend(kBody, -9 * woof)
      .Legs(-10 * woof, 9 * woof)
      .Bend(kSkull, 8 - 22 * woof)
      .Bend(kJaw, 42 * woof)
      .Bend(kEars, 35 * woof)
      .Bend(kTail, 15, 0, 25 * Swing(t, 0.3F));
}

Stance Trotting(float t) {
  // Legs swing in diagonal pairs, one pair with `step` and the other against it. Body and ears run
  // on 0.25, half the legs' 0.5.
  const float step = 30 * Swing(t, 0.5F);
  return Stance{.rise = -0.03F * Pulse(t, 0.25F)}
      .Bend(kForeLeft, step)
      .Bend(kHindRight, step)
      .Bend(kForeRight, -step)
      .Bend(kHindLeft, -step)
      .Bend(kSkull, 10)
      .Bend(kJaw, 14)
      .Bend(kEars, 12 + 14 * Swing(t, 0.25F))
      .Bend(kTail, 0, 0, step * 0.6F);
}

Stance Lying(float t) {
  return Stance{.rise = -0.225F + 0.004F * Swing(t, 2.5F)}
      .Legs(-78, -76)
      .Bend(kHindLeft, 0, -28)
      .Bend(kHindRight, 0, 28)
      .Bend(kSkull, 34 - 30 * Spell(t, 12, 7, 11, 0.8F))
      .Bend(kTail, -60, 0, 20 * Swing(t, 2));
}

}  // namespace

Dog::Dog(Object& object)
    : renderer(object.Add<JointedRenderer>(CachedMesh("Dog", DogModel))),
      animator(object.Add<Animator>()),
      _shadow(AddBlobShadow(object, {0.26F, 0.46F})) {
  _joints.push_back(&object.AddChild("Body", kPivots[kBody]));
  // `Bone` lists the skull before the jaw and ears, so `_joints[parent]` already exists. A child's
  // place is relative to its parent: the skull sits at (0, 0.1, 0.36) from the body.
  for (int bone = kSkull; bone < kBones; ++bone) {
    const Bone parent = bone == kJaw || bone == kEars ? kSkull : kBody;
    _joints.push_back(&_joints[parent]->AddChild("Joint", kPivots[bone] - kPivots[parent]));
  }
  renderer.Bind(_joints);

  const std::pair<const char*, Stance (*)(float)> states[] = {{"Stand", Standing}, {"Sit", Sitting},   {"Wag", Wagging},
                                                              {"Bark", Barking},   {"Trot", Trotting}, {"Lie", Lying}};
  for (const auto& [name, stanceAt] : states) {
    animator.AddState(name, Clip().Drive(_joints, [this, stanceAt = stanceAt](float seconds) {
      // A stance has an angle for every bone, so those it leaves unbent are set straight and keep
      // nothing from another state.
      const Stance stance = stanceAt(seconds);
      _joints[kBody]->SetLocalPosition(kPivots[kBody] + kUp * stance.rise);
      for (int bone = 0; bone < kBones; ++bone) _joints[bone]->SetLocalEuler(stance.angles[bone]);
    }));
  }
  // Barking wins over sitting. When it stops the dog wags, and goes on wagging until a bool or
  // `Play` moves it. No transition leads to "Trot" or "Lie".
  animator.AddTransition({.to = "Bark", .when = "isBarking"})
      .AddTransition({.to = "Sit", .when = "isSitting", .unless = "isBarking"})
      .AddTransition({.from = "Bark", .to = "Wag", .unless = "isBarking"})
      .AddTransition({.from = "Sit", .to = "Stand", .unless = "isSitting"});
}

Object& Dog::Head() const { return *_joints[kSkull]; }

Dog& Dog::Idle(std::string_view state) {
  // The bools must agree with the state before it plays: "Sit" with `isSitting` false would go on
  // to "Stand", and "Stand" with it true would go back to "Sit".
  animator.SetBool("isSitting", state == "Sit");
  animator.SetBool("isBarking", state == "Bark");
  animator.Play(state, 0);
  return *this;
}

void Dog::LateUpdate() { _shadow.enabled = renderer.enabled; }

Dog& AddDog(Object& parent, Vec3 position, float yaw) {
  Object& object = parent.AddChild("Dog", position, kUp * yaw);
  return object.Add<Dog>(object);
}

}  // namespace ondrevo
