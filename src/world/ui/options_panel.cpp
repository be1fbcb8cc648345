/*
 * Builds the options panel, the debug column beside it and the quit button, and links their labels
 * and groups to the options manager, whose methods nearly all the buttons call. The manager first
 * gets the other singletons it works with; then the panel is filled from the top down, sound,
 * display and controls. Each value label is made empty, and the manager holds the link to it. The
 * groups are objects of their own, so that the manager can move one with all its rows.
 */
#include <array>

#include "controls/cursor_control.h"
#include "controls/input_hub.h"
#include "core/game_manager.h"
#include "core/load_save_debug.h"
#include "screens/hud_control.h"
#include "screens/messaging_manager.h"
#include "screens/options_manager.h"
#include "world/camera_rig.h"
#include "world/ui/icons.h"
#include "world/ui/interface_parts.h"
#include "world/ui/layout.h"

namespace ondrevo::ui {
namespace {

using Options = QVOptionsManager;
using Handler = void (Options::*)();

// Across, from the panel's middle; heights are from the middle of the screen.
constexpr float kPanelWidth = 500;
constexpr float kRowWidth = 404;
constexpr float kValueX = 112;
// The arrows stand at 112 - 80 = 32 and 112 + 80 = 192, just within the row's right end at 404 / 2
// = 202. The value between them is 128 wide and runs from 48 to 176.
constexpr float kArrowReach = 80;
constexpr float kRowPitch = 44;

// The manager is looked up once, while the panel is built, and not at each press. The callback
// keeps a reference to it, so the manager has to outlive the button.
std::function<void()> Call(Handler handler) {
  return [&options = Scene::Get().Single<Options>(), handler] { (options.*handler)(); };
}

// The box is a whole row wide and centred on the panel, and the words are aligned to its left. So
// every heading starts at -202, however long it is.
Label& AddLeftLabel(Object& parent, std::string text, float y, float fontSize) {
  return AddLabel(parent, std::move(text), {{0, y}}, {kRowWidth, kRowPitch},
                  {.fontSize = fontSize, .alignment = anchors::kLeft, .shadow = false});
}

void AddSection(Object& parent, std::string title, float y) {
  AddLeftLabel(parent, std::move(title), y, 16).color = icons::kAmber;
  // A picture with no sprite set, one unit high, serves as a faint line under the title.
  AddWidget<Picture>(parent, "Rule", {{0, y - 15}}, {kRowWidth, 1}).color.a = 0.18F;
}

// `onPress` may be null when the caller sets the action later, as is done for the close button.
Picture& AddSmallButton(Object& parent, std::string name, Vec2 at, icons::Glyph glyph, std::function<void()> onPress) {
  Picture& picture = AddPicture(parent, std::move(name), {at}, icons::Small(glyph));
  MakeButton(picture, icons::SmallGlow(), std::move(onPress));
  return picture;
}

/// A heading, and a value between the buttons "<name>LeftButton" and "<name>RightButton".
struct Row {
  Label& heading;
  Label& value;
};
// The two handlers may be the same one, as for the device and both inverted axes: then either
// arrow does the same thing.
Row AddRow(Object& parent, const std::string& name, std::string heading, float y, Handler left, Handler right) {
  AddSmallButton(parent, name + "LeftButton", {kValueX - kArrowReach, y}, icons::Back, Call(left));
  AddSmallButton(parent, name + "RightButton", {kValueX + kArrowReach, y}, icons::Forward, Call(right));
  return {AddLeftLabel(parent, std::move(heading), y, 22),
          AddLabel(parent, "", {{kValueX, y}}, {128, 30}, {.fontSize = 21, .fontSizeMin = 14, .shadow = false})};
}

// The links are taken by reference because they are the manager's own fields, which are filled in
// here.
void Bind(const Row& row, Link<Label>& heading, Link<Label>& value) {
  heading = row.heading;
  value = row.value;
}

/// Stands at the screen's left edge, as high as the screen, and slides.
Object& AddSlider(Object& parent, std::string name) {
  // The anchor is the point on the parent and the pivot the point of the widget that lies there.
  // With both at the left, an offset of zero puts edge on edge. The height is 0 plus the whole of
  // the parent's, which comes from `stretch`.
  Widget& widget = AddWidget(parent, std::move(name), {{}, anchors::kLeft}, {kPanelWidth, 0});
  widget.pivot = anchors::kLeft;
  widget.stretch = {0, 1};
  return widget.GetObject();
}

void AddGround(Object& panel) {
  // On a phone the panel stops further in, so its ground reaches back to the edge.
  constexpr float kOverhang = 60;
  // The stretch gives the panel's 500 and the size adds 60. Moved left by half of that, the ground
  // runs from -310 to 250 about the panel's middle, so the right edge stays where the panel ends
  // and all the extra lies on the left.
  auto& ground = AddWidget<Picture>(panel, "Ground", {{-kOverhang / 2, 0}}, {kOverhang, 4});
  ground.stretch = {1, 1};
  ground.color = WithAlpha(icons::kInk, 0.88F);
  auto& edge = AddWidget<Picture>(panel, "Edge", {{}, anchors::kRight}, {1, 4});
  edge.stretch = {0, 1};
  edge.color.a = 0.25F;
}

void AddSoundAndDisplay(Object& panel, Options& options) {
  AddSection(panel, "SOUND", 246);
  Bind(AddRow(panel, "music", "Music", 205, &Options::UpdateMusicLeftButtonPressed,
              &Options::UpdateMusicRightButtonPressed),
       options.musicHeading, options.musicLabel);
  Bind(AddRow(panel, "sfx", "Effects", 205 - kRowPitch, &Options::UpdateSFXLeftButtonPressed,
              &Options::UpdateSFXRightButtonPressed),
       options.sxfHeading, options.sfxLabel);

  // The group is added without an offset, so the heights in it still count from the middle of the
  // screen.
  Object& display = panel.AddChild("Display");
  options.displayOptionsHolder = display;
  AddSection(display, "DISPLAY", 112);
  // Only the value is linked here, not the heading as `Bind` would do.
  options.resolutionLabel = AddRow(display, "resolution", "Resolution", 71, &Options::UpdateResolutionLeftButtonPressed,
                                   &Options::UpdateResolutionRightButtonPressed)
                                .value;
  options.applyOptionsButton = AddTextButton(display, "applyOptionsButton", "Apply", {{kValueX, 115}}, Weight::Small,
                                             Call(&Options::ApplyOptionsTapped))
                                   .object;
}

/// The options manager moves these groups up where the rows above them are left out.
void AddControls(Object& panel, Options& options, bool touchDevice) {
  // The same step from a heading to its first row as above, where it is 246 to 205 and 112 to 71.
  // Heights here count from the group's own origin, so they hold wherever the group is moved.
  constexpr float kFirstRow = -41;
  Object& group = panel.AddChild("Controls");
  options.deviceOptionsHolder = group;
  AddSection(group, "CONTROLS", 0);

  options.touchControlOptionsHolder = group.AddChild("Touch");
  options.dragDetectionSensitivityLabel = AddRow(*options.touchControlOptionsHolder, "dragDetection", "Drag threshold",
                                                 kFirstRow, &Options::UpdateDragDetectionSensitivityLeftButtonPressed,
                                                 &Options::UpdateDragDetectionSensitivityRightButtonPressed)
                                              .value;

  // The device row in here has the same height as the drag row, -41, so the two would overlap if
  // both were shown unmoved. The device and pad groups are children of this one and go with it.
  options.controlOptionsHolder = group.AddChild("Devices");
  options.deviceToggleHolder = options.controlOptionsHolder->AddChild("Device");
  Bind(AddRow(*options.deviceToggleHolder, "device", "Device", kFirstRow, &Options::UpdateDeviceButtonPressed,
              &Options::UpdateDeviceButtonPressed),
       options.deviceHeading, options.deviceLabel);

  Object& pad = options.controlOptionsHolder->AddChild("Pad");
  options.padOptionsHolder = pad;
  // On a touch device the pad rows begin a full row below the first, at -41 - 44 = -85, and the
  // last of the four is at -217. Otherwise they begin at -53 and end at -185.
  const float y = touchDevice ? kFirstRow - kRowPitch : kFirstRow - 12;
  Bind(
      AddRow(pad, "invertX", "Invert X", y, &Options::UpdateInvertXButtonPressed, &Options::UpdateInvertXButtonPressed),
      options.invertXHeading, options.invertXLabel);
  Bind(AddRow(pad, "invertY", "Invert Y", y - kRowPitch, &Options::UpdateInvertYButtonPressed,
              &Options::UpdateInvertYButtonPressed),
       options.invertYHeading, options.invertYLabel);
  Bind(AddRow(pad, "padSensitivity", "Camera speed", y - 2 * kRowPitch, &Options::UpdatePadSensitivityLeftButtonPressed,
              &Options::UpdatePadSensitivityRightButtonPressed),
       options.sensitivityHeading, options.sensitivityLabel);
  Bind(
      AddRow(pad, "pointerSensitivity", "Pointer speed", y - 3 * kRowPitch,
             &Options::UpdatePointerSensitivityLeftButtonPressed, &Options::UpdatePointerSensitivityRightButtonPressed),
      options.sensitivityPointerHeading, options.sensitivityPointerLabel);
}

/// A column beside the panel.
void AddDebugRows(Object& panel, Options& options) {
  // 250 + 140 = 390, so a column 236 wide begins at 272, 22 beyond the panel's right edge. As
  // children of the panel the rows slide along with it.
  constexpr float kX = kPanelWidth / 2 + 140;
  float y = 300;
  options.debugOptionsLabel = AddLabel(panel, "Debug options", {{kX, y}}, {236, 40}, {.fontSize = 22});

  // Each call lowers the shared `y` before using it, so the order of the calls is the order down
  // the column: the toggles land at 256 and 212. The label's own object becomes the button.
  const auto addToggle = [&](std::string name, Handler handler) -> Label& {
    constexpr Vec2 kSize{236, 44};
    auto& label = AddWidget<Label>(panel, std::move(name), {{kX, y -= kRowPitch}}, kSize);
    label.style.fontSize = 19;
    MakeButton(label, icons::PillGlow(kSize), Call(handler));
    return label;
  };
  options.ppOnOffButton = addToggle("ppOnOffButton", &Options::UpdatePPOnOff);
  options.showHintsOnOffButton = addToggle("showHintsOnOffButton", &Options::UpdateShowHintIconsOnOff);

  struct Preset {
    std::string name;
    std::string text;
    Handler create;
  };
  // The order here is both the order down the column and that of `createSaveButtons`. The buttons
  // follow the toggles in steps of 52, from 160 down to -256.
  const std::array<Preset, 9> presets{{
      {"Jim", "Jim", &Options::CreateJimSavePressed},
      {"LeroyAndDennis", "Leroy, Dennis", &Options::CreateLeroyAndDennisSavePressed},
      {"Carrie", "Carrie", &Options::CreateCarrieSavePressed},
      {"JohnAndFather", "John, father", &Options::CreateJohnAndFatherSavePressed},
      {"May", "May", &Options::CreateMaySavePressed},
      {"Jack", "Jack", &Options::CreateJackSavePressed},
      {"JulieAndKim", "Julie, Kim", &Options::CreateJulieAndKimSavePressed},
      {"TomAndJess", "Tom, Jess", &Options::CreateTomAndJessSavePressed},
      {"Vera", "Vera", &Options::CreateVeraSavePressed},
  }};
  for (const Preset& preset : presets) {
    const TextButton made = AddTextButton(panel, "create" + preset.name + "SaveButton", "Save: " + preset.text,
                                          {{kX, y -= 52}}, Weight::Minor, Call(preset.create));
    // `made` ends with each pass, but its `object` is a reference, so this is the address of the
    // button's object in the scene.
    options.createSaveButtons.push_back(&made.object);
  }
}

}  // namespace

void BuildOptionsPanel(Scene& scene, Object& canvas) {
  auto& options = scene.Single<Options>();
  // The volume is read at this moment, so the camera rig has to be built already; `BuildWorld`
  // does that before the interface.
  options.postProcessingVolume = scene.Single<CameraRig>().volume;
  options.gameLoadSaveDebug = scene.Single<QVGameLoadSaveDebug>();
  options.messagingManager = scene.Single<QVMessagingManager>();
  options.inputHub = scene.Single<QVInputHUB>();
  options.cursorControl = scene.Single<QVCursorControl>();

  Object& holder = canvas.AddChild("optionsButtonsHolder");
  scene.Single<QVHUDControl>().optionsButtonsHolder = holder;
  Object& panel = AddSlider(holder, "Options Panel");
  options.optionsMenuHolder = panel;
  AddGround(panel);
  AddLeftLabel(panel, "Options", 304, 36);
  Object& close =
      AddSmallButton(panel, "closeOptionsButton", {kValueX + kArrowReach, 304}, icons::Cross, nullptr).GetObject();
  // `Tap` needs the finished object, which is why the button was made without an action. It also
  // gives the object its handler, so it must run before the next line asks for that handler.
  close.Get<Button>()->onPress = Tap<QVCloseOptionsButtonPressed>(close);
  close.Get<QVCloseOptionsButtonPressed>()->optionsManager = options;

  AddSoundAndDisplay(panel, options);
  // `BuildManagers` has set `isMobile` by now. It is read only here, so a later change would not
  // move the rows.
  AddControls(panel, options, scene.Single<QVGameManager>().isMobile);
  AddDebugRows(panel, options);
  options.appVersionLabel = AddLabel(panel, "", {{0, -330}}, {kRowWidth, 24}, {.fontSize = 15, .shadow = false});
  options.appVersionLabel->color.a = 0.5F;

  // A slider beside the panel and not inside it, so it can be moved on its own. The link must be
  // set before the next statement, which follows it to find the parent.
  options.quitButtonHolder = AddSlider(holder, "Quit Block");
  options.quitGameHeading = AddTextButton(*options.quitButtonHolder, "quitButton", "Quit", {{-5, -274}}, Weight::Main,
                                          Call(&Options::QuitGame))
                                .label;
}

}  // namespace ondrevo::ui
