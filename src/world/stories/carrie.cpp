#include "world/rooms/carrie.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/painter.h"
#include "scenery/dissolve.h"
#include "sequences/end_of_demo_shot.h"
#include "stories/morning/carrie_handlers.h"
#include "stories/morning/carrie_painting.h"
#include "stories/morning/carrie_story.h"
#include "stories/story_actions.h"
#include "world/book/photo_framing.h"
#include "world/building/building.h"
#include "world/effects/particle_recipes.h"
#include "world/people/motions.h"
#include "world/props/props.h"
#include "world/rooms/ground_floor.h"
#include "world/rooms/rooms.h"
#include "world/stories/stage.h"
#include "world/stories/stories.h"

/// A young painter hangs her best canvas in her window. Years later she drinks alone in the bar downstairs, until the
/// wind from the workshop's fan carries the painting down to her, across the years.
namespace ondrevo {
namespace {

using namespace spots::carrie;

constexpr Site kFlatThen = InPast(Quarter::Carrie);
constexpr Site kFlatNow = InPresent(Quarter::Carrie);
constexpr Site kBarThen = InPast(Quarter::Bar);
constexpr Site kBarNow = InPresent(Quarter::Bar);
constexpr Site kWorkshopThen = InPast(Quarter::JimWorkshop);

/// The painting hangs in the middle of her picture window, facing the street.
constexpr Vec3 kPaintingInWindow = OnFace(Face::Right, 2.25F, 1.3F, -0.12F);
constexpr Vec2 kPaintingSize{0.7F, 0.88F};
/// The fan sits on the sill of the workshop's window, right below hers, and blows along the wall towards the inner
/// one: that is, across the plane between the times when the floors line up.
constexpr Vec3 kFanOnSill = OnFace(Face::Right, 1.2F, kSillHeight, 0.12F);
constexpr float kFanYaw = -60;
/// The chair at the table in the bar's side window that looks out at the street, beside the drinkers at the counter.
constexpr Spot kAtBarTable = spots::ground_floor::kBarChairs[0];
/// In front of the bar's side window: where she waits, and where the painting comes down before her.
constexpr Spot kOutsideBar{OnFace(Face::Left, 1.55F, 0, 0.75F), 90};
constexpr Vec3 kAtHerFeet = OnFace(Face::Left, 1.55F, 0.01F, 1.05F);
/// Below her window, on the pavement, where it falls when no wind carries it.
constexpr Vec3 kBelowHerWindow = OnFace(Face::Right, 2.3F, 0.03F, 1.1F) - Vec3(0, BaseHeight(Quarter::Carrie), 0);

/// A point in a quarter's frame, while its floor is in `state`, in the frame of another whose floor is in `otherState`.
Vec3 Across(Quarter from, int state, Vec3 point, Quarter to, int otherState) {
  const auto yaw = [](Quarter quarter, int floorState) { return YawOnFloor(quarter) + 90.0F * float(floorState); };
  const Vec3 world = FromEuler({0, yaw(from, state), 0}) * point + Vec3(0, BaseHeight(from), 0);
  return FromEuler({0, -yaw(to, otherState), 0}) * (world - Vec3(0, BaseHeight(to), 0));
}

MeshRef Painting() {
  // It keeps some of its colour in the past, for it is what crosses the years.
  return CachedMesh("carrie's painting",
                    [] { return props::StretchedCanvas(props::Motif::Sunset, kPaintingSize).Vivid(0.6F); });
}

/// The painting come down before her, standing on its edge and leaning back against her shins, face to the street:
/// lying flat it read as a mat on the pavement.
MeshRef PaintingOnGround() {
  return CachedMesh("carrie's painting, fallen", [] { return Model(*Painting()).Pitched(-15); });
}

MeshRef HeldPainting() {
  return CachedMesh("carrie's painting, held", [] { return Model(*Painting()).At(0, -0.74F, 0.08F); });
}

/// A desk fan with a round cage, big and dark enough to be made out on the sill from the pavement below: in pale cream
/// on pale stone it was lost, and its wind seemed to blow out of nothing. The blades are a renderer of their own, so
/// that they can turn.
Model FanBody() {
  using namespace palette;
  const float cage = 0.3F;
  Model body = Cylinder(0.2F, 0.04F, Charcoal, 12) + Rod({0, 0, 0}, {0, 0.42F, -0.05F}, 0.03F, Charcoal) +
               Cylinder(0.1F, 0.18F, Charcoal, 10).Pitched(90).At(0, 0.45F, -0.2F);
  for (const float depth : {-0.06F, 0.06F}) body += Torus(cage, 0.018F, Ink, 20).Pitched(90).At(0, 0.45F, depth);
  for (int spoke = 0; spoke < 8; ++spoke) {
    body += Rod({0, 0, 0.07F}, {0, cage, 0.06F}, 0.008F, Ink).Rolled(45.0F * float(spoke)).At(0, 0.45F, 0);
  }
  return body;
}

Model FanBlades() {
  Model blades = Disc(0.06F, palette::Charcoal, 10);
  for (int blade = 0; blade < 3; ++blade) {
    blades += Ellipsoid({0.11F, 0.15F, 0.014F}, palette::Slate).At(0, 0.16F, 0).Rolled(120.0F * float(blade));
  }
  return blades;
}

/// Shows the present's half of the fan's draught only while the workshop's floor stands with it in the past. While the
/// floor turns both of its dresses are on, and the draught would blow out of the present's window, which has no fan.
class DraughtAcrossTheYears final : public Component {
 public:
  Object* draught = nullptr;

  void Update() override {
    const bool fanIsSeen = EraOf(Quarter::JimWorkshop, FloorState(kFanFloor)) == Era::Past;
    if (draught->ActiveSelf() != fanIsSeen) draught->SetActive(fanIsSeen);
  }
};

/// A leaf, and a torn scrap of paper, for what the wind carries: streaks alone on stone read as scratches, not air.
Image PaintLeaf() {
  Painter painter({32, 32}, 64);
  const Path leaf = Path().MoveTo({4, 28}).CurveTo({4, 12}, {16, 4}, {29, 3}).CurveTo({28, 16}, {20, 28}, {4, 28});
  painter.Fill(leaf, Color(1)).Line({5, 27}, {24, 8}, Color(0.72F), 1.4F);
  return painter.DropShadow(Rgb(0x2c2b36, 0.55F), 1).Finish();
}

Image PaintScrap() {
  Painter painter({32, 32}, 64);
  painter.Fill(Path().MoveTo({5, 7}).LineTo({27, 4}).LineTo({29, 25}).LineTo({17, 28}).LineTo({4, 26}), Color(1));
  for (const float y : {11.0F, 16.0F, 21.0F}) painter.Line({9, y}, {24, y - 1.5F}, Color(0.6F), 1.2F);
  return painter.DropShadow(Rgb(0x2c2b36, 0.55F), 1).Finish();
}

/// A few of `picture`, tumbling along the wind from `wind`'s mouth.
void Carried(ParticleSystem& wind, const char* name, const TextureRef& picture, Color color, float rate) {
  ParticleSystem& carried = wind.GetObject().AddChild(name).Add<ParticleSystem>();
  carried.material.SetTexture("_MainTex", picture);
  carried.playAutomatically = true;
  carried.localSpace = true;
  carried.rate = rate;
  carried.startLifetime = wind.startLifetime;
  carried.shapeSize = {0.4F, 0.4F, 0};
  carried.startVelocity = {0, 0.1F, 2.4F};
  carried.scatter = 0.25F;
  carried.weave = 0.25F;
  carried.startRoll = 180;
  carried.spin = 300;
  carried.startSize = carried.endSize = 0.24F;
  carried.sizeVariety = 0.3F;
  carried.startColor = carried.endColor = color;
  carried.fadeIn = 0.1F;
  carried.fadeOut = 0.2F;
}

/// The fan's wind. It is the clue to her puzzle, so besides a few soft streaks it carries leaves and scraps of paper,
/// which show air that moves where streaks alone looked like marks on the wall.
ParticleSystem& Draught(Object& parent, Vec3 position) {
  ParticleSystem& wind = effects::Wind(parent, position, 4.2F);
  wind.rate = 14;
  wind.startSize = 0.04F;
  wind.endSize = 0.07F;
  wind.stretch = 0.3F;
  wind.startColor = wind.endColor = Color(1, 1, 1, 0.7F);
  static const TextureRef leaf = MakeTexture(PaintLeaf);
  static const TextureRef scrap = MakeTexture(PaintScrap);
  Carried(wind, "Leaves", leaf, palette::Ochre, 3.5F);
  Carried(wind, "Papers", scrap, palette::Paper, 2);
  return wind;
}

QVWindowFanTapped& AddFan() {
  Object& cell = kWorkshopThen.Root();
  Object& fan = cell.AddChild("Window Fan", kFanOnSill, {0, kFanYaw, 0}).SetLocalScale(Vec3(1.7F));
  Place(fan, "Body", CachedMesh("window fan", FanBody));
  Object& blades = Place(fan, "Blades", CachedMesh("window fan blades", FanBlades), {0, 0.45F, 0}).GetObject();
  auto& control = fan.Add<QVWindowFanTapped>();
  Animator& spin = fan.Add<Animator>();
  spin.AddState("Spin", Clip().Turn(blades, {{0, {0, 0, 0}}, {0.15F, {0, 0, 120}}, {0.3F, {0, 0, 240}}}).Loop());
  control.fanAnimator = spin;
  ParticleSystem& wind = Draught(fan, {0, 0.45F, 0.15F});
  wind.GetObject().SetLocalEuler({8, 0, 0});
  // The same draught once more, from the same place and so with the same streaks, drawn on the present's side of the
  // plane, where the workshop's own is cut away: it is seen to blow on across the years, as the painting goes.
  Object& acrossTheYears = wind.GetObject().AddChild("Across The Years");
  acrossTheYears.Add<HalfSpace>(HalfSpace::Keep::NegativeZ);
  Draught(acrossTheYears, {});
  fan.Add<DraughtAcrossTheYears>().draught = &acrossTheYears;
  control.windParticles = wind.GetObject();
  return control;
}

/// The painting in her window, and the copy of it that is seen on the far side of the plane.
QVCarrieArtWindowTapped& AddPainting(Scene& scene, const StoryStage& story, QVStory7OnStart& script,
                                     QVWindowFanTapped& fan) {
  auto& building = scene.Single<Building>();
  auto& painting = story.Need<QVCarrieArtWindowTapped>();
  // Two cords from the head of the window, which stay when the painting has gone. They run on up inside the lintel to
  // the ceiling, so that with the wall cut away by a look-in the painting hangs from something.
  const Vec3 top = kPaintingInWindow + Vec3(0, kPaintingSize.y / 2, 0);
  for (const float side : {-0.25F, 0.25F}) {
    const Vec3 knot = top + Vec3(side, 0, 0);
    const float rise = kCeilingHeight - 0.01F - knot.y;
    Place(kFlatThen.Root(), "Painting Cord", Rod(knot, knot + Vec3(side * 0.4F, rise, 0), 0.006F, palette::Linen));
  }
  Object& art = kFlatThen.Root().AddChild("Carrie Window Art", kPaintingInWindow);
  Renderer& past = Place(art, "Page", Painting(), {0, -kPaintingSize.y / 2, 0});
  Object& present = art.AddChild("Present Copy");
  present.Add<HalfSpace>(HalfSpace::Keep::NegativeZ);
  Renderer& presentPage = Place(present, "Page", Painting(), {0, -kPaintingSize.y / 2, 0});
  present.SetActive(false);

  painting.windowArtObject = art;
  painting.windowArtPresentObject = present;
  painting.windowArtPage = past.GetObject();
  painting.windowArtPresentPage = presentPage.GetObject();
  painting.windowFanTapped = fan;
  painting.carrieFloorControl = building.floorControls[kCarriesFloor];
  painting.floorBelowCarrieFloorControl = building.floorControls[kFanFloor];
  painting.bottomFloorControl = building.floorControls[kBarFloor];
  painting.hideArtPast = HideEffectOf(past);
  painting.hideArtPresent = HideEffectOf(presentPage);
  painting.showArtPast = ShowEffectOf(past);
  painting.carrieWindowArtRendererPast = past;
  painting.carrieWindowArtRendererPresent = presentPage;
  const Vec3 lift(0, kPaintingSize.y / 2, 0);
  painting.artFanTarget = Across(Quarter::Bar, kBarAligned, kAtHerFeet, Quarter::Carrie, kCarrieAligned) + lift;
  painting.artNoFanTarget = kBelowHerWindow + lift;
  painting.artFlutterHomeX = 0;

  Object& frame = building.FrameOf(Quarter::Carrie);
  ParticleSystem& dust = effects::Dust(frame, painting.artNoFanTarget);
  painting.dustParticles = dust;
  painting.dustObject = dust.GetObject();

  script.carrieWindowArt = art;
  script.carrieWindowArtPresent = present;
  script.carrieWindowArtRendererPast = past;
  script.carrieWindowArtRendererPresent = presentPage;
  script.windowFanTapped = fan;
  return painting;
}

void StageWindow(const StoryStage& story, const Opening& window) {
  const StepStage step = story.Step(CarrieStep::Window).OpenWindows().LookIn();
  const Spot atPainting = OnFloor(1.35F, 3.2F, 60);
  Actor young = step.Person(Who::Carrie, kFlatThen, atPainting, motion::Paint().Looking(0, 10));
  young.figure.State("Admire", Acting()
                                   .At(0, motion::Paint().Looking(0, 10))
                                   .WalkTo(1.2F, 2.2F, atPainting.Beside(-0.6F, -0.2F).position)
                                   .Face(2.2F, 45)
                                   .At(2.4F, motion::Think().Looking(0, 15))
                                   .Until(6));
  story.Need<QVCarrieWindowTapped>().carrieAnimator = young.figure.animator;
  step.Tap("Collider - 7 - Carrie - {}", kFlatThen, BoxOver(window))
      .Outlines({&young.figure.renderer})
      .Hint(window.Center(0.3F) + kUp * 0.8F);
  step.Person(Who::Carrie, kFlatNow, OnFloor(1.5F, 3.25F, 30), motion::Sad())
      .Tap("Collider - 7 - Carrie Inside Present - {}");
}

/// Young Carrie at her work, while the story goes on downstairs.
void StagePastFlat(const StoryStage& story) {
  const Motion motions[] = {motion::Paint(), motion::Think(), motion::LookOut(), motion::LookDown()};
  const Spot spots[] = {kAtEasel, OnFloor(1.3F, 3.1F, 40), OnFloor(1.6F, 3.3F, 10), OnFloor(1.7F, 3.3F, 0)};
  for (int step = CarrieStep::InBar; step <= CarrieStep::Done; ++step) {
    const StepStage stage = story.Step(step).OpenWindows().LookIn();
    stage.Person(Who::Carrie, kFlatThen, spots[step - 1], motions[step - 1])
        .Tap("Collider - 7 - Carrie Inside Past - {}");
  }
}

void StageArtColliders(const StoryStage& story, QVCarrieArtWindowTapped& painting) {
  const Vec3 half(kPaintingSize.x / 2 + 0.05F, 0, 0);
  Bounds box;
  box.Add(kPaintingInWindow - half - Vec3(0, kPaintingSize.y + 0.05F, -0.1F));
  box.Add(kPaintingInWindow + half + Vec3(0, 0.05F, 0.4F));
  for (int step = CarrieStep::InBar; step <= CarrieStep::Outside; ++step) {
    story.Step(step)
        .Tap("Collider - 7 - Carrie Art Window - {}", kFlatThen, box)
        .Outlines({&*painting.carrieWindowArtRendererPast})
        .Hint(kPaintingInWindow + Vec3(0, 0.35F, 0.3F));
  }
}

/// At the table in the present bar's side window, where nobody at the counter stands between her and the street.
void StageBar(const StoryStage& story) {
  const Spot stool = kAtBarTable;
  const Opening& side = OpeningsOf(Quarter::Bar)[2];
  Bounds box;
  // Only as wide as she is, so that it hides nobody else at the counter.
  box.Add(OnFace(Face::Left, stool.position.z - 0.32F, side.bottom, 0.02F));
  box.Add(OnFace(Face::Left, stool.position.z + 0.32F, 1.95F, 0.2F));
  const Motion drinking = motion::Drink(Prop::WineGlass).Sitting().Looking(-20, 20);
  for (int step = CarrieStep::InBar; step <= CarrieStep::LeavesBar; ++step) {
    const StepStage stage = story.Step(step);
    Actor carrie = stage.Person(Who::Carrie, kBarNow, stool, drinking);
    Tappable tap = stage.Tap("Collider - 7 - Carrie Inside Present - {}", kBarNow, box);
    tap.Outlines({&carrie.figure.renderer}).Hint(OnFace(Face::Left, stool.position.z, side.top + 0.3F, 0.3F));
    if (step == CarrieStep::LeavesBar) {
      carrie.GoesOut();
      tap.LeadsTo({"Path Arrow - 7 - Carrie - 2", &stage.At(kBarNow), kOutsideBar.position,
                   spots::ground_floor::OutOfTheBarDoor(stool.position, kOutsideBar.position)});
    }
  }
}

void StageOutside(const StoryStage& story, QVCarrieArtWindowTapped& painting) {
  const StepStage step = story.Step(CarrieStep::Outside);
  Actor waiting = step.Person(Who::Carrie, kBarNow, kOutsideBar, motion::Text()).ComesIn();
  waiting.Tap("Collider - 7 - Carrie Outside Present - {}");
  auto& handler = story.Need<QVCarrieOutsideBarTapped>();
  handler.carrieArtWindow = painting;
  handler.carrieToHideEffect = waiting.Hide();
  painting.carrieNeckObject = waiting.figure.Neck();
  waiting.figure.Release(kNeck);

  Object& lying = step.At(kBarNow).AddChild("Carrie Art At Her Feet");
  Place(lying, "Painting", PaintingOnGround(), kAtHerFeet, 90);
  lying.SetActive(false);
  painting.ArtAtCarriesFeetObject = lying;
  handler.noLongerNeededCarrieArtOnGround = lying;

  Object& withIt = step.At(kBarNow).AddChild("Carrie With Her Painting");
  Figure& holding = AddFigure(withIt, Present(Who::Carrie), kOutsideBar.position, kOutsideBar.yaw)
                        .Idle(motion::Hold().Looking(0, 15));
  holding.Hold(Hand::Both, HeldPainting());
  handler.carrieToShowEffect = ShowEffectOf(holding.renderer);
  handler.carrieArtOnGround = withIt;
}

/// She paints again, under the painting that came back to her.
void StageDone(const StoryStage& story) {
  const StepStage step = story.Step(CarrieStep::Done).OpenWindows().LookIn();
  step.Person(Who::Carrie, kFlatNow, kAtEasel, motion::Paint()).Tap("Collider - 7 - Carrie Inside Present - {}");
}

void Dress(Scene& scene, QVStory7OnStart& script) {
  const auto group = [](const Site& site, const char* name) -> Object& { return site.Root().AddChild(name); };
  Object& flatBefore = group(kFlatNow, "Carrie Dressing 0123");
  Object& flatAfter = group(kFlatNow, "Carrie Dressing 4");
  // Where a picture used to hang, above the table.
  Place(flatAfter, "Her Painting", Painting(), {2.2F, 1.5F, kRoomNear + 0.03F});
  const Model canvas = props::StretchedCanvas(props::Motif::Hills).At(0, 0.82F, 0.05F).Pitched(-9).At(0, 0, 0.22F);
  Place(flatAfter, "New Canvas", canvas, kEasel.position, kEasel.yaw);
  Object& barBefore = group(kBarNow, "Carrie Bar Dressing 0123");
  Place(barBefore, "Her Bottle", props::Bottle(palette::Wine),
        spots::ground_floor::kBarTable.Up(props::kTableHeight).position + Vec3(-0.12F, 0, -0.1F));
  Object& barAfter = group(kBarNow, "Carrie Bar Dressing 4");
  // As they are before her story begins, and in the photographs that the build takes.
  flatAfter.SetActive(false);
  barAfter.SetActive(false);
  script.carrieDressingPresent0123 = flatBefore;
  script.carrieDressingPresent4 = flatAfter;
  script.carrieBarDressingPresent0123 = barBefore;
  script.carrieBarDressingPresent4 = barAfter;
  script.carrieCellLightPast = scene.Single<Rooms>().Of(Quarter::Carrie, Era::Past).lamp;
  script.carrieCellLightPresent = scene.Single<Rooms>().Of(Quarter::Carrie, Era::Present).lamp;
}

void FramePhotos(Scene& scene) {
  auto& building = scene.Single<Building>();
  const Framing window{{2.4F, 1.7F, 11}, {2.0F, 1.4F, 3.6F}, 25};
  FramePair(scene, "7-0", Quarter::Carrie, window);
  Object& oldCarrie = kFlatNow.Root().AddChild("Photograph 7-0-1");
  AddFigure(oldCarrie, Present(Who::Carrie), {1.5F, 0, 3.25F}, 30).Idle(motion::Sad());
  StageCachedPhoto(scene, "7-0-1", building.FrameOf(Quarter::Carrie), window,
                   {.sceneHolder = &oldCarrie, .floors = {0, 0, 0, 0, 0, 0}});

  const Spot stool = kAtBarTable;
  // From a little towards the counter, so that the far chair at her table does not stand before her.
  const Framing bar{{9.5F, 1.5F, stool.position.z - 1.6F}, {2.3F, 1.0F, stool.position.z - 0.3F}, 24};
  FramePair(scene, "7-1", Quarter::Bar, bar);
  Object& youngAtBar = kBarThen.Root().AddChild("Photograph 7-1-0");
  AddFigure(youngAtBar, Past(Who::Carrie), stool.position, stool.yaw).Idle(motion::Laugh().Sitting());
  StageCachedPhoto(scene, "7-1-0", building.FrameOf(Quarter::Bar), bar,
                   {.sceneHolder = &youngAtBar, .floors = {0, 0, 0, 0, 0, 3}});

  // The clue: from the pavement before the bar, her window, the fan and the bar's side all in one line. From along
  // the pavement, so that the street lamp stands at the edge and not between the camera and her.
  const Framing line{{10.6F, 1.3F, 5.3F}, {4, 3.8F, 1.4F}, 62};
  FramePair(scene, "7-2", Quarter::Bar, line);
  Object& youngOutside = kBarThen.Root().AddChild("Photograph 7-2-0");
  Figure& young = AddFigure(youngOutside, Past(Who::Carrie), kOutsideBar.position, kOutsideBar.yaw)
                      .Idle(motion::Hold().Looking(0, -25));
  young.Hold(Hand::Both, HeldPainting());
  StageCachedPhoto(scene, "7-2-0", building.FrameOf(Quarter::Bar), line,
                   {.sceneHolder = &youngOutside, .floors = {0, 0, 0, 2, 0, 3}});
}

/// The slow ending of a demo finds her at home on her couch with a glass, rather than at the bar.
void LendToTheEnding(Scene& scene, const StoryStage& story) {
  // The half of the couch that has no cushion.
  const Spot onTheCouch = OnFloor(spots::carrie::kCouch.position.x, spots::carrie::kCouch.position.z - 0.35F, 90);
  Object& home = kFlatNow.Root().AddChild("Slow Ending Carrie");
  AddFigure(home, Present(Who::Carrie), onTheCouch.position, onTheCouch.yaw)
      .Idle(motion::Drink(Prop::WineGlass).Sitting().Looking(-15, 10));
  home.SetActive(false);
  auto& ending = scene.Single<QVEndOfDemoShot>();
  ending.hiddenUntilShown.push_back(&home);
  const int shown = QVEndOfDemoShot::kShownSteps.at(size_t(StoryId::Carrie));
  ending.hackObjectsHidden.push_back(&story.Step(shown).At(kBarNow));
}

}  // namespace

void StageCarrie(Scene& scene) {
  const StoryStage story(scene, StoryId::Carrie);
  story.Add<QVStory7OnEnd, QVStory7Depends, QVCarrieWindowTapped, QVCarrieInsideBarTapped, QVCarrieInsidePastTapped,
            QVCarrieInsidePresentTapped, QVCarrieOutsideBarTapped>();
  story.Finish<QVCarrieStoryFinished>();
  auto& script = story.Need<QVStory7OnStart>();
  QVWindowFanTapped& fan = AddFan();
  QVCarrieArtWindowTapped& painting = AddPainting(scene, story, script, fan);
  const Opening& window = OpeningsOf(Quarter::Carrie).front();
  StageWindow(story, window);
  StagePastFlat(story);
  StageArtColliders(story, painting);
  StageBar(story);
  StageOutside(story, painting);
  StageDone(story);
  Dress(scene, script);
  FramePhotos(scene);
  LendToTheEnding(scene, story);

  // She is seen in the bar through its side window, so her puzzle needs nothing of the bar's own story; its present
  // side may still be opened while that story is young.
  for (const StepStage& step : StoryStage(scene, StoryId::JohnsFather).Steps(0, 4)) step.LookIn({Era::Present});
}

}  // namespace ondrevo
