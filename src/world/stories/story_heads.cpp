/*
 * Builds the empty frame of each story from a table: a head object with its controller, look-in
 * views, windows and blank steps, registered with the stories manager. The building has to stand
 * in the scene already, and the stage code that fills the steps comes afterwards.
 */
#include "controls/look_inside_controller.h"
#include "core/stories_manager.h"
#include "engine/scene/scene.h"
#include "world/building/building.h"
#include "world/stories/stories.h"

namespace ondrevo {
namespace {

// Needs at least one room, since BuildStory takes the windows from the first.
struct StoryOutline {
  const char* name;
  int steps;
  /// Those that the story's look-in views open. Its steps open and close the windows of the first.
  std::vector<Quarter> rooms;
};

void BuildStory(Scene& scene, const StoryOutline& outline) {
  auto& building = scene.Single<Building>();
  auto& stories = scene.Single<QVStoriesManager>().stories;
  Object& head = scene.AddObject(std::string("Story ") + outline.name);
  auto& story = head.Add<QVStoryStatesController>();
  // Taken before the story joins the list, so that the id equals its index there, by which
  // StoryStage finds it.
  story.storyId = int(stories.size());
  story.storyName = outline.name;
  story.storyHead = head;
  stories.push_back(&story);

  auto& views = head.Add<QVLookInsideControllers>().lookInsideControllers;
  for (const Quarter room : outline.rooms) views.push_back(building.LookIn(room));
  auto& windows = head.Add<QVStoryWindowManager>();
  windows.windowRendererPast = building.CellOf(outline.rooms.front(), Era::Past).panes;
  windows.windowRendererPresent = building.CellOf(outline.rooms.front(), Era::Present).panes;

  Object& steps = head.AddChild("Steps");
  for (int index = 0; index < outline.steps; ++index) {
    auto& step = steps.Add<QVStoryState>();
    step.storyStatesController = story;
    step.thisStateIndex = index;
    // One closed entry for each view, so the views have to be filled in before the steps: two for
    // Jim, one for Leroy.
    step.canLookInPast = step.canLookInPresent = std::vector<bool>(views.size());
    story.storyStates.push_back(&step);
  }
}

}  // namespace

void BuildStoryHeads(Scene& scene) {
  // The order sets the ids: "Tom and Jess" is the eleventh row and gets 10, the number in its
  // collider names. Moving a row renumbers the stories after it.
  const StoryOutline outlines[kStoryCount] = {
      {"Jim", 16, {Quarter::Jim, Quarter::JimWorkshop}},
      {"Leroy", 12, {Quarter::Leroy}},
      {"Dennis", 12, {Quarter::Dennis}},
      {"Julie", 7, {Quarter::Julie}},
      {"Kim", 6, {Quarter::Kim}},
      {"John's father", 12, {Quarter::Bar}},
      {"John", 13, {Quarter::John, Quarter::JohnBedroom}},
      {"Carrie", 12, {Quarter::Carrie}},
      {"Jack", 10, {Quarter::Jack}},
      {"May", 15, {Quarter::May, Quarter::Store}},
      {"Tom and Jess", 18, {Quarter::TomJessLivingRoom, Quarter::TomJessBedroom}},
      {"Vera", 3, {Quarter::VeraLivingRoom, Quarter::VeraDiningRoom}},
  };
  for (const StoryOutline& outline : outlines) BuildStory(scene, outline);
}

}  // namespace ondrevo
