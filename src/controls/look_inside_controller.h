#pragma once

#include <array>
#include <optional>

#include "core/game_state.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Collider;
class Renderer;

/// Cuts one flat's facade away from the top down, in its past or its present dress, so that the player can see and tap
/// what is inside.
class QVLookInsideController final : public Component {
 public:
  bool canLookInPast = false;
  bool canLookInPresent = false;
  std::string appartmentName;
  std::vector<Renderer*> renderersToShowHidePast;
  std::vector<Renderer*> renderersToShowHidePresent;
  /// The facade's colliders, which are off while a side is open.
  std::vector<Collider*> meshCollidersToShowHidePast;
  std::vector<Collider*> meshCollidersToShowHidePresent;
  /// Null for a side that has no button.
  Object* pastLookInButton = nullptr;
  Object* presentLookInButton = nullptr;
  /// Their z scale is 0.1 while closed and -0.1 while open.
  std::vector<Object*> pastLookInArrows;
  std::vector<Object*> presentLookInArrows;
  float showAnimationDuration = 1;
  float hideAnimationDuration = 0.5F;
  /// The height of the cut when closed and when open.
  float animationTopY = 0;
  float animationBottomY = 0;

  /// Opens or closes a side, and holds the game until that is done.
  void Tapped(bool isPast);
  /// Opens or closes every side that may be opened. The game's state is left alone.
  void SetLookInStatusTo(bool shouldILookIn);
  bool IsOpen(bool isPast) const { return _sides[isPast].open; }

  void UpdateLookInButtons();
  void UpdateVisibilityOfPastObjects(bool animate) { Animate(true, animate); }
  void UpdateVisibilityOfPresentObjects(bool animate) { Animate(false, animate); }
  void UpdateVisibilityOfColliders(bool turnOn);
  bool ReturnPastDoItForExceptions(int rendererIndex) const;
  static bool ReturnPresentDoItForExceptions(int /*rendererIndex*/) { return true; }

 private:
  struct Mask {
    float offset = 0;
    float invert = 0;
    float axis = 0;
  };
  struct Side {
    bool open = false;
    /// As the scene began.
    Mask restingMask;
    /// Counts the animations, so that one that was overtaken does nothing more.
    int animation = 0;
  };

  void Started() override;

  bool CanLookIn(bool isPast) const { return isPast ? canLookInPast : canLookInPresent; }
  const std::vector<Renderer*>& Renderers(bool isPast) const;
  float Duration(bool isPast) const { return IsOpen(isPast) ? showAnimationDuration : hideAnimationDuration; }
  void Animate(bool isPast, bool animate);
  void SetMask(bool isPast, const Mask& mask);
  void HoldGame(float seconds);

  /// Present, then past.
  std::array<Side, 2> _sides;
  std::optional<GameState> _gameStateToRemember;
  bool _busyAnimating = false;
};

/// On a story's head: the views of its main flat and, if it has one, of its second room.
class QVLookInsideControllers final : public Component {
 public:
  std::vector<QVLookInsideController*> lookInsideControllers;
};

}  // namespace ondrevo
