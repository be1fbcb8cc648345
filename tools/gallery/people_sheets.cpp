/*
 * Poses people and a dog in studio scenes and photographs them, one tile for each pair of
 * characters, motion or state of the dog. ShowCast sets everybody's past beside their present.
 * ShowMotions walks a table of studies, has Furniture build what each motion needs, and puts two
 * people through it. Furniture and figure share one position and yaw, so distances in Furniture
 * are measured from the person.
 */
#include "engine/render/light.h"
#include "gallery.h"
#include "world/kit/shapes.h"
#include "world/people/dog.h"
#include "world/people/figure.h"
#include "world/props/appliances.h"
#include "world/props/beds.h"
#include "world/props/seating.h"
#include "world/props/small_things.h"
#include "world/props/studio.h"

namespace ondrevo {
namespace {

using namespace motion;

// The camera is the same for both cast sheets. Only the yaw of the figures differs, and that shows
// them from the front or from behind.
void ShowCast(Gallery& gallery, float yaw) {
  gallery.Layout(7, 280, 300);
  const auto shoot = [&](const std::string& label, Character past, Character present) {
    gallery.Studio([&](Scene& scene) {
      scene.Single<Lighting>().drain = 1;
      AddFigure(scene.Root(), past, {0, 0, 0.45F}, yaw);
      AddFigure(scene.Root(), present, {0, 0, -0.45F}, yaw);
    });
    gallery.Shoot(label, View::Around({0, 0.95F, 0}, 4.1F, 90, 6));
  };
  // Counts on Who starting at 0 with Stranger after all the named people; anybody listed behind
  // Stranger would get no tile.
  for (int i = 0; i < int(Who::Stranger); ++i) shoot(NameOf(Who(i)), Past(Who(i)), Present(Who(i)));
  // Past and Present give one character each, so these two ages of Jack are spelled out.
  shoot("Jack in between", {Who::Jack, Age::Teen}, {Who::Jack, Age::Adult});
  for (int i = 0; i < kStrangersPerTime; ++i) shoot("Strangers", PastStranger(i), PresentStranger(i));
}

const Sheet kCast("cast", [](Gallery& gallery) { ShowCast(gallery, 250); });
const Sheet kCastFromBehind("cast-behind", [](Gallery& gallery) { ShowCast(gallery, 140); });

/// Meal, Desk and Worktop are a table or top with what the hands are busy with on it; a door and a pane are ahead,
/// a wall behind.
enum class Setting { Bare, Table, Rail, Bed, Ledge, Couple, Meal, Desk, Worktop, Easel, Door, Pane, Wall };

/// Whatever stands ahead of them is seen from the side, so that it hides nobody.
bool SideOn(Setting setting) {
  return setting == Setting::Easel || setting == Setting::Door || setting == Setting::Pane;
}

/// Something put in the hands of a motion that brings no prop of its own.
struct Handed {
  Hand hand = Hand::Both;
  // Null means that nothing is handed over, and then the hand is not looked at. As this is a plain
  // function pointer, the lambdas in the tables cannot capture anything.
  Model (*model)() = nullptr;
};

// A name and a motion are enough: {"Stand", Stand()} leaves the setting Bare and the hands empty.
// The name is the caption and also goes to CachedMesh with a handed model, so studies that hand
// something over need names of their own.
struct Study {
  const char* name;
  Motion motion;
  Setting setting = Setting::Bare;
  Handed handed{};
};

// Everything is laid out for a person at the origin who faces +z: what is ahead has a positive z,
// and the wall behind them is at -0.3.
Model Furniture(const Study& study) {
  // Boxes stand on their base, so the table's legs end at kTableHeight - 0.04, where the 0.04
  // thick top begins. Its upper face is then exactly at kTableHeight, where the meal and the
  // typewriter are put. One leg makes four: mirrored in x, then repeated 0.42 further on, from z =
  // 0.29 to 0.71.
  const Model chair = props::Chair();
  // Narrow enough that the two in a picture stay apart.
  const Model table = chair + Box({0.56F, 0.04F, 0.5F}, palette::Pine).At(0, kTableHeight - 0.04F, 0.5F) +
                      Box({0.045F, kTableHeight - 0.04F, 0.045F}, palette::Pine)
                          .At(0.24F, 0, 0.29F)
                          .MirroredX()
                          .Repeated(2, {0, 0, 0.42F});
  // Posts under the rail and the worktop, so that neither floats.
  const Model rail = Box({0.05F, 0.95F, 0.05F}, palette::Oak).At(-0.24F, 0, 0.4F).MirroredX();
  switch (study.setting) {
    case Setting::Table:
      return table;
    case Setting::Meal:
      return table +
             (props::Plate(palette::White, 0.1F) + Sphere(0.035F, palette::Ochre, 5).At(0.02F, 0.012F, 0))
                 .At(0.12F, kTableHeight, 0.42F) +
             props::Cup(palette::Sky).At(-0.18F, kTableHeight, 0.5F);
    case Setting::Desk:
      return table + props::Typewriter().Turned(180).At(0, kTableHeight, 0.55F);
    // Stacked by height: posts up to 0.95, top to 1.00, board to 1.02. The ball, placed by its
    // centre with a radius of 0.042, rests on the board at about 1.06.
    case Setting::Worktop:
      return rail + Box({0.56F, 0.05F, 0.24F}, palette::Pine).At(0, 0.95F, 0.42F) +
             Box({0.3F, 0.02F, 0.18F}, palette::Oak).At(0.06F, 1.0F, 0.42F) +
             Sphere(0.042F, palette::Red, 6).At(0.14F, 1.06F, 0.44F);
    case Setting::Easel:
      return props::Easel(props::StretchedCanvas(props::Motif::Orchard)).Turned(180).At(0, 0, 0.65F);
    // The leaf reaches 0.4 to either side and the posts cover 0.40 to 0.48, so the lintel is 0.96
    // wide. The knob is at z = 0.39, just in front of the leaf's near face at 0.40.
    case Setting::Door:
      return Box({0.8F, 2, 0.05F}, palette::Teak).At(0, 0, 0.425F) +
             Sphere(0.03F, palette::Brass, 5).At(-0.3F, 1, 0.39F) +
             Box({0.08F, 2.08F, 0.1F}, palette::Cream).At(0.44F, 0, 0.43F).MirroredX() +
             Box({0.96F, 0.08F, 0.1F}, palette::Cream).At(0, 2, 0.43F);
    // The parts meet in height: wall to 0.6, sill to 0.65, posts to 1.85, then the head. The glass
    // is placed by its centre, so 1.2 high at 1.25 fills 0.65 to 1.85.
    case Setting::Pane:
      return Box({0.9F, 0.6F, 0.1F}, palette::Cream).At(0, 0, 0.46F) +
             Box({0.9F, 0.05F, 0.16F}, palette::White).At(0, 0.6F, 0.44F) +
             Box({0.06F, 1.2F, 0.08F}, palette::White).At(0.42F, 0.65F, 0.44F).MirroredX() +
             Box({0.9F, 0.06F, 0.08F}, palette::White).At(0, 1.85F, 0.44F) +
             Quad({0.78F, 1.2F}, palette::Glass).TwoSided().At(0, 1.25F, 0.42F);
    case Setting::Wall:
      return Box({1.1F, 2, 0.1F}, palette::Cream).At(0, 0, -0.3F);
    case Setting::Rail:
      return rail + Box({0.56F, 0.05F, 0.2F}, palette::Pine).At(0, 0.95F, 0.4F);
    case Setting::Bed:
      return props::Bed();
    case Setting::Ledge:
      // Its top is at kBedHeight, the same height that the table passes to SitOnEdge; change one
      // and the sitter floats or sinks.
      return Box({0.7F, kBedHeight, 0.5F}, palette::Stone);
    default:
      // Bare and Couple end up here. The pose at time 0 decides: a chair comes only if it is
      // seated and its seat is above 0, so those who sit on the floor get none.
      const Pose pose = study.motion.At(0);
      return pose.seated > 0 && pose.seat > 0 ? chair : Model();
  }
}

/// Each motion by a man, and by a woman or a child.
void ShowMotions(Gallery& gallery, const std::vector<Study>& studies) {
  const Character men[] = {Past(Who::Jim), Present(Who::John), Present(Who::JohnsFather), Present(Who::Leroy)};
  const Character others[] = {Past(Who::Kim), Past(Who::May), Past(Who::Jack), Present(Who::Vera), Past(Who::Hussy)};
  gallery.Layout(6, 330, 290);
  size_t count = 0;
  for (const Study& study : studies) {
    const Character man = men[count % std::size(men)];
    // The lists have 4 and 5 entries, so the same two people meet again only after 20 studies:
    // study 0 has Jim and Kim, study 4 Jim and Hussy. The count may rise only here, after both
    // have been picked.
    const Character other = others[count++ % std::size(others)];
    gallery.Studio([&](Scene& scene) {
      const auto stage = [&](Character who, float x, float yaw) {
        Place(scene.Root(), "Furniture", Furniture(study), {x, 0, 0}, yaw);
        Figure& figure = AddFigure(scene.Root(), who, {x, 0, 0}, yaw).Idle(study.motion.InStep());
        if (study.handed.model) figure.Hold(study.handed.hand, CachedMesh(study.name, study.handed.model));
      };
      const bool couple = study.setting == Setting::Couple;
      // The return inside leaves just the scene builder; the tile is still run and shot below.
      if (SideOn(study.setting)) {
        // Side on, so that the easels hide neither.
        stage(man, -0.95F, 95);
        stage(other, 0.25F, 95);
        return;
      }
      const bool furnished = study.setting == Setting::Table || study.setting == Setting::Meal ||
                             study.setting == Setting::Desk || study.setting == Setting::Worktop ||
                             study.setting == Setting::Rail;
      // Tables and rails need room: the two then stand at -0.62 and 0.72 instead of -0.5 and 0.6.
      const float apart = furnished ? 0.12F : 0;
      // A couple stands kEmbraceDistance apart, at yaws 90 and 270, and so face to face. Her part
      // goes to Jim's wife whoever the man is.
      stage(man, couple ? -kEmbraceDistance / 2 : -0.5F - apart, couple ? 90 : 150);
      stage(couple ? Past(Who::JimsWife) : other, couple ? kEmbraceDistance / 2 : 0.6F + apart, couple ? 270 : 235);
    });
    // This fixes the moment that is photographed. A motion made faster in its table, as Drink is,
    // has got further by then.
    gallery.Run(1);
    gallery.Shoot(study.name, View::Around({0, 0.9F, 0}, 4.3F, 0, 10));
  }
}

// clang-format off
const Sheet kAtRest("poses-at-rest", [](Gallery& gallery) {
  ShowMotions(gallery, {
      {"Stand", Stand()}, {"ArmsFolded", ArmsFolded()}, {"HandsOnHips", HandsOnHips()},
      {"HandsBehindBack", HandsBehindBack()}, {"Sad", Sad()}, {"Bored", Bored()}, {"Think", Think()},
      {"LookUp", LookUp()}, {"LookDown", LookDown()}, {"LookOut", LookOut()}, {"Lean", Lean(), Setting::Rail},
      {"LeanBack", LeanBack(), Setting::Wall}, {"HandOnWindow", HandOnWindow(), Setting::Pane}, {"Sit", Sit()}, {"Lounge", Lounge()},
      {"Slump", Slump()}, {"HeadInHands", HeadInHands()}, {"SitAtTable", SitAtTable(), Setting::Table},
      {"SlumpOnTable", SlumpOnTable(), Setting::Table}, {"SitOnEdge", SitOnEdge(kBedHeight), Setting::Ledge},
      {"SitOnFloor", SitOnFloor()}, {"HugKnees", HugKnees()}, {"Kneel", Kneel()}, {"Propose", Propose()},
      {"Crouch", Crouch()}, {"Lie", Lie(), Setting::Bed}, {"Sleep", Sleep(), Setting::Bed},
      {"LieStill", LieStill(), Setting::Bed}});
});

const Sheet kInAction("poses-in-action", [](Gallery& gallery) {
  // Hold and Offer name Setting::Bare because the handed prop comes after the setting in Study and
  // cannot be given without it.
  ShowMotions(gallery, {
      {"Walk", Walk()}, {"Trudge", Trudge()}, {"WalkWithCane", WalkWithCane()}, {"Run", Run()}, {"Climb", Climb()},
      {"Jump", Jump()}, {"Dance", Dance()}, {"Jam", Jam()}, {"PlayGuitar", PlayGuitar()},
      {"Hug", Hug(), Setting::Couple}, {"Kiss", Kiss(), Setting::Couple},
      {"DanceTogether", DanceTogether(), Setting::Couple}, {"HoldHands", HoldHands()},
      {"Hold", Hold(), Setting::Bare, {Hand::Both, [] { return props::Cake(); }}},
      {"Offer", Offer(), Setting::Bare, {Hand::Right, [] { return props::Cup(palette::Coral); }}}, {"Carry", Carry()}, {"Read", Read().Sitting()}, {"ReadNewspaper", ReadNewspaper()},
      {"LookAtPhoto", LookAtPhoto()}, {"Drink", Drink().Faster(4)}, {"Toast", Toast()}, {"Eat", Eat(), Setting::Meal},
      {"Smoke", Smoke()}, {"Paint", Paint(), Setting::Easel}, {"Type", Type(), Setting::Desk}, {"Phone", Phone()}, {"Text", Text()},
      {"WaterPlants", WaterPlants()}, {"FlyToyPlane", FlyToyPlane()}, {"Work", Work(1), Setting::Worktop}});
});

const Sheet kOfFeeling("poses-of-feeling", [](Gallery& gallery) {
  // Only Knock asks for a setting; for the others the pose decides whether there is a chair.
  ShowMotions(gallery, {
      {"Talk", Talk()}, {"Explain", Explain()}, {"Listen", Listen()}, {"Nod", Nod()}, {"ShakeHead", ShakeHead()},
      {"Laugh", Laugh()}, {"Cry", Cry()}, {"Shrug", Shrug()}, {"Startled", Startled()}, {"Cheer", Cheer()},
      {"Clap", Clap()}, {"Wave", Wave()}, {"Point", Point()}, {"Scold", Scold()}, {"Argue", Argue()},
      {"Strike", Strike()}, {"Cower", Cower()}, {"CoverEars", CoverEars()}, {"Knock", Knock(), Setting::Door},
      {"ReachOut", ReachOut()}});
});
// clang-format on

const Sheet kDog("dog", [](Gallery& gallery) {
  gallery.Layout(6, 330, 290);
  // The dog is driven by the names of its states, not by Motion values, and the same name captions
  // the tile.
  for (const char* state : {"Stand", "Sit", "Wag", "Bark", "Trot", "Lie"}) {
    gallery.Studio([state](Scene& scene) { AddDog(scene.Root(), {}, 120).Idle(state); });
    gallery.Run(0.6F);
    gallery.Shoot(state, View::Around({0, 0.32F, 0}, 2, 0, 12));
  }
});

}  // namespace
}  // namespace ondrevo
