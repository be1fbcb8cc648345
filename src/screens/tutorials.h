#pragma once

#include "core/story_interfaces.h"
#include "engine/scene/object.h"

namespace ondrevo {

class QVLookInsideController;
class QVMessagingManager;

/// Teaches tapping: turns to Leroy's balcony door, makes it blink, and lets the player tap nothing else.
class QVOpenDoorTutorial final : public Component {
 public:
  Link<QVMessagingManager> messagingManager;
  Link<BlinkingDoor> highlightLeroyDoor;

  void ShowTutorial();
};

/// Teaches collecting: opens Jim's workshop, makes the yellow key blink, and lets the player tap nothing else.
class QVShowKeyTutorial final : public Component {
 public:
  Link<QVMessagingManager> messagingManager;
  Link<QVLookInsideController> jimWorkShopLookInsideController;
  Link<BlinkingKey> highlightYellowKey;

  void ShowTutorial();
};

}  // namespace ondrevo
