#include "core/game_manager.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "screens/main_menu_controller.h"
#include "world/people/figure.h"
#include "world/street/furniture.h"
#include "world/street/site.h"
#include "world/street/street.h"

namespace ondrevo::street {
namespace {

/// On the line between the times, behind the two benches, so that it hides only the wall between two flats.
constexpr Vec3 kTwinLampFoot{7.75F, kPavementLevel, 0};

/// Lights the bench below and whoever is on it. The pavement has its painted pool, which costs far less.
void AddLamp(Site& site, Vec3 bulb) {
  auto& light = site.root.AddChild("Lamp Light", bulb + Vec3(0.7F, -0.5F, 0)).Add<Light>();
  light.color = Rgb(0xffc078);
  light.range = 4.6F;
  light.reach = {{-2, -3.5F, -3.2F}, {2, 1, 3.2F}};
  light.intensity = 0.75F;
  site.game.cellLights.push_back(&light);
}

/// Only low things: the camera looks across all of them at the building.
Model Furnishings(Era era) {
  const auto at = [](const Model& model, float x, float z, float yaw = 0) {
    return StandingAt(model, {{x, kPavementLevel, z}, yaw});
  };
  Model all = at(Hydrant(era), -5.6F, 8.2F) + at(Bin(era), -8.2F, 5.5F, 270) +
              at(FlowerBed(palette::Pink), -7.4F, 7.3F, 135) + at(Bollard(era), -9.5F, 1).Repeated(3, {0, 0, 2}) +
              at(FlowerBed(palette::Yellow), 3.6F, 8.1F);
  if (era == Era::Past) {
    return all + at(BusStopSign(), -3.2F, 8.5F) + at(Bench(era), -4.3F, 7.6F) + at(PicketFence(1.6F), 5.7F, 8.5F) +
           at(PicketFence(1.2F), 4.9F, 7.9F, 90);
  }
  return all + at(PostBox(), 5, 8.2F, 20) + at(FlowerBed(palette::Coral), 8.2F, 4.3F, 90) + at(Bench(era), -3.6F, 7.9F);
}

/// Long, broken gleams on the wet pavement, running from under a lamp towards the title's camera.
Model Gleams() {
  constexpr int kRipples = 9;
  Dice dice(4);
  Model gleams;
  for (int i = 0; i < kRipples; ++i) {
    const float along = float(i) / kRipples;
    const Model ripple = SoftDisc(1, WithAlpha(kLampColor, 0.3F * (1 - along * 0.7F)), 8).Pitched(-90);
    gleams +=
        ripple.Scaled({0.13F, 1, dice.Float(0.35F, 0.8F)}).At(0.85F + 1.45F * along, 0.07F, dice.Float(-0.15F, 0.15F));
  }
  return gleams.Vivid(0.4F);
}

/// Old Jim, and across the seam the wife that he remembers. Each sits at the end that is nearest to the other.
void AddTitleCouple(Site& site) {
  const Vec3 inwards(0, 0, 0.33F);
  auto& menu = site.scene.Single<QVMainMenuController>();
  Figure& jim = AddFigure(site.root, Present(Who::Jim), kPresentBench.position + inwards, kPresentBench.yaw - 10);
  menu.menuJimObject = jim.Idle(motion::LookAtPhoto().Sitting()).GetObject();
  Figure& wife = AddFigure(site.root, Past(Who::JimsWife), kPastBench.position - inwards, kPastBench.yaw + 10);
  menu.menuJimWifeObject = wife.Idle(motion::Sit().Looking(38, 4)).GetObject();
}

}  // namespace

void BuildIsland(Site& site) {
  const auto add = [&site](const char* name, const Model& model) -> Renderer& {
    Renderer& renderer = site.Add(name, model);
    renderer.shadows = Shadows::On;
    return renderer;
  };
  add("Benches", StandingAt(Bench(Era::Past), kPastBench) + StandingAt(Bench(Era::Present), kPresentBench) +
                     TwinLamp().At(kTwinLampFoot));
  for (const Era era : kEras) {
    add("Street Furniture", InHalf(Furnishings(era), era));
    AddLamp(site, kTwinLampFoot + InHalf(kLampBulb, era));
  }
  // Its twin across the island is seen from the other side, and needs no light of its own.
  const Vec3 farFoot = kTwinLampFoot * Vec3(-1, 1, 1);
  add("Lamp", TwinLamp().At(farFoot));
  for (const Vec3 foot : {kTwinLampFoot, farFoot}) {
    const Model halo =
        SoftDisc(0.75F, WithAlpha(kLampColor, 0.45F)).Turned(90).At(kLampBulb + kRight * 0.3F).MirroredX();
    site.AddGlow("Lamp Glow", (LampGlow() + halo.Vivid(0.6F)).MirroredZ().At(foot));
  }

  site.AddGlow("Gleams", Gleams().At(kTwinLampFoot + kForward * (kLampBulb.z - 0.15F)).MirroredZ());

  auto& street = site.scene.Single<Street>();
  const auto addApart = [&site](const char* name, const Model& model, const Spot& spot) -> Renderer& {
    Renderer& renderer = Place(site.root, name, model, spot.position, spot.yaw);
    site.AddSnow(renderer);
    renderer.shadows = Shadows::On;
    return renderer;
  };
  street.dogHouse = addApart("Dog House", DogHouse(), kDogHouse);
  street.pastNewspaperStand = addApart("Past Newspapers", NewspaperStand(Era::Past), kPastNewspaperStand);
  street.presentNewspaperStand = addApart("Present Newspapers", NewspaperStand(Era::Present), kPresentNewspaperStand);
  AddTitleCouple(site);
}

}  // namespace ondrevo::street
