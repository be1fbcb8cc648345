/*
 * Hangs the sky around the street and sets the weather and the light. BuildSky makes the dome
 * first, because QVSkyDomeManager lives on it and the later steps fill that component with
 * colours, cloud parents and stars. Daylight gets pointers to the renderers and materials that
 * change with the hour, while the rain, the snowfall and the key light are linked to the game
 * manager. Clouds and stars come from dice rolled in sequence, so one roll more or less changes
 * what is rolled after it.
 */
#include <cmath>

#include "core/game_manager.h"
#include "engine/render/light.h"
#include "engine/render/precipitation.h"
#include "scenery/daylight.h"
#include "scenery/sky_dome_manager.h"
#include "world/street/furniture.h"
#include "world/street/site.h"

namespace ondrevo::street {
namespace {

constexpr float kDomeRadius = 330;
constexpr float kStarDistance = 300;
constexpr int kCloudCount = 48;

/// Hangs a flat picture in the sky, with its face to the building. Angles are degrees from +z and above the horizon.
Model Hung(const Model& picture, float azimuth, float elevation, float distance) {
  // The picture is pushed back along -z, lifted by the pitch and only then turned, so that the
  // turn cannot tilt it. The added 180 brings azimuth 0 to +z: at elevation 0 and distance 300 it
  // goes from (0, 0, -300) to (0, 0, 300) and still faces the middle.
  return picture.At(0, 0, -distance).Pitched(elevation).Turned(azimuth + 180).Vivid(kSkyVividness);
}

// The nearest clouds are at 220 and the farthest haze end set below is 190, so with haze on, these
// pictures would be lost in it.
Material SkyMaterial(Blend blend) { return UnlitMaterial(nullptr, blend).SetKeyword("_NO_HAZE", true); }

/// A heap of round billows on a flat base, bright above and shaded below.
Model Cloud(float width, float height, Color lit, Color shaded, Dice& dice) {
  constexpr int kBillows = 6;
  std::vector<Vec2> outline;
  for (int i = 0; i < kBillows; ++i) {
    const float along = (float(i) + 0.5F) / kBillows;
    // The sine makes a heap: the outer billows rise to at most 0.13 of the height, the two in the
    // middle to 0.95.
    const float rise = height * std::pow(std::sin(along * 3.14F), 1.5F) * dice.Float(0.45F, 1);
    const float radius = width / kBillows / 2;
    // Running each arc from 150 down to 30 degrees takes the outline from left to right; the base
    // points after the loop lead back to the left and close it.
    for (const Vec2 point : ArcPoints({width * (along - 0.5F), 0}, radius * 0.98F, 150, 30, 3)) {
      outline.push_back({point.x, rise + point.y * height / width * 3});
    }
  }
  outline.insert(outline.end(), {{width * 0.68F, 0}, {0, -height * 0.12F}, {-width * 0.62F, 0}});
  return Polygon(outline, lit).Painted([=](const Vertex& vertex) {
    // Fully lit from 0.71 of the height, which is 1 / 1.4, and fully shaded at the base and below.
    return Mix(shaded, lit, glm::clamp(vertex.position.y / height * 1.4F, 0.F, 1.F));
  });
}

void AddClouds(Site& site, QVSkyDomeManager& sky) {
  struct Layer {
    Link<Object>& parent;
    float distance, lowest, highest, width, height, opacity;
  };
  const Layer layers[] = {{sky.cloudParent1, 220, 8, 17, 30, 5, 0.9F},
                          {sky.cloudParent2, 250, 4.5F, 11, 36, 6, 0.75F},
                          {sky.cloudParent3, 280, 2, 5, 56, 7, 0.5F}};
  Dice dice(3);
  for (size_t i = 0; i < std::size(layers); ++i) {
    const Layer& layer = layers[i];
    layer.parent = site.root.AddChild("Cloud Layer");
    // A layer runs up to the next one's start and the last one to kCloudCount, and the clouds are
    // pushed in that order, so the starts have to rise and stay within kCloudCount.
    const size_t count = (i + 1 < std::size(layers) ? sky.kLayerStarts[i + 1] : kCloudCount) - sky.kLayerStarts[i];
    for (size_t n = 0; n < count; ++n) {
      const float scale = dice.Float(0.55F, 1.25F);
      const Model cloud = Cloud(layer.width * scale, layer.height * scale, Rgb(0xfffdf6, layer.opacity),
                                Rgb(0xdfe0ee, layer.opacity * 0.6F), dice);
      // Even steps with up to 0.7 of a step added: with 12 clouds a step is 30 degrees and the
      // shift at most 21, so neighbours stay at least 9 apart.
      const float azimuth = 360 * (float(n) + dice.Float(0, 0.7F)) / float(count);
      Renderer& renderer =
          Place(*layer.parent, "Cloud", Hung(cloud, azimuth, dice.Float(layer.lowest, layer.highest), layer.distance));
      renderer.material = SkyMaterial(Blend::Alpha);
      sky.clouds.push_back(&renderer.GetObject());
      site.daylight.vapours.push_back(&renderer.material);
    }
  }
}

Model Moon() {
  constexpr float kRadius = 8;
  const Color sea = Rgb(0xe2dcc8);
  const Model seas = Disc(2.3F, sea).At(2.6F, 2.6F, 0) + Disc(1.5F, sea).At(-2.4F, 3, 0) +
                     Disc(1.9F, sea).At(3.4F, -1.6F, 0) + Disc(1, sea).At(-1.5F, -3.6F, 0);
  return SoftDisc(5 * kRadius, Rgb(0xb8c8f0, 0.5F), 18) + Disc(kRadius, Rgb(0xfdf6dc), 22) + seas;
}

Model Star(Dice& dice, float azimuth) {
  const float elevation = dice.Float(2, 22);
  const float size = dice.Chance(0.1F) ? dice.Float(0.55F, 0.75F) : dice.Float(0.32F, 0.45F);
  const Color color = Mix(Rgb(0xfff0c8), Rgb(0xcfe0ff), dice.Float(0, 1));
  // Stars below 9 degrees fade towards the horizon: at 3 degrees a third of the alpha is left.
  const float alpha = dice.Float(0.45F, 1) * std::min(elevation / 9, 1.F);
  return Hung(Disc(size, WithAlpha(color, alpha), 4), azimuth, elevation, kStarDistance);
}

/// Stars, the moon, and the thin clouds that it lights; in slices, of which only a few are ever in view.
void AddNightSky(Site& site, QVSkyDomeManager& sky) {
  constexpr int kSlices = 16;
  constexpr int kStarsPerSlice = 60;
  constexpr float kHalfSlice = 180.F / kSlices;
  /// Where the intro's descent comes to rest.
  constexpr Vec2 kMoon{-14, 10};
  Dice dice(5);
  sky.stars = site.root.AddChild("Stars");
  for (int i = 0; i < kSlices; ++i) {
    // Slice 0 is centred on the moon, which keeps the moon off the seams; the others follow at
    // steps of 22.5 degrees.
    const float azimuth = kMoon.x + 2 * kHalfSlice * float(i);
    Model slice;
    for (int n = 0; n < kStarsPerSlice; ++n) slice += Star(dice, azimuth + dice.Float(-kHalfSlice, kHalfSlice));
    if (i == 0) slice += Hung(Moon(), kMoon.x, kMoon.y, kStarDistance);
    const Model wisp = Cloud(dice.Float(55, 100), dice.Float(6, 10), Rgb(0xa8b6e0, 0.42F), Rgb(0x7080b8, 0.2F), dice);
    // The first wisp hangs at 8 degrees, two below the moon's middle, and is added after the moon
    // so that it lies over its halo.
    slice += Hung(wisp, azimuth + 3, i == 0 ? kMoon.y - 2 : dice.Float(4, 13), kStarDistance);
    Renderer& renderer = Place(*sky.stars, "Night Sky", slice);
    renderer.material = SkyMaterial(Blend::Alpha).SetFloat("_Order", -1);
    site.daylight.nightSky.push_back(&renderer);
  }
}

void AddWeather(Site& site) {
  const auto add = [&site](const char* name) -> Precipitation& {
    auto& weather = site.root.AddChild(name).Add<Precipitation>();
    weather.groundHeight = kRoadLevel;
    // Half the diagonal of a square whose sides are twice kQuarterSize, so that the round shelter
    // reaches its corners.
    weather.shelterRadius = kQuarterSize * std::sqrt(2.F);
    weather.shelterHeight = BaseHeight(kRoofFloor);
    return weather;
  };
  Precipitation& rain = add("Rain");
  rain.dropCount = 2300;
  rain.fallSpeed = 10;
  // Against a fall of 10 this wind moves the drops 1.92 sideways, a slant of about 11 degrees.
  rain.windVelocity = {1.2F, 0, -1.5F};
  rain.dropSize = 0.024F;
  rain.stretch = 0.055F;
  rain.color = Rgb(0xd4e0f8, 0.42F);
  site.game.rainManager = rain;

  Precipitation& snow = add("Snowfall");
  snow.dropCount = 2200;
  snow.fallSpeed = 0.7F;
  snow.flutter = 0.3F;
  snow.dropSize = 0.085F;
  snow.color = Rgb(0xffffff, 0.95F);
  site.game.snowManager = snow;
}

void SetColours(QVSkyDomeManager& sky, Daylight& daylight) {
  sky.materialNightTop = Rgb(0x16215a);
  sky.materialNightBottom = Rgb(0x566ca8);
  daylight.night = {.key = Rgb(0x7888c0),
                    .keyAngles = {48, 228},
                    .skyAmbient = Rgb(0x6e7cb4),
                    .groundAmbient = Rgb(0x68648a),
                    .vapour = Rgb(0x7f8ab8),
                    .hazeEnd = 175};

  sky.materialDayTop = Rgb(0x6fa8dc);
  sky.materialDayBottom = Rgb(0xdde8e8);
  daylight.morning = {.key = Rgb(0xccc0a4),
                      .keyAngles = {42, 236},
                      .skyAmbient = Rgb(0xc4cee0),
                      .groundAmbient = Rgb(0xbcb2a6),
                      .vapour = Color(1),
                      .hazeEnd = 190};

  sky.materialAfternoonTop = Rgb(0x9aa0dc);
  sky.materialAfternoonBottom = Rgb(0xffd8a0);
  daylight.afternoon = {.key = Rgb(0xe8b878),
                        .keyAngles = {32, 66},
                        .skyAmbient = Rgb(0xccc0c8),
                        .groundAmbient = Rgb(0xd0b090),
                        .vapour = Rgb(0xffe8d0),
                        .hazeEnd = 180};

  daylight.snowSkyTop = Rgb(0x283068);
  daylight.snowSkyBottom = Rgb(0x8888b8);
  // The key angles are read from the night, which therefore has to be set above. The haze ends
  // nearest here, at 135.
  daylight.snow = {.key = Rgb(0x8890c0),
                   .keyAngles = daylight.night.keyAngles,
                   .skyAmbient = Rgb(0x8c94c0),
                   .groundAmbient = Rgb(0x8a86a8),
                   .vapour = Rgb(0xa8a6c8),
                   .hazeEnd = 135};
}

}  // namespace

void BuildSky(Site& site) {
  Renderer& dome = Place(site.root, "Sky Dome", Sphere(kDomeRadius, Color(1), 12).Vivid(kSkyVividness));
  dome.material.twoSided = true;
  auto& sky = dome.GetObject().Add<QVSkyDomeManager>();
  site.game.skyDome = dome.GetObject();
  SetColours(sky, site.daylight);
  AddClouds(site, sky);
  AddNightSky(site, sky);
  AddWeather(site);

  auto& key = site.root.AddChild("Key Light").Add<Light>();
  key.kind = Light::Kind::Key;
  site.game.controllableLight1 = site.daylight.keyLight = key;
  site.daylight.sky = sky;
  site.daylight.lighting = site.scene.Single<Lighting>();
  site.daylight.lighting->hazeStart = 24;
}

}  // namespace ondrevo::street
