#include "world/rooms/jack.h"

#include <fmt/core.h>

#include "controls/look_inside_controller.h"
#include "core/stories_manager.h"
#include "engine/scene/scene.h"
#include "scenery/dissolve.h"
#include "scenery/gestures.h"
#include "scenery/shake_object.h"
#include "stories/afternoon/jack_handlers.h"
#include "stories/afternoon/jack_story.h"
#include "stories/afternoon/jack_window.h"
#include "world/book/photo_framing.h"
#include "world/building/building.h"
#include "world/building/masonry.h"
#include "world/building/windows.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/rooms/rooms.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"
#include "world/ui/hint_icons.h"

/// A boy flies his red plane round his mother, and when their radio breaks, they dance to the music that comes up
/// from the flat two floors below. He grows up and brings a girl home. Old, he takes their photographs down from his
/// shelf one by one, and at last shows the third to Kim.
namespace ondrevo {
namespace {

using namespace spots::jack;

constexpr Site kFlatThen = InPast(Quarter::Jack);
constexpr Site kFlatNow = InPresent(Quarter::Jack);
constexpr Site kLeroyThen = InPast(Quarter::Leroy);
constexpr int kBottomFloor = 5;

constexpr Spot kBoysSpot = OnFloor(2, 1.85F, 20);
constexpr Spot kMothersSpot = OnFloor(1.5F, 3, 120);
constexpr Spot kBesideRadio = OnFloor(3.05F, 1.2F, 215);
constexpr Spot kMotherByRadio = OnFloor(1.5F, 2.0F, 155);
constexpr Spot kTrainSpot = OnFloor(2.35F, 2.55F, 40);
constexpr Spot kOverTrain = OnFloor(2.7F, 1.8F, -25);
constexpr Spot kShowingTrain = OnFloor(1.55F, 2.3F, 300);
/// Where the old man stands with a photograph from the shelf, half turned to the window.
constexpr Spot kWithPhoto = OnFloor(2.45F, 1.05F, 20);
/// With the photograph of the dance he goes to stand where they danced, out in the room and turned the other way.
constexpr Spot kOnTheRug = OnFloor(2.0F, 2.35F, -25);
constexpr Spot kKimBeside = OnFloor(1.5F, 2.2F, 110);
constexpr Spot kKimVisiting = OnFloor(1.7F, 2.6F, 130);
/// The side table by his armchair, where the photographs go once he has taken them down.
constexpr Vec3 kSideTable{0.55F, 0, 2.2F};

constexpr std::array<props::Motif, 3> kMotifs{props::Motif::Plane, props::Motif::Family, props::Motif::Couple};

MeshRef ShelfPhotograph(size_t index) {
  return CachedMesh("jack's photograph " + std::to_string(index),
                    [index] { return props::Photograph(kMotifs.at(index)).Scaled(1.3F); });
}

MeshRef SideTable() {
  return CachedMesh("jack's side table", [] { return props::Nightstand(palette::Walnut); });
}

/// A photograph on his shelf, seen from the room. A tap on it is a tap on him.
Renderer& OnShelf(Object& parent, size_t index) {
  const Vec3 at = kShelfPhotographs.at(index).position;
  Renderer& photograph = Place(parent, "Shelf Photograph", ShelfPhotograph(index), at);
  Tappable(parent, fmt::format("Collider - 8 - Jack Photo {} Present", index + 1), kFlatNow,
           BoxOn(at, {0.3F, 0.35F, 0.2F}))
      .Outlines({&photograph});
  return photograph;
}

/// One that he has put by his chair.
Renderer& ByTheChair(Object& parent, size_t index) {
  const Vec3 at = kSideTable + Vec3(0.02F, props::kNightstandHeight, 0.16F * float(index) - 0.16F);
  return Place(parent, "Photograph By The Chair", ShelfPhotograph(index), at, 110);
}

/// He shows his mother his train.
void BoyWithTrain(Figure& boy) {
  boy.Hold(Hand::Both, CachedMesh("jack's train, held", [] { return props::ToyTrain().Turned(90).Up(-0.06F); }));
}

Actor OldJack(const StepStage& step, const Motion& motion = motion::Sit()) {
  return step.Person(Who::Jack, kFlatNow, kArmchair, motion);
}

/// A note of Leroy's music: the warm gold of his boom box's notes, kept in the past and edged in ink, so that it
/// reads against the pale and the dark greys it rises past.
MeshRef MusicNote() {
  return CachedMesh("music note", [] {
    const auto shape = [](Color color, float grow, float thickness) {
      const Model head = Ellipsoid({0.09F + grow, 0.065F + grow, 0.05F * thickness}, color).Rotated({0, 0, 25});
      const Model stem = Rod({0.075F, 0.02F - grow, 0}, {0.075F, 0.36F + grow, 0}, 0.016F + grow, color);
      const Model flag = Rod({0.075F, 0.36F, 0}, {0.18F + grow, 0.26F - grow, 0}, 0.016F + grow, color);
      return head + stem + flag;
    };
    // The edge is a flatter, wider copy within the gold one: the gold bulges out of it on either face.
    const Model edge = shape(palette::Ink, 0.014F, 1).Scaled({1, 1, 0.4F});
    const Model gold = shape(Rgb(0xffc93c), 0, 1).Glowing(0.3F);
    return (edge + gold).Vivid().Scaled(2.2F);
  });
}

/// The music from Leroy's flat, rising past the floors between to Jack's window when the two are lined up.
void RisingNotes(const StepStage& step) {
  const MeshRef note = MusicNote();
  Object& column = step.At(kLeroyThen).AddChild("Rising Notes");
  const Vec3 from = OpeningsOf(Quarter::Leroy).front().Center(0.45F) + kUp * 0.3F;
  constexpr int kNotes = 6;
  constexpr float kRise = 7.6F;
  constexpr float kSeconds = 7;
  Clip rising;
  for (int i = 0; i < kNotes; ++i) {
    Object& one = Place(column, "Note", note, from).GetObject();
    const float phase = float(i) / float(kNotes);
    const float drift = (i % 2 == 0 ? 0.3F : -0.3F) + 0.1F * float(i % 3);
    const auto at = [&](float share) { return from + Vec3(drift * share, kRise * share, 0.25F * share); };
    // Each note starts part of the way up, so that the column is full from the first moment, and wraps round.
    const float top = kSeconds * (1 - phase);
    rising.Move(one, {{0, at(phase)},
                      {top, at(1), Ease::Linear},
                      {top + 0.01F, at(0), Ease::Linear},
                      {kSeconds, at(phase), Ease::Linear}});
    rising.Turn(one, {{0, {0, 0, -12}}, {kSeconds / 2, {0, 0, 12}}, {kSeconds, {0, 0, -12}}});
    rising.Show(one, {{0, true}, {top - 0.3F, false}, {top + 0.3F, true}});
  }
  column.Add<Animator>().AddState("Rise", std::move(rising.Loop()));
}

/// The past window's lower sash, which peeks up with the music and then stays up.
void BuildPastWindow(Scene& scene, const StoryStage& story, QVStory8OnStart& script) {
  const Opening& opening = OpeningsOf(Quarter::Jack).front();
  const float half = opening.Height() / 2;
  const auto sashOver = [](Patch glass, float out) {
    return ToFace(Glazing(glass, out - 0.015F) + Border(glass.Grown(0.03F), 0.07F, out, palette::White), Face::Right);
  };
  const float inner = opening.from + 0.05F;
  const float outer = opening.to - 0.05F;
  Renderer& upper = Place(kFlatThen.Root(), "Jack's Upper Sash", CachedMesh("jack's upper sash", [&] {
                            return sashOver({inner, outer, opening.bottom + half + 0.02F, opening.top - 0.05F}, -0.06F);
                          }));
  // The sash's local z is the quarter's up, so that the window rises as the controller moves it.
  Object& holder = kFlatThen.Root().AddChild("Jack's Sash", {}, {-90, 0, 0});
  Renderer& sash = Place(holder, "Jack's Sash Leaf", CachedMesh("jack's sash", [&] {
                           return sashOver({inner, outer, opening.bottom + 0.05F, opening.bottom + half}, -0.02F);
                         }));
  sash.GetObject().SetLocalEuler({90, 0, 0});
  for (Renderer* glazed : {&upper, &sash}) {
    glazed->material.blend = Blend::Alpha;
    scene.Single<Building>().LookIn(Quarter::Jack)->renderersToShowHidePast.push_back(glazed);
  }

  auto& controller = story.Need<QVJackWindowPastController>();
  controller.windowObject = sash.GetObject();
  controller.windowClosedPosition = {0, 0, 0};
  controller.windowPeekPosition = {0, 0, 0.45F};
  controller.windowOpenPosition = {0, 0, half - 0.08F};
  script.jackWindowPastController = controller;
  story.Need<QVJackWindowPastTapped>().jackWindowPastController = controller;

  const StepStage step = story.Step(JackStep::BrokenRadio).OpenWindows({Era::Past});
  Tappable window = step.Tap("Collider - 8 - Window Past - 3", kFlatThen, BoxOver(opening));
  window.Outlines({&sash}).Hint(opening.Center(0.3F) + kUp * 0.9F);
  controller.windowCollider = window.GetCollider();
  RisingNotes(step);
}

/// Once the window is open the music comes in, and floats about the room while they dance.
void NotesInTheRoom(const StepStage& step) {
  Object& air = step.At(kFlatThen).AddChild("Notes In The Room");
  constexpr float kSeconds = 6;
  Clip drifting;
  for (int i = 0; i < 4; ++i) {
    const float along = 1.1F + 0.5F * float(i);
    const Vec3 from{along, 1.9F, 4.1F};
    const Vec3 to{along + (i % 2 == 0 ? 0.4F : -0.4F), 2.5F, 1.2F};
    Object& one = Place(air, "Note", MusicNote(), from).GetObject();
    one.SetLocalScale(Vec3(0.6F));
    const float phase = float(i) / 4;
    const float end = kSeconds * (1 - phase);
    const auto at = [&](float share) { return from + (to - from) * share; };
    drifting.Move(one, {{0, at(phase)},
                        {end, to, Ease::Linear},
                        {end + 0.01F, from, Ease::Linear},
                        {kSeconds, at(phase), Ease::Linear}});
    drifting.Show(one, {{0, true}, {end - 0.2F, false}, {end + 0.2F, true}});
  }
  air.Add<Animator>().AddState("Drift", std::move(drifting.Loop()));
}

void StageChildhood(const StoryStage& story) {
  const MeshRef train = CachedMesh("jack's train", [] { return props::ToyTrain(); });

  const StepStage window = story.Step(JackStep::Window).OpenWindows().LookIn();
  Actor boy = window.Person(Who::Jack, kFlatThen, kShowingTrain, motion::Hold().Looking(-15, 10));
  BoyWithTrain(boy.figure);
  boy.Tap("Collider - 8 - Jack Past - {}");
  window.Person(Who::JacksMother, kFlatThen, kArmchair, motion::Read().Sitting())
      .Tap("Collider - 8 - Jack Mother Past - {}");

  auto& plane = story.Need<QVJackRedPlanePastTapped>();
  plane.cameraTarget = ViewOf(kFlatThen, Face::Right, 15);
  const StepStage flying = story.Step(JackStep::RedPlane).OpenWindows().LookIn();
  flying.Person(Who::Jack, kFlatThen, kBoysSpot, motion::FlyToyPlane())
      .TapWithoutGesture("Collider - 8 - Jack Past - {}")
      .Hint();
  flying.Person(Who::JacksMother, kFlatThen, kMothersSpot, motion::Clap())
      .TapWithoutGesture("Collider - 8 - Jack Mother Past - {}");
  Renderer& toy = flying.Thing(kFlatThen, train, kTrainSpot);
  flying.Tap("Collider - 8 - Jack Train Past - {}", kFlatThen, BoxOn(kTrainSpot.position, {0.45F, 0.25F, 0.45F}))
      .Outlines({&toy});

  for (const int index : {int(JackStep::FirstPhotograph), int(JackStep::SecondPhotograph)}) {
    const StepStage calm = story.Step(index);
    const bool afterDance = index == JackStep::SecondPhotograph;
    // Before the dance he stands over his train, far enough from the window to be seen above its sill.
    calm.Person(Who::Jack, kFlatThen, afterDance ? kMothersSpot.Beside(0.5F, 0, 240) : kOverTrain,
                afterDance ? motion::Laugh() : motion::LookDown())
        .Tap("Collider - 8 - Jack Past - {}");
    calm.Person(Who::JacksMother, kFlatThen, afterDance ? kMothersSpot : kArmchair,
                afterDance ? motion::Laugh() : motion::Read().Sitting())
        .Tap("Collider - 8 - Jack Mother Past - {}");
    if (!afterDance) calm.Thing(kFlatThen, train, kTrainSpot);
  }
}

void StageRadioAndDance(Scene& scene, const StoryStage& story) {
  const StepStage silent = story.Step(JackStep::BrokenRadio).LookIn();
  Actor boy = silent.Person(Who::Jack, kFlatThen, kBesideRadio, motion::Sad().Looking(-10, 20));
  Actor mother = silent.Person(Who::JacksMother, kFlatThen, kMotherByRadio, motion::HandsOnHips().Looking(-15, 20));
  boy.TapWithoutGesture("Collider - 8 - Jack Past - {}");
  mother.TapWithoutGesture("Collider - 8 - Jack Mother Past - {}");
  Object& radio = *kFlatThen.Root().Find("Radio");
  silent.Tap("Collider - 8 - Radio Past - {}", kFlatThen, BoxOn(kRadio.position, {0.5F, 0.4F, 0.35F}))
      .Outlines({radio.Get<Renderer>()})
      .Hint();
  auto& broken = story.Need<QVJackRadioInsidePastTapped>();
  broken.jackRadioBrokenIcon =
      AddInformationIcon(silent.At(kFlatThen), kRadio.position + Vec3(0, 0.75F, 0.35F), Sign::Broken).GetObject();
  broken.shakeObject = radio.Need<QVShakeObject>();
  broken.shakeObject->gameObjectToShake = radio;
  broken.jackShakeHead = boy.GetReaction().shakeHeadAnimation;
  broken.jackMomShakeHead = mother.GetReaction().shakeHeadAnimation;

  story.Need<QVJackDancingPastTapped>().cameraTarget = {kJacksFloor, 9, 1, -100, 0, 170};
  const StepStage dance = story.Step(JackStep::Dance).OpenWindows().LookIn();
  NotesInTheRoom(dance);
  // Face to face on the rug, an arm's length apart: a boy in his mother's arms would be lost in her from most sides.
  const Spot boysPlace{kDanceFloor.position + Vec3(0.45F, 0, 0.15F), 250};
  const Spot mothersPlace{kDanceFloor.position + Vec3(-0.45F, 0, -0.15F), 70};
  dance.Person(Who::Jack, kFlatThen, boysPlace, motion::Dance())
      .TapWithoutGesture("Collider - 8 - Jack Past - {}")
      .Hint();
  dance.Person(Who::JacksMother, kFlatThen, mothersPlace, motion::Dance().Looking(0, 15))
      .TapWithoutGesture("Collider - 8 - Jack Mother Past - {}");
  (void)scene;
}

void StageGrownUp(const StoryStage& story, QVStory8OnStart& script) {
  const Character young{Who::Jack, Age::Adult};
  const Character older{Who::JacksMother, Age::Middle};
  auto& girlfriend = story.Need<QVJackGirlfriendPastTapped>();
  // The camera goes by the pavement's floor here, as the scene has always had it.
  girlfriend.cameraTarget = ViewOf(kFlatThen, Face::Right, 15);
  girlfriend.cameraTarget.floor = kBottomFloor;
  const StepStage meeting = story.Step(JackStep::Girlfriend).OpenWindows().LookIn();
  const Spot his = OnFloor(2.3F, 2.2F, 30);
  meeting.Person(young, kFlatThen, his, motion::HoldHands()).TapWithoutGesture("Collider - 8 - Jack Past - {}");
  meeting.Person(Past(Who::JacksGirlfriend), kFlatThen, his.Beside(0.65F, 0, 30), motion::HoldHands().Mirrored())
      .TapWithoutGesture("Collider - 8 - Jack Girlfriend Past - {}")
      .Hint();
  meeting.Person(older, kFlatThen, kMothersSpot, motion::Wave())
      .TapWithoutGesture("Collider - 8 - Jack Mother Past - {}");

  const StepStage sway = story.Step(JackStep::ThirdPhotograph).OpenWindows().LookIn();
  Actor her = sway.Person(Past(Who::JacksGirlfriend), kFlatThen, OnFloor(2.3F, 2.4F, 200), motion::Dance());
  sway.Person(young, kFlatThen, OnFloor(1.6F, 1.6F, 60), motion::Clap());
  sway.Person(older, kFlatThen, kArmchair, motion::Drink(Prop::Mug).Sitting())
      .Tap("Collider - 8 - Jack Mother Past - {}");
  auto& swaying = her.figure.GetObject().Add<QVJackGirlfriendSway>();
  swaying.spineObject = her.figure.Spine();
  swaying.swayAmount = 12;
  swaying.duration = 1.2F;
  script.jackGirlfriendSway = swaying;
  story.Need<QVJackPhoto3PresentTapped>().jackGirlfriendSway = swaying;

  for (const StepStage& after : story.Steps(JackStep::Done, JackStep::Over)) {
    const Motion together = motion::DanceTogether();
    after.OpenWindows().LookIn();
    after.Person(young, kFlatThen, kDanceFloor, together);
    after.Person(Past(Who::JacksGirlfriend), kFlatThen, kDanceFloor.Beside(motion::kEmbraceDistance, 0, 180), together);
    Actor mother = after.Person(older, kFlatThen, kArmchair, motion::Clap().Sitting());
    if (after.Index() == JackStep::Done) mother.Nods().Tap("Collider - 8 - Jack Mother Past - {}");
  }
}

/// One of the three steps at which he takes a photograph down from the shelf.
template <class Handler>
Handler& StageShelfStep(const StoryStage& story, int index, size_t photograph, Tappable::Arrow arrow,
                        const Spot& standsAt = kWithPhoto,
                        std::function<void(const StepStage&, Handler&, Renderer& photo)> more = nullptr) {
  auto& handler = story.Need<Handler>();
  const StepStage step = story.Step(index);
  Renderer& onShelf = OnShelf(step.At(kFlatNow), photograph);
  Actor sitting = OldJack(step, motion::Think().Sitting());
  arrow.parent = &step.At(kFlatNow);
  arrow.position = kAtShelf.position;
  sitting.Tap("Collider - 8 - Jack Present - {}").Hint().LeadsTo(arrow);
  Actor standing = step.Person(Who::Jack, kFlatNow, standsAt, motion::LookAtPhoto());
  handler.hides = {&HideEffectOf(onShelf), &sitting.Hide()};
  handler.shows = {&standing.Show()};
  auto& stroke = standing.figure.GetObject().Add<QVJackStrokePhoto>();
  stroke.handGameObject = standing.figure.LowerArm(Pose::kLeft);
  standing.figure.Release(kLeftLowerArm);
  handler.jackStrokePhoto = stroke;
  if (more) more(step, handler, onShelf);
  return handler;
}

void StagePresent(Scene& scene, const StoryStage& story, QVStory8OnStart& script) {
  auto& window = story.Need<QVJackWindowTapped>();
  window.cameraTarget = ViewOf(kFlatNow, Face::Right, 15);
  const Opening& opening = OpeningsOf(Quarter::Jack).front();
  const StepStage first = story.Step(JackStep::Window).OpenWindows().LookIn();
  Actor looking = OldJack(first, motion::LookAtPhoto().Sitting());
  first.Tap("Collider - 8 - Jack Present - {}", kFlatNow, BoxOver(opening))
      .Outlines({&looking.figure.renderer})
      .Hint(opening.Center(0.3F) + kUp * 0.9F);
  OnShelf(first.At(kFlatNow), 0);

  for (const int index : {1, 3, 4, 6}) {
    const StepStage step = story.Step(index);
    OldJack(step, index == 1 ? motion::Sad().Sitting() : motion::LookAtPhoto().Sitting())
        .Tap("Collider - 8 - Jack Present - {}");
  }
  OnShelf(story.Step(1).At(kFlatNow), 0);
  for (const int index : {3, 4}) OnShelf(story.Step(index).At(kFlatNow), 1);
  ByTheChair(story.Step(JackStep::Girlfriend).At(kFlatNow), 1);

  auto& stroke1 =
      StageShelfStep<QVJackPhoto1PresentTapped>(story, JackStep::FirstPhotograph, 0, {"Path Arrow - 8 - Jack - 2"})
          .jackStrokePhoto;
  auto& stroke2 = StageShelfStep<QVJackPhoto2PresentTapped>(story, JackStep::SecondPhotograph, 1,
                                                            {"Path Arrow - 8 - Jack - 5"}, kOnTheRug)
                      .jackStrokePhoto;
  Link<QVJackStrokePhoto> stroke3;
  StageShelfStep<QVJackPhoto3PresentTapped>(
      story, JackStep::ThirdPhotograph, 2, {"Path Arrow - 8 - Jack - 7"}, kWithPhoto,
      [&](const StepStage& step, QVJackPhoto3PresentTapped& handler, Renderer& /*photo*/) {
        Actor kim = step.Person(Who::Kim, kFlatNow, kKimVisiting, motion::Listen());
        auto& shake = kim.figure.GetObject().Need<QVShakeHeadAnimation>();
        shake.neckGameObject = kim.figure.Neck();
        story.Need<QVJackInsidePresentTapped>().shakeHeadAnimationKim7 = shake;
        Actor beside = step.Person(Who::Kim, kFlatNow, kKimBeside, motion::Listen().Looking(30, 25));
        handler.hides.push_back(&kim.Hide());
        handler.shows.push_back(&beside.Show());
        stroke3 = handler.jackStrokePhoto;
      });
  auto& end = story.Need<QVStory8OnEnd>();
  end.jackStrokePhoto1 = stroke1;
  end.jackStrokePhoto2 = stroke2;
  end.jackStrokePhoto3 = stroke3;
  story.Step(JackStep::FirstPhotograph).OpenWindows().LookIn();
  story.Step(JackStep::SecondPhotograph).OpenWindows().LookIn();
  story.Step(JackStep::ThirdPhotograph).OpenWindows().LookIn();
  for (const int index : {1, 3, 4, 6}) story.Step(index).OpenWindows().LookIn();

  const StepStage done = story.Step(JackStep::Done).OpenWindows().LookIn();
  OldJack(done, motion::Laugh().Sitting()).Tap("Collider - 8 - Jack Present - {}").Hint();
  // She stands with her tea at the window, clear of his armchair.
  done.Person(Who::Kim, kFlatNow, kKimVisiting, motion::Drink(Prop::Mug));
  const StepStage over = story.Step(JackStep::Over).OpenWindows().LookIn();
  OldJack(over, motion::Slump());
  (void)scene;
  (void)script;
}

void Dress(Scene& scene, QVStory8OnStart& script) {
  Object& past = kFlatThen.Root();
  Object& present = kFlatNow.Root();
  const auto dressing = [](Object& cell, const char* name) -> Object& { return cell.AddChild(name); };

  Object& childhood = dressing(past, "Jack's Childhood");
  Place(childhood, "Toy Bricks", props::ToyBricks(), OnFloor(3.2F, 1.6F).position);
  Place(childhood, "Red Plane", props::ToyPlane(), kSideTable + Vec3(0, 0.05F, 0.9F), 60);
  script.jackDressingPast0123456 = childhood;
  Object& grownUp = dressing(past, "Jack's Youth");
  Place(grownUp, "Record Player", props::RecordPlayer(), kRadio.position + Vec3(0.55F, 0, 0), 180);
  Place(grownUp, "Flowers", props::Flowers(palette::Rose), kSideTable + Vec3(0, 0.05F, 0.9F));
  script.jackDressingPast789 = grownUp;

  Object& start = dressing(present, "Jack's Shelf Of Three");
  OnShelf(start, 1);
  OnShelf(start, 2);
  Object& oneDown = dressing(present, "Jack's Shelf Of Two");
  OnShelf(oneDown, 2);
  ByTheChair(oneDown, 0);
  Object& twoDown = dressing(present, "Jack's Shelf Of One");
  ByTheChair(twoDown, 0);
  ByTheChair(twoDown, 1);
  Place(twoDown, "Kim's Cup", props::Cup(palette::Rose), kRadio.position + Vec3(-0.5F, 0, 0.05F));
  Object& unused = dressing(present, "Jack's Unused Dressing");
  Object& allDown = dressing(present, "Jack's Photographs Together");
  for (size_t index = 0; index < 3; ++index) ByTheChair(allDown, index);
  Place(allDown, "Teapot", props::Teapot(), kRadio.position + Vec3(-0.45F, 0, 0.05F));
  script.jackDressingPresent012 = start;
  script.jackDressingPresent3456 = oneDown;
  script.jackDressingPresent7 = twoDown;
  script.jackDressingPresent8 = unused;
  script.jackDressingPresent9 = allDown;
  for (Object* cell : {&past, &present}) Place(*cell, "Side Table", SideTable(), kSideTable, 90);

  script.jackCellLightPast = scene.Single<Rooms>().Of(Quarter::Jack, Era::Past).lamp;
  script.jackCellLightPresent = scene.Single<Rooms>().Of(Quarter::Jack, Era::Present).lamp;
}

void FramePhotos(Scene& scene) {
  // Through the picture window, with the plane on the wall and the shelf behind them.
  // From the sideboard's side of the window, so that its edge does not cut off the armchair.
  const Framing room{{3.0F, 2.0F, 10.6F}, {1.4F, 0.95F, 2.3F}, 26};
  FramePair(scene, "8-0", Quarter::Jack, room);
  // Wide enough for the mother by the armchair as well as the shelf, and a little from the side for the same reason.
  const Framing shelf{{3.0F, 1.5F, 9.4F}, {2.0F, 1.2F, 1.6F}, 27};
  FramePair(scene, "8-1", Quarter::Jack, shelf);
  FramePair(scene, "8-2", Quarter::Jack, shelf);
  FramePair(scene, "8-3", Quarter::Jack, {{3.1F, 1.5F, 9.4F}, {2.1F, 1.2F, 1.6F}, 27});

  // The clue: the boy and his mother, in the flat where the old man now sits.
  Object& clue = kFlatThen.Root().AddChild("Photograph 8-0-0");
  BoyWithTrain(AddFigure(clue, Past(Who::Jack), kShowingTrain.position, kShowingTrain.yaw)
                   .Idle(motion::Hold().Looking(-15, 10)));
  AddFigure(clue, Past(Who::JacksMother), kArmchair.position, kArmchair.yaw).Idle(motion::Read().Sitting());
  StageCachedPhoto(scene, "8-0-0", scene.Single<Building>().FrameOf(Quarter::Jack), room,
                   {.sceneHolder = &clue, .floors = {0, 0, 0, 0, 0, 0}, .isDayTime = true, .prepare = [] {
                      // Seen through the open window, as in the old man's photograph.
                      for (Renderer* pane : Scene::Get().Single<Building>().CellOf(Quarter::Jack, Era::Past).panes)
                        pane->enabled = false;
                      Scene::Get().Single<QVJackWindowPastController>().LockWindowInOpenPositionFromSave();
                    }});
}

}  // namespace

void StageJack(Scene& scene) {
  const StoryStage story(scene, StoryId::Jack);
  story.Add<QVStory8Depends, QVJackInsidePastTapped, QVJackMotherInsidePastTapped, QVJackInsidePresentTapped>();
  story.Finish<QVJackStoryFinished>();
  auto& script = story.Need<QVStory8OnStart>();
  Dress(scene, script);
  BuildPastWindow(scene, story, script);
  StageChildhood(story);
  StageRadioAndDance(scene, story);
  StageGrownUp(story, script);
  StagePresent(scene, story, script);
  FramePhotos(scene);
}

}  // namespace ondrevo
