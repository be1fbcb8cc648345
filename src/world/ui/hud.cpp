/*
 * Builds the buttons, prompts and pad pictures of the heads-up display on one canvas, and links
 * them to the controllers that use them. BuildHud fetches the hud controller and passes it through
 * the helpers, which fill its fields as they go. A button is a picture with a Button component:
 * AddRoundButton or AddPrompt makes it, then Bound gives it the handler for a press. Several
 * sprites are stored on a controller first and read back from there when the button is made, so
 * the order of lines within a helper matters. Some pictures are linked to two controllers at once,
 * which then share the same object.
 */
#include <algorithm>

#include "controls/camera_zoom.h"
#include "controls/cursor_control.h"
#include "controls/input_hub.h"
#include "core/game.h"
#include "core/stories_manager.h"
#include "photos/book_buttons.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_wall_manager.h"
#include "scenery/shake_object.h"
#include "screens/credits_controller.h"
#include "screens/hud_control.h"
#include "screens/messaging_manager.h"
#include "screens/options_manager.h"
#include "world/book/book_art.h"
#include "world/ui/icons.h"
#include "world/ui/interface_parts.h"
#include "world/ui/layout.h"

namespace ondrevo::ui {
namespace {

constexpr float kInset = 62;
constexpr Placing kOptionsSpot{{kInset, -kInset}, anchors::kTopLeft};
constexpr Placing kCloseSpot{{-kInset, -kInset}, anchors::kTopRight};
constexpr Placing kZoomSpot{{kInset, kInset}, anchors::kBottomLeft};
/// The book opens and closes from the same corner.
constexpr Placing kBookSpot{{-kInset, kInset}, anchors::kBottomRight};
// The caption of a prompt hangs 52 below its middle, so at a height of 88 the caption is still 88
// - 52 = 36 above the bottom edge.
constexpr Placing kPromptSpot{{-76, 88}, anchors::kBottomRight};
constexpr Placing kEndPromptSpot{{0, -150}};
/// Just above the banner's hints.
constexpr Placing kTutorialSpot{{0, 140}, anchors::kBottom};

/// Names the puzzle just finished, as its page in the book does, while the end of the puzzle waits for the player.
class FinishedStoryName final : public Component {
 public:
  // This link and the one below must be set before the first update, which uses them untested.
  // AddPrompts sets them as soon as it has added the component.
  Link<Label> label;
  /// Drawn under the name, and only with one: the game's own end has none.
  Link<Object> rule;

 private:
  void Update() override {
    // The id is read afresh at every update, so the name follows a change of puzzle without being
    // told of it.
    const int puzzle = Game().puzzleJustCompleteId;
    const auto& all = PhotoCatalogue();
    const auto entry = std::ranges::find(all, puzzle, &PhotoEntry::puzzle);
    // A puzzle with no entry in the catalogue gives an empty name, which also hides the rule
    // below.
    label->text = entry == all.end() ? "" : book_art::SpreadTitle(entry->spread);
    // The two sides are equal just when the rule is in the wrong state: shown with an empty name,
    // or hidden with a name to underline. SetActive is therefore called on a change and not at
    // every update.
    if (rule->ActiveSelf() == label->text.empty()) rule->SetActive(!label->text.empty());
  }
};

/// A round button. A touch on it does not reach the building behind.
Picture& AddRoundButton(Object& canvas, std::string name, Placing spot, const Sprite& sprite) {
  Picture& picture = AddPicture(canvas, std::move(name), spot, sprite);
  // The press is left empty here. Bound or AddCloseButton fills it in afterwards.
  MakeButton(picture, icons::RoundGlow(), nullptr);
  Scene::Get().Single<QVInputHUB>().buttonsThatBlockTouches.push_back(&picture.GetObject());
  return picture;
}

// Gives a button its handler for a press and returns the object, ready to be linked to a
// controller. The picture must already have a Button, as those from AddRoundButton and AddPrompt
// do. Afterwards the handler can be fetched from the object, which AddViewButtons relies on to set
// the handler's own links.
template <class Handler>
Object& Bound(Picture& button) {
  Object& object = button.GetObject();
  object.Get<Button>()->onPress = Tap<Handler>(object);
  return object;
}

void AddBookButtons(Scene& scene, Object& canvas, QVHUDControl& hud) {
  hud.polaroidButtonSpriteMouse = icons::Round(icons::Prints);
  hud.polaroidButtonSpriteSwitch = icons::Round(icons::Prints, "Y");
  hud.tickButtonSpriteMouse = icons::Round(icons::Tick);
  hud.tickButtonSpriteSwitch = icons::Round(icons::Tick, "Y");

  // Three buttons are made on the same spot, so two shown at once would lie one over the other.
  // They start with the mouse sprites, and the versions with a pad letter wait in the controller's
  // fields.
  hud.polaroidButtonImage = AddRoundButton(canvas, "polaroidsButton", kBookSpot, hud.polaroidButtonSpriteMouse);
  hud.polaroidsButton = Bound<QVPolaroidButtonPressed>(*hud.polaroidButtonImage);
  hud.tickButtonImage = AddRoundButton(canvas, "closePolaroidsButton", kBookSpot, hud.tickButtonSpriteMouse);
  hud.closePolaroidsButton = Bound<QVClosePolaroidsButtonPressed>(*hud.tickButtonImage);
  Picture& andContinue =
      AddRoundButton(canvas, "closePolaroidsAndContinueButton", kBookSpot, hud.tickButtonSpriteMouse);
  AddPicture(andContinue.GetObject(), "Ring", {}, icons::Progress());
  hud.closePolaroidsAndContinueButtonImage = andContinue;
  // Both closing buttons take the same kind of handler. They differ in their picture, as this one
  // has a ring inside it.
  hud.closePolaroidsAndContinueButton = Bound<QVClosePolaroidsButtonPressed>(andContinue);

  auto& wall = scene.Single<QVPhotoWallManager>();
  wall.messagingManager = scene.Single<QVMessagingManager>();
  // The badge is a child of the button, so it moves along when the button is shaken. The button
  // must therefore have been made and linked above.
  wall.polaroidIconNewPhotoIcon =
      AddPicture(*hud.polaroidsButton, "New Photo Badge", {{23, 23}}, icons::NewPhotoBadge()).GetObject();
  wall.polaroidIconNewPhotoIcon->SetActive(false);
  wall.polaroidShakeScript = hud.GetObject().Add<QVShakeObject>();
  wall.polaroidShakeScript->gameObjectToShake = *hud.polaroidsButton;
  wall.polaroidShakeScript->reach = 4;
}

void AddPageArrows(Scene& scene, Object& canvas, QVHUDControl& hud) {
  auto& wall = scene.Single<QVPhotoWallManager>();
  auto& book = scene.Single<QVPhotoBookManager>();
  // The images are set before the buttons, which are made from them below. The empty one has the
  // same size as the round ones, so changing to it does not alter the size of the picture.
  book.leftArrowImage = icons::Round(icons::Back);
  book.rightArrowImage = icons::Round(icons::Forward);
  book.lockArrowImage = icons::Round(icons::Padlock);
  book.emptyArrowImage = icons::Blank();
  // The assignment runs from right to left, so the book and the wall end up linked to the same
  // picture. The lines that bind the handlers then read it back from the book.
  wall.bookLeftButton = book.bookLeftButton =
      AddRoundButton(canvas, "leftPolaroidsButton", {{kInset, 0}, anchors::kLeft}, book.leftArrowImage);
  wall.bookRightButton = book.bookRightButton =
      AddRoundButton(canvas, "rightPolaroidsButton", {{-kInset, 0}, anchors::kRight}, book.rightArrowImage);
  wall.bookLeftButtonObject = hud.leftPolaroidsButton = Bound<QVLeftPolaroidsButtonPressed>(*book.bookLeftButton);
  wall.bookRightButtonObject = hud.rightPolaroidsButton = Bound<QVRightPolaroidsButtonPressed>(*book.bookRightButton);
}

/// Leaves a device's view, by the `TapHandler` that the device's builder adds to it.
Object& AddCloseButton(Object& canvas, std::string name, QVHUDControl& hud) {
  Object& object = AddRoundButton(canvas, std::move(name), kCloseSpot, icons::Round(icons::Cross)).GetObject();
  // The handler is looked up at the moment of the press, because the device's builder may add it
  // after this button is made. Until there is one, a press does nothing. The capture refers to the
  // object itself and not to the local name, so it stays good after this function returns.
  object.Get<Button>()->onPress = [&object] {
    if (auto* handler = object.Get<TapHandler>()) handler->Tapped();
  };
  // The glyphs of all the close buttons are gathered in one list, so the hud can treat them alike
  // whichever device is in view.
  hud.backGlyphImages.push_back(&AddPicture(object, "Pad Glyph", {{-25, -25}}, icons::PadButton("B")));
  return object;
}

void AddViewButtons(Scene& scene, Object& canvas, QVHUDControl& hud) {
  hud.closeSecurityCameraButton = AddCloseButton(canvas, "closeSecurityCameraButton", hud);
  hud.closeNewsPaperButton = AddCloseButton(canvas, "closeNewsPaperButton", hud);
  hud.closeJuliesPCButton = AddCloseButton(canvas, "closeJuliesPCButton", hud);
  hud.closeKimsPCButton = AddCloseButton(canvas, "closeKimsPCButton", hud);

  hud.optionsButton = Bound<QVOptionsButtonPressed>(
      AddRoundButton(canvas, "optionsButton", kOptionsSpot, icons::Round(icons::Sliders)));
  // This has to follow Bound, which is what puts the handler on the object.
  hud.optionsButton->Get<QVOptionsButtonPressed>()->optionsManager = scene.Single<QVOptionsManager>();

  auto& zoom = scene.Single<QVCameraZoom>();
  zoom.zoomedSpriteMobile = icons::Round(icons::ZoomIn);
  zoom.unzoomedSpriteMobile = icons::Round(icons::ZoomOut);
  zoom.zoomIconMobile = AddRoundButton(canvas, "zoomButton", kZoomSpot, zoom.zoomedSpriteMobile);
  hud.zoomButton = Bound<QVZoomButtonPressed>(*zoom.zoomIconMobile);
  auto& zoomPressed = *hud.zoomButton->Get<QVZoomButtonPressed>();
  zoomPressed.cameraZoom = zoom;
  zoomPressed.messagingManager = scene.Single<QVMessagingManager>();
}

/// Shows what to press, over a word for what that does. A press anywhere serves, so the button only marks the place.
Picture& AddPrompt(Object& canvas, std::string name, std::string caption, const QVHUDControl& hud,
                   Placing spot = kPromptSpot) {
  // The sprite is read from the hud, so continueButtonSpriteMouse must be set before the first
  // prompt is made.
  Picture& picture = AddPicture(canvas, std::move(name), spot, hud.continueButtonSpriteMouse);
  picture.GetObject().Add<Button>();
  AddLabel(picture.GetObject(), std::move(caption), {{0, -52}}, {140, 26},
           {.fontSize = 18, .bold = true, .haze = true});
  return picture;
}

void AddPrompts(Scene& scene, Object& canvas, QVHUDControl& hud) {
  // These three lead the function because AddPrompt and the fill picture below take the mouse
  // sprite from the hud. The other two are kept there for later use.
  hud.continueButtonSpriteMouse = icons::Round(icons::Mouse);
  hud.continueButtonSpriteFinger = icons::Round(icons::Finger);
  hud.continueButtonSpriteSwitch = icons::Round(icons::LetterA);

  // This prompt and buttonPromptObject are not given to Bound, so their buttons have no handler of
  // their own and just mark the place.
  hud.takePhotoButtonImage = AddPrompt(canvas, "photoPromptObject", "Take photo", hud);
  hud.photoPromptObject = hud.takePhotoButtonImage->GetObject();
  AddPicture(*hud.photoPromptObject, "Camera", {{0, 58}}, icons::Bare(icons::PhotoCamera));

  hud.doSomethingButtonImage = AddPrompt(canvas, "doSomethingButton", "Continue", hud);
  hud.doSomethingButton = Bound<QVDoSomethingButtonPressed>(*hud.doSomethingButtonImage);
  hud.buttonPromptObject = AddPrompt(canvas, "buttonPromptObject", "Continue", hud).GetObject();

  hud.closeCreditsButtonImage = AddPrompt(canvas, "closeCreditsButton", "Close", hud);
  hud.closeCreditsButton = Bound<QVCloseCreditsButtonPressed>(*hud.closeCreditsButtonImage);

  // It comes on a dark screen once the words of the end have gone: the finished story's name stands where they were,
  // over a faint picture and a bright one that fills in over it.
  Object& end = AddWidget(canvas, "continueAfterPuzzleCompleteButton", {}, {}).GetObject();
  auto& naming = end.Add<FinishedStoryName>();
  // The text starts empty and is filled in by FinishedStoryName.
  naming.label = AddLabel(end, "", {{0, 6}}, {900, 90}, {.fontSize = 46});
  auto& rule = AddWidget<Picture>(end, "Rule", {{0, -36}}, {180, 1.5F});
  rule.color = WithAlpha(icons::kAmber, 0.7F);
  naming.rule = rule.GetObject();
  Picture& faint = AddPrompt(end, "Continue Prompt", "Continue", hud, kEndPromptSpot);
  faint.color.a = 0.3F;
  // As a child of the faint picture with no offset, the bright one lies exactly over it. With the
  // faint one at an alpha of 0.3, the part not yet filled still shows dimly.
  Picture& bright = AddPicture(faint.GetObject(), "Fill", {}, hud.continueButtonSpriteMouse);
  auto& stories = scene.Single<QVStoriesManager>();
  hud.continueAfterPuzzleCompleteButtonImage1 = faint;
  // The stories manager and the hud are linked to the same picture and the same holder, so what
  // one of them changes the other sees.
  stories.busyIconCircle = hud.continueAfterPuzzleCompleteButtonImage2 = bright;
  stories.busyIconHolder = hud.continueAfterPuzzleCompleteButton = end;

  auto& wall = scene.Single<QVPhotoWallManager>();
  wall.busyIconHolder = AddPicture(canvas, "Wait Icon", kPromptSpot, icons::Round(icons::Hourglass)).GetObject();
  // Progress draws its ring at the same radius as the ring round the hourglass, so as it fills it
  // covers that ring.
  wall.busyIconCircle = AddPicture(*wall.busyIconHolder, "Fill", {}, icons::Progress());
  wall.busyIconHolder->SetActive(false);
}

/// The controls to use, side by side.
Object& AddPadTutorial(Object& holder, std::string name, const std::vector<Sprite>& controls) {
  constexpr float kPitch = 84;
  Object& row = AddWidget(holder, std::move(name), kTutorialSpot, {}).GetObject();
  // Centres the row on its spot. Two controls start at -84 * 1 / 2 = -42 and the second lands at
  // 42, while a single control sits at 0.
  float x = -kPitch * float(controls.size() - 1) / 2;
  for (const Sprite& control : controls) {
    AddPicture(row, "Control", {{x, 0}}, control);
    x += kPitch;
  }
  return row;
}

void AddPadTutorials(Scene& scene, Object& canvas, QVHUDControl& hud) {
  using icons::StickMotion;
  Object& holder = canvas.AddChild("Pad Tutorials");
  // All the rows hang from one holder, so a single entry in this list hides them while the options
  // are open, and the active state of each row is left as it was.
  scene.Single<QVOptionsManager>().hiddenWhileOpen.push_back(&holder);
  // The five rows share one spot and are linked separately, so the hud can show them one at a
  // time.
  hud.padTutorialIconCameraControl = AddPadTutorial(holder, "Camera", {icons::Thumbstick("R", StickMotion::EveryWay)});
  hud.padTutorialIconBuildingControl =
      AddPadTutorial(holder, "Building", {icons::Shoulder("RT"), icons::Thumbstick("R", StickMotion::Sideways)});
  hud.padTutorialIconZoom = AddPadTutorial(holder, "Zoom", {icons::LeftFaceButton()});
  hud.padTutorialIconA = AddPadTutorial(holder, "Confirm", {icons::Round(icons::LetterA)});
  hud.padTutorialIconLeftStick = AddPadTutorial(holder, "Pointer", {icons::Thumbstick("L", StickMotion::EveryWay)});
}

}  // namespace

// The canvas is passed in and must already exist, as must the controllers fetched with Single,
// because the helpers write straight into their fields.
void BuildHud(Scene& scene, Object& canvas) {
  auto& hud = scene.Single<QVHUDControl>();
  hud.cursorControl = scene.Single<QVCursorControl>();
  scene.Single<QVStoriesManager>().hudControl = hud;
  AddBookButtons(scene, canvas, hud);
  AddPageArrows(scene, canvas, hud);
  AddViewButtons(scene, canvas, hud);
  AddPrompts(scene, canvas, hud);
  AddPadTutorials(scene, canvas, hud);
}

}  // namespace ondrevo::ui
