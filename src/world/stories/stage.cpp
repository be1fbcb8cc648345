/*
 * Turns the description of a story into scene objects and entries in the QVStoryState of its
 * steps. A StoryStage finds the story that BuildStoryHeads made, its StepStages place people and
 * things, and an Actor ties a figure to its step and site. Collider names lead through the
 * collider table to a handler on the story's head, which then learns the person's gesture, so
 * handlers go on the head before anyone is given a tap.
 */
#include "world/stories/stage.h"

#include <fmt/core.h>

#include "controls/camera_zoom.h"
#include "controls/collider_table.h"
#include "engine/scene/scene.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_finish_animation.h"
#include "scenery/dissolve.h"
#include "scenery/gestures.h"
#include "screens/options_manager.h"
#include "world/building/building.h"

namespace ondrevo {
namespace {

/// People are thin, and far away.
constexpr Vec3 kTapMargin{0.1F, 0.05F, 0.1F};

// At step 4, "Collider - 10 - Tom Inside Past - {}" ends in "- 4".
std::string NameAtStep(std::string_view pattern, const QVStoryState& step) {
  return fmt::format(fmt::runtime(pattern), step.thisStateIndex);
}

/// The handler that a collider of this name reaches, if it is one of the shapes and on its story's head already.
StoryHandler* HandlerOf(const std::string& colliderName) {
  const auto row = ColliderTable().find(colliderName);
  if (row == ColliderTable().end()) return nullptr;
  for (const auto& component : StoryStage(Scene::Get(), row->second.story).Head().Components()) {
    auto* handler = dynamic_cast<StoryHandler*>(component.get());
    // typeid gives the object's own class, so a handler derived from the one in the table does not
    // match.
    if (handler && TypeName(typeid(*handler)) == row->second.handler) return handler;
  }
  return nullptr;
}

template <class Effect>
Effect& EffectOf(Renderer& renderer) {
  auto& effect = renderer.GetObject().Need<Effect>();
  effect.objectRenderer = renderer;
  effect.hasParticles = true;
  if (const auto* figure = renderer.GetObject().Get<Figure>()) effect.companions = figure->Companions();
  effect.maskBufferY = 0.3F;
  return effect;
}

}  // namespace

QVShowObjectWithEffect& ShowEffectOf(Renderer& renderer) { return EffectOf<QVShowObjectWithEffect>(renderer); }

QVHideObjectWithEffect& HideEffectOf(Renderer& renderer) { return EffectOf<QVHideObjectWithEffect>(renderer); }

void FramePair(Scene& scene, const std::string& pair, Quarter quarter, const Framing& framing) {
  for (const char* half : {"-0", "-1"})
    FramePhoto(scene, pair + half, scene.Single<Building>().FrameOf(quarter), framing);
}

CameraTarget ViewOf(const Site& site, float turn) {
  // A street site has no quarter, and value() throws for it.
  const Quarter quarter = site.quarter.value();
  const auto [first, second] = StatesIn(quarter, site.era);
  return {FloorOf(quarter),
          BaseHeight(quarter),
          first,
          float(Bearing(quarter, first)) + turn,
          second,
          float(Bearing(quarter, second)) + turn};
}

// Each face lies 45 degrees from the corner: Face::Right with a turn of 15 becomes -30.
CameraTarget ViewOf(const Site& site, Face face, float turn) {
  return ViewOf(site, turn + (face == Face::Left ? 45.0F : -45.0F));
}

Tappable Actor::TapWithoutGesture(std::string_view colliderName) {
  // The margin counts on both sides, so a body 0.4 wide gets a collider 0.6 wide.
  const Bounds body = figure.Box();
  return Tappable(figure.GetObject(), NameAtStep(colliderName, _step), _site,
                  {body.min - kTapMargin, body.max + kTapMargin})
      .Outlines({&figure.renderer});
}

Tappable Actor::Tap(std::string_view colliderName) {
  if (StoryHandler* handler = HandlerOf(NameAtStep(colliderName, _step))) {
    // try_emplace keeps a reaction that the step already has, so the first person to register
    // wins. GetReaction runs all the same and may add a head shake to the figure.
    handler->reactions.try_emplace(_step.thisStateIndex, GetReaction());
  }
  return TapWithoutGesture(colliderName);
}

// GetReaction looks for this component on the figure. Added after Tap, it would come too late,
// since the handler would already hold a head shake.
Actor& Actor::Nods() {
  figure.GetObject().Need<QVNodHeadAnimation>().neckGameObject = figure.Neck();
  return *this;
}

// Shaking the head is the default, added on first use. Just one of the two gestures is set.
Reaction Actor::GetReaction() {
  if (auto* nod = figure.GetObject().Get<QVNodHeadAnimation>()) return {&figure.animator, nullptr, nod};
  auto& shake = figure.GetObject().Need<QVShakeHeadAnimation>();
  shake.neckGameObject = figure.Neck();
  return {&figure.animator, &shake, nullptr};
}

Actor& Actor::ComesIn() {
  StepStage(_step).BringsIn(figure.renderer);
  return *this;
}

Actor& Actor::GoesOut() {
  StepStage(_step).TakesOut(figure.renderer);
  return *this;
}

QVShowObjectWithEffect& Actor::Show() { return ShowEffectOf(figure.renderer); }

QVHideObjectWithEffect& Actor::Hide() { return HideEffectOf(figure.renderer); }

// Makes the object on the first call for a site and finds it again afterwards, so the step's
// content there shares one parent. A quarter's object is known by its cell, the street's by a null
// parent.
Object& StepStage::At(const Site& site) const {
  std::vector<Object*>& parents = site.era == Era::Past ? state.pastParentObjects : state.presentParentObjects;
  Object* cell = site.quarter ? &site.Root() : nullptr;
  const auto found = std::ranges::find(parents, cell, &Object::Parent);
  if (found != parents.end()) return **found;
  return *parents.emplace_back(
      &site.Root().AddChild(fmt::format("{} step {}", state.storyStatesController->storyName, Index())));
}

Actor StepStage::Person(Who who, const Site& site, const Spot& spot, const Motion& idle) const {
  return Person(site.era == Era::Past ? Past(who) : Present(who), site, spot, idle);
}

Actor StepStage::Person(Character who, const Site& site, const Spot& spot, const Motion& idle) const {
  return {AddFigure(At(site), who, spot.position, spot.yaw).Idle(idle), state, site};
}

Renderer& StepStage::Thing(const Site& site, MeshRef mesh, const Spot& spot) const {
  return Place(At(site), "Thing", std::move(mesh), spot.position, spot.yaw);
}

Tappable StepStage::Tap(std::string_view colliderName, const Site& site, const Bounds& box) const {
  return {At(site), NameAtStep(colliderName, state), site, box};
}

// Nothing checks for repeats, so a second call lists the thing twice.
const StepStage& StepStage::BringsIn(Renderer& thing) const {
  state.objectsToAnimateIn.push_back(&ShowEffectOf(thing).GetObject());
  return *this;
}

const StepStage& StepStage::TakesOut(Renderer& thing) const {
  state.objectsToAnimateOut.push_back(&HideEffectOf(thing).GetObject());
  return *this;
}

const StepStage& StepStage::LookIn(std::initializer_list<Era> eras, size_t view) const {
  // BuildStory sizes these lists by the story's rooms, and at() throws for a view beyond them.
  // Calls add up, as none clears a flag.
  for (const Era era : eras) (era == Era::Past ? state.canLookInPast : state.canLookInPresent).at(view) = true;
  return *this;
}

const StepStage& StepStage::OpenWindows(std::initializer_list<Era> eras) const {
  for (const Era era : eras) (era == Era::Past ? state.windowsOpenPast : state.windowsOpenPresent) = true;
  return *this;
}

const StepStage& StepStage::RevealsPhoto() const {
  state.photoToReveal = true;
  return *this;
}

const StepStage& StepStage::LiftsCameraTo(float height, float seconds) const {
  state.hasCameraPosition = true;
  state.cameraPosition = {0, height, 0};
  state.cameraPositionDuration = seconds;
  return *this;
}

// The id is a position in the manager's list, so BuildStoryHeads has to run first; at() throws for
// an id outside the list.
StoryStage::StoryStage(Scene& scene, int storyId)
    : _story(*scene.Single<QVStoriesManager>().stories.at(size_t(storyId))) {}

// Steps(4, 6) gives three steps, and a first beyond the last gives none.
std::vector<StepStage> StoryStage::Steps(int first, int last) const {
  std::vector<StepStage> steps;
  for (int index = first; index <= last; ++index) steps.push_back(Step(index));
  return steps;
}

void StoryStage::Connect(StoryFinish& finish) const {
  Scene& scene = Scene::Get();
  finish.photoNames = PhotosOfPuzzle(finish.PuzzleId());
  // Puzzles that finish on the same head share this one animation.
  finish.photoFinishAnimation = Need<QVPhotoFinishAnimation>();
  finish.cameraZoom = scene.Single<QVCameraZoom>();
  finish.optionsManager = scene.Single<QVOptionsManager>();
}

}  // namespace ondrevo
