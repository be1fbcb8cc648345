#include "engine/render/light.h"
#include "gallery.h"
#include "world/kit/shapes.h"
#include "world/people/dog.h"
#include "world/people/figure.h"

namespace ondrevo {
namespace {

using namespace motion;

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
  for (int i = 0; i < int(Who::Stranger); ++i) shoot(NameOf(Who(i)), Past(Who(i)), Present(Who(i)));
  shoot("Jack in between", {Who::Jack, Age::Teen}, {Who::Jack, Age::Adult});
  for (int i = 0; i < kStrangersPerTime; ++i) shoot("Strangers", PastStranger(i), PresentStranger(i));
}

const Sheet kCast("cast", [](Gallery& gallery) { ShowCast(gallery, 250); });
const Sheet kCastFromBehind("cast-behind", [](Gallery& gallery) { ShowCast(gallery, 140); });

enum class Setting { Bare, Table, Rail, Bed, Ledge, Couple };

struct Study {
  const char* name;
  Motion motion;
  Setting setting = Setting::Bare;
};

Model Furniture(const Study& study) {
  const Model chair = BoxBetween({-0.22F, 0, -0.22F}, {0.22F, kSeatHeight, 0.22F}, palette::Oak) +
                      BoxBetween({-0.22F, 0, -0.28F}, {0.22F, 0.9F, -0.23F}, palette::Oak);
  switch (study.setting) {
    case Setting::Table:
      return chair + Box({0.7F, 0.04F, 0.5F}, palette::Pine).At(0, kTableHeight - 0.04F, 0.5F);
    case Setting::Rail:
      return Box({0.7F, 0.05F, 0.2F}, palette::Pine).At(0, 0.95F, 0.4F);
    case Setting::Bed:
      return Box({0.8F, kBedHeight, 1.9F}, palette::Linen);
    case Setting::Ledge:
      return Box({0.7F, kBedHeight, 0.5F}, palette::Stone);
    default:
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
    const Character other = others[count++ % std::size(others)];
    gallery.Studio([&](Scene& scene) {
      const auto stage = [&](Character who, float x, float yaw) {
        Place(scene.Root(), "Furniture", Furniture(study), {x, 0, 0}, yaw);
        AddFigure(scene.Root(), who, {x, 0, 0}, yaw).Idle(study.motion.InStep());
      };
      const bool couple = study.setting == Setting::Couple;
      stage(man, couple ? -kEmbraceDistance / 2 : -0.5F, couple ? 90 : 150);
      stage(couple ? Past(Who::JimsWife) : other, couple ? kEmbraceDistance / 2 : 0.6F, couple ? 270 : 235);
    });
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
      {"LeanBack", LeanBack()}, {"HandOnWindow", HandOnWindow()}, {"Sit", Sit()}, {"Lounge", Lounge()},
      {"Slump", Slump()}, {"HeadInHands", HeadInHands()}, {"SitAtTable", SitAtTable(), Setting::Table},
      {"SlumpOnTable", SlumpOnTable(), Setting::Table}, {"SitOnEdge", SitOnEdge(kBedHeight), Setting::Ledge},
      {"SitOnFloor", SitOnFloor()}, {"HugKnees", HugKnees()}, {"Kneel", Kneel()}, {"Propose", Propose()},
      {"Crouch", Crouch()}, {"Lie", Lie(), Setting::Bed}, {"Sleep", Sleep(), Setting::Bed},
      {"LieStill", LieStill(), Setting::Bed}});
});

const Sheet kInAction("poses-in-action", [](Gallery& gallery) {
  ShowMotions(gallery, {
      {"Walk", Walk()}, {"Trudge", Trudge()}, {"WalkWithCane", WalkWithCane()}, {"Run", Run()}, {"Climb", Climb()},
      {"Jump", Jump()}, {"Dance", Dance()}, {"Jam", Jam()}, {"PlayGuitar", PlayGuitar()},
      {"Hug", Hug(), Setting::Couple}, {"Kiss", Kiss(), Setting::Couple},
      {"DanceTogether", DanceTogether(), Setting::Couple}, {"HoldHands", HoldHands()}, {"Hold", Hold()},
      {"Offer", Offer()}, {"Carry", Carry()}, {"Read", Read().Sitting()}, {"ReadNewspaper", ReadNewspaper()},
      {"LookAtPhoto", LookAtPhoto()}, {"Drink", Drink().Faster(4)}, {"Toast", Toast()}, {"Eat", Eat(), Setting::Table},
      {"Smoke", Smoke()}, {"Paint", Paint()}, {"Type", Type(), Setting::Table}, {"Phone", Phone()}, {"Text", Text()},
      {"WaterPlants", WaterPlants()}, {"FlyToyPlane", FlyToyPlane()}, {"Work", Work(1), Setting::Rail}});
});

const Sheet kOfFeeling("poses-of-feeling", [](Gallery& gallery) {
  ShowMotions(gallery, {
      {"Talk", Talk()}, {"Explain", Explain()}, {"Listen", Listen()}, {"Nod", Nod()}, {"ShakeHead", ShakeHead()},
      {"Laugh", Laugh()}, {"Cry", Cry()}, {"Shrug", Shrug()}, {"Startled", Startled()}, {"Cheer", Cheer()},
      {"Clap", Clap()}, {"Wave", Wave()}, {"Point", Point()}, {"Scold", Scold()}, {"Argue", Argue()},
      {"Strike", Strike()}, {"Cower", Cower()}, {"CoverEars", CoverEars()}, {"Knock", Knock()},
      {"ReachOut", ReachOut()}});
});
// clang-format on

const Sheet kDog("dog", [](Gallery& gallery) {
  gallery.Layout(6, 330, 290);
  for (const char* state : {"Stand", "Sit", "Wag", "Bark", "Trot", "Lie"}) {
    gallery.Studio([state](Scene& scene) { AddDog(scene.Root(), {}, 120).Idle(state); });
    gallery.Run(0.6F);
    gallery.Shoot(state, View::Around({0, 0.32F, 0}, 2, 0, 12));
  }
});

}  // namespace
}  // namespace ondrevo
