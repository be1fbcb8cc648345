/*
 * Plays the things in the building that the player can work: security cameras, power boxes and
 * their keys, the phone, newspapers, the ladder and the billboard. Shared steps in the fixture are
 * run once by mouse and once by pad, while separate tests follow the keys across restarts and
 * check timing and layout. Input goes through the driver, and results are read from the scene, the
 * game's state and the sounds started. Power comes before sight: a camera can be entered only
 * after its box has been opened, and a box opens only with its key.
 */
#include <regex>

#include "controls/interaction_manager.h"
#include "core/save_data.h"
#include "engine/audio/audio.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "engine/ui/widgets.h"
#include "game/game_test.h"
#include "scenery/wall_dressing.h"
#include "stories/devices/keys.h"
#include "stories/devices/newspapers.h"
#include "stories/devices/power_boxes.h"
#include "stories/devices/security_cameras.h"
#include "stories/morning/leroy_dennis_story.h"
#include "stories/morning/leroy_handlers.h"
#include "world/devices/devices.h"

namespace ondrevo {
namespace {

using testing::Contains;

class DevicesTest : public GameTest {
 protected:
  static Devices& Directory() { return The<Devices>(); }

  /// The morning's beginning, but with both keys still in Jim's workshop.
  void StartWithoutKeys() {
    Launch();
    Until(State::Splash);
    // The preset save holds both keys, so it is written out, edited as text and loaded again by
    // the restart.
    The<QVGameLoadSaveDebug>().CreateDennisLeroySave();
    const std::string save = DataFolder::Get().Read(kSaveFile).value_or("");
    // The group keeps the name, the colon and any spaces, so `"hasPowerBoxGreenKey": true` becomes
    // `"hasPowerBoxGreenKey": false`. The replacement changes both colours.
    const std::regex held(R"re(("hasPowerBox(Yellow|Green)Key"\s*:\s*)true)re");
    // Stops here if the save's wording no longer matches; otherwise the keys would stay held and
    // the refusals could not be tested.
    ASSERT_TRUE(std::regex_search(save, held));
    ASSERT_TRUE(DataFolder::Get().Write(kSaveFile, std::regex_replace(save, held, "$1false")));
    Restart();
  }

  void LookInJimsWorkshop() {
    // The workshop has one button for each era, and the state of its floor decides which of them
    // can be reached.
    const bool inPast = EraOf(Quarter::JimWorkshop, FloorState(FloorOf(Quarter::JimWorkshop))) == Era::Past;
    Select(inPast ? "Look In Jim Workshop Past" : "Look In Jim Workshop Present");
    Wait(1.5F);
  }

  static std::vector<std::string> Sounds() { return Audio::Get().TakeStartedEffects(); }

  /// Where a thing is on the screen, in that camera's view.
  static ScreenRect PictureOf(const Camera& camera, const Renderer& thing) {
    const Bounds box = thing.WorldBounds();
    Bounds picture;
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of `corner` choose the near or far side on x, y and z: 5 is binary 101, so it
      // takes the far x, the near y and the far z. The result frames the projected box, so it can
      // be somewhat larger than the thing itself.
      picture.Add(camera.WorldToScreen(box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
    }
    return {Vec2(picture.min), Vec2(picture.max)};
  }
  static float ShareOfWidth(const Camera& camera, const Renderer& thing) {
    // The picture is not cut off at the screen's edges, so a share above 1 is possible.
    return PictureOf(camera, thing).Size().x / Screen::Get().Size().x;
  }

  /// Drags the view by hand, far enough to turn a camera a long way.
  void Steer(float direction) {
    const Vec2 middle = Screen::Get().Size() / 2.0F;
    for (int stroke = 0; stroke < 8; ++stroke) {
      if (options.device == Device::Pad) {
        // Eight strokes of 40 frames hold the stick over for 320 frames; it is centred after each
        // so that it does not go on turning the view.
        for (int frame = 0; frame < 40; ++frame) driver().Tilt(Stick::Right, {direction, 0});
        driver().Tilt(Stick::Right, {0, 0});
        continue;
      }
      // Returns to the middle before the button goes down, so that the way back does not undo the
      // last drag. Each stroke then pulls 8 steps of 50 pixels, 400 in all.
      driver().Move(middle);
      driver().Hold(Control::LeftMouse);
      for (int step = 1; step <= 8; ++step) driver().Move(middle + Vec2(direction * 50 * float(step), 0));
      driver().Release(Control::LeftMouse);
    }
  }

  /// Turns the camera that the player looks through as far as it goes each way, and closes it with its button.
  void SteerAndClose(const SecurityCameraController& camera) {
    const Object& head = camera.swaySecurityCamera->GetObject();
    // Euler angles may be given as 0 to 360; measured from 0 with a sign, 350 reads as -10 and can
    // be held against the limits on both sides.
    const auto yaw = [&head] { return AngleBetween(0, head.LocalEuler().y); };
    std::vector<float> ends;
    for (const float direction : {1.0F, -1.0F}) {
      Steer(direction);
      ends.push_back(yaw());
      EXPECT_LE(std::abs(ends.back()), 90.01F);
      // Steering may tip the head down by as much as 45 degrees but never above level. The
      // hundredths allow for rounding.
      EXPECT_GE(AngleBetween(0, head.LocalEuler().x), -0.01F);
      EXPECT_LE(AngleBetween(0, head.LocalEuler().x), 45.01F);
    }
    // The limits above would also hold for a camera that never moved. Its two ends can be 180
    // degrees apart at most, so 120 shows that it really turned both ways.
    EXPECT_GT(std::abs(ends[0] - ends[1]), 120) << "the camera was not steered";
    Press("closeSecurityCameraButton");
    Until(State::InGame);
    EXPECT_FALSE(camera.swaySecurityCamera->possesed);
  }

 public:
  // What each device is made to do, in play.
  void StreetCamera() {
    // The box comes first, since the camera cannot be entered without its power. The save used
    // here already holds the key.
    Select("Floor 1 Power Box");
    Select("Security Camera Floor 2");
    Until(State::InSecurityCameraFloor2);
    SteerAndClose(*Directory().streetCamera);
  }

  void RoofCameraAndPhone() {
    // Kim left her phone in today's roof garden.
    Turn(FloorOf(Quarter::RoofGarden), StatesIn(Quarter::RoofGarden, Era::Present)[0]);
    Select("Roof Power Box");
    Select("Security Camera Roof");
    Until(State::InSecurityCameraRoof);
    Select("Mobile Phone On Roof");
    Until(State::InSmartPhoneCamera);
    const auto& screen = *Directory().phone->Get<QVMobilePhoneOnRoofTapped>()->smartPhoneScreen;
    EXPECT_FALSE(screen.ActiveSelf());
    // Throws away the sounds started so far, so that the accept sound found below must come from
    // the confirm.
    Sounds();
    // Kim's passcode is written large on the lock screen.
    driver().Confirm();
    Wait(0.2F);
    EXPECT_TRUE(screen.ActiveSelf());
    EXPECT_THAT(Sounds(), Contains(kAcceptSound));
    // The phone is seen through its own camera, so the size of its screen has to be measured in
    // that view and not in the main one.
    const Camera& closeUp = *Directory().phone->Find("Phone Camera")->Get<Camera>();
    EXPECT_GT(ShareOfWidth(closeUp, *screen.Get<Renderer>()), 0.12F);
    Press("closeSecurityCameraButton");
    // Closing the phone goes back to the roof camera that it was reached from, not to the game;
    // the same button then closes that camera in turn.
    Until(State::InSecurityCameraRoof);
    SteerAndClose(*Directory().roofCamera);
  }

  void Newspapers() {
    const auto& papers = The<QVNewsPaperManager>();
    std::vector<Vec3> skews;
    for (const auto& [stand, isPast] :
         {std::pair{"News Paper Stand Past", true}, {"News Paper Stand Present", false}}) {
      Select(stand);
      Until(State::InNewsPaper);
      Wait(0.6F);
      EXPECT_EQ(papers.newsPaperOld->ActiveSelf(), isPast) << stand;
      EXPECT_EQ(papers.newsPaperModern->ActiveSelf(), !isPast) << stand;
      const Object& paper = isPast ? *papers.newsPaperOld : *papers.newsPaperModern;
      // Big enough to read, and with a front page to read.
      EXPECT_GT(ShareOfWidth(*Interactions().mainCamera, *paper.Get<Renderer>()), 0.5F) << stand;
      EXPECT_TRUE(paper.Get<Renderer>()->material.GetTexture()) << stand;
      // Read while the paper is held up, because closing it moves the holder back. The two
      // readings must differ, so the papers may not lie at the same angle.
      skews.push_back(papers.GetObject().LocalEuler());
      Press("closeNewsPaperButton");
      Until(State::InGame);
      Wait(0.3F);
      // The holder must return to its resting place, or the next paper would start from the wrong
      // one.
      EXPECT_NEAR(glm::distance(papers.GetObject().LocalPosition(), Vec3(0, 4, 8)), 0, 0.01F) << stand;
    }
    EXPECT_NE(skews[0], skews[1]);
  }

  void LeroysLadder() {
    Turn(kLeroysFloor, 3);
    const Object& ladder = *The<QVLeroyLadderTapped>().ladderObject;
    // The first tap moves the ladder to 2.7 and the second brings it to 1.0, so one pass covers
    // both directions.
    for (const float height : {2.7F, 1.0F}) {
      Select("Leroy Ladder");
      Wait(1.2F);
      EXPECT_NEAR(ladder.LocalPosition().y, height, 0.01F);
    }
  }

  void Billboard() {
    const auto& billboard = *Scene::Get().AllActive<QVKTWBillboardTapped>().at(0);
    const auto picture = [&billboard] { return billboard.GetObject().Get<Renderer>()->material.GetTexture(); };
    for (const size_t shown : {1, 2}) {
      Select("KTW Billboard");
      // The pictures go round: with two textures the first tap shows number 1 and the second shows
      // number 0 again.
      EXPECT_EQ(picture(), billboard.textures.at(shown % billboard.textures.size()));
    }
  }
};

struct DeviceCase {
  const char* name;
  void (DevicesTest::*play)();
};

// GoogleTest finds this by the argument's type and prints the name in its messages, instead of the
// bytes of the struct.
void PrintTo(const DeviceCase& played, std::ostream* out) { *out << played.name; }

// Pointers to the play methods are taken here, outside the class, which is why those methods are
// public in the fixture.
constexpr DeviceCase kDevices[] = {
    {"StreetCamera", &DevicesTest::StreetCamera}, {"RoofCameraAndPhone", &DevicesTest::RoofCameraAndPhone},
    {"Newspapers", &DevicesTest::Newspapers},     {"LeroysLadder", &DevicesTest::LeroysLadder},
    {"Billboard", &DevicesTest::Billboard},
};

class DevicesByHand : public DevicesTest, public testing::WithParamInterface<std::tuple<DeviceCase, Device>> {};

TEST_P(DevicesByHand, Work) {
  options.device = std::get<Device>(GetParam());
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  (this->*std::get<DeviceCase>(GetParam()).play)();
}

INSTANTIATE_TEST_SUITE_P(, DevicesByHand,
                         testing::Combine(testing::ValuesIn(kDevices), testing::Values(Device::Mouse, Device::Pad)),
                         [](const auto& info) {
                           // Joins both parameters into one name, such as "LeroysLadderByPad", so
                           // that no two of the ten cases share one.
                           return std::string(std::get<DeviceCase>(info.param).name) +
                                  (std::get<Device>(info.param) == Device::Pad ? "ByPad" : "ByMouse");
                         });

// What differs between the two keys. The fields of the progress and the box are held as pointers
// to members, not as references, because a restart builds those objects anew and each use must
// look them up in the current ones.
struct Colour {
  const char* key;
  const char* box;
  GameState heldUp;
  bool GameProgress::*hasKey;
  bool GameProgress::*opened;
  Link<QVSmallPowerBoxManager> Devices::*manager;
  /// The camera that the box powers, and how it refuses without power.
  const char* camera;
  std::string_view cameraRefusal;
};

constexpr Colour kColours[] = {
    {"Yellow Key", "Floor 1 Power Box", State::DismissYellowKey, &GameProgress::hasPowerBoxYellowKey,
     &GameProgress::powerBoxYellowOpened, &Devices::yellowBox, "Security Camera Floor 2", kClickSound},
    {"Green Key", "Roof Power Box", State::DismissGreenKey, &GameProgress::hasPowerBoxGreenKey,
     &GameProgress::powerBoxGreenOpened, &Devices::greenBox, "Security Camera Roof", kFailSound},
};

void PrintTo(const Colour& colour, std::ostream* out) { *out << colour.key; }

class KeysAndBoxes : public DevicesTest, public testing::WithParamInterface<Colour> {
 protected:
  // Returns the part that the two handlers have in common, so that the test can treat both colours
  // alike.
  static const KeyHandler& Key(const Colour& colour) {
    if (colour.heldUp == State::DismissYellowKey) return The<QVYellowKeyTapped>();
    return The<QVGreenKeyTapped>();
  }
};

// Goes through the whole life of a key in order: camera and box refuse, the key is found, a
// restart keeps it, the box opens and powers its camera, and a second restart keeps the box open.
TEST_P(KeysAndBoxes, ABoxAndItsCameraAreRefusedUntilItsKeyIsFoundAndBothAreKeptOverARestart) {
  const Colour& colour = GetParam();
  StartWithoutKeys();
  // Each launch builds the scene anew.
  const auto box = [&] { return &*(Directory().*colour.manager); };
  const auto lockIsOpen = [&] {
    const auto& lock = *box()->padlockObject->Get<QVMiniPowerBoxPadLockManager>();
    return std::abs(AngleBetween(lock.lowerHalfObject->LocalEuler().y, lock.openAngle)) < 1;
  };

  // Good only until the first restart, which replaces the scene; after that the camera is looked
  // up again as `powered`.
  const auto& camera = *box()->securityCameraController;
  Select(colour.camera);
  Wait(0.3F);
  EXPECT_EQ(Game().gameState, State::InGame);
  EXPECT_TRUE(camera.noPowerIcon->ActiveSelf());
  EXPECT_THAT(Sounds(), Contains(colour.cameraRefusal));
  Wait(2);
  // The icon is a passing notice: shown after 0.3 seconds, gone 2 seconds later.
  EXPECT_FALSE(camera.noPowerIcon->ActiveSelf());

  Select(colour.box);
  Wait(0.3F);
  EXPECT_FALSE(box()->isTurnedOn);
  EXPECT_FALSE(Game().*colour.opened);
  EXPECT_TRUE(box()->noKeyIcon->ActiveSelf());
  EXPECT_THAT(Sounds(), Contains("Chain Sound 1"));
  Wait(2);
  EXPECT_FALSE(box()->noKeyIcon->ActiveSelf());

  LookInJimsWorkshop();
  Select(colour.key);
  Until(colour.heldUp);
  EXPECT_TRUE(Game().*colour.hasKey);
  const Object* shown = &*Key(colour).keyObject;
  ASSERT_TRUE(shown->ActiveSelf());
  const Vec3 onScreen = Interactions().mainCamera->WorldToScreen(shown->Position());
  // The key is held up in the middle of the screen, within a twentieth of its width and height.
  EXPECT_NEAR(onScreen.x / Screen::Get().Size().x, 0.5F, 0.05F);
  EXPECT_NEAR(onScreen.y / Screen::Get().Size().y, 0.5F, 0.05F);
  driver().Confirm();
  Until(State::InGame);
  EXPECT_FALSE(shown->ActiveSelf());

  Restart();
  EXPECT_TRUE(Game().*colour.hasKey);
  // A key already taken must not lie in the workshop again after loading.
  EXPECT_FALSE(Key(colour).GetObject().ActiveSelf());
  Select(colour.box);
  Wait(2);
  EXPECT_TRUE(box()->isTurnedOn);
  EXPECT_TRUE(lockIsOpen());
  const auto& powered = *box()->securityCameraController;
  EXPECT_TRUE(powered.swaySecurityCamera->hasPower && powered.blinkSecurityCamera->shouldBlink);

  Restart();
  EXPECT_TRUE(Game().*colour.opened);
  EXPECT_TRUE(box()->isTurnedOn);
  EXPECT_TRUE(lockIsOpen());
  // Once open, the padlock no longer takes taps.
  EXPECT_FALSE(box()->padlockObject->Get<QVMiniPowerBoxPadLockManager>()->powerBoxCollider->enabled);
}

INSTANTIATE_TEST_SUITE_P(, KeysAndBoxes, testing::ValuesIn(kColours), [](const auto& info) {
  // Cuts the name before its space, which a test name may not contain: 6 letters for "Yellow", 5
  // for "Green".
  return std::string(info.param.key).substr(0, info.param.key[0] == 'Y' ? 6 : 5);
});

TEST_F(DevicesTest, AnOptionsPanelOpenedWhileABoxOpensStaysOpen) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  const CameraTarget& target = Directory().yellowBox->cameraTarget;
  // Puts the floor into a state that the box's camera target accepts before the box is chosen.
  Turn(target.floor, target.targetFloorState1);
  Select("Floor 1 Power Box");
  // The camera turns to the box for half a second before the padlock opens.
  const auto& lock = *Directory().yellowBox->padlockObject->Get<QVMiniPowerBoxPadLockManager>();
  // Proves that the panel opens during the camera's turn. With the padlock already moving, the
  // test would miss the moment that it is about.
  ASSERT_NEAR(AngleBetween(lock.lowerHalfObject->LocalEuler().y, lock.closedAngle), 0, 1);
  driver().Push(Control::Escape);
  ASSERT_EQ(Game().gameState, State::OptionsMenu);
  // Longer than the opening needs, so an opening that ran on behind the panel would have had time
  // to change the state and close it.
  Wait(2);
  EXPECT_EQ(Game().gameState, State::OptionsMenu);
  EXPECT_THAT(observe::Widgets(), Contains("musicLeftButton"));
  // The padlock finishes opening once the game goes on.
  driver().Push(Control::Escape);
  Until(State::InGame);
  Wait(1);
  EXPECT_NEAR(AngleBetween(lock.lowerHalfObject->LocalEuler().y, lock.openAngle), 0, 1);
}

TEST_F(DevicesTest, PoweredCamerasSweepAcrossTheirFrontsAndBlink) {
  // No box is opened in this test, so the save has to bring the power for both cameras.
  StartFrom(&QVGameLoadSaveDebug::CreateVeraSave);
  for (const SecurityCameraController* camera : {&*Directory().streetCamera, &*Directory().roofCamera}) {
    const Object& head = camera->swaySecurityCamera->GetObject();
    float least = 0;
    float most = 0;
    int blinks = 0;
    // Two whole sweeps.
    const double end = driver().Time() + 4 * camera->swaySecurityCamera->speed;
    // Samples ten times a second. `first` keeps the opening sample from being compared with the
    // made-up value of `lit` and counted as a blink.
    for (bool lit = false, first = true; driver().Time() < end; Wait(0.1F), first = false) {
      const float yaw = AngleBetween(0, head.LocalEuler().y);
      least = std::min(least, yaw);
      most = std::max(most, yaw);
      const bool on = camera->blinkSecurityCamera->blinkingLight->Get<Renderer>()->enabled;
      if (!first && on != lit) ++blinks;
      lit = on;
    }
    EXPECT_GE(least, -90.5F);
    EXPECT_LE(most, 90.5F);
    // A sample may fall just before or after the turning point, so 85 degrees is enough to show a
    // full sweep; the wider bounds above catch one that goes too far.
    EXPECT_LT(least, -85);
    EXPECT_GT(most, 85);
    // Each change counts, on or off, so the least that passes is 16 changes, or eight flashes.
    EXPECT_GT(blinks, 15);
  }
}

TEST_F(DevicesTest, ANewspaperIsLargeAndClearOfItsCloseButtonFromFourByThreeToUltraWide) {
  for (const Resolution size : {Resolution{960, 720, 60}, {1280, 720, 60}, {1680, 720, 60}}) {
    // The size is set before each start, so every pass launches with its own window: 960 by 720 is
    // 4:3 and 1680 by 720 is 21:9.
    options.size = size;
    StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
    Select("News Paper Stand Present");
    Until(State::InNewsPaper);
    Wait(0.6F);
    const ScreenRect paper =
        PictureOf(*Interactions().mainCamera, *The<QVNewsPaperManager>().newsPaperModern->Get<Renderer>());
    const Vec2 screen = Screen::Get().Size();
    EXPECT_GT(paper.Size().x / screen.x, 0.5F) << size.width;
    // A paper could pass the width test by spilling over the edges, so it must also lie wholly on
    // the screen.
    EXPECT_TRUE(paper.min.x >= 0 && paper.min.y >= 0 && paper.max.x <= screen.x && paper.max.y <= screen.y)
        << size.width;
    const Button* close = observe::ShownButton("closeNewsPaperButton");
    // Stops the test if the button is not shown, as the next line reads through the pointer.
    ASSERT_TRUE(close);
    EXPECT_FALSE(paper.Overlaps(close->Rect())) << size.width;
  }
}

}  // namespace
}  // namespace ondrevo
