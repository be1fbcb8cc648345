#pragma once

#include <optional>
#include <vector>

#include "engine/animation/clip.h"
#include "world/people/motions.h"

namespace ondrevo {

/// One person's part in an acted scene, written as cues in order of time. Times are seconds from the scene's start;
/// spots and yaws are in the space of the figure's parent. The last motion goes on for ever.
///
///     Acting().At(0, motion::Read().Sitting()).At(4, motion::Stand()).WalkTo(5, 8, window).Face(8, 90)
///         .At(9, motion::Cry()).Vanish(20)
class Acting {
 public:
  /// Eases into a motion, which begins at its own start.
  Acting& At(float time, Motion motion, float ease = 0.6F);
  /// Turns to the spot and walks there, with steps that fit the distance; then goes back to the motion of before.
  Acting& WalkTo(float start, float end, Vec3 spot, Motion gait = motion::Walk());
  /// Moves without steps or turning: into a chair, up a ladder, backwards from a blow.
  Acting& SlideTo(float start, float end, Vec3 spot);
  /// Turns the shorter way.
  Acting& Face(float time, float yaw, float seconds = 0.6F);
  /// Is suddenly somewhere else.
  Acting& JumpTo(float time, Vec3 spot, float yaw);
  /// Switches the figure's renderer. One whose first such cue is `Appear` is unseen until then.
  Acting& Vanish(float time);
  Acting& Appear(float time);
  /// Makes the clip last at least this long.
  Acting& Until(float time);

 private:
  friend class Performance;

  struct Cue {
    float start = 0;
    float end = 0;
    std::optional<Motion> motion{};
    std::optional<Vec3> spot{};
    std::optional<float> yaw{};
    std::optional<bool> seen{};
  };
  Acting& Add(Cue cue);

  std::vector<Cue> _cues;
};

/// An `Acting` worked out for one who starts at a certain place and has a certain stride.
class Performance {
 public:
  /// `pace` is the speed at which a walking motion's feet do not slip.
  Performance(const Acting& acting, Vec3 spot, float yaw, float pace);

  float Length() const { return _length; }
  Pose PoseAt(float time) const;
  /// Empty if the part never moves, turns or vanishes, so that others may do that to the figure.
  std::optional<Vec3> SpotAt(float time) const;
  std::optional<float> YawAt(float time) const;
  std::optional<bool> SeenAt(float time) const;

 private:
  struct Stretch {
    float start;
    float ease;
    Motion motion;
  };
  void Turn(float start, float end, float yaw);
  void Walk(const Acting::Cue& cue, float pace);
  Pose PoseOf(size_t stretch, float time) const;

  float _length = 0;
  std::vector<Stretch> _stretches;
  Keys<Vec3> _spots;
  Keys<float> _yaws;
  Keys<bool> _seen;
};

}  // namespace ondrevo
