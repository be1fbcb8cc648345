/*
 * Builds the two security cameras and the phone on the roof table, and registers them with the
 * managers that switch to them. Each has its own lens object with a camera and effects, which
 * starts inactive and is handed to `QVCameraSwitcher`. The power boxes in `Devices` must exist
 * first, because each camera and its box are linked to each other here. The cameras stand in both
 * times; the phone is placed in the present.
 */
#include "controls/camera_switcher.h"
#include "controls/interaction_manager.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "scenery/shake_object.h"
#include "scenery/water_color_painting_image_effect.h"
#include "screens/hud_control.h"
#include "stories/afternoon/computers.h"
#include "stories/devices/power_boxes.h"
#include "stories/devices/security_cameras.h"
#include "world/building/building.h"
#include "world/building/roof.h"
#include "world/devices/parts.h"
#include "world/kit/shapes.h"
#include "world/layers.h"
#include "world/ui/hint_icons.h"
#include "world/ui/layout.h"

namespace ondrevo::devices {
namespace {

using namespace palette;

constexpr Color kRecording = Rgb(0xff4a3a);
constexpr Color kReadout = Rgb(0xf2fff4);
// Used for the phone's dark glass and for its lit picture, so that the picture covers the glass
// exactly.
constexpr Vec2 kPhoneScreen{0.165F, 0.33F};

/// About its swivel, looking along +z. The hood is in the colour of the box that powers it.
Model CameraHead(Color hood) {
  // The barrel is turned to point along +z and is 0.07 long; its glass disc sits 0.003 beyond the
  // end so that it shows. `Vivid` applies to the hood alone.
  return BevelBox({0.24F, 0.22F, 0.52F}, White, 0.04F).At(0, 0, 0.08F) +
         Slab({0.29F, 0.06F, 0.6F}, hood).At(0, 0.19F, 0.14F).Vivid() + Sphere(0.07F, Iron, 6) +
         (Cylinder(0.09F, 0.07F, Ink, 10).Pitched(90) + Disc(0.055F, Denim).At(0, 0, 0.073F)).At(0, 0.1F, 0.33F);
}

/// Corner marks, the camera's name and its recording light, over the picture.
void AddReadout(Object& camera, const std::string& name, const Renderer& light) {
  Object& readout = camera.AddChild("Readout");
  readout.Add<Canvas>();
  // The close button has the fourth corner.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)}) {
    // Turns an anchor of 0 or 1 into a direction of -1 or 1. Multiplied by -62 it moves the mark
    // inwards from its corner: the anchor (0, 1) gives an offset of (62, -62).
    const Vec2 outwards = corner * 2.0F - 1.0F;
    const Sprite mark({80, 80}, [outwards](Painter& p) {
      // One mark is drawn for the lower right corner and mirrored for the others. The painter's y
      // runs down while the anchors' y runs up, hence the -1: the anchor (1, 0) gives a scale of
      // (1, 1) and leaves the mark as drawn.
      p.Push({40, 40}, 0, outwards * Vec2(1, -1))
          .Stroke(Path::Polyline({{-34, 34}, {34, 34}, {34, -34}}), kReadout, 2.5F);
    });
    ui::AddPicture(readout, "Corner", {outwards * -62.0F, corner}, mark);
  }
  const auto words = [](const std::string& text, bool withDot) {
    return Sprite({300, 40}, [=](Painter& p) {
      if (withDot) p.Circle({14, 20}, 9, kRecording);
      p.Text(text, {withDot ? 32 : 4, 20},
             {.size = 24, .color = kReadout, .anchor = TextStyle::Anchor::Middle, .bold = true});
      p.DropShadow(WithAlpha(Ink, 0.7F), 3);
    });
  };
  ui::AddPicture(readout, "Name", {{196, 60}, {0, 0}}, words(name, false));
  Object& recording = ui::AddPicture(readout, "Recording", {{196, -62}, {0, 1}}, words("REC", true)).GetObject();
  // The words follow the lamp on the housing, so both blink together. The lambda holds a
  // reference, so the light's renderer must live as long as the readout.
  ShowWhile(recording, [&light] { return light.enabled; });
}

/// The camera proper, whose picture is that of an old monitor.
Object& AddLens(Object& head, float fieldOfView) {
  // The lens is level with the barrel and a child of the head, so the picture sweeps as the head
  // sways.
  Object& lens = head.AddChild("Camera", {0, 0.1F, 0.3F});
  auto& camera = lens.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.layers = layers::kWorldOnly;
  lens.Add<PostProcessLayer>();
  lens.Add<OilPaintEffect>();
  // The tube distortion, vignette and faded colours belong to a volume on the lens itself, apart
  // from the one that `CameraRig` holds.
  auto& monitor = lens.Add<PostProcessVolume>();
  monitor.tubeDistortion = {.active = true, .intensity = 0.9F};
  monitor.vignette.intensity = 0.6F;
  monitor.colorGrading = {.postExposure = 0.1F, .saturation = -25, .contrast = 14, .colorFilter = Rgb(0xe2fff0)};
  lens.SetActive(false);
  return lens;
}

// What differs between the two cameras. The callers fill it by position, so the order of the
// fields matters.
struct CameraPlan {
  const char* colliderName;
  const char* readout;
  Quarter quarter;
  /// Of the swivel, facing the middle of the sweep.
  Spot spot;
  /// What it stands on, about the swivel.
  Model mount;
  Color hood;
  float fieldOfView;
};

/// Returns the object of the camera that the player looks through.
template <class Controller>
Object& AddSecurityCamera(const CameraPlan& plan, QVSmallPowerBoxManager& box) {
  // Makes the tap target, the head that sways, the housing and the controller that runs them.
  // `Controller` can be any component with the members assigned below; its type is the main
  // difference between the street and the roof camera.
  Tappable tappable = InBothTimes(plan.colliderName, plan.quarter, plan.spot, BoxOn({0, -0.45F, 0.1F}, Vec3(0.9F)));
  Object& object = tappable.GetObject();
  Place(object, "Mount", plan.mount);
  // The head holds both the housing and the lens. Sway is applied to the head, so it moves both;
  // shaking is applied to the housing, so the picture itself is not moved by it.
  Object& head = object.AddChild("Camera Object", {}, {QVSwaySecurityCamera::kSweepPitch, 0, 0});
  Renderer& housing = Place(head, "Housing", CameraHead(plan.hood));
  tappable.Outlines({&housing});
  // A child of the housing, so that it shakes along with it. It is unlit, to keep its full colour
  // in the dark, and starts switched off.
  Renderer& light = Place(housing.GetObject(), "Light", Sphere(0.05F, kRecording, 6).Vivid(), {0, 0.27F, 0.3F});
  light.material = UnlitMaterial();
  light.enabled = false;

  auto& controller = object.Add<Controller>();
  // The link goes both ways: the controller can ask its box, and the box can reach the camera it
  // powers. `BuildSecurityCameras` later reads the controllers back from the boxes.
  controller.smallPowerBoxManager = box;
  box.securityCameraController = controller;
  controller.swaySecurityCamera = head.Add<QVSwaySecurityCamera>();
  controller.swaySecurityCamera->speed = 6;
  controller.blinkSecurityCamera = object.Add<QVBlinkSecurityCamera>();
  controller.blinkSecurityCamera->blinkingLight = light.GetObject();
  controller.noPowerIcon = AddInformationIcon(object, {0, 0.8F, 0.3F}, Sign::NoPower).GetObject();
  controller.shakeObject = object.Add<QVShakeObject>();
  controller.shakeObject->gameObjectToShake = housing.GetObject();

  Object& lens = AddLens(head, plan.fieldOfView);
  AddReadout(lens, plan.readout, light);
  return lens;
}

/// A lock screen, with the reminder that Kim set herself.
Image PaintPhoneScreen() {
  using enum TextStyle::Align;
  Painter p({100, 200}, 384, Ink);
  p.Rectangle({}, p.Size(), Paint::Linear({0, 0}, Navy, {0, 190}, Coral), 6).Circle({72, 168}, 15, Butter);
  Dice dice(3);
  // Eight towers for a skyline. Each is 13 wide on a step of 12.5, so the overlap leaves no gaps,
  // and 40 tall from 162 or lower, so each reaches past the bottom edge at 200.
  for (float x = 0; x < 100; x += 12.5F) p.Rectangle({x, dice.Float(162, 184)}, {13, 40}, Plum);
  p.Text("18:42", {50, 16}, {.size = 24, .color = White, .align = Centre});
  p.Rectangle({6, 62}, {88, 84}, White, 7).Circle({16, 73}, 4, Coral);
  p.Text("Note to self", {24, 68}, {.size = 8, .color = Slate, .bold = true});
  p.Text("Kim! Your computer\npasscode is", {50, 83}, {.size = 8.2F, .color = Ink, .align = Centre});
  // The code comes from the computer's own controller, so the reminder keeps matching if the
  // constant changes.
  p.Text(QVKimsPCController::kCode, {50, 103}, {.size = 31, .color = Red, .align = Centre, .bold = true});
  // The battery: a pale body 14 wide with 4 of it filled in red, so nearly empty.
  return p.Rectangle({78, 5}, {14, 6}, WithAlpha(White, 0.4F), 1.5F).Rectangle({78, 5}, {4, 6}, Red, 1.5F).Finish();
}

/// Upright on its lower edge, facing +z. Its dark glass shows a power symbol, which asks for the tap.
Model Phone() {
  // A flattened ring, a dark patch that cuts its top open, and a stroke in the cut. The ring is
  // squashed to 0.0003 either side of its plane, so the patch at 0.0005 covers it and the stroke
  // at 0.001 covers the patch.
  const Model power = Torus(0.024F, 0.003F, Silver, 14).Pitched(90).Scaled({1, 1, 0.1F}) +
                      Quad({0.022F, 0.03F}, Ink).At(0, 0.02F, 0.0005F) +
                      Quad({0.006F, 0.032F}, Silver).At(0, 0.018F, 0.001F);
  // The case's front is at 0.012 and the glass at 0.0125. The symbol ends at 0.014, which stays
  // behind the lit screen that `BuildPhone` adds at 0.017.
  return BevelBox({0.195F, 0.37F, 0.024F}, Coral, 0.011F) +
         (Quad(kPhoneScreen, Ink) + power.At(0, 0, 0.0005F)).At(0, 0.185F, 0.0125F);
}

/// What Kim left with her phone: a pot to prop it on, her tea, and a pencil on her notes. It is seen from very close.
Model StillLife() {
  const Model pot = Lathe({{0.07F, 0}, {0.095F, 0.17F}, {0.11F, 0.17F}, {0.11F, 0.21F}, {0.09F, 0.21F}}, Sand, 14) +
                    Ellipsoid({0.03F, 0.1F, 0.012F}, Leaf, 6).Up(0.1F).Pitched(24).Around(5).Up(0.19F);
  // Saucer and cup are one turned profile, in pairs of radius and height: out along the saucer, in
  // to the cup's foot, up the side and back over the rim. The disc of tea lies just above the
  // profile's inner end.
  const Model cup = Lathe({{0.09F, 0},
                           {0.1F, 0.015F},
                           {0.035F, 0.012F},
                           {0.06F, 0.05F},
                           {0.065F, 0.11F},
                           {0.057F, 0.11F},
                           {0.055F, 0.09F}},
                          Teal, 14) +
                    Disc(0.056F, Teak, 14).Pitched(-90).Up(0.092F) +
                    Torus(0.028F, 0.007F, Teal).Pitched(90).At(-0.075F, 0.065F, 0);
  // Six ruled lines lie 0.001 above the pad, from -0.09 to 0.085 along it. The pencil's axis is at
  // 0.024 with a radius of 0.007, so it rests on the lines.
  const Model notes = Slab({0.19F, 0.016F, 0.26F}, Butter, 0.004F) +
                      Quad({0.14F, 0.004F}, Denim).Pitched(-90).At(0, 0.017F, -0.09F).Repeated(6, {0, 0, 0.035F}) +
                      Rod({-0.06F, 0.024F, 0.1F}, {0.05F, 0.024F, -0.06F}, 0.007F, Red, 6);
  return pot.At(0, 0, -0.21F) + cup.At(-0.26F, 0, -0.02F) + notes.Turned(18).At(0.26F, 0, -0.02F);
}

}  // namespace

void BuildSecurityCameras(Scene& scene) {
  auto& directory = scene.Single<Devices>();
  // Starts at the swivel, drops and then runs back along -z to the wall plate, behind the camera's
  // line of sight.
  const Model bracket = Tube({{0, 0, 0}, {0, -0.16F, -0.03F}, {0, -0.24F, -0.16F}, {0, -0.24F, -0.6F}}, 0.035F, Iron) +
                        Box({0.24F, 0.3F, 0.14F}, Iron).At(0, -0.39F, -0.45F);
  Object& street = AddSecurityCamera<QVFloor1SecurityCameraController>({"Security Camera Floor 2",
                                                                        "CAM 1   STREET",
                                                                        kStreetCameraCorner,
                                                                        {{4.36F, 1.05F, 4.36F}, 45},
                                                                        bracket,
                                                                        Yellow,
                                                                        56},
                                                                       *directory.yellowBox);
  // Used as both the swivel's height and the pole's length, so the foot stays on the floor if it
  // changes.
  constexpr float kPoleHeight = 2.3F;
  const Model pole = (Cylinder(0.04F, kPoleHeight, Iron, 6) + Cone(0.12F, 0.05F, 0.15F, Iron, 6)).Up(-kPoleHeight);
  Object& roof = AddSecurityCamera<QVRoofSecurityCameraController>({"Security Camera Roof",
                                                                    "CAM 2   ROOF GARDEN",
                                                                    Quarter::RoofWaterTower,
                                                                    {{0.14F, kPoleHeight, 3.58F}, 280},
                                                                    pole,
                                                                    Leaf,
                                                                    50},
                                                                   *directory.greenBox);
  // `AddSecurityCamera` returns the lens, so the controllers are fetched from the boxes it linked
  // them to.
  directory.streetCamera = *directory.yellowBox->securityCameraController;
  directory.roofCamera = *directory.greenBox->securityCameraController;

  scene.Single<QVCameraSwitcher>().securityCameraFloor2 = street;
  scene.Single<QVCameraSwitcher>().securityCameraRoof = roof;
  // The street camera is called floor 2 in the switcher and floor 1 here; both fields refer to the
  // same lens.
  scene.Single<QVGameManager>().oilPaintEffectMainCameraSecurityCameraFloor1 = *street.Get<OilPaintEffect>();
  scene.Single<QVGameManager>().oilPaintEffectMainCameraSecurityCameraRoof = *roof.Get<OilPaintEffect>();
  directory.closeCameraButton =
      scene.Single<QVHUDControl>().closeSecurityCameraButton->Add<QVCloseSecurityCameraButtonPressed>();
}

void BuildPhone(Scene& scene) {
  // Left propped against a flowerpot, with its face to the roof camera.
  constexpr Site kGarden = InPresent(Quarter::RoofGarden);
  constexpr float kLean = -32;
  // A parent for the still life and the phone, at the table top and turned once, so that they keep
  // their arrangement.
  Object& table = kGarden.Root().AddChild("Left On The Table", kGardenTableTop, {0, 160, 0});
  Place(table, "Still Life", StillLife());

  Tappable tappable(table, "Mobile Phone On Roof", kGarden, BoxOn({0, -0.1F, 0}, {0.6F, 0.65F, 0.3F}));
  // The phone stands in front of the pot and leans back by `kLean`. Its model has its origin at
  // the lower edge, so it tilts about the edge it stands on.
  Object& phone = tappable.GetObject().SetLocalPosition({0, 0.005F, 0.11F}).SetLocalEuler({kLean, 0, 0});
  tappable.Outlines({&Place(phone, "Case", Phone())});
  // Static, so the texture is set up once and shared by later builds of the scene.
  static const TextureRef kLockScreen = MakeTexture(PaintPhoneScreen);
  Renderer& screen = Place(phone, "Screen", Quad(kPhoneScreen), {0, 0.185F, 0.017F});
  screen.material = UnlitMaterial(kLockScreen);
  auto& handler = phone.Add<QVMobilePhoneOnRoofTapped>();
  handler.smartPhoneScreen = screen.GetObject();

  // A child of the phone, level with the middle of its screen and 0.85 in front, turned half round
  // to look back at it. It takes on the phone's lean, so it views the screen squarely however the
  // phone is propped.
  Object& closeUp = phone.AddChild("Phone Camera", {0, 0.185F, 0.85F}, {0, 180, 0});
  closeUp.Add<Camera>().layers = layers::kWorldOnly;
  closeUp.Add<PostProcessLayer>();
  closeUp.Add<WaterColorPaintingImageEffect>();
  // Inactive until it is needed, like the security lenses; the switcher gets the object on the
  // next line.
  closeUp.SetActive(false);
  scene.Single<QVCameraSwitcher>().smartPhoneCamera = closeUp;
  scene.Single<QVInteractionManager>().mobilePhoneOnRoofTapped = handler;
  scene.Single<Devices>().phone = phone;
}

}  // namespace ondrevo::devices
