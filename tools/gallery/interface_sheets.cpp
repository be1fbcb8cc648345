/*
 * Photographs the interface in two ways. The screen sheets run one game from the title through the
 * options, a save, the HUD and the demo's end to the credits, at three screen shapes; each stage
 * starts from what the last one left, so what is turned on for one picture is mostly put away
 * before the next. The icon sheets need no game: they draw the sprites on bare canvases, against a
 * pale and a dark ground.
 */
#include "core/game.h"
#include "core/load_save_debug.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "gallery.h"
#include "screens/hud_control.h"
#include "screens/main_menu_controller.h"
#include "screens/messaging_manager.h"
#include "screens/options_manager.h"
#include "stories/devices/power_boxes.h"
#include "world/devices/devices.h"
#include "world/ui/hint_icons.h"
#include "world/ui/icons.h"
#include "world/ui/layout.h"

namespace ondrevo {
namespace {

// The tile size is also the screen's resolution in ShootScreen, so width and height decide the
// shape in which the interface is laid out.
void ShootScreens(Gallery& gallery, int width, int height) {
  gallery.Layout(2, width, height);
  Scene& scene = gallery.World();
  gallery.Run(2);
  gallery.ShootScreen("Title");

  auto& options = scene.Single<QVOptionsManager>();
  options.OpenForThePlayer();
  options.UpdateDeviceButtonPressed();
  options.UpdateResolutionLeftButtonPressed();
  gallery.Run(1);
  gallery.ShootScreen("Options, as a player sees them");
  // A player's game has no key for these rows; only --developer shows them.
  options.ToggleDebugOptions();
  gallery.Run(1);
  gallery.ShootScreen("Options, with the developer's rows (--developer only)");
  // Puts the developer's rows away again before the options close.
  options.ToggleDebugOptions();
  options.UpdateDeviceButtonPressed();
  options.CloseForThePlayer();
  gallery.Run(1);

  // The save has to exist before the title is tapped, for the next picture shows the title with a
  // save to continue.
  scene.Single<QVGameLoadSaveDebug>().CreateCarrieSave();
  scene.Single<QVMainMenuController>().TappedStartGame();
  gallery.Run(1);
  gallery.ShootScreen("Title, with a save");
  scene.Single<QVMainMenuController>().TappedContinueGame();
  gallery.Run(7);

  auto& hud = scene.Single<QVHUDControl>();
  auto& banner = scene.Single<QVMessagingManager>();
  // Turned on by hand, all together, to show their places in one picture whether or not play would
  // show them at once.
  for (Object* widget : {hud.optionsButton, hud.zoomButton, hud.closeNewsPaperButton, hud.leftPolaroidsButton,
                         hud.rightPolaroidsButton, hud.photoPromptObject, hud.padTutorialIconBuildingControl}) {
    widget->SetActive(true);
  }
  hud.polaroidsButton->SetActive(false);
  // A child of the camera, so the hint icon's position is relative to the camera and stays in view
  // wherever that looks.
  Object& markers = Game().mainCameraObject->AddChild("Markers");
  AddHintIcon(markers, {-2, 2, -6});
  // The yellow box's own sign, as a tap without the key shows it.
  Object& sign = *scene.Single<Devices>().yellowBox->noKeyIcon;
  // Only the sign is switched on; no tap on the box is played.
  sign.SetActive(true);
  sign.Get<QVInformationIcon>()->FaceCamera(true);
  // A touch build's words for the zoom button in the lower-left corner.
  banner.DisplayMessage("点击左下角以缩放", 0, 1, Alignment::BottomCentre);
  gallery.Run(0.5F);
  gallery.ShootScreen("The HUD's places (hint: tap the lower-left corner to zoom)");
  sign.SetActive(false);

  // Clears the tutorial and the markers before the state changes, to keep them out of the last
  // pictures.
  hud.TogglePadTutorialBuilding(false);
  markers.SetActive(false);
  SetState(State::DemoEnd);
  banner.DisplayMessage(kTitleText, 0, 1, Alignment::Centre);
  gallery.Run(0.5F);
  gallery.ShootScreen("The demo's end");

  Game().ShowTheCredits(true, true);
  // Gives the credits time to get under way before the shot.
  gallery.Run(15);
  gallery.ShootScreen("Credits");
}

const Sheet kScreens("screens", [](Gallery& gallery) { ShootScreens(gallery, 1280, 720); });
const Sheet kSquareScreens("screens-4x3", [](Gallery& gallery) { ShootScreens(gallery, 1024, 768); });
const Sheet kWideScreens("screens-21x9", [](Gallery& gallery) { ShootScreens(gallery, 2560, 1080); });

// Gathers 28 sprites: 14 plain glyphs, 8 further icons, 5 signs and the hint icon. Their order
// here is their order on the sheet.
std::vector<Sprite> EveryIcon(Object& markers) {
  using namespace icons;
  std::vector<Sprite> all;
  for (const Glyph glyph : {Cross, Tick, Prints, Sliders, PhotoCamera, ZoomIn, ZoomOut, Back, Forward, Padlock,
                            Hourglass, Mouse, Finger, LetterA}) {
    all.push_back(Round(glyph));
  }
  all.insert(all.end(), {Round(Prints, "Y"), Progress(), Thumbstick("R", StickMotion::EveryWay), LeftFaceButton(),
                         Shoulder("RT"), NewPhotoBadge(), HeartCursor(64, 0), HeartCursor(64, 0.35F)});
  for (const Sign sign : {Sign::NoPower, Sign::NoMusic, Sign::NoYellowKey, Sign::NoGreenKey, Sign::Broken}) {
    // Signs and the hint icon are made as objects in the scene, so they are created under
    // `markers` just to take their textures.
    all.emplace_back(AddInformationIcon(markers, {}, sign).textureToUse);
  }
  all.emplace_back(AddHintIcon(markers, {}).iconObject->Get<Renderer>()->material.GetTexture());
  return all;
}

const Sheet kIcons("icons", [](Gallery& gallery) {
  constexpr int kAcross = 10;
  constexpr float kPitch = 92;
  gallery.Layout(2, 1024, 768);
  gallery.Bare([](Scene& scene) {
    Object& canvas = scene.AddObject("Canvas");
    canvas.Add<Canvas>();
    Object& markers = scene.AddObject("Markers");
    // Hides the objects that EveryIcon creates, leaving only their textures on the canvas.
    markers.SetActive(false);
    const std::vector<Sprite> all = EveryIcon(markers);
    // They must read on the palest sky and on the darkest.
    for (const auto& [y, sky] : {std::pair(180.F, Rgb(0xdfe6ea)), std::pair(-180.F, Rgb(0x232c48))}) {
      auto& ground = ui::AddWidget<Picture>(canvas, "Sky", {{0, y}}, {960, 360});
      ground.color = sky;
      for (int i = 0; i < int(all.size()); ++i) {
        // Centres ten columns and three rows on the ground: icon 0 is at (-414, 92) and icon 13 at
        // (-138, 0). A 31st icon would start a fourth row at -184, past the ground's edge at -180.
        const Vec2 at = Vec2(float(i % kAcross) - 4.5F, 1 - i / kAcross) * kPitch;
        Picture& picture = ui::AddPicture(ground.GetObject(), "Icon", {at}, all[i]);
        // A sprite that brings no size of its own would have none to be drawn at, so it gets 64 by
        // 64.
        if (picture.size == Vec2(0)) picture.size = Vec2(64);
      }
    }
  });
  gallery.ShootScreen("Icons");
  // A second bare scene, so that the wordmark has a canvas with its own least size and no icons.
  gallery.Bare([](Scene& scene) {
    Object& canvas = scene.AddObject("Canvas");
    canvas.Add<Canvas>().leastSize = {760, 400};
    // At 4:3, a view 760 wide is 570 high, which a ground of 600 covers.
    ui::AddWidget<Picture>(canvas, "Night", {}, {760, 600}).color = Rgb(0x232c48);
    ui::AddPicture(canvas, "Wordmark", {}, icons::Wordmark());
  });
  gallery.ShootScreen("Wordmark");
});

}  // namespace
}  // namespace ondrevo
