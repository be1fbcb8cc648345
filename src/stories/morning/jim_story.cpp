/*
 * Runs Jim's story by its step number: entering a step schedules reveals, teaches a control or
 * starts the next hint, while scenery that depends on the step is recomputed from the number
 * alone. The tutorials follow one another through the steps, from camera to floors to the blinking
 * icon, and FinishedLookInTutorial hands play back to State::InGame. The rule for the roof edge
 * turns the player back with hints until the fire escapes line up. The finish plays the demo's
 * shot or goes on to the morning's photographs.
 */
#include "stories/morning/jim_story.h"

#include "controls/highlight_model.h"
#include "engine/platform/preferences.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "photos/photo_wall_manager.h"
#include "photos/section_reveal.h"
#include "scenery/dissolve.h"
#include "screens/hud_control.h"
#include "stories/morning/jim_motions.h"
#include "stories/story_handler.h"

namespace ondrevo {
namespace {

// One hint in three wordings. A selected pad wins over the mobile check, and its icon is switched
// on only when the hint names one; kPeopleTutorial leaves the pointer null and shows text alone.
struct Tutorial {
  std::string_view pad, touch, mouse;
  void (QVHUDControl::*togglePadIcon)(bool) const = nullptr;

  void Show() const {
    ShowTutorialMessage(IsPadSelected() ? pad : Game().isMobile ? touch : mouse);
    if (IsPadSelected() && togglePadIcon) (*Stories().hudControl.*togglePadIcon)(true);
  }
};

constexpr Tutorial kCameraTutorial{"用右键移动视角", "拖动以移动视角", "鼠标左键+拖动以移动视角",
                                   &QVHUDControl::TogglePadTutorialCamera};
constexpr Tutorial kFloorTutorial{"右触发器+右杆旋转地板", "一只手指按住楼层,另一只手指转动",
                                  "鼠标右键并拖动以旋转地板", &QVHUDControl::TogglePadTutorialBuilding};
constexpr Tutorial kLookInTutorial{"选择闪烁箭头查看内部", "点击闪烁的箭头查看内部", "单击闪烁的箭头查看内部",
                                   &QVHUDControl::TogglePadTutorialA};
constexpr Tutorial kPeopleTutorial{"选择要与之交互的人", "点击人们与他们互动", "点击人们与他们互动"};

constexpr CameraTarget kLookInView{kJimsFloor, 3, 1, 55, 0, 325};
constexpr Vec3 kLookInIconAtRest{0.5F};

}  // namespace

void QVStory0OnStart::Enter(int step) {
  Restore(step);
  switch (step) {
    case JimStep::RoofTogether:
      After(UnlessFastForward(2), [] {
        if (IsPadSelected()) Game().needToShowLeftStickTutorial = true;
        RevealFirstHalf("0-0-0", StoryId::Jim);
      });
      break;
    case JimStep::BalconyTogether:
      After(UnlessFastForward(2), [] { RevealFirstHalf("0-1-0", StoryId::Jim); });
      break;
    case JimStep::WindowPast:
      Game().dontSaveRightNow = false;
      kCameraTutorial.Show();
      Game().canRotateCamera = true;
      Game().haveMovedCamera = false;
      break;
    case JimStep::WindowPresent:
      kFloorTutorial.Show();
      Game().canRotateFloor = true;
      Game().haveMovedFloor = false;
      break;
    case JimStep::LookIn:
      HideMessage();
      After(1, [this] { ShowLookInHint(); });
      break;
    case JimStep::RoofEdge:
      After(1.5F, [this] {
        jimShowAfterDelay->ShowObject(2);
        urlShowAfterDelay->ShowObject(2);
      });
      After(UnlessFastForward(4), [] { RevealSecondHalf("0-0-1", StoryId::Jim, QuestionMark::Yes); });
      break;
    case JimStep::BalconyAlone:
      After(UnlessFastForward(2), [] { RevealSecondHalf("0-1-1", StoryId::Jim, QuestionMark::Yes); });
      Stories().justFinishedJim = true;
      break;
    default:
      break;
  }
}

void QVStory0OnStart::Restore(int step) {
  jimSwayOnBalcony->SetSwaying(step == JimStep::Balcony);
  jimSwayOnRoofEdge->SetSwaying(step == JimStep::RoofEdge);
}

void QVStory0OnStart::Refresh(int step) {
  // Indexed like smallPolaroid, not in the order of finding: at step 6 the prints of pairs 2 and 3
  // show, while 0 and 1 wait for step 7.
  constexpr std::array<int, 4> kFoundAtStep{JimStep::BalconyAlone, JimStep::BalconyAlone, JimStep::LookIn,
                                            JimStep::RoofEdge};
  for (size_t pair = 0; pair < smallPolaroid.size(); ++pair) smallPolaroid[pair]->SetActive(step >= kFoundAtStep[pair]);
  SetEnabled(windowRenderers, step < JimStep::Done);
  yellowKeyCollider->enabled = greenKeyCollider->enabled = step >= JimStep::Done;
  SetActive(jimCellLightsPast, step < JimStep::DinnerInvited);
  SetActive(jimCellLightsPresent, step < JimStep::DinnerWaiting);
}

void QVStory0OnStart::ShowLookInHint() {
  Stories().anAnimationIsPlaying = false;
  SetState(State::LookInTutorial);
  kLookInView.Move();
  BounceLookInIcon();
  kLookInTutorial.Show();
}

// Grows to full size in one second, shrinks to half in the next, then calls itself, so a bounce
// takes two seconds and repeats until the tween is cancelled.
void QVStory0OnStart::BounceLookInIcon() {
  tween::Scale(*lookInIcon, Vec3(1), 1);
  tween::Scale(*lookInIcon, kLookInIconAtRest, 1).Delay(1).Then([this] { BounceLookInIcon(); });
}

void QVStory0OnStart::FinishedLookInTutorial() {
  // Cancelled before the scale is reset, since a running tween would overwrite it; the icon can be
  // caught anywhere between 0.5 and 1.
  tween::Cancel(*lookInIcon);
  lookInIcon->SetLocalScale(kLookInIconAtRest);
  Stories().hudControl->TogglePadTutorialA(false);
  SetState(State::InGame);
  HideMessage();
  After(1, [] { kPeopleTutorial.Show(); });
}

bool QVStory0Depends::AreFireEscapesAligned() { return QVHighlightModel::AreFireEscapesAligned(); }

// Floors 1 to 3 must share the state of Jim's floor, and that state must not be above 1: all four
// at 1 pass, all four at 2 do not.
bool QVStory0Depends::AreFireEscapesAlmostAligned() {
  const int state = FloorState(kJimsFloor);
  return state <= 1 && FloorState(1) == state && FloorState(2) == state && FloorState(3) == state;
}

// Not a plain query: refusing the roof edge also shakes Jim's head, shows a hint and bounces the
// photo icon. Other steps pass unchecked.
bool QVStory0Depends::CanIChangeToIndex(int thisIndex) {
  if (thisIndex != JimStep::RoofEdge || AreFireEscapesAligned()) return true;
  shakeHeadAnimation->ShakeHead();
  ShowHintMessage(AreFireEscapesAlmostAligned() ? "差一点..." : "照片有线索（右上角的图标）");
  QVPhotoWallManager::instance->ToggleBouncePhotoIcon(true);
  return false;
}

void QVJimStoryFinished::GoOn() {
  Stories().ToggleHiddenObjectsForNightOne(false);
  Stories().anAnimationIsPlaying = true;
  // The demo leaves here, before a preference is written or the morning's reveal begins.
  if (Game().isOneLevelDemo) {
    endOfDemoShot->PerformShot();
    return;
  }
  Preferences::Get().SetInt("playLyricsOnSplash", 1);
  Preferences::Get().Save();
  Game().SaveSwitchSettingsJSON();
  Game().VignetteFadeOut(vignetteFadeDuration);
  Scene::Get().Single<QVRevealMorningPhotos>().StartMorningPhotoReveal();
}

}  // namespace ondrevo
