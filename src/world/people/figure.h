#pragma once

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "world/people/acting.h"
#include "world/people/cast.h"
#include "world/people/motions.h"
#include "world/people/skeleton.h"

namespace ondrevo {

enum class Hand { Left, Right, Both };

/// A person: one object that carries this, one jointed renderer and an animator, with the joints below it. It faces
/// its +z with its feet at y = 0. See docs/people.md.
class Figure final : public Component {
 public:
  /// The local angles of a neck that is held straight. On neck and spine alike, more x turns to the figure's own
  /// right, more y leans sideways and more z bows forwards. The spine rests at (0, 0, 0).
  static constexpr Vec3 kNeckAtRest{0, -7, -20};

  /// Figures are made by `AddFigure`.
  Figure(Object& object, Character character);

  const Character character;
  JointedRenderer& renderer;
  Animator& animator;

  Object& GetJoint(Joint joint) const { return *_joints[joint]; }
  Object& Hips() const { return GetJoint(kHips); }
  Object& Spine() const { return GetJoint(kSpine); }
  Object& Neck() const { return GetJoint(kNeck); }
  /// Its axes are the figure's own: y turns it.
  Object& Head() const { return GetJoint(kHead); }
  Object& UpperArm(Pose::Side side = Pose::kRight) const { return GetJoint(OnSide(kLeftUpperArm, side)); }
  Object& LowerArm(Pose::Side side = Pose::kRight) const { return GetJoint(OnSide(kLeftLowerArm, side)); }

  /// Takes up a motion at once, and makes it the animator's state "Idle". A new figure stands.
  Figure& Idle(const Motion& motion);
  /// The same with a part that is acted from when the figure is first active.
  Figure& Idle(const Acting& acting);
  /// Adds a state for `animator.Play(name)`.
  Figure& State(std::string name, const Motion& motion);
  Figure& State(std::string name, const Acting& acting);
  /// Adds a state that the figure is in while the animator's bool of the same name is true.
  Figure& While(const std::string& name, const Motion& motion);

  /// A clip of this figure for any animator or player; `Clip::Add` joins several into a scene. While another object's
  /// animator plays it, the figure's own idle gives way. An acted part starts from where the figure stands now.
  Clip Perform(const Acting& acting);
  Clip Perform(const Motion& motion, float seconds = 0);
  /// A gait whose steps fit this figure's legs at a speed in metres a second.
  Motion Walking(float speed, const Motion& gait = motion::Walk()) const;

  /// Puts a mesh, upright and about its origin, in a palm or between the two. It is seen while the figure is.
  Renderer& Hold(Hand hand, MeshRef mesh);
  /// The shadow and what is held: the renderers that should dissolve with the figure.
  std::vector<Renderer*> Companions() const;
  /// Animation leaves a joint alone while a tween runs on it, and then takes it back. This leaves it alone for good.
  Figure& Release(Joint joint);

  /// A box about the body as it is posed now, in the figure's own space.
  Bounds Box() const;
  /// The local angles that a joint would have in a pose, as a target for a tween.
  Vec3 AnglesIn(const Pose& pose, Joint joint) const;

 private:
  struct Held {
    Hand hand;
    Renderer* renderer;
  };

  void LateUpdate() override;
  Clip IdleClip(const Motion& motion);
  std::vector<Object*> Joints() const { return {_joints.begin(), _joints.end()}; }
  void Strike(Pose pose, float seconds);
  void CarryHeld();
  float Pace() const { return motion::kWalkingPace * _physique.legs; }

  const Physique _physique;
  /// Seconds by which this figure's breathing and idling are ahead, so that no two move alike.
  const float _phase;
  std::array<Object*, kJointCount> _joints{};
  /// How far each joint is left where something else has put it, from 0 to 1; infinite once released.
  std::array<float, kJointCount> _yielded{};
  Renderer* _shadow = nullptr;
  std::vector<Held> _held;
  /// What the mesh was chosen for.
  Prop _prop = Prop::None;
  bool _seated = false;
  std::int64_t _performsUntilFrame = -1;
};

/// Adds a child, named after the character, that is this person.
Figure& AddFigure(Object& parent, Character who, Vec3 position = {}, float yaw = 0);

/// Adds a soft dark patch on the ground, to set somebody down on it.
Renderer& AddBlobShadow(Object& parent, Vec2 radii);

}  // namespace ondrevo
