/*
 * Turns the running scene into a save record and back, and starts a game either afresh or from the
 * file. Loading reads, parses and fits the record to the scene before ApplySave touches anything,
 * so a file that fails leaves the scene as it was. ContinueGame then works out the time of day
 * from the restored stories, replays the book's pages and hands control back through timers. The
 * restore helpers match saved entries to scene objects by position, so the order of floors,
 * photographs and stories is part of the file's meaning.
 */
#include <utility>

#include "controls/block_manager.h"
#include "core/game.h"
#include "core/scene_snapshot.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/time/tween.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_manager.h"
#include "photos/photo_wall_manager.h"
#include "screens/intro_controller.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr Vec3 kIntroCameraStart{0, 40.5F, 0};
constexpr float kPageReplayInterval = 0.25F;
constexpr int kLeroysDoorOpenStep = 2;

/// Calls `pair(saved, live)` for each flag of the two computers.
template <class Save, class Pair>
void ComputerFlags(Save& save, JuliesComputer& julie, KimsComputer& kim, Pair pair) {
  // The one list serves both directions: saving passes a plain record, loading a const one, and
  // the caller's lambda decides which side is assigned. A flag added here is therefore both saved
  // and restored.
  pair(save.juliePhotoSeen, julie.photoSeen);
  pair(save.juliePhotoSeen2, julie.photoSeen2);
  pair(save.juliePhotoSeenAnimationSeen, julie.photoSeenAnimationSeen);
  pair(save.juliePhoto1Seen, julie.photo1Seen);
  pair(save.juliePhoto2Seen, julie.photo2Seen);
  pair(save.juliePhoto3Seen, julie.photo3Seen);
  pair(save.KimPhotoPosted, kim.photoPosted);
  pair(save.kimPhoto1Seen, kim.photo1Seen);
  pair(save.kimPhoto2Seen, kim.photo2Seen);
}

SaveLimits LimitsOfScene() {
  // Taken from the live scene, so that the limits follow it when floors, pages, story steps or
  // photographs are added.
  SaveLimits limits{.floors = Blocks().floors.size(), .pages = int(Game().photoBookManager->pageObjects.size())};
  for (const QVStoryStatesController* story : Stories().stories) limits.steps.push_back(int(story->storyStates.size()));
  for (const QVPhotoManager* photo : QVPhotoWallManager::instance->photos)
    limits.photoNames.push_back(photo->photoName);
  return limits;
}

/// By their states alone: a saved angle may have been caught in the middle of a drag.
void RestoreFloors(const std::vector<Block>& blocks) {
  for (size_t i = 0; i < blocks.size(); ++i) Blocks().PlaceFloor(int(i), blocks[i].floorState);
}

void RestorePhotos(const std::vector<Photo>& photos) {
  // The index is used on the wall without a check, so the list must not be longer than the wall's;
  // LoadGameJSON calls FitToScene before it comes to this.
  for (size_t i = 0; i < photos.size(); ++i) {
    QVPhotoManager& photo = *QVPhotoWallManager::instance->photos[i];
    photo.photoIsUnlocked = photos[i].photoIsUnlocked;
    photo.photoHasBeenRevealed = photos[i].photoHasBeenRevealed;
    // An empty saved name leaves the photograph the name it has in the scene.
    if (!photos[i].photoName.empty()) photo.photoName = photos[i].photoName;
    photo.UpdatePhotoFromSave();
  }
}

void RestoreStories(const std::vector<Story>& saved) {
  for (size_t i = 0; i < saved.size(); ++i) {
    QVStoryStatesController& story = *Stories().stories[i];
    story.storyIsActive = saved[i].storyIsActive;
    story.storyIsInPlay = saved[i].storyIsInPlay;
    story.storyId = saved[i].storyId;
    story.storyName = saved[i].storyName;
    story.storyIndex = saved[i].storyIndex;
  }
  // The updates form a second pass, after all saved fields are in place, so that a story whose
  // update looks at another one finds restored values.
  Stories().updatingMoreThanOneStory = true;
  for (QVStoryStatesController* story : Stories().stories) story->UpdateStoryFromSave();
}

/// Empties the book but for the one photograph that a new game gives.
void ResetPhotos() {
  QVPhotoWallManager& wall = *QVPhotoWallManager::instance;
  for (QVPhotoManager* photo : wall.photos) {
    photo->photoIsUnlocked = photo->photoHasBeenRevealed = false;
    photo->UpdatePhotoFromSave();
  }
  // Has to follow the loop, which locks this photograph along with the others.
  QVPhotoManager& given = wall.Photo("0-3-0");
  given.photoIsUnlocked = given.photoHasBeenRevealed = true;
  given.UpdatePhoto();
}

}  // namespace

bool QVGameManager::SaveGameJSON() {
  // A held-off save leaves the file on disk untouched.
  if (dontSaveRightNow || isOneLevelDemo) return true;
  SaveData save;
  // The casts select the base part of the record, so the whole of the progress, and below it the
  // finished puzzles, is copied in one assignment.
  static_cast<GameProgress&>(save) = *this;
  static_cast<FinishedPuzzles&>(save) = Stories();
  ComputerFlags(save, *juliesPCController, *kimsPCController, [](bool& saved, bool live) { saved = live; });
  save.cameraPosition = mainCameraObject->LocalPosition();
  save.cameraRotation = mainCameraObject->LocalEuler();
  save.numberOfActivePages = photoBookManager->numberOfActivePages;
  save.currentPage = photoBookManager->currentPage;
  // Adds the lists that are not copied above, such as the stories.
  SnapshotScene(save);
  return DataFolder::Get().Write(kSaveFile, ToJson(save));
}

bool QVGameManager::LoadGameJSON() {
  if (!DataFolder::Get().Contains(kSaveFile)) {
    log::Error("There is no save data!");
    return false;
  }
  const std::optional<std::string> text = DataFolder::Get().Read(kSaveFile);
  std::optional<SaveData> save = text ? ParseSave(*text) : std::nullopt;
  // An unreadable file and a text that does not parse both arrive here as an empty `save`.
  if (!save || !FitToScene(*save, LimitsOfScene())) return false;
  ApplySave(*save);
  return true;
}

void QVGameManager::ApplySave(const SaveData& save) {
  // Goes first, because the daylight, the keys and the power boxes below are set from these
  // inherited fields.
  static_cast<GameProgress&>(*this) = save;
  SetTimeOfDayToDay(isDayTime, false);
  // A key the player already holds must not lie in the scene as well.
  yellowKeyObject->SetActive(!hasPowerBoxYellowKey);
  greenKeyObject->SetActive(!hasPowerBoxGreenKey);
  static_cast<FinishedPuzzles&>(Stories()) = save;
  ComputerFlags(save, *juliesPCController, *kimsPCController, [](bool saved, bool& live) { live = saved; });
  // Boxes are only ever opened here; one that is shut in the save keeps the state it has in the
  // scene.
  if (powerBoxYellowOpened) yellowSmallPowerBoxManager->OpenPowerBoxOfColorFromSave("yellow");
  if (powerBoxGreenOpened) greenSmallPowerBoxManager->OpenPowerBoxOfColorFromSave("green");
  mainCameraObject->SetLocalPosition(save.cameraPosition).SetLocalEuler(save.cameraRotation);
  photoBookManager->numberOfActivePages = save.numberOfActivePages;
  photoBookManager->currentPage = save.currentPage;
  RestoreFloors(save.blocks);
  RestorePhotos(save.photos);
  RestoreStories(save.stories);
}

bool QVGameManager::ResetDataJSON() { return DataFolder::Get().Remove(kSaveFile); }

void QVGameManager::StartNewGame() {
  // The old file goes at once, so a new game left before its first save has nothing to continue
  // from.
  ResetDataJSON();
  gameSectionIntro = true;
  gameSectionMorning = gameSectionAfternoon = gameSectionNight = false;
  for (QVStoryStatesController* story : Stories().stories) {
    // Jim's story alone begins active and in play; the comparison gives both flags the same value.
    story->storyIsActive = story->storyIsInPlay = story == &StoryOf(StoryId::Jim);
    story->storyIndex = 0;
  }
  ResetPhotos();
  Stories().ToggleHiddenObjectsForNightOne(true);
  Stories().SetAirConLeaking(false);
  photoBookManager->numberOfActivePages = 2;
  photoBookManager->currentPage = 0;
  SetTimeOfDayToDay(false, false);
  // A tween still running would carry the rig away from the position set next.
  tween::Cancel(*mainCameraObject);
  mainCameraObject->SetPosition(kIntroCameraStart);
  // Takes back the quarter turn that the title screen gave the ground floor.
  blockManager->RotateFloorTrailer(*blockManager->floors.back(), 1, 0);
  canRotateCamera = canRotateFloor = haveMovedCamera = haveMovedFloor = false;
  ToggleRain(false);
  PlayIntroMusicAfterDelay(1);
  introController->ShowIntro();
  ToggleLoadingMesage(false);
}

void QVGameManager::ContinueGame() {
  if (!LoadGameJSON()) {
    log::Error("Game data failed to load!");
    ReturnToTitleAfterFailedLoad();
    return;
  }
  QVStoriesManager& stories = Stories();
  // Keeps the restored steps from handing control back before the picture is there.
  stories.anAnimationIsPlaying = true;
  // The time of day follows from the stories: Jim's not yet done means the first night, Vera's
  // active the last, and anything else is day.
  const bool firstNight = StepOf(StoryId::Jim) < kJimDoneStep;
  const bool lastNight = StoryOf(StoryId::Vera).storyIsActive;
  stories.ToggleHiddenObjectsForNightOne(firstNight);
  if (StepOf(StoryId::Leroy) >= kLeroysDoorOpenStep) stories.leroyDoor->LoadDoorOpened();
  stories.SetAirConLeaking(StoryOf(StoryId::TomJess).storyIsActive && !lastNight);
  // Replaces the light that ApplySave set from the stored flag.
  SetTimeOfDayToDay(!firstNight && !lastNight, false);
  tween::Cancel(*mainCameraObject);
  ToggleRain(false);
  stories.UpdateStorysAfterFloorRotationFromSave();

  // The book goes back to its first page and is turned forward again, one timer for each page. A
  // saved page of 3 gives turns at 0, 0.25 and 0.5 seconds.
  const int savedPage = std::exchange(photoBookManager->currentPage, 0);
  for (int turn = 0; turn < savedPage; ++turn) {
    After(kPageReplayInterval * float(turn), [this] { photoBookManager->NextPageFromSave(); });
  }
  PlayInGameMusicWithFadeDuration(2);
  // Waits for the page turns, but at least two seconds: page 3 needs 0.75 and so waits 2, page 12
  // waits 3.
  BackToGameAfterDelay(std::max(kPageReplayInterval * float(savedPage), 2.0F));
}

void QVGameManager::BackToGameAfterDelay(float delay) {
  After(delay, [this] {
    ToggleLoadingMesage(false);
    VignetteFadeOut(1);
    // As long as the fade started above, so that the player gets control when the picture is
    // clear. This also lowers the flag that ContinueGame raised.
    After(1, [] {
      Stories().anAnimationIsPlaying = false;
      SetState(State::InGame);
    });
  });
}

void QVGameManager::ReturnToTitleAfterFailedLoad() {
  // Keeps the file that could not be loaded from being overwritten while the message is on screen.
  dontSaveRightNow = true;
  ToggleLoadingMesage(false);
  messagingManager->DisplayMessage("The saved game could not be read.", 0.5F, 3, Alignment::Centre);
  After(4, [] { Application::Get().ReloadScene(); });
}

}  // namespace ondrevo
