#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/still_solids.h"
#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

constexpr int kSide = 96;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

MATCHER_P(Is, color, "") {
  *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b;
  return glm::distance(Vec3(arg), Vec3(color)) < 0.03F;
}

/// From the bottom left, as screen points are.
Color PixelOf(const Image& image, Vec2 point) {
  const std::uint8_t* pixel =
      &image.pixels.at(size_t((image.height - 1 - int(point.y)) * image.width + int(point.x)) * 4);
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0F;
}

/// How many channels of the two pictures differ by more than rounding.
int ChannelsApart(const Image& one, const Image& other) {
  int apart = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i) apart += std::abs(int(one.pixels[i]) - int(other.pixels[i])) > 2;
  return apart;
}

class Quads final : public OverlaySource {
 public:
  void AddQuads(Overlay& overlay) override { overlay.insert(overlay.end(), quads.begin(), quads.end()); }
  Overlay quads;
};

/// A camera looks along +x at the plane x = 0, so the drained half of the world is on its left.
class Rendering : public testing::Test {
 protected:
  Rendering() {
    engine.Load([this](Scene& scene) {
      camera = &scene.AddObject("Camera", {-10, 0, 0}, {0, 90, 0}).Add<Camera>();
      camera->background = kBlack;
      scene.Single<Lighting>().drain = 0;
    });
  }
  ~Rendering() override {
    EXPECT_EQ(logged.Count("error"), 0);
    std::filesystem::remove_all(folder);
  }

  Scene& Stage() { return engine.CurrentScene(); }
  Renderer& AddCard(Color color, Vec3 position = {}, float size = 4) {
    Object& card = Stage().AddObject("Card", position, {0, 90, 0});
    return card.Add<Renderer>(QuadMesh(Vec2(size)), UnlitMaterial().SetColor("_Color", color));
  }
  Color SeenAt(Vec3 point) { return PixelOf(engine.ReadFrame(), camera->WorldToScreen(point)); }
  /// Plays frames until still solids are kept, then gives how many of the next eight were finished whole, and in how
  /// many channels the one after differs from the same frame drawn whole.
  std::pair<int, int> FinishedInParts(const std::function<Image(int)>& step) {
    Graphics& graphics = Graphics::Get();
    int frame = 0;
    for (; frame <= StillSolids::kSettleFrames + 4; ++frame) step(frame);
    EXPECT_GT(graphics.Counts().keptDraws, 0);
    int whole = 0;
    for (const int last = frame + 8; frame < last; ++frame) {
      step(frame);
      whole += graphics.Counts().finishedWhole;
    }
    const Image partly = step(frame);
    graphics.keepsStillSolids = false;
    const Image redrawn = engine.ReadFrame();
    graphics.keepsStillSolids = true;
    return {whole, ChannelsApart(partly, redrawn)};
  }

  std::string folder = testing::TempDir() + "ondrevo-rendering-" + std::to_string(getpid());
  log::Recorder logged;
  Engine engine{{.dataDir = folder, .size = {kSide, kSide}, .headless = true}};
  Camera* camera = nullptr;
};

TEST_F(Rendering, PictureAndRaysAgreeAtAnyShapeAndBufferScale) {
  const Vec3 place(1, 1.5F, -1);
  AddCard(kRed, place, 0.6F);
  for (const float scale : {1.0F, 0.5F}) {
    Screen::Get().SetResolution(scale < 1 ? 200 : kSide, kSide);
    Screen::Get().bufferScale = {scale, 0.8F};
    EXPECT_THAT(SeenAt(place), Is(kRed));
    EXPECT_THAT(SeenAt(place * Vec3(1, -1, 1)), Is(kBlack));
    const Vec3 seen = camera->WorldToScreen(place);
    EXPECT_GT(seen.x, Screen::Get().Size().x / 2);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(seen, seen.z), place), 1e-3F);
    const Ray ray = camera->RayThrough(seen);
    EXPECT_LT(glm::length(glm::cross(place - ray.origin, ray.direction)), 1e-3F);
  }
}

TEST_F(Rendering, ThePastIsDrainedButForWhatKeepsItsColour) {
  Stage().Single<Lighting>().drain = 1;
  Stage().Single<Lighting>().drainTint = Color(1);
  Renderer& card = AddCard(kRed);
  EXPECT_THAT(SeenAt({0, 0, -0.2F}), Is(kRed));
  const Color past = SeenAt({0, 0, 0.2F});
  EXPECT_THAT(past, Is(Color(past.r)));
  EXPECT_GT(past.r, 0.1F);

  card.material.SetKeyword("_KEEPS_COLOR", true);
  EXPECT_THAT(SeenAt({0, 0, 1}), Is(kRed));

  card.material.SetKeyword("_KEEPS_COLOR", false);
  Mesh vivid = *card.mesh;
  for (Vertex& vertex : vivid.vertices) vertex.vivid = 1;
  card.mesh = Share(vivid);
  EXPECT_THAT(SeenAt({0, 0, 1}), Is(kRed));

  Renderer& held = AddCard(kGreen, {-5, 0, 0.5F}, 0.4F);
  held.GetObject().layer = 5;
  camera->layersOnTop = MaskOf(5);
  EXPECT_THAT(SeenAt({-5, 0, 0.5F}), Is(kGreen)) << "drawn over the world";
}

TEST_F(Rendering, MasksAndHalfSpacesCutAwayTheRightSide) {
  Renderer& card = AddCard(kRed);
  struct Case {
    float offset, invert;
    Color below, above;
  };
  for (const Case& mask : {Case{0, -1, kRed, kBlack}, Case{0, 1, kBlack, kRed}, Case{0, 0, kRed, kRed},
                           Case{-100, -1, kBlack, kBlack}, Case{-100, 1, kRed, kRed}}) {
    card.material.SetFloat("_DissolveMaskOffset", mask.offset).SetFloat("_DissolveMaskInvert", mask.invert);
    EXPECT_THAT(SeenAt(-kUp), Is(mask.below));
    EXPECT_THAT(SeenAt(kUp), Is(mask.above));
  }

  card.material.SetKeyword("_DISSOLVEMASK_SPHERE", true).SetFloat("_DissolveMaskInvert", -1);
  card.material.SetVector("_DissolveMaskPosition", {0, 1, 0, 0}).SetFloat("_DissolveMaskRadius", 0.5F);
  EXPECT_THAT(SeenAt(kUp), Is(kBlack));

  Object& cell = Stage().AddObject("Cell");
  cell.Add<HalfSpace>(HalfSpace::Keep::NegativeZ);
  card.GetObject().SetParent(&cell);
  EXPECT_THAT(SeenAt(-kForward), Is(kRed));
  EXPECT_THAT(SeenAt(kForward), Is(kBlack));
}

TEST_F(Rendering, WhatCannotBeSeenIsNotDrawn) {
  AddCard(kRed);
  AddCard(kRed, {-20, 0, 0});
  AddCard(kRed, {0, 0, 30});
  AddCard(kRed, {0, 0, 2}).GetObject().Add<HalfSpace>(HalfSpace::Keep::NegativeZ);
  AddCard(kRed).GetObject().layer = 5;
  AddCard(kRed).shadows = Shadows::Only;
  camera->layers = ~MaskOf(5);
  engine.Draw();
  EXPECT_EQ(Graphics::Get().Counts().draws, 1);
}

TEST_F(Rendering, ARoomIsLeftOutOnlyWhileItFacesAway) {
  Object& room = Stage().AddObject("Room");
  room.Add<Enclosure>(Bounds{Vec3(-1), Vec3(1)});
  AddCard(kRed, {}, 1);
  AddCard(kGreen, {0, 1.2F, 0}, 1);
  EXPECT_THAT(SeenAt({}), Is(kBlack));
  EXPECT_THAT(SeenAt(kUp), Is(kGreen)) << "it sticks out of the room";

  for (const float yaw : {180.0F, 270.0F}) {
    room.SetLocalEuler({0, yaw, 0});
    EXPECT_THAT(SeenAt({}), Is(kRed));
  }
  room.SetLocalEuler({});
  camera->GetObject().SetPosition({-0.9F, 0, 0});
  EXPECT_THAT(SeenAt({}), Is(kRed));
}

TEST_F(Rendering, WhatATurnedRoomHoldsIsLeftOutByItsOwnBox) {
  Object& room = Stage().AddObject("Room", {}, {0, 30, 0});
  room.Add<Enclosure>(Bounds{Vec3(-1), Vec3(1)});
  // Turned 45 degrees in the room, it fits; the box about it in the world, turned back into the room, would not.
  Stage()
      .AddObject("Card", {}, {0, 75, 0})
      .Add<Renderer>(QuadMesh({2.4F, 1.6F}), UnlitMaterial().SetColor("_Color", kRed));
  EXPECT_THAT(SeenAt({}), Is(kBlack));
  room.SetLocalEuler({0, 210, 0});
  EXPECT_THAT(SeenAt({}), Is(kRed));
}

TEST_F(Rendering, ParticlesAndStreaksFaceTheCamera) {
  struct Rain final : ParticleRenderer {
    Rain() {
      _particles = {{.position = kForward, .color = kRed},
                    {.position = -kForward, .size = 0.4F, .color = kGreen, .streak = kUp}};
      material = UnlitMaterial(nullptr, Blend::Alpha);
    }
  };
  Stage().Single<Rain>();
  EXPECT_THAT(SeenAt(kForward), Is(kRed));
  EXPECT_THAT(SeenAt({0, 0.8F, -1}), Is(kGreen));
  EXPECT_THAT(SeenAt({0, 0.8F, 1}), Is(kBlack));
}

/// Rain is drawn over the finished picture, graded as the finish graded the rest, halo and all, and hidden by what
/// stands before it; where something see-through is drawn over the world, it is drawn into the picture beneath that
/// instead.
TEST_F(Rendering, RainOverTheFinishedPictureLooksAsIfItWereFinishedWithIt) {
  struct Rain final : ParticleRenderer {
    Rain() {
      _particles = {{.position = {-1, -0.5F, 1}, .size = 1.5F, .color = WithAlpha(kRed, 0.6F)},
                    {.position = {1, 0, -1}, .size = 1.5F, .color = WithAlpha(kRed, 0.6F)}};
      material = UnlitMaterial(nullptr, Blend::Alpha);
      overTheFinish = true;
    }
  };
  camera->GetObject().Add<PostProcessLayer>();
  auto& volume = Stage().Single<PostProcessVolume>();
  volume.vignette.intensity = 0.8F;
  volume.colorGrading = {
      .postExposure = 0.5F, .saturation = -40, .contrast = 30, .colorFilter = Color(1, 0.9F, 0.8F, 1)};
  AddCard(Color(0.2F, 0.4F, 0.6F, 1));
  // Beside the rain, so that its halo falls on it; and above it, where its picture turned over would be hidden.
  Renderer& lamp = AddCard(Color(1), {-0.5F, -0.5F, 2.2F}, 0.6F);
  Mesh bulb = *lamp.mesh;
  for (Vertex& vertex : bulb.vertices) vertex.glow = 1;
  lamp.mesh = Share(std::move(bulb));
  lamp.material.SetKeyword("_EMISSION", true);
  AddCard(kGreen, {-2, 0.5F, 0.9F}, 0.5F);
  Rain& rain = Stage().Single<Rain>();
  Renderer& veil = AddCard(WithAlpha(kGreen, 0.5F), {5, 0, 0}, 1);
  veil.material.blend = Blend::Alpha;
  veil.GetObject().layer = 5;
  veil.GetObject().SetActive(false);
  camera->layersOnTop = MaskOf(5);

  const std::array<Vec3, 2> before{Vec3(-1, -0.5F, 0.8F), Vec3(-1, -0.5F, 1.6F)};
  const Vec3 behind(0, 0, -1);
  for (const bool veiled : {false, true}) {
    veil.GetObject().SetActive(veiled);
    for (int frame = 0; frame <= StillSolids::kSettleFrames + 2; ++frame) engine.ReadFrame();
    const Image over = engine.ReadFrame();
    rain.overTheFinish = false;
    const Image within = engine.ReadFrame();
    rain.enabled = false;
    const Image dry = engine.ReadFrame();
    rain.enabled = true;
    rain.overTheFinish = true;
    const std::string what = veiled ? "under a veil" : "in the open";
    const auto at = [this](const Image& frame, Vec3 point) { return PixelOf(frame, camera->WorldToScreen(point)); };
    for (const Vec3 point : before) {
      EXPECT_THAT(at(over, point), Is(at(within, point))) << what << " at z = " << point.z;
      EXPECT_GT(glm::distance(Vec3(at(over, point)), Vec3(at(dry, point))), 0.2F) << what << " at z = " << point.z;
    }
    EXPECT_THAT(at(over, behind), Is(at(dry, behind))) << what;
  }
}

/// Rain that falls in every frame leaves the rest of the picture to be finished only where it changed, and the parts
/// finished again are the right ones in a picture whose rows run from the top, as a screenshot's do.
TEST_F(Rendering, RainLeavesThePictureToBeFinishedInParts) {
  struct Rain final : ParticleRenderer {
    Rain() {
      overTheFinish = true;
      material = UnlitMaterial(nullptr, Blend::Alpha);
    }
    void Fall(float height) {
      _particles.clear();
      for (int i = 0; i < 40; ++i) {
        const float z = -3.0F + 0.15F * float(i);
        _particles.push_back({.position = {-1, height + float(i % 5) * 0.3F, z},
                              .size = 0.05F,
                              .color = Color(0.8F, 0.9F, 1, 0.5F),
                              .streak = {0, 0.2F, 0}});
      }
    }
  };
  camera->GetObject().Add<PostProcessLayer>();
  AddCard(Color(0.3F));
  Renderer& small = AddCard(kRed, {-2, 1.5F, 1.5F}, 0.5F);
  Rain& rain = Stage().Single<Rain>();
  const auto step = [&](int frame) {
    rain.Fall(1 - 0.1F * float(frame % 10));
    small.GetObject().SetPosition({-2, 1.5F, 1.5F - 0.05F * float(frame % 4)});
    return engine.ReadFrame();
  };
  const auto [whole, apart] = FinishedInParts(step);
  EXPECT_EQ(whole, 0);
  EXPECT_EQ(apart, 0);
}

TEST_F(Rendering, GlassBlendsFromTheBackAndHeldThingsCoverTheWorld) {
  AddCard(WithAlpha(kRed, 0.5F), {-2, 0, 0}).material.blend = Blend::Alpha;
  AddCard(WithAlpha(kGreen, 0.5F), {-1, 0, 0}).material.blend = Blend::Alpha;
  AddCard(kBlue);
  EXPECT_THAT(SeenAt({}), Is(Color(0.5F, 0.25F, 0.25F, 1)));

  AddCard(kGreen, {5, 0, 0}).GetObject().layer = 5;
  camera->layersOnTop = MaskOf(5);
  EXPECT_THAT(SeenAt({}), Is(kGreen));
}

TEST_F(Rendering, WhatASolidSheetOverTheWorldHidesIsNotDrawn) {
  Renderer& sheet = AddCard(kBlue, {-5, 0, 0}, 1);
  sheet.GetObject().layer = 5;
  camera->layersOnTop = MaskOf(5);
  Renderer& behind = AddCard(kRed, {}, 0.5F);
  const auto drawn = [this] {
    engine.ReadFrame();
    return Graphics::Get().Counts().draws;
  };
  const int alone = drawn();
  EXPECT_THAT(SeenAt({}), Is(kBlue));

  behind.GetObject().SetPosition({0, 0, 1.6F});
  EXPECT_EQ(drawn(), alone + 1) << "out from behind it";
  EXPECT_THAT(SeenAt({0, 0, 1.6F}), Is(kRed));
  behind.GetObject().SetPosition({});
  for (const auto& [change, why] : std::vector<std::pair<std::function<void()>, const char*>>{
           {[&] {
              sheet.GetObject().SetLocalEuler({0, 270, 0});
            },
            "turned away"},
           {[&] { sheet.material.blend = Blend::Alpha; }, "see-through"},
           {[&] { sheet.GetObject().layer = 0; }, "in the world"}}) {
    change();
    EXPECT_EQ(drawn(), alone + 1) << why;
  }
}

/// The part of the picture that a sheet drawn over the world hides does not change with what moves behind it.
TEST_F(Rendering, WhatMovesBehindASheetOverTheWorldIsNotFinishedAgain) {
  camera->GetObject().Add<PostProcessLayer>();
  AddCard(Color(0.3F));
  Renderer& sheet = AddCard(kBlue, {-5, 0, 0}, 1);
  sheet.GetObject().layer = 5;
  camera->layersOnTop = MaskOf(5);
  // Most of it behind the sheet's edge.
  Renderer& moving = AddCard(kRed, {-2, 0, 0.6F}, 0.6F);
  const auto step = [&](int frame) {
    moving.GetObject().SetPosition({-2, 0.1F * float(frame % 4) - 0.15F, 0.6F});
    return engine.ReadFrame();
  };
  const auto [whole, apart] = FinishedInParts(step);
  EXPECT_EQ(whole, 0);
  EXPECT_EQ(apart, 0);
  EXPECT_THAT(SeenAt({-2, 0, 0.87F}), Is(kRed));
  const auto finishedAfterAMove = [&] {
    step(0);
    step(2);
    return Graphics::Get().Counts().pixelsFinished;
  };
  const std::int64_t behind = finishedAfterAMove();

  sheet.GetObject().SetPosition({-5, 0, -1.2F});
  const Image uncovered = step(1);
  Graphics::Get().keepsStillSolids = false;
  EXPECT_EQ(ChannelsApart(uncovered, engine.ReadFrame()), 0) << "where the sheet was";
  Graphics::Get().keepsStillSolids = true;
  FinishedInParts(step);
  const std::int64_t inSight = finishedAfterAMove();
  EXPECT_GT(behind, 0);
  EXPECT_LT(double(behind), 0.6 * double(inSight));
}

TEST_F(Rendering, ASheetFramedAboutItsClearMiddleLooksAsTheWholeSheetDoes) {
  // Red, but for a clear square of 16 of its 32 texels in the middle.
  constexpr int kTexels = 32;
  Image window = BlankImage(kTexels, kTexels);
  for (int y = 0; y < kTexels; ++y) {
    for (int x = 0; x < kTexels; ++x) {
      const bool clear = std::max(std::abs(2 * x + 1 - kTexels), std::abs(2 * y + 1 - kTexels)) < kTexels / 2;
      std::uint8_t* texel = &window.pixels[size_t(y * kTexels + x) * 4];
      texel[0] = 255;
      texel[1] = texel[2] = 0;
      texel[3] = clear ? 0 : 255;
    }
  }
  AddCard(kGreen);
  Renderer& sheet = AddCard(kBlack, {-2, 0, 0}, 2);
  sheet.material = UnlitMaterial(MakeTexture(window), Blend::Alpha);
  const Image whole = engine.ReadFrame();
  EXPECT_THAT(SeenAt({-2, 0, 0}), Is(kGreen));

  // The sheet's clear square spans half of it, from -0.5 to 0.5.
  sheet.mesh = FramedQuadMesh(Vec2(2), Vec2(-0.45F), Vec2(0.45F));
  EXPECT_EQ(ChannelsApart(engine.ReadFrame(), whole), 0);
  sheet.mesh = FramedQuadMesh(Vec2(2), Vec2(-0.7F), Vec2(0.7F));
  EXPECT_GT(ChannelsApart(engine.ReadFrame(), whole), 0) << "a cut through the red";
}

TEST_F(Rendering, ShadowsAreKeptUntilACasterMoves) {
  Stage().AddObject("Sun", {}, {0, 90, 0}).Add<Light>().kind = Light::Kind::Key;
  AddCard(Color(0.5F)).material.shading = Shading::Lit;
  Renderer& caster = AddCard(kRed, {-2, 1, 1}, 1);
  caster.shadows = Shadows::Only;
  EXPECT_LT(SeenAt({0, 1, 1}).r, SeenAt({0, 1, -1}).r - 0.1F);
  EXPECT_FALSE(Graphics::Get().Counts().shadowsRedrawn);

  caster.GetObject().SetPosition({-2, 1, -1});
  EXPECT_LT(SeenAt({0, 1, -1}).r, SeenAt({0, 1, 1}).r - 0.1F);
}

/// A solid that is drawn over the kept picture, because the shadows on it change, is finished again where they do,
/// although it does not move itself. What casts them is not drawn.
TEST_F(Rendering, AShadowThatMovesOverAStillSolidIsFinishedAgain) {
  Stage().AddObject("Sun", {}, {0, 90, 0}).Add<Light>().kind = Light::Kind::Key;
  AddCard(Color(0.5F)).material.shading = Shading::Lit;
  // Out of the shadow's way, it keeps a kept picture in use.
  AddCard(kGreen, {-0.1F, -1.5F, 0}, 0.5F);
  Renderer& caster = AddCard(kRed, {-2, 1, 1}, 1);
  caster.shadows = Shadows::Only;
  for (int frame = 0; frame <= StillSolids::kSettleFrames + 2; ++frame) engine.ReadFrame();
  for (const float z : {-1.0F, 1.0F, -1.0F}) {
    caster.GetObject().SetPosition({-2, 1, z});
    const Image frame = engine.ReadFrame();
    EXPECT_LT(PixelOf(frame, camera->WorldToScreen({0, 1, z})).r,
              PixelOf(frame, camera->WorldToScreen({0, 1, -z})).r - 0.1F)
        << "with the caster at z = " << z;
  }
}

/// A glowing solid that moves over the kept picture takes its halo along, and then its outline, where only the parts
/// about it are drawn, softened and finished again.
TEST_F(Rendering, WhatMovesOverTheKeptPictureLeavesNothingBehind) {
  AddCard(Color(0.2F));
  Renderer& lamp = AddCard(Color(1), {-1, 0, 1.5F}, 0.5F);
  Mesh bulb = *lamp.mesh;
  for (Vertex& vertex : bulb.vertices) vertex.glow = 1;
  lamp.mesh = Share(std::move(bulb));
  lamp.material.SetKeyword("_EMISSION", true);
  for (int frame = 0; frame <= StillSolids::kSettleFrames + 2; ++frame) engine.ReadFrame();
  Graphics& graphics = Graphics::Get();
  for (const bool outlined : {false, true}) {
    if (outlined) lamp.GetObject().Add<Outline>().color = kGreen;
    for (const float z : {-1.5F, 1.5F, 0.0F}) {
      const std::string where = std::string(outlined ? "outlined" : "glowing") + " at z = " + std::to_string(z);
      // The frame before the move is finished whole over the kept picture, so the next is finished only in part.
      engine.ReadFrame();
      lamp.GetObject().SetPosition({-1, 0, z});
      const Image partly = engine.ReadFrame();
      graphics.keepsStillSolids = false;
      const Image whole = engine.ReadFrame();
      graphics.keepsStillSolids = true;
      EXPECT_EQ(ChannelsApart(partly, whole), 0) << where;
      // The halo reaches the dark card just beside the lamp.
      const Vec2 beside = Vec2(camera->WorldToScreen({-1, 0.25F, z})) + Vec2(0, 2);
      if (!outlined) {
        EXPECT_GT(PixelOf(whole, beside).r, 0.25F) << where;
      }
    }
  }
}

/// Where most of the picture changes only in every other frame (clouds that move at half the rate), finishing the
/// whole straight into place in those frames would have each frame after finish the whole again as well.
TEST_F(Rendering, APictureThatMostlyChangesInEveryOtherFrameIsStillFinishedInParts) {
  AddCard(Color(0.2F));
  Renderer& wide = AddCard(Color(0.6F), {-1, 0, 0}, 9);
  Renderer& small = AddCard(kRed, {-2, 3, 3}, 0.5F);
  const auto step = [&](int frame) {
    small.GetObject().SetPosition({-2, 3, 3 - 0.05F * float(frame % 4)});
    if (frame % 2 == 0) wide.GetObject().SetPosition({-1, 0.01F * float(frame % 8), 0});
    return engine.ReadFrame();
  };
  const auto [whole, apart] = FinishedInParts(step);
  EXPECT_LE(whole, 1);
  EXPECT_EQ(apart, 0);
}

/// A solid is kept once it has stood still for so many frames of the game, however often its view is drawn.
TEST_F(Rendering, ASolidIsKeptAfterTheSameTimeInAViewDrawnLessOften) {
  Renderer& card = AddCard(kRed);
  const Mat4 pose(1);
  const std::array draws{Draw{.renderer = &card, .material = &card.material, .mesh = card.mesh, .pose = &pose}};
  const auto noSalt = [](const Draw&) { return std::uint64_t(0); };
  for (const auto& [framesADraw, drawsUntilKept] : {std::pair(1, 9), std::pair(2, 5), std::pair(8, 2)}) {
    StillSolids still;
    int decisions = 0;
    StillSolids::Plan plan = StillSolids::Plan::DrawAll;
    while (plan == StillSolids::Plan::DrawAll && decisions < 20) {
      plan = still.Decide(1, draws, noSalt, framesADraw);
      ++decisions;
    }
    EXPECT_EQ(plan, StillSolids::Plan::KeepAnew) << framesADraw;
    EXPECT_EQ(decisions, drawsUntilKept) << framesADraw;
  }
}

/// Each area is a draw of its own, so the rows' runs of tiles are joined where they line up; they still cover
/// exactly the tiles that changed.
TEST_F(Rendering, ChangedTilesMakeFewAreasThatCoverThem) {
  using Tiles = std::vector<std::pair<Vec2, Vec2>>;
  const Vec2 tile(1.0F / ChangedTiles::kAcross, 1.0F / ChangedTiles::kDown);
  const std::vector<std::tuple<Tiles, glm::ivec2, std::vector<glm::ivec4>>> cases{
      // Three across and two up.
      {{{tile * 0.5F, tile * Vec2(2.5F, 1.5F)}}, {1280, 720}, {{0, 0, 120, 80}}},
      // An L, and a tile on its own.
      {{{Vec2(0), tile * Vec2(2.5F, 0.5F)},
        {tile * Vec2(0, 1.5F), tile * Vec2(0.5F, 2.5F)},
        {tile * 9.5F, tile * 9.5F}},
       {1280, 720},
       {{0, 0, 120, 40}, {0, 40, 40, 80}, {360, 360, 40, 40}}},
      // Tiles of uneven sizes meet without gaps.
      {{{Vec2(0), Vec2(1)}}, {1000, 501}, {{0, 0, 1000, 501}}},
  };
  for (const auto& [added, size, expected] : cases) {
    ChangedTiles changed;
    for (const auto& [low, high] : added) changed.Add(low, high);
    EXPECT_EQ(changed.Areas(size), expected) << size.x << " by " << size.y;
  }
}

/// However the map was redrawn, wholly or where a caster moved.
TEST_F(Rendering, WhatLiesBeyondTheShadowMapIsLit) {
  // The map takes in only the card's lower half.
  Stage().Single<Lighting>().shadowBounds = {{-3, -3, -3}, {1, 3, 0}};
  Stage().AddObject("Sun", {}, {0, 90, 0}).Add<Light>().kind = Light::Kind::Key;
  AddCard(Color(0.5F)).material.shading = Shading::Lit;
  Renderer& caster = AddCard(kRed, {-2, -1, -1}, 1);
  caster.shadows = Shadows::Only;
  for (const float z : {-1.0F, -1.5F}) {
    caster.GetObject().SetPosition({-2, -1, z});
    EXPECT_LT(SeenAt({0, -1, z}).r, SeenAt({0, 1, -1}).r - 0.1F);
    EXPECT_THAT(SeenAt({0, 1, 1}), Is(SeenAt({0, 1, -1})));
  }
}

TEST_F(Rendering, ALampStaysWithinItsReach) {
  for (const float z : {-1.0F, 1.0F}) AddCard(Color(0.5F), {0, 0, z}, 1).material.shading = Shading::Lit;
  const Color unlit = SeenAt(kForward);
  Stage().AddObject("Lamp", {-1, 0, 0}).Add<Light>().reach = {{-2, -2, -2}, {2, 2, 0}};
  EXPECT_THAT(SeenAt(kForward), Is(unlit));
  EXPECT_GT(SeenAt(-kForward).r, unlit.r + 0.1F);
}

TEST_F(Rendering, AJointCarriesItsVerticesAndAnOutlineFollows) {
  Object& figure = Stage().AddObject("Figure", {}, {0, 90, 0});
  Object& joint = figure.AddChild("Joint");
  figure.Add<JointedRenderer>(QuadMesh({0.8F, 0.8F}), UnlitMaterial()).Bind({&joint});
  joint.SetPosition(kUp * 1.5F);
  EXPECT_THAT(SeenAt({}), Is(kBlack));
  EXPECT_THAT(SeenAt(kUp * 1.5F), Is(Color(1)));

  Screen::Get().SetResolution(720, 720);
  const Vec3 justOutside(0, 1.5F, 0.41F);
  EXPECT_LT(SeenAt(justOutside).g, 0.3F);
  figure.Add<Outline>().color = kGreen;
  EXPECT_GT(SeenAt(justOutside).g, 0.9F);
}

TEST_F(Rendering, AJointedBodyIsBoundedByWhereItsVerticesAreNow) {
  Object& room = Stage().AddObject("Room");
  room.Add<Enclosure>(Bounds{Vec3(-1), Vec3(1)});
  Object& figure = Stage().AddObject("Figure", {0, 0.7F, 0}, {0, 90, 0});
  Object& hip = figure.AddChild("Hip");
  Object& hand = hip.AddChild("Hand", {0, 0.5F, 0});
  // The top corners are carried half by the hand.
  Mesh mesh = *QuadMesh({0.2F, 0.2F});
  for (size_t top : {0U, 1U}) {
    mesh.vertices[top].joints = {0, 1};
    mesh.vertices[top].secondJointWeight = 0.5F;
  }
  auto& body = figure.Add<JointedRenderer>(Share(mesh), UnlitMaterial().SetColor("_Color", kRed));
  body.Bind({&hip, &hand});

  hip.SetLocalEuler({0, 0, 30});
  hand.SetLocalPosition({0.1F, 0.4F, 0});
  const Bounds bounds = body.WorldBounds();
  Bounds skinned;
  for (const Vertex& vertex : mesh.vertices) {
    const Vec3 first = body.JointMatrix(vertex.joints[0]) * Vec4(vertex.position, 1);
    const Vec3 second = body.JointMatrix(vertex.joints[1]) * Vec4(vertex.position, 1);
    skinned.Add(glm::mix(first, second, vertex.secondJointWeight));
  }
  EXPECT_EQ(glm::clamp(skinned.min, bounds.min, bounds.max), skinned.min);
  EXPECT_EQ(glm::clamp(skinned.max, bounds.min, bounds.max), skinned.max);
  EXPECT_LT(glm::distance(bounds.min, skinned.min), 0.1F) << "not padded about its joints";
  EXPECT_LT(bounds.max.y, 1) << "the hand's joint is higher than anything it carries";

  // So it lies wholly in a room that faces away, and is left out, whatever its joints' reach.
  EXPECT_THAT(SeenAt(skinned.Center()), Is(kBlack));
  room.SetLocalEuler({0, 180, 0});
  EXPECT_THAT(SeenAt(skinned.Center()), Is(kRed));

  body.mesh = QuadMesh({1.4F, 1.4F});
  EXPECT_GT(body.WorldBounds().Size().z, 1.2F) << "a new mesh has a reach of its own";
}

TEST_F(Rendering, CapturesAndRenderTexturesAreUprightAndOfThisFrame) {
  AddCard(kRed, {0, 101.5F, 0}, 2);
  Camera& other = Stage().AddObject("Other", {-10, 100, 0}, {0, 90, 0}).Add<Camera>();
  other.background = kBlue;
  other.target = MakeRenderTexture(32, 32);
  AddCard(Color(1)).material.SetTexture("_MainTex", other.target);
  EXPECT_THAT(SeenAt(kUp), Is(kRed));
  EXPECT_THAT(SeenAt(-kUp), Is(kBlue));

  other.enabled = false;
  const Image photo = other.Capture(40, 20);
  EXPECT_THAT(PixelOf(photo, {20, 15}), Is(kRed));
  EXPECT_THAT(PixelOf(photo, {20, 5}), Is(kBlue));
}

/// A picture within the picture changes when its camera draws it, which without a graphics card is every other frame,
/// and the part of the screen that shows it is finished again.
TEST_F(Rendering, APictureWithinThePictureIsFinishedAgainWhenItsCameraDrawsIt) {
  Renderer& seen = AddCard(kRed, {0, 101, 0}, 1);
  Camera& other = Stage().AddObject("Other", {-10, 100, 0}, {0, 90, 0}).Add<Camera>();
  other.background = kBlue;
  other.target = MakeRenderTexture(32, 32);
  AddCard(Color(0.3F), {0.1F, 0, 0}, 4);
  AddCard(Color(1), {}, 2).material.SetTexture("_MainTex", other.target);
  const int apart = FinishedInParts([&](int frame) {
                      seen.GetObject().SetPosition({0, 101, -1 + 0.25F * float(frame % 8)});
                      return engine.ReadFrame();
                    }).second;
  EXPECT_EQ(apart, 0);
}

TEST_F(Rendering, TheInterfaceIsSharpOverTheEffectsAndFillsClockwise) {
  camera->background = kBlue;
  camera->GetObject().Add<PostProcessLayer>();
  auto& volume = Stage().Single<PostProcessVolume>();
  volume.blur = {true, 1};
  volume.vignette.intensity = 0.5F;
  Stage().Single<Quads>().quads = {{.min = {0, 0}, .max = {20, 20}, .color = kRed, .fill = 0.3F}};
  const Image frame = engine.ReadFrame();
  EXPECT_THAT(PixelOf(frame, {19, 19}), Is(kRed));
  EXPECT_EQ(PixelOf(frame, {20, 19}).r, 0);
  EXPECT_EQ(PixelOf(frame, {5, 15}).r, 0);
  EXPECT_LT(PixelOf(frame, {kSide - 1, 0}).b, 0.7F);

  volume.enabled = false;
  EXPECT_THAT(PixelOf(engine.ReadFrame(), {kSide - 1, 0}), Is(kBlue));
}

TEST_F(Rendering, WithoutAGraphicsCardAFrameIsShownOnceTheNextStepHasRun) {
  AddCard(kRed);
  std::array<FrameTiming, 4> timings{};
  const auto shown = [&] { return Screen::Get().LatestFrameTimings(timings); };
  engine.Draw();
  const size_t atOnce = Graphics::Get().DrawsInSoftware() ? 0 : 1;
  EXPECT_EQ(shown(), atOnce);
  engine.Step(0.1);
  engine.Draw();
  EXPECT_EQ(shown(), atOnce + 1);
  engine.Show();
  engine.Show();
  EXPECT_EQ(shown(), 2U) << "each frame is shown once";
  EXPECT_GT(timings[0].gpuFrameTime, 0);
  EXPECT_THAT(SeenAt({}), Is(kRed));
}

TEST_F(Rendering, TheDriversCopiesGoWithTheirMeshesAndTextures) {
  Renderer& card = AddCard(kRed);
  for (int frame = 0; frame < 5; ++frame) {
    card.mesh = QuadMesh();
    card.material.SetTexture("_MainTex", MakeTexture(BlankImage(2, 2)));
    engine.Draw();
    EXPECT_EQ(Graphics::Get().ResidentCount(), 2U);
  }
}

TEST_F(Rendering, ScreenshotsAndReloadsHappenAtTheEndOfTheFrame) {
  AddCard(kRed);
  Screen::Get().CaptureScreenshot("shot.png");
  Application::Get().ReloadScene();
  engine.Step(0.1);
  const std::optional<Image> shot = DecodePng(DataFolder::Get().Read("shot.png").value_or(""));
  ASSERT_TRUE(shot);
  EXPECT_THAT(PixelOf(*shot, Vec2(kSide / 2)), Is(kRed));
  EXPECT_EQ(Stage().Find("Card"), nullptr);
  EXPECT_NE(Stage().Find("Camera"), nullptr);
}

}  // namespace
}  // namespace ondrevo
