/*
 * Starts the reveals of photographs directly on the photo wall, answers them as the player, and
 * checks the book, the game's state and the files that result. A reveal goes through a chain of
 * states, from taking a photograph through dismissing the prints to the book, and the helpers wait
 * for these in order. Many tests record where the prints lie beforehand and demand the same places
 * at the end, whatever the camera, the player or a page turn did meanwhile. Others restart the
 * game or read the data folder to see what was saved.
 */
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "game/game_test.h"
#include "photos/camera_sway.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_finish_animation.h"
#include "photos/photo_wall_manager.h"
#include "photos/section_reveal.h"
#include "photos/take_cached_photo.h"

namespace ondrevo {
namespace {

/// Play in the morning, with the book on its first spread. The reveals are started here, as a story would start them,
/// and answered by the player.
class PhotoBookTest : public GameTest {
 protected:
  void StartMorning() { StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave); }

  static QVPhotoManager& Photo(std::string_view name) { return PhotoWall().Photo(name); }
  static QVPhotoBookManager& Book() { return *PhotoWall().photoBookManager; }
  static State Now() { return Game().gameState; }
  // The reference reaches into the texture the print has at the moment of the call, so ask again
  // once the print has been given another.
  static const Image& PictureOf(std::string_view name) {
    return Photo(name).photoRenderer->material.GetTexture()->GetImage();
  }

  // The suffixes make the two names, so 1-1 stands for 1-1-0 and 1-1-1. The first is unlocked
  // before the second is revealed with it, and no story is named to be moved on.
  static void RevealPair(const std::string& pair) {
    PhotoWall().UnlockPhotoWithName(pair + "-0");
    PhotoWall().RevealPhotoWithName(pair + "-1", pair + "-0", kNone, false);
  }

  // One snap is followed by two dismissals; the reveal does not go on until both are answered.
  void SnapAndDismissPair() {
    Confirm(State::TakeAPhoto);
    Confirm(State::DismissAPhoto);
    Confirm(State::DismissAPhoto);
  }

  void OpenBook() {
    Press("polaroidsButton");
    Until(State::InPolaroidMenu);
  }

  // Counts the driver's time from the call, not from the start of the reveal.
  float SecondsUntil(State state) {
    const double start = driver().Time();
    Until(state);
    return float(driver().Time() - start);
  }

  /// Where every photograph lies on its page, and which way it faces.
  static std::vector<Vec3> Poses() {
    std::vector<Vec3> poses;
    for (const QVPhotoManager* photo : PhotoWall().photos) {
      const Object& object = photo->GetObject();
      // Four vectors for each photograph, a number that ExpectPoses relies on. The rotation is
      // stored as the direction it gives to a fixed vector, because a quaternion and its negative
      // are the same turn but would compare as different.
      poses.insert(poses.end(), {object.LocalPosition(), object.LocalRotation() * (kRight + kUp), object.LocalScale(),
                                 photo->photoObject->LocalPosition()});
    }
    return poses;
  }

  static void ExpectPoses(const std::vector<Vec3>& expected) {
    // The index divided by 4 finds the photograph again: entry 9 belongs to photograph 2. Both
    // lists must come from the same photographs in the same order.
    const std::vector<Vec3> poses = Poses();
    for (size_t i = 0; i < poses.size(); ++i)
      EXPECT_LT(glm::distance(poses[i], expected[i]), 0.001F) << PhotoWall().photos[i / 4]->photoName;
  }

  static void ExpectOnlySpread(int spread) {
    // The book counts its current page in spreads of two: spread 1 is pages 2 and 3, and the other
    // page objects must be off.
    EXPECT_EQ(Book().currentPage, spread);
    for (int page = 0; page < kPageCount; ++page)
      EXPECT_EQ(Book().pageObjects[page]->ActiveSelf(), page / 2 == spread) << page;
  }
};

// The two flags are counted apart. As 20 are cached and 19 given, at least one photograph is
// cached without being given.
TEST(PhotoCatalogue, HasSixtyEightPhotographsOfWhichTwentyAreNeverTaken) {
  EXPECT_EQ(PhotoCatalogue().size(), 68);
  EXPECT_EQ(std::ranges::count(PhotoCatalogue(), true, &PhotoEntry::isGiven), 19);
  EXPECT_EQ(std::ranges::count(PhotoCatalogue(), true, &PhotoEntry::isCached), 20);
}

TEST_F(PhotoBookTest, APairIsFoundInTwoStepsAndIsStillThereAfterARestart) {
  StartMorning();
  const std::vector<Vec3> home = Poses();
  RevealPair("1-1");
  // The live view must be ready one second after the reveal began.
  EXPECT_NEAR(SecondsUntil(State::TakeAPhoto), 1, 0.05);
  EXPECT_TRUE(Photo("1-1-0").photoRenderTextureQuad->ActiveInHierarchy());
  SnapAndDismissPair();
  TakePhotos();
  Until(State::InGame);
  EXPECT_FALSE(Photo("1-1-0").photoRenderTextureQuad->ActiveSelf());
  ExpectOnlySpread(1);
  ExpectPoses(home);

  // If the file is absent or cannot be decoded, an empty image stands in, and the size checks fail
  // instead of the test breaking off.
  const Image taken = DecodePng(DataFolder::Get().Read("1-1-0.png").value_or("")).value_or(Image());
  EXPECT_EQ(taken.width, 512);
  EXPECT_EQ(taken.height, 512);
  Restart();
  ExpectOnlySpread(1);
  // After the restart the print must show exactly the pixels that were read from the file.
  EXPECT_TRUE(PictureOf("1-1-0").pixels == taken.pixels);
}

/// The live view is drawn from the camera as it was placed, with a rim, and its print shows the part of it that the
/// swaying camera sees; the photograph is taken with the camera turned, and the print showed just that.
TEST_F(PhotoBookTest, TheLiveViewShowsWhatTheSwayingCameraWillTake) {
  StartMorning();
  RevealPair("1-1");
  Until(State::TakeAPhoto);
  QVPhotoManager& photo = Photo("1-1-0");
  Camera& camera = *photo.photoCamera;
  Object& eye = camera.GetObject();
  const Quat placed = eye.LocalRotation();
  Wait(1);
  const auto& sway = *eye.Get<QVCameraSway>();
  // Guards the rest of the test: with hardly any sway, the steady and the turned view would agree
  // and prove nothing.
  EXPECT_GT(glm::length(sway.Turn()), 0.3F);
  // The sway is kept beside the camera's own rotation and not written into it.
  EXPECT_EQ(eye.LocalRotation(), placed);

  // The view is read from the camera's current rotation, so this matrix must be made before the
  // camera is turned, and the next one after. The scene is not stepped in between, so the sway
  // stands still.
  const Mat4 steady = camera.Projection(1, camera.targetRim) * camera.View();
  eye.SetLocalRotation(sway.TurnedRotation());
  const Mat4 fromTaken = glm::inverse(camera.Projection(1) * camera.View());
  eye.SetLocalRotation(placed);
  // A point of the photograph, from the top left, and where the steady view into the texture sees it.
  const auto seen = [&](Vec2 point) {
    // Takes the point back into the world along the turned camera's ray. Top left, 0 and 0,
    // becomes -1 and 1, since y runs upwards here. The depth of 0.9 is free to choose: the camera
    // turns about its own place, so every point of the ray lands on the same spot of the steady
    // view.
    const Vec4 world = fromTaken * Vec4(point.x * 2 - 1, 1 - point.y * 2, 0.9F, 1);
    const Vec4 inTexture = steady * (world / world.w);
    return (Vec2(inTexture.x, -inTexture.y) / inTexture.w + 1.0F) / 2.0F;
  };
  const Mesh& print = *photo.photoRenderTextureQuad->Get<Renderer>()->mesh;
  const Vec2 size = Vec2(print.bounds.Size());
  // Each corner of the print's cells shows the texture where the steady view sees what the photograph has there.
  for (const Vertex& vertex : print.vertices) {
    // The print's mesh is centred on its origin, so its left edge gives 0 and its right edge 1.
    const Vec2 point = Vec2(0.5F) + Vec2(vertex.position.x, -vertex.position.y) / size;
    // Multiplied by the texture's size, the error is in pixels of the live view.
    EXPECT_LT(glm::distance(vertex.uv, seen(point)) * kLiveViewSize, 0.1F) << point.x << " " << point.y;
  }
  EXPECT_GT(glm::distance(seen(Vec2(0.5F)), Vec2(0.5F)) * kLiveViewSize, 4) << "the print should have moved";
  // Between its corners a cell is laid on straight, which is near enough even in the corner cells.
  const float cell = 1.0F / 8;
  for (const Vec2 corner : {Vec2(0), Vec2(1 - cell), Vec2(0, 1 - cell), Vec2(1 - cell, 0)}) {
    // Both diagonals are tried, as either may be the seam between a cell's two triangles. From the
    // corner 0, 0 the second runs from 0, 1/8 to 1/8, 0, so both have their middle at 1/16, 1/16,
    // where a straight blend is the mean of the ends.
    for (const Vec2 diagonal : {Vec2(cell), Vec2(cell, -cell)}) {
      const Vec2 from = corner + (diagonal.y < 0 ? Vec2(0, cell) : Vec2(0));
      const Vec2 between = (seen(from) + seen(from + diagonal)) / 2.0F;
      EXPECT_LT(glm::distance(between, seen(from + diagonal / 2.0F)) * kLiveViewSize, 0.5F);
    }
  }

  // The photograph is what the turned camera sees, and the camera stays as it was placed.
  const Image steadyPicture = camera.Capture(kPhotoSize, kPhotoSize);
  eye.SetLocalRotation(sway.TurnedRotation());
  const Image turnedPicture = camera.Capture(kPhotoSize, kPhotoSize);
  eye.SetLocalRotation(placed);
  // Has to turn the camera for the picture and put it back by itself, since the rotation was
  // restored just before.
  photo.TakePhoto();
  const Image& taken = PictureOf("1-1-0");
  EXPECT_TRUE(taken.pixels == turnedPicture.pixels);
  // Shows that the two pictures really differ, so that the match above means something.
  EXPECT_FALSE(taken.pixels == steadyPicture.pixels);
  EXPECT_EQ(eye.LocalRotation(), placed);
}

TEST_F(PhotoBookTest, AFinalRevealWaitsForTheQuestionMarkAndForTheStorysPause) {
  StartMorning();
  Photo("2-0-0").photoHasBeenRevealed = true;
  PhotoWall().pauseForAnimationBeforeTakingAPhoto = true;
  PhotoWall().pauseForAnimationBeforeTakingAPhotoDuration = 3;
  PhotoWall().UnlockPhotoWithName("2-0-0");
  PhotoWall().FinalRevealPhotoWithName("2-0-0", "2-0-1", kNone, true);
  Wait(4);
  EXPECT_TRUE(Photo("2-0-0").photoQuestionMarkRevealObject->ActiveInHierarchy());
  Wait(2);
  EXPECT_FALSE(Photo("2-0-0").photoQuestionMarkRevealObject->ActiveSelf());
  // Six seconds in, the ring is half full, so the pause of 3 seconds began at about 4.5 and has
  // 1.5 left, as the next check confirms.
  EXPECT_NEAR(PhotoWall().busyIconCircle->fillAmount, 0.5, 0.05);
  EXPECT_NEAR(SecondsUntil(State::TakeAPhotoReveal), 1.5, 0.1);
  // The request for a pause is used up by one reveal and must not delay the next.
  EXPECT_FALSE(PhotoWall().pauseForAnimationBeforeTakingAPhoto);
  TakePhotos();
  Until(State::InGame);
  EXPECT_TRUE(DataFolder::Get().Contains("2-0-0.png"));
}

TEST_F(PhotoBookTest, TheStoryMovesOnOnlyWhenTheBookCloses) {
  StartMorning();
  PhotoWall().UnlockPhotoWithName("1-0-0");
  PhotoWall().FinalRevealPhotoWithName("1-0-0", "1-0-1", StoryId::Leroy, false);
  Confirm(State::TakeAPhotoReveal);
  // Time alone must not advance the story while the book is open.
  Wait(10);
  EXPECT_EQ(StepOf(StoryId::Leroy), 0);
  Press("closePolaroidsAndContinueButton");
  Wait(1);
  EXPECT_EQ(StepOf(StoryId::Leroy), 1);
}

TEST_F(PhotoBookTest, PagesTurnUpToTheLockedOnesAndAFocusedPrintHoldsThemStill) {
  StartMorning();
  const std::vector<Vec3> home = Poses();
  OpenBook();
  // The fourth press meets the locked pages and leaves the book on spread 3.
  for (const int spread : {1, 2, 3, 3}) {
    Press("rightPolaroidsButton");
    Wait(1);
    ExpectOnlySpread(spread);
  }
  EXPECT_TRUE(Book().bookRightButton->sprite == Book().lockArrowImage);

  Tap("Photo 5-1-0");
  Wait(1);
  EXPECT_TRUE(Photo("5-1-0").photoHasFocus);
  driver().Push(Control::LeftArrow);
  Wait(2);
  ExpectOnlySpread(3);
  // With a print in focus the close button first puts the print back and keeps the book open; the
  // same button closes the book further down.
  Press("closePolaroidsButton");
  Wait(1);
  EXPECT_EQ(Now(), State::InPolaroidMenu);
  ExpectPoses(home);
  driver().Push(Control::LeftArrow);
  Wait(2);
  ExpectOnlySpread(2);
  Press("closePolaroidsButton");
  Until(State::InGame);
}

TEST_F(PhotoBookTest, EachSectionRevealRunsItsTimelineAndSavesItsClues) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  const std::vector<Vec3> home = Poses();
  struct Case {
    std::function<void()> start;
    float seconds;
    int lastSpread;
  };
  // The afternoon starts from the first spread, and so has three turns to catch up.
  const Case cases[] = {
      {[] { The<QVRevealMorningPhotos>().StartMorningPhotoReveal(); }, 18, 3},
      {[] { Book().UpdatePageNumber(0), The<QVRevealAfternoonPhotos>().StartAfternoonPhotoReveal(); }, 25, 7},
      {[] { The<QVRevealNightPhotos>().StartNightPhotoReveal(); }, 10, 8}};
  // The cases build on each other: each restart loads what the reveal before it saved.
  for (const auto& [start, seconds, lastSpread] : cases) {
    // Even with this flag raised beforehand, the clues must be there after the restart.
    Game().dontSaveRightNow = true;
    start();
    EXPECT_NEAR(SecondsUntil(State::InPolaroidMenu), seconds, 0.1);
    ExpectOnlySpread(lastSpread);
    ExpectPoses(home);
    Restart();
    // Spreads count from 0, so reaching spread 3 means 8 active pages, 0 to 7.
    EXPECT_EQ(Book().numberOfActivePages, 2 * lastSpread + 2);
    for (const std::string& name : GivenPhotosOnSpread(lastSpread))
      EXPECT_TRUE(Photo(name).photoObject->ActiveInHierarchy()) << name;
  }
}

TEST_F(PhotoBookTest, APrintOnItsWayIntoTheBookIsNeverTallerThanTheScreenNorOffIt) {
  StartMorning();
  constexpr float kNearerThanThePages = 8;
  // The tallest that any print is seen, as a share of the screen's height, and whether its middle ever left the view.
  float tallest = 0;
  bool strayed = false;
  // Measures inside the wait's condition and returns false, so that it never ends the wait.
  // Standing to the left of the state check, it runs each time the condition is tried, the last
  // one included.
  const auto look = [&] {
    const Camera& camera = *Game().mainCamera->Get<Camera>();
    const Vec2 screen = Screen::Get().Size();
    // The hidden book is parked far to the side.
    if (!PhotoWall().IsPhotoWallBeingDisplayed) return false;
    for (const QVPhotoManager* photo : PhotoWall().photos) {
      // Hidden prints and those below full scale are left out.
      if (!photo->photoObject->ActiveInHierarchy() || photo->GetObject().LocalScale().x < 1) continue;
      const Object& sheets = *photo->photoObject->Find("Sheets");
      const Vec3 top = camera.WorldToScreen(sheets.ToWorld({0, 0.85F, 0}));
      const Vec3 bottom = camera.WorldToScreen(sheets.ToWorld({0, -0.85F, 0}));
      const Vec3 middle = camera.WorldToScreen(sheets.Position());
      // At or behind the near plane a projected point says nothing about the screen.
      if (middle.z <= camera.nearPlane) continue;
      tallest = std::max(tallest, glm::distance(Vec2(top), Vec2(bottom)) / screen.y);
      // The book itself slides in from below; only a print off its page, nearer the eye, must keep to the view.
      const bool offItsPage = middle.z < kNearerThanThePages;
      // Once set it stays set, so a single bad moment in either reveal is remembered.
      strayed = strayed || (offItsPage && !ScreenRect{{}, screen}.Contains(Vec2(middle)));
    }
    return false;
  };
  RevealPair("1-1");
  SnapAndDismissPair();
  ASSERT_TRUE(driver().Until([&] { return look() || Now() == State::InPolaroidMenuAfterReveal; }, "the landing"));
  The<QVRevealAfternoonPhotos>().StartAfternoonPhotoReveal();
  ASSERT_TRUE(driver().Until([&] { return look() || Now() == State::InPolaroidMenu; }, "the afternoon's drops"));
  EXPECT_LT(tallest, 1.05F);
  EXPECT_FALSE(strayed);
}

TEST_F(PhotoBookTest, TheBookButtonDoesNothingWhileControlIsPaused) {
  StartMorning();
  PhotoWall().ShouldPausePlayersControl = true;
  Press("polaroidsButton");
  Wait(2);
  EXPECT_EQ(Now(), State::InGame);
}

TEST_F(PhotoBookTest, PrintsComeHomeThoughThePlayerOrbitsDuringTheFlurry) {
  StartMorning();
  const std::vector<Vec3> home = Poses();
  PhotoWall().GetObject().Add<QVPhotoFinishAnimation>().StartPhotoAnimation(PhotosOfPuzzle(StoryId::Leroy), 10, 1);
  Wait(6);
  // Proves that the print has left its page and hangs before the camera when the player starts to
  // orbit; without this the return home would show little.
  EXPECT_LT(glm::distance(Photo("1-0-1").GetObject().Position(), Game().mainCamera->Position()), 1.1F);
  Look(9, 140);
  Wait(10);
  ExpectPoses(home);
  ExpectOnlySpread(0);
}

TEST_F(PhotoBookTest, PrintsComeHomeThoughTheCameraMovesDuringAReveal) {
  StartMorning();
  const std::vector<Vec3> home = Poses();
  RevealPair("1-1");
  Until(State::TakeAPhoto);
  // The camera moves while the live view is up, so a way home worked out from its earlier place
  // would miss the page.
  Game().MoveTheCamera(9, 140, true, 0.5F);
  TakePhotos();
  ExpectPoses(home);
}

TEST_F(PhotoBookTest, PageKeysAreRefusedWhileARevealsPrintsLand) {
  StartMorning();
  RevealPair("1-1");
  SnapAndDismissPair();
  // The pause flag marks the time in which the prints land. The loop pushes the key for as long as
  // it is up, and each accepted push would carry the book beyond spread 1.
  ASSERT_TRUE(driver().Until([] { return PhotoWall().ShouldPausePlayersControl; }, "the book"));
  while (PhotoWall().ShouldPausePlayersControl) driver().Push(Control::RightArrow);
  EXPECT_EQ(Book().currentPage, 1);
}

TEST_F(PhotoBookTest, ATurnThatEndsAfterTheBookHasClosedLeavesTheGameInPlay) {
  StartMorning();
  OpenBook();
  Book().NextPage(true);
  // Closes the book at once, with the turn still under way. When that turn ends it must not set
  // the book's menu state again.
  PhotoWall().HideThePhotoBookAfterButtonPress();
  Wait(3);
  EXPECT_EQ(Now(), State::InGame);
}

TEST_F(PhotoBookTest, AfterAFailedWriteThePrintShowsWhatWasTaken) {
  StartMorning();
  // An old picture of 1 by 1 is put in place before writing is blocked. The new picture then
  // cannot reach the disk, so a print that reloaded the file would be 1 wide, while the picture in
  // memory is 512.
  DataFolder::Get().Write("1-1-0.png", EncodePng({1, 1, {0, 0, 0, 255}}));
  DataFolder::Get().mayProceed = [](DataFolder::WriteStep) { return false; };
  const log::Recorder recorder;
  RevealPair("1-1");
  SnapAndDismissPair();
  // The failure is logged for this file once, not repeatedly.
  EXPECT_EQ(recorder.Count("1-1-0.png"), 1);
  EXPECT_EQ(PictureOf("1-1-0").width, 512);
}

TEST_F(PhotoBookTest, ADamagedOrHugePictureCountsAsMissing) {
  StartMorning();
  QVPhotoManager& photo = Photo("1-1-0");
  const TextureRef before = photo.photoRenderer->material.GetTexture();
  photo.photoIsUnlocked = true;
  // Properly encoded, but 3000 wide, so it is the size that must turn it down. The other case has
  // the start of a PNG and no picture.
  const std::string huge = EncodePng({3000, 1, std::vector<std::uint8_t>(3000 * 4)});
  for (const std::string& bytes : {std::string("\x89PNG and nothing more"), huge}) {
    DataFolder::Get().Write("1-1-0.png", bytes);
    photo.UpdatePhotoFromSave();
    // Compares the texture itself, so even an equal copy put in its place would fail.
    EXPECT_EQ(photo.photoRenderer->material.GetTexture(), before);
  }
}

TEST_F(PhotoBookTest, TheCachedPhotoToolMakesItsFolder) {
  StartMorning();
  Stories().TakeCachedPhotos();
  Wait(QVTakeCachedPhoto::kSeconds);
  EXPECT_TRUE(DataFolder::Get().Contains("_CachedPhotos/" + Stories().cachedPhotos.front().name + ".png"));
}

TEST_F(PhotoBookTest, TheScreenshotKeyGivesBackOnlyAStateThatIsStillItsOwn) {
  options.launch.flavour.developer = true;
  options.size = {320, 240, 60};
  StartMorning();
  driver().Push(Control::S);
  // The second press falls into the pause of the first, when the state is already IgnoreMe. If it
  // took that as the state to give back, the game would still be stuck there after 1.5 seconds.
  driver().Push(Control::S);
  EXPECT_EQ(Now(), State::IgnoreMe);
  Wait(1.5F);
  EXPECT_EQ(Now(), State::InGame);
  EXPECT_TRUE(DataFolder::Get().Contains("Screenshots/CoolPic2.png"));

  // Pressed while the book comes down.
  Press("polaroidsButton");
  // Half a second in, the book is still on its way. The key must not later put back the state it
  // found here, over the menu that has opened since.
  Wait(0.5F);
  driver().Push(Control::S);
  Wait(2);
  EXPECT_EQ(Now(), State::InPolaroidMenu);

  // A transition starts during the pause.
  driver().Push(Control::S);
  // Sets the very value the screenshot uses for its own pause. Comparing values cannot tell the
  // two apart, yet the state now belongs to the transition and must not be given back.
  SetState(State::IgnoreMe);
  Wait(2);
  EXPECT_EQ(Now(), State::IgnoreMe);
}

}  // namespace
}  // namespace ondrevo
