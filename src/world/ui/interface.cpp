/*
 * Puts the whole interface together on the object that carries the hud controller. BuildInterface
 * turns that object into the canvas, has the ui builders add their parts to it, and adds the
 * banner, developer views, cursors and sequences from here. The helpers share no state of their
 * own: they fetch controllers from the scene and write links into them, so those controllers must
 * exist beforehand. The pad's cursor gets a separate canvas, and the veils and frame statistics
 * are objects of the scene.
 */
#include "world/ui/interface.h"

#include "controls/cursor_control.h"
#include "controls/input_hub.h"
#include "core/game_manager.h"
#include "engine/render/effects.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/log_view.h"
#include "engine/ui/painter.h"
#include "screens/dynamic_resolution.h"
#include "screens/game_finished.h"
#include "screens/hud_control.h"
#include "screens/intro_controller.h"
#include "screens/messaging_manager.h"
#include "world/camera_rig.h"
#include "world/layers.h"
#include "world/ui/icons.h"
#include "world/ui/interface_parts.h"
#include "world/ui/layout.h"

namespace ondrevo {
namespace {

void AddBanner(Scene& scene, Object& canvas) {
  // It keeps clear of the buttons in the corners.
  auto& label = ui::AddWidget<Label>(canvas, "Banner", {}, {-200, -64});
  // With a full stretch the size is a difference from the canvas, so the label is 200 narrower, or
  // 100 at each side, and 64 shorter.
  label.stretch = {1, 1};
  label.style.fontSizeMin = 14;
  label.style.bold = label.style.haze = true;
  label.logotype = {std::string(kTitleText), icons::Wordmark(), 150};
  scene.Single<QVMessagingManager>().textLabel = label.GetObject();

  Label& loading = ui::AddLabel(canvas, "Loading…", {{-110, 50}, anchors::kBottomRight}, {160, 32}, {.fontSize = 22});
  scene.Single<QVGameManager>().loadingMessage = loading.GetObject();
}

void AddDeveloperViews(Scene& scene, Object& canvas) {
  Object& statistics = scene.AddObject("Frame Statistics");
  statistics.Add<FrameStatistics>();
  scene.Single<QVGameManager>().statsObject = statistics;

  // The panel is 300 high and its middle is 150 below the top, so its upper edge meets the top of
  // the canvas. The stretch set next makes it as wide as the canvas.
  auto& console = ui::AddWidget<Picture>(canvas, "Debug Console", {{0, -150}, anchors::kTop}, {0, 300});
  console.stretch = {1, 0};
  console.color = WithAlpha(icons::kInk, 0.8F);
  Label& lines = ui::AddLabel(
      console.GetObject(), "", {}, {},
      {.fontSize = 15, .fontSizeMin = 8, .alignment = anchors::kTopLeft, .margins = {14, 8}, .shadow = false});
  lines.stretch = {1, 1};
  lines.GetObject().Add<LogView>();
  scene.Single<QVInputHUB>().debugConsole = console.GetObject();
}

void AddCursors(Scene& scene) {
  // The pad's cursor points a little above and to the left of its middle.
  constexpr float kPadTip = 0.35F;
  auto& cursor = scene.Single<QVCursorControl>();
  // The three sets of textures are filled side by side, so one index stands for the same size in
  // each of them.
  for (size_t i = 0; i < QVCursorControl::kSizes.size(); ++i) {
    const int pixels = QVCursorControl::kSizes[i];
    // Nothing is painted on this sheet, which leaves a clear picture.
    cursor.cursorInvisible[i] = MakeTexture([pixels] { return Painter({1, 1}, pixels).Finish(); });
    cursor.cursorHeart[i] = icons::HeartCursor(pixels, 0);
    cursor.cursorHeartPad[i] = icons::HeartCursor(pixels, kPadTip);
  }
  Object& canvas = scene.AddObject("Cursor Canvas");
  canvas.Add<Canvas>().leastSize = {};
  cursor.padCursor = ui::AddWidget<Picture>(canvas, "Pad Cursor", {}, {});
}

/// Gauze across one half of the view, for a camera that looks along the seam. `side` is the sign of its z.
Object& AddVeil(Scene& scene, std::string name, float side) {
  // The intro's pulse is faint, so the gauze is folded.
  constexpr int kFolds = 3;
  constexpr Vec2 kSize{16, 12};
  const MeshRef sheet = QuadMesh(kSize);
  // The vertices are kept once and the triangles listed three times, so the same sheet is blended
  // over itself. An alpha of 0.1 then covers 1 - 0.9 * 0.9 * 0.9 = 0.27.
  Mesh folded{.vertices = sheet->vertices};
  for (int fold = 0; fold < kFolds; ++fold) {
    folded.indices.insert(folded.indices.end(), sheet->indices.begin(), sheet->indices.end());
  }
  // The quarter turn lays the width of 16 along z. With the middle at 8 or -8, one edge lies on
  // the seam at z = 0 and the two veils meet there without overlapping.
  Object& veil = scene.AddObject(std::move(name), {-9, 17.5F, side * kSize.x / 2}, {0, 90, 0});
  veil.layer = layers::kMarkers;
  veil.Add<Renderer>(Share(std::move(folded)), UnlitMaterial(nullptr, Blend::Alpha));
  return veil;
}

void AddSequences(Scene& scene) {
  const auto& rig = scene.Single<CameraRig>();
  auto& intro = scene.Single<QVIntroController>();
  scene.Single<QVGameManager>().introController = intro;
  intro.mainCameraObject = rig.rig;
  intro.messagingManager = scene.Single<QVMessagingManager>();
  intro.pastHighlightObject = AddVeil(scene, "Past Highlight", 1);
  intro.presentHighlightObject = AddVeil(scene, "Present Highlight", -1);

  auto& ending = scene.Single<QVGameFinished>();
  // This copies the link set on the intro above, so it has to stay after it.
  ending.messagingManager = intro.messagingManager;
  ending.mainCamera = rig.cameraObject;
}

}  // namespace

void BuildInterface(Scene& scene) {
  Object& canvas = scene.Single<QVHUDControl>().GetObject();
  canvas.name = "Canvas";
  // The object becomes a canvas before the builders hang their widgets on it.
  canvas.Add<Canvas>();
  ui::BuildHud(scene, canvas);
  ui::BuildTitle(scene, canvas);
  ui::BuildDemoEnd(scene, canvas);
  ui::BuildCredits(scene, canvas);
  AddBanner(scene, canvas);
  AddDeveloperViews(scene, canvas);
  ui::BuildOptionsPanel(scene, canvas);
  AddCursors(scene);
  AddSequences(scene);
  scene.Single<QVDynamicResolution>().inputHUB = scene.Single<QVInputHUB>();
}

}  // namespace ondrevo
