/*
 * Picks the music for each part of the game and passes sound effects to the audio engine. Music
 * chosen through ChooseMusic also renews two keys, which the intro's timers compare with the ones
 * they captured, so a timer that has been overtaken does nothing. The crumbling sound has a flag
 * of its own that decides whether pause, resume and stop have any effect.
 */
#include "core/game.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/time/random.h"
#include "screens/credits_controller.h"

namespace ondrevo {
namespace {

constexpr const char* kTitleSong = "Audio/darive ra ve dado vocal";
constexpr const char* kCrumbleSound = "DemoCrumble";

// How long the three pieces that do not loop last, in seconds.
constexpr float kIntroMusicLength = 251;
constexpr float kOutroMusicLength = 55;
constexpr float kDemoEndMusicLength = 57;

int NewMusicKey() { return random::Int(1, 999999999); }

void CrossFadeTo(std::string_view path, float fade) {
  Audio::Get().PlayMusic(std::string(path), MusicTransition::CrossFade, fade);
}

}  // namespace

void QVGameManager::ChooseMusic(std::string_view path, float fade) {
  // The new value differs from what waiting intro timers hold, short of the same number being
  // drawn twice.
  _keyToStartInGameMusicLoop = _keyToStopIntroMusicLoop = NewMusicKey();
  CrossFadeTo(path, fade);
}

void QVGameManager::PlayIntroMusicAfterDelay(float delay) {
  After(delay, [this] {
    CrossFadeTo("Audio/DemoPuzzle1IntroAndInGame", 1);
    // The capture stores one new key in both the field and the closure, at the moment the intro
    // starts and not when it was requested.
    After(kIntroMusicLength, [this, key = _keyToStopIntroMusicLoop = NewMusicKey()] {
      if (_keyToStopIntroMusicLoop == key) Audio::Get().StopMusic();
    });
    // Fires at 252 seconds, one second after the stop, and has its own key because it is a
    // separate timer.
    After(kIntroMusicLength + 1, [this, key = _keyToStartInGameMusicLoop = NewMusicKey()] {
      if (_keyToStartInGameMusicLoop == key) PlayInGameMusicWithFadeDuration(0);
    });
  });
}

void QVGameManager::PlayInGameMusicWithFadeDuration(float duration) {
  // The first flag set wins, in the order of the day; with none set, the intro section's piece
  // plays.
  ChooseMusic(gameSectionIntro       ? "Audio/sectionIntroMusic"
              : gameSectionMorning   ? "Audio/sectionMorningMusic"
              : gameSectionAfternoon ? "Audio/sectionAfternoonMusic"
              : gameSectionNight     ? "Audio/sectionNightMusic"
                                     : "Audio/sectionIntroMusic",
              duration);
}

void QVGameManager::PlayOutroMusic() {
  ChooseMusic("Audio/DemoPuzzle1Outro", 4);
  TurnOffBGMusicAfterDelay(kOutroMusicLength);
}

void QVGameManager::PlayDemoEndMusic() {
  ChooseMusic("Audio/DemoEndingMusic", 4);
  TurnOffBGMusicAfterDelay(kDemoEndMusicLength);
}

void QVGameManager::TurnOffBGMusicAfterDelay(float delay) {
  After(delay, [] { Audio::Get().StopMusic(); });
}

void QVGameManager::PlayMainMenuMusic() {
  // The one-level demo gets the loop whatever the preference says.
  const bool withSong = !isOneLevelDemo && Preferences::Get().GetInt("playLyricsOnSplash") == 1;
  ChooseMusic(withSong ? kTitleSong : "Audio/DemoSplashLoop", 4);
}

void QVGameManager::ShowTheCredits(bool fadeInVignette, bool showContinueButtonRightAway) {
  SetState(State::CreditsIgnoreMe);
  creditsController->StartTheCredits(fadeInVignette, showContinueButtonRightAway);
  CrossFadeTo(kTitleSong, 2);
}

void QVGameManager::PlaySFXWithNameAfterDelay(std::string_view sfxName, float delay) {
  // The name is copied into a string, since the text behind the view may be gone when the timer
  // fires.
  After(delay, [clip = std::string(sfxName)] { Audio::Get().PlayEffect(clip); });
}

void QVGameManager::StartCrumbleFX(float duration) {
  // A second start does not layer the sound: it resumes the first, and the new duration is
  // ignored.
  if (crumbling) {
    ResumeCrumbleFX();
    return;
  }
  crumbling = true;
  TrailerStartCrumbleFX(duration);
}

// Does not set `crumbling`, so a sound started here directly is not one that PauseCrumbleFX or
// StopCrumbleFX will act on.
void QVGameManager::TrailerStartCrumbleFX(float duration) { Audio::Get().PlayEffect(kCrumbleSound, duration); }

void QVGameManager::PauseCrumbleFX() {
  if (crumbling) Audio::Get().PauseEffect(kCrumbleSound);
}

void QVGameManager::ResumeCrumbleFX() {
  if (crumbling) Audio::Get().ResumeEffect(kCrumbleSound);
}

void QVGameManager::StopCrumbleFX() {
  if (crumbling) Audio::Get().StopEffect(kCrumbleSound);
  crumbling = false;
}

}  // namespace ondrevo
