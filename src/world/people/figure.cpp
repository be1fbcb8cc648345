/*
 * Puts a person together from joints, a jointed mesh and an animator, and writes poses to them.
 * Idle and acted clips both end in `Strike`, which solves a pose into a skeleton, sets the joints
 * from it, changes the mesh if need be and brings shadow and held things along. Two marks settle
 * who moves the body: `_performsUntilFrame` lets an acted clip silence the idle, and `_yielded`
 * leaves single joints to tweens. Clips keep a plain pointer to their figure, so it must outlive
 * them.
 */
#include "world/people/figure.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/time/clock.h"
#include "world/kit/shapes.h"
#include "world/people/body.h"
#include "world/people/looks.h"

namespace ondrevo {
namespace {

constexpr const char* kJointNames[kJointCount] = {
    "Hips",           "Spine",           "Chest",      "Neck",       "Head",       "Left Upper Arm", "Right Upper Arm",
    "Left Lower Arm", "Right Lower Arm", "Left Hand",  "Right Hand", "Left Thigh", "Right Thigh",    "Left Shin",
    "Right Shin",     "Left Foot",       "Right Foot", "Grip"};

/// Clear of a rug.
constexpr float kShadowHeight = 0.02F;
constexpr float kSecondsToTakeBack = 0.5F;

/// How each joint's own axes lie in a body at rest. The back's have x up and z to the right, so that the gestures
/// which change one Euler angle of spine or neck twist with x and bow with z.
Quat AxesOf(Joint joint) {
  // The columns say where local x, y and z point: up, forwards and right. The chest's 7 degrees
  // and the neck's -20 together make a straight neck read as `kNeckAtRest`, while the spine shares
  // the axes of the hips and so reads (0, 0, 0).
  static const Quat back = glm::quat_cast(glm::mat3(kUp, kForward, kRight));
  static const Quat chest = back * AboutAxis(kUp, -Figure::kNeckAtRest.y);
  static const Quat neck = back * AboutAxis(kForward, Figure::kNeckAtRest.z);
  if (joint == kHips || joint == kSpine) return back;
  if (joint == kChest) return chest;
  return joint == kNeck ? neck : Quat(1, 0, 0, 0);
}

/// Takes directions from the figure's space into that of a joint's parent.
Quat IntoParent(const Skeleton& skeleton, Joint joint) {
  const Joint parent = ParentOf(joint);
  return parent == kJointCount ? Quat(1, 0, 0, 0) : glm::conjugate(skeleton.rotations[parent] * AxesOf(parent));
}

Quat LocalRotation(const Skeleton& skeleton, Joint joint) {
  // Skeleton rotations are in the figure's space and leave `AxesOf` out, so the parent's axes are
  // undone on the left and the joint's own added on the right.
  return IntoParent(skeleton, joint) * skeleton.rotations[joint] * AxesOf(joint);
}

Vec3 LocalPosition(const Skeleton& skeleton, Joint joint) {
  const Joint parent = ParentOf(joint);
  const Vec3 origin = parent == kJointCount ? Vec3(0) : skeleton.positions[parent];
  return IntoParent(skeleton, joint) * (skeleton.positions[joint] - origin);
}

/// The same for the same person at the same place, so that nobody stirs when one step's figure replaces another's.
float PhaseOf(Character character, Vec3 position) {
  // Gives 0 up to 20 seconds, for negative coordinates too, as `fract` counts from the floor.
  // `JimsWife`, number 0, at the origin gets 20 * 0.618 = 12.36.
  return 20 * glm::fract(float(character.who) * 0.618F + float(character.number) * 0.37F +
                         glm::dot(position, Vec3(0.71F, 0.23F, 0.43F)));
}

Model BlobShadow() {
  const Color dusk = palette::Ink;
  return Lathe({{1, 0}, {0.55F, 0}, {0, 0}}, dusk, 10).Painted([dusk](const Vertex& vertex) {
    // Opacity is 0.34 in the middle, about 0.24 on the ring at 0.55 and 0 at the rim.
    return WithAlpha(dusk, 0.34F * glm::smoothstep(1.0F, 0.3F, glm::length(vertex.position)));
  });
}

}  // namespace

Figure::Figure(Object& object, Character character)
    : character(character),
      renderer(object.Add<JointedRenderer>(BodyMesh(character, Prop::None))),
      animator(object.Add<Animator>()),
      _physique(PhysiqueOf(character)),
      _phase(PhaseOf(character, object.LocalPosition())) {
  const Skeleton rest = RestSkeleton(_physique);
  // `GetJoint` follows a pointer that must already be set, so `Joint` has to list parents before
  // children.
  for (int i = 0; i < kJointCount; ++i) {
    const auto joint = Joint(i);
    Object& parent = ParentOf(joint) == kJointCount ? object : GetJoint(ParentOf(joint));
    _joints[i] = &parent.AddChild(kJointNames[i], LocalPosition(rest, joint));
    _joints[i]->SetLocalRotation(LocalRotation(rest, joint));
  }
  renderer.Bind(Joints());
  _shadow = &AddBlobShadow(object, Vec2(0.38F * _physique.hips));
}

Figure& Figure::Idle(const Motion& motion) {
  // `Apply(0)` poses the body right away instead of waiting for the animator.
  animator.AddState("Idle", IdleClip(motion)).clip.Apply(0);
  return *this;
}

Figure& Figure::Idle(const Acting& acting) {
  animator.AddState("Idle", Perform(acting)).clip.Apply(0);
  return *this;
}

Figure& Figure::State(std::string name, const Motion& motion) {
  animator.AddState(std::move(name), Perform(motion));
  return *this;
}

Figure& Figure::State(std::string name, const Acting& acting) {
  animator.AddState(std::move(name), Perform(acting));
  return *this;
}

Figure& Figure::While(const std::string& name, const Motion& motion) {
  animator.AddTransition({.to = name, .when = name}).AddTransition({.from = name, .to = "Idle", .unless = name});
  return State(name, motion);
}

Clip Figure::IdleClip(const Motion& motion) {
  return Clip().Drive(Joints(), [this, motion](float seconds) {
    // An acted clip sampled in frame 100 sets the mark to 101, so the idle keeps out of frame 101
    // even if its animator runs first, and returns in 102 unless a further sample has moved the
    // mark.
    if (clock::FrameCount() <= _performsUntilFrame) return;
    // Motions in step share the bare clock; others are shifted by the phase. `Strike` gets plain
    // seconds because it adds the phase itself.
    Strike(motion.At(motion.IsInStep() ? seconds : seconds + _phase), seconds);
  });
}

Clip Figure::Perform(const Acting& acting) {
  // Place, facing and leg length are read here and not at playback, so put the figure where it
  // should start before calling this.
  const Performance part(acting, GetObject().LocalPosition(), GetObject().LocalEuler().y, Pace());
  return Clip(part.Length()).Drive(Joints(), [this, part](float seconds) {
    // While the scene is being built, a later `Idle` must still show.
    if (clock::FrameCount() > 0) _performsUntilFrame = clock::FrameCount() + 1;
    if (const auto spot = part.SpotAt(seconds)) GetObject().SetLocalPosition(*spot);
    if (const auto yaw = part.YawAt(seconds)) GetObject().SetLocalEuler(kUp * *yaw);
    if (const auto seen = part.SeenAt(seconds)) renderer.enabled = *seen;
    Strike(part.PoseAt(seconds), seconds);
  });
}

Clip Figure::Perform(const Motion& motion, float seconds) { return Perform(Acting().At(0, motion, 0).Until(seconds)); }

Motion Figure::Walking(float speed, const Motion& gait) const { return motion::AtPace(gait, speed / Pace()); }

Renderer& Figure::Hold(Hand hand, MeshRef mesh) {
  // The thing is a child of the figure and not of the hand, so a turning wrist moves it without
  // tilting it.
  Renderer& thing = Place(GetObject(), "Held", std::move(mesh));
  _held.push_back({hand, &thing});
  CarryHeld();
  return thing;
}

std::vector<Renderer*> Figure::Companions() const {
  std::vector<Renderer*> companions{_shadow};
  for (const Held& held : _held) companions.push_back(held.renderer);
  return companions;
}

Figure& Figure::Release(Joint joint) {
  // Taking time off infinity leaves infinity, so `Strike` goes on setting this joint's position
  // but never again its rotation.
  _yielded[joint] = kInfinity;
  return *this;
}

Bounds Figure::Box() const {
  Bounds box;
  const auto include = [&](Vec3 worldPoint, float flesh) {
    const Vec3 point = GetObject().ToLocal(worldPoint);
    box.Add(point - flesh);
    box.Add(point + flesh);
  };
  for (int i = 0; i < kGrip; ++i) include(_joints[i]->Position(), i <= kChest ? 0.2F : 0.08F);
  include(Head().ToWorld(kHeadCentre * _physique.head), 0.2F);
  return box;
}

Vec3 Figure::AnglesIn(const Pose& pose, Joint joint) const {
  return ToEuler(LocalRotation(PosedSkeleton(_physique, pose), joint));
}

void Figure::Strike(Pose pose, float seconds) {
  // Nobody is ever quite still.
  const float time = seconds + _phase;
  const float breath = std::sin(time * 1.6F);
  pose.Spine(-0.9F * breath, 0, 0.7F * std::sin(time * 0.53F)).Shrug(0.004F * breath);
  pose.Head(1.5F * std::sin(time * 0.71F), 2.5F * std::sin(time * 0.37F));

  const Skeleton skeleton = PosedSkeleton(_physique, pose);
  for (int i = 0; i < kJointCount; ++i) {
    Object& joint = *_joints[i];
    float& yielded = _yielded[i];
    const bool gestures = i >= kSpine && i <= kRightLowerArm;
    // While a tween runs, the share stays at 1 or more and the rotation is left alone. Afterwards
    // it falls to 0 in half a second, by 1/30 a strike at 60 strikes a second, each blending from
    // where the last left the joint. `max` keeps a released joint at infinity. Outside the
    // spine-to-lower-arm range a tween has no such claim.
    if (gestures && tween::IsRunning(joint)) {
      yielded = std::max(yielded, 1.0F);
    } else if (yielded > 0) {
      yielded -= clock::Delta() / kSecondsToTakeBack;
    }
    joint.SetLocalPosition(LocalPosition(skeleton, Joint(i)));
    if (yielded >= 1) continue;
    const Quat posed = LocalRotation(skeleton, Joint(i));
    joint.SetLocalRotation(yielded > 0 ? glm::slerp(posed, joint.LocalRotation(), yielded) : posed);
  }

  // The mesh is chosen again only when prop or seat changes; the seat switches halfway down, at
  // 0.5.
  if (const bool seated = pose.seated > 0.5F; pose.prop != _prop || seated != _seated) {
    _prop = pose.prop;
    _seated = seated;
    renderer.mesh = BodyMesh(character, _prop, _seated);
  }
  // Three tenths of the way from hips to left foot: if sitting puts the foot 0.5 ahead of the
  // hips, the shadow lies 0.15 ahead.
  const Vec3 middle = glm::mix(skeleton.positions[kHips], skeleton.positions[kLeftFoot], 0.3F);
  _shadow->GetObject().SetLocalPosition({middle.x, kShadowHeight, middle.z});
  CarryHeld();
}

void Figure::CarryHeld() {
  for (const auto& [hand, thing] : _held) {
    const Vec3 palm = kUp * -kWristToPalm * _physique.trunk;
    // 0 is the left palm, 1 the right and 0.5 the point between them. The palms are read from the
    // joints, which is why `Strike` calls this last.
    const float right = hand == Hand::Both ? 0.5F : float(hand == Hand::Right);
    thing->GetObject().SetPosition(
        glm::mix(GetJoint(kLeftHand).ToWorld(palm), GetJoint(kRightHand).ToWorld(palm), right));
  }
}

void Figure::LateUpdate() {
  _shadow->enabled = renderer.enabled;
  for (const Held& held : _held) held.renderer->enabled = renderer.enabled;
}

Figure& AddFigure(Object& parent, Character who, Vec3 position, float yaw) {
  // The position has to be set before `Figure` is added, as its constructor derives the phase from
  // it.
  Object& object = parent.AddChild(NameOf(who.who), position, kUp * yaw);
  return object.Add<Figure>(object, who).Idle(motion::Stand());
}

Renderer& AddBlobShadow(Object& parent, Vec2 radii) {
  Renderer& shadow = Place(parent, "Shadow", CachedMesh("Blob shadow", BlobShadow), kUp * kShadowHeight);
  shadow.GetObject().SetLocalScale({radii.x, 1, radii.y});
  shadow.material = UnlitMaterial(nullptr, Blend::Alpha);
  shadow.shadows = Shadows::Off;
  return shadow;
}

}  // namespace ondrevo
