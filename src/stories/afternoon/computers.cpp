/*
 * Runs two computers as small screen machines. A tap on a computer changes the game state, resets
 * its screen and switches to its camera; taps on the screen then change pcStateID, and
 * UpdateScrenState redraws from that number and the story steps. The two meet through photoPosted:
 * once Kim has posted and reached the Roof step, Julie can see the post, and closing her computer
 * after that moves both stories to their Outside steps. Flags record what has been seen, so that
 * new-message marks go out and the jump is not repeated.
 */
#include "stories/afternoon/computers.h"

#include "controls/camera_switcher.h"
#include "engine/render/effects.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "scenery/dissolve.h"
#include "scenery/shake_object.h"
#include "stories/afternoon/julie_kim_story.h"

namespace ondrevo {
namespace {

constexpr std::string_view kCodeAccepted = "Kim_Keypad_Success";
constexpr std::string_view kCodeRefused = "Kim_Keypad_Fail";
constexpr float kJumpSeconds = 2;

// The values index the holders and the picture arrays, so their order must match those lists.
struct KimScreen {
  enum : int { Keypad, Desktop, BeforePost, AfterPost, Reply, Together };
};

struct JulieScreen {
  enum : int { Desktop, Nothing, KimsPost, Searching, Together };
};

QVCameraSwitcher& Switcher() { return Scene::Get().Single<QVCameraSwitcher>(); }

/// Shows one holder of a screen and hides the others.
template <size_t N>
void ShowHolder(const std::array<Link<Object>, N>& holders, int shown) {
  for (size_t i = 0; i < N; ++i) holders[i]->SetActive(int(i) == shown);
}

void ShowPicture(Renderer& renderer, const TextureRef& picture) { renderer.material.SetTexture("_MainTex", picture); }

}  // namespace

// Starts at the keypad with nothing typed, so the code is asked for again even after it was once
// accepted.
void QVKimsPCController::TurnOnPC() {
  pcStateID = KimScreen::Keypad;
  _currentPassword.clear();
  UpdateScrenState();
  ToggleColorGrading(false);
}

void QVKimsPCController::TurnOffPC() {
  pcStateID = KimScreen::Keypad;
  _currentPassword.clear();
  UpdateScrenState();
  ToggleColorGrading(true);
}

// An index outside the screens changes nothing. Merely drawing Reply or Together marks it as seen,
// with a save the first time only. At the Outside step the desktop shows the new-message mark, the
// icon opens Reply, photo1Seen is set, and back on the desktop the mark is gone.
void QVKimsPCController::UpdateScrenState() {
  if (pcStateID < 0 || pcStateID >= kScreens) return;
  ShowHolder(pcStateHolders, pcStateID);
  const int step = StepOf(StoryId::Kim);
  const bool unread = (step == KimStep::Outside && !photo1Seen) || (step >= KimStep::Done && !photo2Seen);
  facebookNewMessageIcon->SetActive(pcStateID == KimScreen::Desktop && unread);
  switch (pcStateID) {
    case KimScreen::Keypad:
      ShowPicture(*passwordLabel, paintPassword(_currentPassword));
      return;
    case KimScreen::Desktop:
      return;
    case KimScreen::Reply:
      if (!photo1Seen) {
        photo1Seen = true;
        Game().SaveGameJSON();
      }
      break;
    case KimScreen::Together:
      if (!photo2Seen) {
        photo2Seen = true;
        Game().SaveGameJSON();
      }
      break;
    default:
      break;
  }
  ShowPicture(*pcStateFacebookRenderers[size_t(pcStateID)], pcStateFacebookTextures[size_t(pcStateID)]);
}

void QVKimsPCController::ToggleColorGrading(bool turnOn) { postProcessingVolume->colorGrading.active = turnOn; }

// A full code refuses more digits until it is cleared or entered. The digit becomes a character by
// offset, 7 giving '7', so it must lie between 0 and 9.
void QVKimsPCController::KeypadTapped(int digit) {
  if (_currentPassword.size() >= kCodeLength) {
    PlaySound(kFailSound);
    return;
  }
  _currentPassword += char('0' + digit);
  UpdateScrenState();
  PlaySound(kClickSound);
}

void QVKimsPCController::KeypadClearTapped() {
  _currentPassword.clear();
  UpdateScrenState();
  PlaySound(kClickSound);
}

void QVKimsPCController::KeypadEnterTapped() {
  const bool right = _currentPassword == kCode;
  _currentPassword.clear();
  pcStateID = right ? KimScreen::Desktop : KimScreen::Keypad;
  UpdateScrenState();
  PlaySound(right ? kCodeAccepted : kCodeRefused);
  if (!right) shakeObject->ShakeGameObject(0.1F, 0.05F, false);
}

void QVKimsPCController::FacebookIconTapped() {
  const int step = StepOf(StoryId::Kim);
  pcStateID = step <= KimStep::Passing   ? (photoPosted ? KimScreen::AfterPost : KimScreen::BeforePost)
              : step == KimStep::Outside ? KimScreen::Reply
                                         : KimScreen::Together;
  UpdateScrenState();
  PlaySound(kClickSound);
}

void QVKimsPCController::FacebookPostPhotoTapped() {
  if (photoPosted) return;
  // Julie's computer reads this flag through KimHasPosted. Nothing here clears it, so a second tap
  // does nothing.
  photoPosted = true;
  Game().SaveGameJSON();
  PlaySound(kAcceptSound);
  pcStateID = KimScreen::AfterPost;
  UpdateScrenState();
}

void QVKimsPCController::CloseFacebookIconTapped() {
  pcStateID = KimScreen::Desktop;
  UpdateScrenState();
  PlaySound(kClickSound);
}

bool QVJuliesPCController::KimHasPosted() const {
  // Both are needed: a photograph posted before Kim is at Roof still leaves Julie on the Nothing
  // screen.
  return kimsPCController->photoPosted && StepOf(StoryId::Kim) >= KimStep::Roof;
}

void QVJuliesPCController::TurnOnPC() {
  pcStateID = JulieScreen::Desktop;
  UpdateScrenState();
  ToggleColorGrading(false);
}

void QVJuliesPCController::TurnOffPC() {
  pcStateID = JulieScreen::Desktop;
  UpdateScrenState();
  ToggleColorGrading(true);
}

void QVJuliesPCController::UpdateScrenState() {
  if (pcStateID < 0 || pcStateID >= kScreens) return;
  ShowHolder(pcStateHolders, pcStateID);
  const int step = StepOf(StoryId::Julie);
  const bool unread = (step == JulieStep::Computer && !photo1Seen && KimHasPosted()) ||
                      (step == JulieStep::Passing && !photo2Seen) || (step >= JulieStep::Done && !photo3Seen);
  facebookNewMessageIcon->SetActive(pcStateID == JulieScreen::Desktop && unread);
  switch (pcStateID) {
    case JulieScreen::Desktop:
      return;
    case JulieScreen::KimsPost:
      // Set without a save of its own: FacebookIconTapped redraws first and saves afterwards, when
      // photoSeen turns true. Searching works the same way with photoSeen2.
      photo1Seen = true;
      break;
    case JulieScreen::Searching:
      photo2Seen = true;
      break;
    case JulieScreen::Together:
      if (!photo3Seen) {
        photo3Seen = true;
        Game().SaveGameJSON();
      }
      break;
    default:
      break;
  }
  ShowPicture(*pcStateFacebookRenderers[size_t(pcStateID)], pcStateFacebookTextures[size_t(pcStateID)]);
}

void QVJuliesPCController::ToggleColorGrading(bool turnOn) { postProcessingVolume->colorGrading.active = turnOn; }

void QVJuliesPCController::FacebookIconTapped() {
  const int step = StepOf(StoryId::Julie);
  if (step < JulieStep::Computer) return;
  if (step == JulieStep::Computer) {
    pcStateID = KimHasPosted() ? JulieScreen::KimsPost : JulieScreen::Nothing;
    UpdateScrenState();
    // Arms the jump, as the close button looks at photoSeen. A game continued from this save has
    // the post seen and the jump still to come.
    if (pcStateID == JulieScreen::KimsPost && !photoSeen) {
      photoSeen = true;
      Game().SaveGameJSON();
      PlaySound(kAcceptSound);
    }
  } else if (step <= JulieStep::Outside) {
    pcStateID = JulieScreen::Searching;
    UpdateScrenState();
    if (!photoSeen2) {
      photoSeen2 = true;
      Game().SaveGameJSON();
    }
  } else {
    pcStateID = JulieScreen::Together;
    UpdateScrenState();
  }
  PlaySound(kClickSound);
}

void QVJuliesPCController::CloseFacebookIconTapped() {
  pcStateID = JulieScreen::Desktop;
  UpdateScrenState();
  PlaySound(kClickSound);
}

void QVJuliesPCController::JulieHasSeenPhoto() {
  pcStateID = JulieScreen::Searching;
  UpdateScrenState();
  // This path does not go through TurnOffPC, so the grading comes back here.
  ToggleColorGrading(true);
  for (QVHideObjectWithEffect* hide : {&*julieHide, &*julieMomHide, &*julieMomChairHide})
    hide->HideObject(kJumpSeconds);
  After(kJumpSeconds, [] {
    SetState(State::IgnoreMe);
    // The photograph that the next step reveals hands control back.
    Stories().anAnimationIsPlaying = true;
    // Nothing is saved here. Until the player has taken the photograph that follows, the last save still holds the
    // moment before this, and a game continued from it plays the jump again.
    const UpdateBracket bracket;
    // The bracket lives to the end of the callback and so spans both steps. At Outside, Kim's
    // computer has its Reply unread.
    SetStep(StoryId::Julie, JulieStep::Outside);
    SetStep(StoryId::Kim, KimStep::Outside);
  });
}

void QVKimsPCTapped::Tapped() {
  PlaySound(kClickSound);
  Game().gameState = State::InKimPc;
  kimsPCController->TurnOnPC();
  Switcher().EnableKimsPCCamera();
  UpdateHUD();
}

void QVCloseKimsPCButtonPressed::Tapped() {
  // The camera leaves first, so the reset to the keypad comes after the player has turned away.
  Switcher().EnableMainCamera();
  SetState(State::InGame);
  PlaySound(kClickSound);
  kimsPCController->TurnOffPC();
}

void QVJuliesPCTapped::Tapped() {
  PlaySound(kClickSound);
  Game().gameState = State::InJuliePc;
  juliesPCController->TurnOnPC();
  Switcher().EnableJuliesPCCamera();
  UpdateHUD();
}

void QVCloseJuliesPCButtonPressed::Tapped() {
  QVJuliesPCController& computer = *juliesPCController;
  Switcher().EnableMainCamera();
  // Closing is plain until Kim's post has been seen, and again after the jump. With photoSeen true
  // and photoSeenAnimationSeen false, the close takes the other path, and the flag goes up before
  // the jump so that it starts once. Input stays ignored meanwhile, as IgnoreMe is set in place of
  // InGame.
  if (!computer.photoSeen || computer.photoSeenAnimationSeen) {
    SetState(State::InGame);
    PlaySound(kClickSound);
    computer.TurnOffPC();
    return;
  }
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  computer.photoSeenAnimationSeen = true;
  computer.JulieHasSeenPhoto();
}

}  // namespace ondrevo
