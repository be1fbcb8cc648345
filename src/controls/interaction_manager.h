#pragma once

#include <span>

#include "core/story_interfaces.h"
#include "engine/scene/collider.h"

namespace ondrevo {

class Camera;
class QVCursorControl;
class QVHighlightModel;
class QVMessagingManager;
struct ColliderRow;

/// The tag of every collider that is meant to be tapped.
inline constexpr const char* kSelectableTag = "Selectable";
/// The name of a collider that hides what is behind it.
inline constexpr const char* kWallName = "Wall";

/// Takes every tap to whatever it means (tap_dispatch.cpp), and holds the services that handlers use around a tap.
class QVInteractionManager final : public Component {
 public:
  static inline Ref<QVInteractionManager> instance;

  Link<QVCursorControl> cursorControl;
  /// The security camera that was entered last. Below it are "Camera Object" and "Camera Object/Camera".
  Object* securityCameraTouched = nullptr;
  Link<Camera> mainCamera;
  Link<Camera> kimsPCCamera;
  Link<Camera> juliesPCCamera;
  Link<QVMessagingManager> messagingManager;
  Link<TapHandler> juliesPCTapped;
  Link<TapHandler> kimsPCTapped;
  Link<KimsComputer> kimsPCController;
  Link<JuliesComputer> juliesPCController;
  Link<TapHandler> mobilePhoneOnRoofTapped;
  LayerMask layersToInteractWith = kDefaultRayLayers;

  void SingleTappedHere(Vec2 pos);
  /// The camera that taps go through in the present state, or null if they cast no ray.
  Camera* TapCamera() const;
  /// What a tap there would select in the present state, walls aside. It changes nothing.
  Object* SelectedAt(Vec2 pos) const;
  Object* SelectedAlong(const Ray& ray) const;
  /// The nearest selectable hit that is in its own time; failing that, the first.
  static int ReturnClosestHitIndex(std::span<const RayHit> hits);
  /// Whether no wall stands before the object at that point of the main camera's view.
  bool ObjectIsVisible(const Object& thisObject, Vec2 thisPoint) const;
  /// The same along any ray.
  static bool IsBeforeWalls(std::string_view colliderName, std::span<const RayHit> hits);

  /// Asks the story's rule, which may answer a refusal with a head shake or a hint.
  bool CanIAdvanceStoryWithIndex(int storyIndexToAdvance);
  /// Only counts the step up: the caller then updates the story.
  void AdvanceStoryWithIndex(int storyIndexToAdvance);

  /// `kNone` clears them all.
  void ResetHighlightModelsExcept(int thisId);

  void UpdateSecurityCameraPossession(bool possesed);
  void UpdateSecurityCameraRotation(float deltaX, float deltaY);

 private:
  void Created() override;
  void ShowDebugMessage(std::string_view verb, int story, int step);
  SteerableCamera* SecurityCamera() const;

  void TapInPlay(Object* hit, Vec2 pos);
  void CallHandler(const ColliderRow& row, Object& hit);
  bool TutorialAccepts(std::string_view colliderName, Object* hit, Vec2 pos);

  std::vector<Ref<QVHighlightModel>> _highlightModels;
};

inline QVInteractionManager& Interactions() { return *QVInteractionManager::instance; }

/// The component of that class on the object, or null.
Component* FindHandler(const Object& carrier, std::string_view className);

}  // namespace ondrevo
