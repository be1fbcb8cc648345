/*
 * Runs the passage to a new section of the day as a timeline of delayed calls. Start switches
 * stories, photos and flags over and saves before the show begins: a notice, the opening book,
 * then a page turn and a fall of prints for each group, and a last step that hands control back.
 * The delayed calls hold references into photosToReveal, so that list must not change until they
 * have run.
 */
#include "photos/section_reveal.h"

#include "core/game.h"
#include "engine/audio/audio.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_wall_manager.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr float kSecondsPerSpread = 4;
// A print's height above its mounts.
constexpr float kRaisedZ = 10;
constexpr float kLandedZ = 1;

}  // namespace

// Indexed by the section's value, so the numbers must keep the order of Section: 1 for Morning, 4
// for Afternoon, 8 for Night.
int SectionReveal::FirstSpread() const {
  constexpr int kFirstSpreads[] = {1, 4, 8};
  return kFirstSpreads[int(_section)];
}

void SectionReveal::Start() {
  SetState(State::IgnoreMe);
  // Until the timeline ends, neither a page turn nor a story update hands control back.
  Stories().anAnimationIsPlaying = true;
  // The fade takes as long as the wait before DoTheAnimation, so the notice comes when it has
  // ended.
  Audio::Get().PlayMusic("Audio/silence", MusicTransition::LinearFade, 2);
  SwitchOver();
  Game().SaveGameJSON();
  After(2, [this] { DoTheAnimation(); });
}

void SectionReveal::SwitchOver() {
  if (_section == Section::Morning) {
    StoryOf(StoryId::Jim).storyIndex = kJimDoneStep;
    Stories().UpdateStoryWithStoryId(StoryId::Jim);
  }
  for (const int id : storyIndexesToReveal) {
    QVStoryStatesController& story = StoryOf(id);
    story.storyIsActive = story.storyIsInPlay = true;
    for (QVStoryState* step : story.storyStates) step->TurnEverythingOn();
  }
  for (const auto& group : photosToReveal) {
    for (const std::string& name : group) {
      QVPhotoManager& photo = PhotoWall().Photo(name);
      photo.photoIsUnlocked = photo.photoHasBeenRevealed = true;
      photo.UpdatePhoto();
    }
  }
  Stories().ToggleHiddenObjectsForNightOne(false);
  Stories().SetAirConLeaking(_section == Section::Afternoon);
  // Two pages to a spread, earlier sections included: an afternoon with four groups gives 2 * (4 +
  // 4) = 16.
  photoBookManager->numberOfActivePages = 2 * (FirstSpread() + int(photosToReveal.size()));

  QVGameManager& game = Game();
  game.gameSectionIntro = false;
  game.gameSectionMorning = _section == Section::Morning;
  game.gameSectionAfternoon = _section == Section::Afternoon;
  game.gameSectionNight = _section == Section::Night;
  game.SetTimeOfDayToDay(_section != Section::Night, true);
}

void SectionReveal::DoTheAnimation() {
  const char* notice = _section == Section::Night ? "Final puzzle unlocked" : "更多谜题解锁";
  messagingManager->DisplayMessage(notice, 0.5F, 3, Alignment::TopCentre);
  PlaySound("Unlock_New_Puzzle");
  After(1, [this] {
    for (const auto& group : photosToReveal) {
      for (const std::string& name : group) PhotoWall().Photo(name).GetObject().SetActive(false);
    }
  });
  After(2, [this] { OpenBook(); });

  const auto turnPage = [this] { photoBookManager->NextPage(false); };
  float time = kSecondsPerSpread;
  // Turns one second apart to the spread before the section's first, and leaves the last turn to
  // the first group. At night from page 0 that makes seven turns, at 4 to 10 seconds, and the
  // group's own turn comes at 11.
  for (int spread = photoBookManager->currentPage; spread < FirstSpread() - 1; ++spread) After(time++, turnPage);
  for (const auto& group : photosToReveal) {
    After(time, turnPage);
    After(time + 1, [this, &group] { RevealThesePhotos(group); });
    time += kSecondsPerSpread;
  }
  After(time, [this] { BackToGame(); });
}

void SectionReveal::OpenBook() {
  QVPhotoWallManager& wall = PhotoWall();
  PlaySound(kClickSound);
  wall.ToggleBouncePhotoIcon(false);
  wall.ResetAllPhotos(false);
  wall.shouldShowContinueButton = true;
  wall.HideLeftAndRightButtons();
  wall.ShowThePhotoBook(false);
}

void SectionReveal::RevealThesePhotos(const std::vector<std::string>& thesePhotos) {
  float delay = 0;
  for (const std::string& name : thesePhotos) {
    Object& photo = PhotoWall().Photo(name).GetObject();
    const Vec2 place = photo.LocalPosition();
    const float angle = random::Float(20, 50);
    // The print starts rolled to one side and is turned back by the same angle, so it lands at the
    // angle it had before.
    const float roll = random::Coin() ? -angle : angle;
    photo.SetLocalPosition({place, kRaisedZ}).Rotate({0, 0, roll});
    photo.SetActive(true);
    tween::MoveLocal(photo, {place, kLandedZ}, 1).Delay(delay).With(Ease::OutSine);
    tween::TurnLocal(photo, kForward, -roll, 1).Delay(delay).With(Ease::OutSine);
    PlaySound(kPhotoLandsSound, delay);
    // A group of five just fits its spread: the last print lands 1 + 4 * 0.5 + 1 = 4 seconds after
    // the page turn, as the next turn begins.
    delay += 0.5F;
  }
}

void SectionReveal::BackToGame() {
  Stories().anAnimationIsPlaying = false;
  PhotoWall().UpdateHomePositions();
  if (_section == Section::Morning) Game().needToShowZoomTutorial = true;
  SetState(State::InPolaroidMenu);
  Game().dontSaveRightNow = false;
  Game().PlayInGameMusicWithFadeDuration(0);
  Game().SaveGameJSON();
}

}  // namespace ondrevo
