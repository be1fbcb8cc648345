/*
 * Puts a computer on the desk in each of two flats: a modelled monitor, a set of painted pages
 * laid over its dark screen, and colliders over the painted buttons. Both builders make the pages
 * first, hang the buttons and the badge on the pages' holders, add a close-up camera that starts
 * inactive, and then hand everything to the managers. A page's number is its index in the
 * controller's arrays and also stands in the names of its buttons. Kim's computer has to be built
 * first, since Julie's builder takes a reference to Kim's controller.
 */
#include "world/stories/julie_kim_computers.h"

#include <fmt/core.h>

#include "controls/camera_switcher.h"
#include "controls/input_hub.h"
#include "controls/interaction_manager.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/painter.h"
#include "scenery/shake_object.h"
#include "screens/hud_control.h"
#include "stories/afternoon/computers.h"
#include "world/building/building.h"
#include "world/kit/shapes.h"
#include "world/layers.h"
#include "world/rooms/julie.h"
#include "world/rooms/kim.h"
#include "world/stories/julie_kim_pages.h"

namespace ondrevo {
namespace {

using namespace palette;
using namespace pages;

/// The screen's size in the world, and how far from it its camera hangs.
constexpr Vec2 kScreenSize{0.56F, 0.35F};
constexpr float kScreenHeight = 0.34F;
constexpr float kCameraDistance = 0.68F;

/// The monitor, facing +z, with its screen dark: the pages are laid over it.
Model Monitor(Color body) {
  const Model stand = Slab({0.22F, 0.02F, 0.16F}, body, 0.008F) + Box({0.05F, 0.14F, 0.03F}, body).At(0, 0.02F, -0.03F);
  const Model frame = BevelBox({kScreenSize.x + 0.04F, kScreenSize.y + 0.04F, 0.035F}, body, 0.012F);
  const Model keyboard =
      Slab({0.42F, 0.018F, 0.13F}, White, 0.006F) + Quad({0.38F, 0.09F}, Silver).Pitched(-90).At(0, 0.019F, 0);
  // The frame's foot is at 0.34 - 0.175 - 0.02 = 0.145 and it is 0.39 high, so it ends at 0.535,
  // which is 0.02 above the screen's top edge at 0.515.
  return stand + frame.At(0, kScreenHeight - kScreenSize.y / 2 - 0.02F, -0.03F) +
         Quad(kScreenSize, Ink).At(0, kScreenHeight, -0.011F) + keyboard.At(0, 0, 0.24F);
}

/// A page's rectangle, in its painting's units, as a box just before the screen.
Bounds BoxOver(const Area& area) {
  // Painted y grows downwards and world y upwards, so both axes are flipped, and the area's far
  // corner gives the box's lower one. On a page of 560 by 350 the scale is 0.001: an area at 0, 0
  // of size 56 by 35 becomes x from 0.224 to 0.28 and y from 0.48 to 0.515.
  const Vec2 scale = kScreenSize / kPage;
  const Vec2 from = (area.topLeft - kPage / 2.0F) * scale;
  const Vec2 to = (area.topLeft + area.size - kPage / 2.0F) * scale;
  // Seen from the front, +x is on the left.
  return {{-to.x, kScreenHeight - to.y, 0.004F}, {-from.x, kScreenHeight - from.y, 0.03F}};
}

// Gives a painted button its collider and no picture of its own. The area must be the same
// constant that the page is painted with, or taps and picture drift apart.
void AddButton(Object& holder, const std::string& name, const Area& area) {
  Object& button = holder.AddChild(name);
  button.tag = kSelectableTag;
  // Out of reach of the taps of play, which would otherwise find them before the computer.
  button.layer = layers::kHeldUp;
  const Bounds box = BoxOver(area);
  button.Add<BoxCollider>(box.Size(), box.Center());
}

struct Screen {
  Object* holder;
  Renderer* page;
};

// The page lands at z -0.008, between the dark screen at -0.011 and the button boxes that begin at
// 0.004. All pages of one monitor share that plane, so two shown together would compete for the
// same depth.
Screen AddScreen(Object& monitor, int index, const TextureRef& picture, float lift = 0.002F) {
  Object& holder = monitor.AddChild(fmt::format("State {} Holder", index));
  Renderer& page = Place(holder, "Page", Quad(kScreenSize), {0, kScreenHeight, -0.01F + lift});
  page.material = UnlitMaterial(picture);
  return {&holder, &page};
}

/// Looks squarely at the screen, and sees nothing of the marks of play.
/// The badge on a desktop that says a new post waits.
Object& AddNewPostBadge(Object& desktop) {
  // Painted on the first call and then shared by both desktops.
  static const TextureRef kBadge = MakeTexture(PaintBadge);
  // Multiplying by (1, 1, 0) keeps the box's place on the screen but drops its depth, so the badge
  // lies at z 0, just before the page.
  Renderer& badge =
      Place(desktop, "New Message", Quad(BoxOver(kBadgeArea).Size()), BoxOver(kBadgeArea).Center() * Vec3(1, 1, 0));
  badge.material = UnlitMaterial(kBadge, Blend::Alpha);
  return badge.GetObject();
}

// The camera stands in front of the monitor and is turned by 180 degrees to look back at it. At
// 0.68 a field of 35 degrees spans about 0.43, against a screen height of 0.35. The effect comes
// back through the pointer, which is set before the return, so the callers may dereference it at
// once.
Object& AddScreenCamera(Object& monitor, OilPaintEffect*& oilPaint) {
  Object& object = monitor.AddChild("Screen Camera", {0, kScreenHeight, kCameraDistance}, {0, 180, 0});
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = 35;
  camera.nearPlane = 0.05F;
  camera.layers = layers::kWorldOnly;
  object.Add<PostProcessLayer>();
  oilPaint = &object.Add<OilPaintEffect>();
  object.SetActive(false);
  return object;
}

Object& AddMonitor(Quarter flat, Spot spot, Color body) {
  // The flat's cell in the present must already exist, because its object is dereferenced here
  // without a test.
  Object& cell = *Scene::Get().Single<Building>().CellOf(flat, Era::Present).object;
  Object& monitor = cell.AddChild("Computer", spot.position, {0, spot.yaw, 0});
  Place(monitor, "Monitor", Monitor(body));
  return monitor;
}

}  // namespace

QVKimsPCController& BuildKimsComputer(Scene& scene) {
  Object& monitor = AddMonitor(Quarter::Kim, kKimsMonitor, Coral);
  // Her reminder to herself, on the frame: where the phone is that knows the code.
  static const TextureRef kNote = MakeTexture(PaintStickyNote);
  Place(monitor, "Note", Quad({0.065F, 0.065F}), {0.3F, 0.46F, -0.011F}, 0).material = UnlitMaterial(kNote);

  auto& computer = monitor.Add<QVKimsPCController>();
  computer.postProcessingVolume = scene.Single<QVGameManager>().postProcessingVolume;
  // The order is the state number: 0 keypad, 1 desktop, 2 the draft, 3 the post, 4 the reply, 5
  // the reunion. The indices used below rely on it, and more pictures than kScreens would not
  // compile.
  const std::array<TextureRef, QVKimsPCController::kScreens> pictures{
      MakeTexture(PaintKeypad),       MakeTexture(PaintKimsDesktop), MakeTexture(PaintKimBeforePost),
      MakeTexture(PaintKimAfterPost), MakeTexture(PaintKimReply),    MakeTexture(PaintKimTogether)};
  for (int i = 0; i < QVKimsPCController::kScreens; ++i) {
    const Screen screen = AddScreen(monitor, i, pictures[size_t(i)]);
    computer.pcStateHolders[size_t(i)] = *screen.holder;
    computer.pcStateFacebookRenderers[size_t(i)] = *screen.page;
    computer.pcStateFacebookTextures[size_t(i)] = pictures[size_t(i)];
    // Only pages 2 and up are painted with the top bar that shows the close icon; the keypad and
    // the desktop have none.
    if (i >= 2) AddButton(*screen.holder, fmt::format("State {} Facebook Close Icon", i), kCloseIcon);
  }
  Object& keypad = *computer.pcStateHolders[0];
  for (int digit = 1; digit <= 9; ++digit)
    AddButton(keypad, fmt::format("State 0 Keypad {} Button", digit), KeyOf(digit));
  AddButton(keypad, "State 0 Keypad Clear Button", kClearKey);
  AddButton(keypad, "State 0 Keypad Submit Button", kSubmitKey);
  // At z -0.006 the typed digits lie just before the keypad's page at -0.008, and still behind the
  // button boxes.
  Renderer& entry = Place(keypad, "Entry", Quad(BoxOver(kEntry).Size()),
                          BoxOver(kEntry).Center() * Vec3(1, 1, 0) + Vec3(0, 0, -0.006F));
  entry.material = UnlitMaterial(nullptr, Blend::Alpha);
  computer.passwordLabel = entry;
  // Each call paints a new texture from the digits it is given. The view is copied into a string
  // because PaintEntry takes one.
  computer.paintPassword = [](std::string_view digits) { return MakeTexture(PaintEntry(std::string(digits))); };
  // The keypad's holder is what shakes, so the page, the digits and the key boxes under it move
  // together while the monitor stands still.
  computer.shakeObject = keypad.Add<QVShakeObject>();
  computer.shakeObject->gameObjectToShake = keypad;
  computer.shakeObject->reach = 0.006F;

  Object& desktop = *computer.pcStateHolders[1];
  AddButton(desktop, "State 1 Facebook Icon", kNetworkIcon);
  AddButton(*computer.pcStateHolders[2], "State 2 Facebook Post Icon", kPostButton);
  computer.facebookNewMessageIcon = AddNewPostBadge(desktop);

  OilPaintEffect* oilPaint = nullptr;
  Object& camera = AddScreenCamera(monitor, oilPaint);
  scene.Single<QVCameraSwitcher>().kimsPCCamera = camera;
  scene.Single<QVGameManager>().oilPaintEffectMainCameraKimPC = *oilPaint;
  auto& interactions = scene.Single<QVInteractionManager>();
  interactions.kimsPCCamera = *camera.Get<Camera>();
  interactions.kimsPCController = computer;
  scene.Single<QVGameManager>().kimsPCController = computer;
  auto& opener = monitor.Add<QVKimsPCTapped>();
  opener.kimsPCController = computer;
  interactions.kimsPCTapped = opener;
  // The closer sits on the HUD's button, not on the monitor, so that button must be set before
  // this runs.
  auto& closer = scene.Single<QVHUDControl>().closeKimsPCButton->Add<QVCloseKimsPCButtonPressed>();
  closer.kimsPCController = computer;
  scene.Single<QVInputHUB>().closeKimsPcButtonPressed = closer;
  return computer;
}

QVJuliesPCController& BuildJuliesComputer(Scene& scene, QVKimsPCController& kims) {
  Object& monitor = AddMonitor(Quarter::Julie, kJuliesMonitor, Cream);
  auto& computer = monitor.Add<QVJuliesPCController>();
  computer.kimsPCController = kims;
  // Read once, here, so the game manager must have its volume before the computer is built.
  computer.postProcessingVolume = scene.Single<QVGameManager>().postProcessingVolume;
  const std::array<TextureRef, QVJuliesPCController::kScreens> pictures{
      MakeTexture(PaintJuliesDesktop), MakeTexture(PaintJulieNothingNew), MakeTexture(PaintJulieSeesThePost),
      MakeTexture(PaintJulieGoesDown), MakeTexture(PaintJulieTogether)};
  for (int i = 0; i < QVJuliesPCController::kScreens; ++i) {
    const Screen screen = AddScreen(monitor, i, pictures[size_t(i)]);
    computer.pcStateHolders[size_t(i)] = *screen.holder;
    computer.pcStateFacebookRenderers[size_t(i)] = *screen.page;
    computer.pcStateFacebookTextures[size_t(i)] = pictures[size_t(i)];
    // Here only page 0, the desktop, lacks the top bar, so the close icons begin at 1.
    if (i >= 1) AddButton(*screen.holder, fmt::format("State {} Facebook Close Icon", i), kCloseIcon);
  }
  Object& desktop = *computer.pcStateHolders[0];
  AddButton(desktop, "State 0 Facebook Icon", kNetworkIcon);
  computer.facebookNewMessageIcon = AddNewPostBadge(desktop);

  OilPaintEffect* oilPaint = nullptr;
  Object& camera = AddScreenCamera(monitor, oilPaint);
  scene.Single<QVCameraSwitcher>().juliesPCCamera = camera;
  scene.Single<QVGameManager>().oilPaintEffectMainCameraJuliePC = *oilPaint;
  auto& interactions = scene.Single<QVInteractionManager>();
  interactions.juliesPCCamera = *camera.Get<Camera>();
  interactions.juliesPCController = computer;
  scene.Single<QVGameManager>().juliesPCController = computer;
  auto& opener = monitor.Add<QVJuliesPCTapped>();
  opener.juliesPCController = computer;
  interactions.juliesPCTapped = opener;
  auto& closer = scene.Single<QVHUDControl>().closeJuliesPCButton->Add<QVCloseJuliesPCButtonPressed>();
  closer.juliesPCController = computer;
  scene.Single<QVInputHUB>().closeJuliesPcButtonPressed = closer;
  return computer;
}

}  // namespace ondrevo
