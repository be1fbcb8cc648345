/*
 * Checks how a press on the screen becomes an action: what is hit, whether it is outlined first,
 * what spoils a tap, and how look-ins, the photograph book, the security camera, the zoom and the
 * pad's cursor respond. Most tests start from the same saved game and put boxes of their own
 * before the camera, with handlers that count their taps. Those that run on every device repeat
 * the same play with each device's controls. States are set by hand where a test needs the game to
 * be in the midst of something.
 */
#include "controls/block_manager.h"
#include "controls/camera_zoom.h"
#include "controls/collider_depends.h"
#include "controls/collider_table.h"
#include "controls/cursor_control.h"
#include "controls/highlight_model.h"
#include "controls/interaction_manager.h"
#include "controls/look_inside_controller.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of a picture of 1280 by 720.
constexpr Vec2 kMiddle{640, 360};

// Counts the taps that reach a handler, so that a test can tell one tap from none or two.
struct TapCounter : Component, TapHandler {
  void Tapped() override { ++taps; }
  int taps = 0;
};

// These go by the names of devices' handlers, which the dispatch looks for on the object that was hit.
struct QVLeroyLadderTapped final : TapCounter {};
struct QVMobilePhoneOnRoofTapped final : TapCounter {};

// Stands in for a steerable camera: a move by yaw 10 and pitch 4 adds (-0.2, 0.5, 0) to its
// angles. It keeps no limits, and being possessed changes nothing.
struct Swivel final : Component, SteerableCamera {
  void SetPossesed(bool /*isPossessed*/) override {}
  void MoveCamera(float yaw, float pitch) override {
    GetObject().SetLocalEuler(GetObject().LocalEuler() + 0.05F * Vec3(-pitch, yaw, 0));
  }
};

class TapsTest : public GameTest {
 protected:
  /// In play, with Jim's flat in the present and its look-in allowed.
  void Start() {
    // The buttons are updated last, since they have to follow both the turned floor and the
    // permissions set here.
    StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
    Turn(4, 0);
    JimsFlat().canLookInPast = JimsFlat().canLookInPresent = true;
    JimsFlat().UpdateLookInButtons();
  }
  static QVLookInsideController& JimsFlat() {
    return *OnHead<QVLookInsideControllers>(StoryId::Jim)->lookInsideControllers[0];
  }

  /// A box that far ahead of the camera, under a screen point.
  static Object& AddBox(const std::string& name, float depth, Vec2 point = kMiddle) {
    // The box grows with its distance, 0.25 at depth 5 and 0.15 at depth 3, so that in perspective
    // it covers about the same part of the picture. A wall goes untagged: it can stand in the way
    // but is not itself something to select.
    Object& box = Scene::Get().AddObject(name, Interactions().mainCamera->ScreenToWorld(point, depth));
    box.Add<BoxCollider>(Vec3(0.05F * depth));
    box.tag = name == kWallName ? "Untagged" : kSelectableTag;
    return box;
  }
  static Object& AddLadder() {
    Object& ladder = AddBox("Leroy Ladder", 5);
    ladder.Add<QVColliderDepends>();
    ladder.Add<QVLeroyLadderTapped>();
    return ladder;
  }
};

// Numbers in the table may have gaps and ends: Jim's present has a 12 but no 13. The last line
// shows that the story comes from the row, not from the names inside the collider's name.
TEST(ColliderTableTest, ListsEveryNameOnceWithItsGaps) {
  EXPECT_EQ(ColliderTable().size(), 447);
  EXPECT_TRUE(ColliderTable().contains("Collider - 0 - Jim Present - 12"));
  EXPECT_FALSE(ColliderTable().contains("Collider - 0 - Jim Present - 13"));
  EXPECT_FALSE(ColliderTable().contains("Look In May Store Present"));
  EXPECT_EQ(ColliderTable().at("Path Arrow - 10 - Jess Vera Present - 11").story, StoryId::May);
}

TEST_F(TapsTest, TheFirstTapOutlinesAndTheSecondActsUnlessItComesLateOrAWallIsInFront) {
  Start();
  Object& ladder = AddLadder();
  auto& model = ladder.Add<QVHighlightModel>();
  model.outlineNew = &ladder.Add<Outline>();
  ladder.Get<QVColliderDepends>()->highlightModel = &model;
  const int& taps = ladder.Get<QVLeroyLadderTapped>()->taps;

  driver().TapAt(kMiddle);
  EXPECT_THAT(observe::Highlighted(), ElementsAre("Leroy Ladder"));
  // The outline has lapsed after 31 seconds, so the next tap counts as a first one again and only
  // outlines.
  Wait(31);
  EXPECT_FALSE(model.outlineNew->enabled);
  driver().TapAt(kMiddle);
  EXPECT_TRUE(model.outlineNew->enabled);

  // At depth 3 the wall is in front of the ladder at 5. The tap it stops neither acts nor uses up
  // the outline, so one more tap is enough once the wall is gone.
  Object& wall = AddBox(kWallName, 3);
  driver().TapAt(kMiddle);
  EXPECT_EQ(taps, 0);
  wall.SetActive(false);
  driver().TapAt(kMiddle);
  EXPECT_EQ(taps, 1);
  EXPECT_THAT(observe::Highlighted(), IsEmpty());
}

TEST_F(TapsTest, OnlyAMoveBeyondTheThresholdOrAFloorInHandSpoilsATap) {
  Start();
  const int& taps = AddLadder().Get<QVLeroyLadderTapped>()->taps;
  // The pointer is back where it was pressed before the button is released, so a tap can be
  // spoiled only by how far it strayed in between: 6 pixels are too many, 5 are not.
  const auto clickWithWobble = [this](float pixels) {
    driver().Move(kMiddle);
    driver().Hold(Control::LeftMouse);
    driver().Move(kMiddle + Vec2(pixels, 0));
    driver().Move(kMiddle);
    driver().Release(Control::LeftMouse);
  };
  clickWithWobble(6);
  EXPECT_EQ(taps, 0);
  clickWithWobble(5);
  // One click acts at once here, because this ladder was given no highlight model to outline
  // first.
  EXPECT_EQ(taps, 1);

  // While the right button holds a floor, neither the left button nor Space may tap; Space works
  // again after its release.
  driver().Hold(Control::RightMouse);
  driver().Push(Control::LeftMouse);
  driver().Push(Control::Space);
  driver().Release(Control::RightMouse);
  EXPECT_EQ(taps, 1);
  driver().Push(Control::Space);
  EXPECT_EQ(taps, 2);
}

class TapsOnEveryDevice : public TapsTest, public testing::WithParamInterface<const char*> {};

TEST_P(TapsOnEveryDevice, ALookInIsFoundFromAnywhereOpensAndClosesWhenAFloorTurns) {
  PlayOn(GetParam());
  Start();
  Look(15, 150);
  Select("Look In Jim Present");
  EXPECT_EQ(observe::State(), State::IgnoreMe);
  Until(State::InGame);
  EXPECT_TRUE(JimsFlat().IsOpen(false));
  EXPECT_FALSE(JimsFlat().meshCollidersToShowHidePresent.front()->enabled);

  // The next state wraps round, so 3 becomes 0 and the floor really turns. It is floor 0 that
  // turns, not the floor 4 set in Start, and the look-in still closes.
  Turn(0, (Blocks().FloorState(0) + 1) % 4);
  EXPECT_FALSE(JimsFlat().IsOpen(false));
  EXPECT_TRUE(JimsFlat().meshCollidersToShowHidePresent.front()->enabled);
}

TEST_P(TapsOnEveryDevice, EveryLookInOfTheTableOpensAndClosesAgain) {
  PlayOn(GetParam());
  Start();
  for (const auto& [name, row] : ColliderTable()) {
    if (row.target != ColliderRow::Target::LookIn) continue;
    SCOPED_TRACE(name);
    QVLookInsideController& view = *OnHead<QVLookInsideControllers>(row.story)->lookInsideControllers.at(row.lookIn);
    const bool isPast = row.flag == true;
    const Object* button = isPast ? view.pastLookInButton : view.presentLookInButton;
    const QVCellControl& cell = *button->Get<QVColliderDepends>()->cellControl;
    // Each button is tried in every floor state in which its cell is visible, and both permissions
    // are given again after each turn.
    for (const int state : cell.visibleIndex) {
      Turn(cell.floorCellControl->floorNumber, state);
      view.canLookInPast = view.canLookInPresent = true;
      view.UpdateLookInButtons();
      // The same collider both opens and closes the view, so selecting it twice must give open,
      // then closed.
      for (const bool open : {true, false}) {
        Select(name);
        EXPECT_EQ(view.IsOpen(isPast), open);
      }
    }
  }
}

TEST_P(TapsOnEveryDevice, ARevealIsConfirmedThroughAndTheBookClosed) {
  PlayOn(GetParam());
  Start();
  QVPhotoWallManager& wall = *QVPhotoWallManager::instance;
  wall.UnlockPhotoWithName("7-0-0");
  wall.RevealPhotoWithName("7-0-1", "7-0-0", kNone, false);
  TakePhotos();
  Until(State::InGame);
  EXPECT_TRUE(wall.Photo("7-0-0").photoHasBeenRevealed);
  EXPECT_FALSE(wall.IsPhotoWallBeingDisplayed);
}

TEST_P(TapsOnEveryDevice, ASecurityCameraIsSteeredToWhatItIsToTap) {
  PlayOn(GetParam());
  Start();
  // The camera hangs under the swivel, so turning the swivel is what brings the phone, off to the
  // side and below, into view.
  Object& post = Scene::Get().AddObject("Post", {0, 60, 0});
  post.AddChild("Camera Object").Add<Swivel>().GetObject().AddChild("Camera").Add<Camera>();
  Object& phone = post.AddChild("Mobile Phone On Roof", {-5, -3, 2});
  phone.tag = kSelectableTag;
  phone.Add<BoxCollider>(Vec3(0.3F));
  phone.Add<QVColliderDepends>();
  const auto& handler = phone.Add<QVMobilePhoneOnRoofTapped>();
  // The building's own phone, if it has one, is not the one to aim at.
  for (Collider* other : Scene::Get().All<Collider>()) other->enabled = &other->GetObject() == &phone;
  // The touched camera has to be known before the state is entered in which it is steered.
  Interactions().securityCameraTouched = &post;
  SetState(State::InSecurityCameraRoof);

  Tap("Mobile Phone On Roof");
  EXPECT_EQ(handler.taps, 1);
}

INSTANTIATE_TEST_SUITE_P(, TapsOnEveryDevice, testing::Values("windows", "ipad", "switch"),
                         [](const auto& info) { return std::string(info.param); });

// Opening has already given control back when the script takes it away; closing the view must not
// return the state to play.
TEST_F(TapsTest, ALookInThatAScriptClosesDoesNotHandControlBack) {
  Start();
  Select("Look In Jim Present");
  Until(State::InGame);
  SetState(State::IgnoreMe);
  Blocks().TurnOffAllLookInControllersExceptNamed();
  Wait(2);
  EXPECT_EQ(observe::State(), State::IgnoreMe);
}

TEST_F(TapsTest, ALookInDoesNotTakeBackAStateThatATutorialHasSet) {
  Start();
  SetState(State::IgnoreMe);
  JimsFlat().Tapped(false);
  // The tutorial's state is set while the look-in is still under way, and the wait after it leaves
  // time for a late change back to show.
  Wait(0.9F);
  SetState(State::KeyTutorial);
  Wait(1);
  EXPECT_EQ(observe::State(), State::KeyTutorial);
}

TEST_F(TapsTest, InTheBookOnlyPhotographsAreTakenForPhotographs) {
  Start();
  Press("polaroidsButton");
  Until(State::InPolaroidMenu);
  Wait(2);
  constexpr Vec2 kBesideTheBook{60, 500};
  const Object& frame = AddBox("Collider - 8 - Jack Photo 1 Present", 8, kBesideTheBook);
  // Makes sure that the ray does hit the frame; otherwise the tap below could be ignored merely
  // for missing it.
  ASSERT_EQ(Interactions().SelectedAt(kBesideTheBook), &frame);
  driver().TapAt(kBesideTheBook);
  Wait(1);
  const QVPhotoWallManager& wall = *QVPhotoWallManager::instance;
  EXPECT_EQ(wall.photoWithFocusIndex, kNone);

  // A photograph can be tapped only if it has been revealed and is on the page now shown. The
  // assertion guards the dereference that follows.
  const auto shown = std::ranges::find_if(wall.photos, [](const QVPhotoManager* photo) {
    return photo->photoHasBeenRevealed && photo->GetObject().ActiveInHierarchy();
  });
  ASSERT_NE(shown, wall.photos.end());
  driver().TapAt(Interactions().mainCamera->WorldToScreen((*shown)->GetObject().Position()));
  Wait(1);
  EXPECT_NE(wall.photoWithFocusIndex, kNone);
}

// The wheel's second event arrives during the zoom begun by the first and is dropped, so the
// camera ends zoomed in. The key, pressed half a second into a zoom out, reverses it.
TEST_F(TapsTest, TheWheelWaitsForAZoomButTheKeyTurnsItRound) {
  Start();
  const auto& zoom = The<QVCameraZoom>();
  driver().Send(ControlEvent{Control::WheelUp, 1});
  driver().Send(ControlEvent{Control::WheelDown, 1});
  Wait(1);
  EXPECT_FLOAT_EQ(zoom.cameraObject->LocalPosition().z, zoom.zoomedValue);

  The<QVCameraZoom>().ToggleCameraZoom(3, false);
  Wait(0.5F);
  driver().Push(Control::Z);
  Wait(4);
  EXPECT_TRUE(zoom.cameraZoomed);
  EXPECT_FLOAT_EQ(zoom.cameraObject->LocalPosition().z, zoom.zoomedValue);
}

TEST_F(TapsTest, ThePadCursorCoversTheSameGroundAtAnyFrameRate) {
  options.device = Device::Pad;
  options.size = {1920, 1080, 60};
  for (const int fps : {60, 30}) {
    options.fps = fps;
    Start();
    const Vec2& cursor = The<QVCursorControl>().padStickLocation;
    const float from = cursor.x;
    // A tenth of a second of full tilt is 6 frames at 60 frames a second and 3 at 30. Both must
    // cover 288 pixels: 48 a frame in the first case, 96 in the second.
    for (int frame = 0; frame < fps / 10; ++frame) driver().Tilt(Stick::Left, {1, 0});
    EXPECT_NEAR(cursor.x - from, 6 * 48, 0.1);
  }
}

}  // namespace
}  // namespace ondrevo
