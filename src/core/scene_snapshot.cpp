/*
 * Copies the current floors, stories and photographs into a save, each list in its manager's
 * order, because the entries are matched by position.
 */
#include "core/scene_snapshot.h"

#include "controls/block_manager.h"
#include "controls/floor_cell_control.h"
#include "core/game.h"
#include "photos/photo_manager.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {

// Entries are appended without clearing, so the save must arrive with empty lists; one that was
// already filled would hold everything twice.
void SnapshotScene(SaveData& save) {
  for (Object* floor : QVBlockManager::instance->floors) {
    auto& cells = *floor->Get<QVFloorCellControl>();
    save.blocks.push_back({floor->LocalEuler(), cells.floorState});
    cells.SetCells();
  }
  for (const QVStoryStatesController* story : Stories().stories) {
    save.stories.push_back(
        {story->storyIsActive, story->storyIsInPlay, story->storyId, story->storyName, story->storyIndex});
  }
  for (const QVPhotoManager* photo : QVPhotoWallManager::instance->photos) {
    save.photos.push_back({photo->photoIsUnlocked, photo->photoHasBeenRevealed, photo->photoName});
  }
}

}  // namespace ondrevo
