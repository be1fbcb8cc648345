/*
 * Answers questions about the running game from the components and managers of its scene. The
 * collider queries build on one another: IsThere decides presence, IsSelectable adds the tag, and
 * LitModel adds the first tap. Pointers that are returned lead to the scene's own components,
 * while names are handed out as copies.
 */
#include "driver/observations.h"

#include "controls/block_manager.h"
#include "controls/collider_depends.h"
#include "controls/highlight_model.h"
#include "controls/interaction_manager.h"
#include "core/game.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "photos/photo_wall_manager.h"
#include "screens/messaging_manager.h"

namespace ondrevo::observe {
namespace {

/// The names, each once, of the objects of the scene's `T`s that pass the test.
template <class T>
std::vector<std::string> NamesOf(const std::function<bool(const T&)>& test) {
  // Several components can belong to objects of one name. The first that passes the test puts the
  // name in, and one that fails does not keep a later namesake out.
  std::vector<std::string> names;
  for (const T* component : Scene::Get().All<T>()) {
    const std::string& name = component->GetObject().name;
    if (test(*component) && std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
  return names;
}

bool IsSelectable(const Collider& collider) { return collider.GetObject().tag == kSelectableTag && IsThere(collider); }

// Gives null unless the collider is selectable and has a gate whose model has had its first tap.
// The pointer doubles as a yes or no, which is why Highlighted can use this function as its test.
const QVHighlightModel* LitModel(const Collider& collider) {
  const auto* gate = IsSelectable(collider) ? collider.GetObject().Get<TwoTapGate>() : nullptr;
  return gate && gate->highlightModel && gate->highlightModel->hasBeenTapppedOnce ? gate->highlightModel : nullptr;
}

}  // namespace

GameState State() { return Game().gameState; }

std::vector<int> Steps() {
  std::vector<int> steps;
  for (const QVStoryStatesController* story : Stories().stories) steps.push_back(story->storyIndex);
  return steps;
}

std::vector<int> Floors() {
  const FloorStates states = Blocks().ReturnFloorStates();
  return {states.begin(), states.end()};
}

std::vector<std::string> Photos() {
  std::vector<std::string> names;
  for (const QVPhotoManager* photo : QVPhotoWallManager::instance->photos) {
    if (photo->photoIsUnlocked) names.push_back(photo->photoName);
  }
  return names;
}

std::string Banner() { return Interactions().messagingManager->Text(); }

const Button* ShownButton(std::string_view name) {
  for (const Button* button : Scene::Get().All<Button>()) {
    // Hidden buttons are passed over, so a hidden namesake does not mask the one that is shown.
    if (button->IsShown() && button->GetObject().name == name) return button;
  }
  return nullptr;
}

std::vector<std::string> Widgets() { return NamesOf<Button>(&Button::IsShown); }

bool IsThere(const Collider& collider) {
  if (!collider.IsActiveAndEnabled()) return false;
  auto* gate = collider.GetObject().Get<QVColliderDepends>();
  // A collider without a gate depends on nothing, so being active and enabled is enough for it.
  return !gate || gate->IsThisColliderVisible(false);
}

// Unlike Colliders, this does not ask for the selectable tag, and it keeps every namesake that is
// there.
std::vector<const Collider*> CollidersNamed(std::string_view name) {
  std::vector<const Collider*> found;
  for (const Collider* collider : Scene::Get().All<Collider>()) {
    if (collider->GetObject().name == name && IsThere(*collider)) found.push_back(collider);
  }
  return found;
}

std::vector<std::string> Colliders() { return NamesOf<Collider>(IsSelectable); }

std::vector<std::string> Highlighted() { return NamesOf<Collider>(LitModel); }

// One lit namesake with its target object visible is enough. Without a first tap the answer is
// false, whatever else is on view.
bool ShowsArrows(std::string_view collider) {
  return std::ranges::any_of(Scene::Get().All<Collider>(), [collider](const Collider* candidate) {
    const QVHighlightModel* model = candidate->GetObject().name == collider ? LitModel(*candidate) : nullptr;
    return model && model->targetObjectVisible;
  });
}

}  // namespace ondrevo::observe
