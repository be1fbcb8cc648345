/*
 * Builds one corner of a room and photographs it six times from the same view, with different
 * features of the renderer switched on. All six shots share one scene, so what a stage changes
 * lasts until a later one takes it back, and their order matters.
 */
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "gallery.h"
#include "world/props/props.h"

namespace ondrevo {
namespace {

/// A corner of a room that stands across the plane z = 0.
void BuildCorner(Scene& scene) {
  // The names given below are how the sheet and TurnToNight find these objects again.
  Object& root = scene.Root();
  const Model wall = WallWithHoles({4, 2.6F}, 0.15F, {{{1.2F, 0.9F}, {2.8F, 2.2F}}}, palette::Sage);
  // The table lamp has the x and z of the round table below and stands at 0.75, on its top.
  const Model lamp = props::FloorLamp().At(-1, 0, -1.4F) + props::TableLamp().At(0.3F, 0.75F, 1.2F);
  Place(root, "Wall", wall.Turned(90).At(-1.5F, 0, 2) + Box({3, 0.02F, 4}, palette::Oak));
  Place(root, "Sofa", props::Sofa(palette::Rust).Turned(90).At(-0.9F, 0, 0));
  Place(root, "Table", props::RoundTable().At(0.3F, 0, 1.2F) + props::RubberPlant().At(0.6F, 0, -1.5F));
  Place(root, "Chair", props::Chair(palette::Teal).Turned(20).At(0.8F, 0, 0.4F).Vivid());
  Place(root, "Lamps", lamp);
  // Comes after everything is placed, so that no piece is left out.
  for (Renderer* renderer : scene.All<Renderer>()) {
    if (renderer->GetObject().name != "Studio Floor") renderer->shadows = Shadows::On;
  }
}

void TurnToNight(Scene& scene) {
  // Takes the first light for the moon, so it has to run before the lamps below are added.
  Light& moon = *scene.All<Light>().front();
  moon.color = Rgb(0x8fa8e0);
  moon.intensity = 0.25F;
  scene.Single<Lighting>().skyAmbient = Rgb(0x56628c);
  scene.Single<Lighting>().groundAmbient = Rgb(0x3c3a52);
  scene.Find("Lamps")->Get<Renderer>()->material.SetKeyword("_EMISSION", true);
  // Glowing material alone lights nothing around it, so a real light is put near each of the two
  // lamp models.
  for (const Vec3 place : {Vec3(-0.9F, 1.4F, -1.3F), Vec3(0.3F, 1.2F, 1.2F)}) {
    Light& lamp = scene.AddObject("Lamp", place).Add<Light>();
    lamp.color = Rgb(0xffd09a);
    lamp.range = 3;
  }
}

const Sheet kRenderer("renderer", [](Gallery& gallery) {
  gallery.Layout(3, 640, 480);
  Scene& scene = gallery.Studio(BuildCorner);
  const View view = View::Around({0, 1.1F, 0}, 8, 262, 12);
  gallery.Shoot("Key light", view);

  scene.Single<Lighting>().drain = 1;
  scene.Find("Table")->Add<Outline>();
  scene.Find("Wall")->Get<Renderer>()->material.SetFloat("_DissolveMaskOffset", 1.6F);
  auto& dust = scene.AddObject("Dust", {0, 1.6F, 0}).Add<ParticleSystem>();
  dust.shapeSize = {1, 1, 3};
  dust.rate = 60;
  dust.Play();
  // Gives the dust time to be emitted before the shot.
  gallery.Run(1);
  gallery.Shoot("Drain, vivid chair, outline, dissolve, particles", view);

  // Takes back the dust, the outline and the dissolve. The drain stays at 1 for the night shot and
  // is reset after it.
  dust.Clear();
  scene.Find("Table")->Get<Outline>()->enabled = false;
  scene.Find("Wall")->Get<Renderer>()->material = {};
  TurnToNight(scene);
  auto& volume = scene.Single<PostProcessVolume>();
  gallery.Shoot("Lamps, glow, vignette", view);

  scene.Single<Lighting>().drain = 0;
  volume.blur = {true, 1};
  gallery.Shoot("Blur", view);
  // Each effect is switched off before the next, so that a tile shows one alone, still in the
  // night light.
  volume.blur.active = false;
  volume.tubeDistortion.active = true;
  gallery.Shoot("Tube", view);
  volume.tubeDistortion.active = false;
  volume.kuwahara = {true, 8};
  gallery.Shoot("Kuwahara", view);
});

}  // namespace
}  // namespace ondrevo
