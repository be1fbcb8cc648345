/*
 * Rattles a refusing device and shows its icon for a while, counting taps so that an older timer
 * cannot hide it early.
 */
#include "stories/devices/refusal_sign.h"

#include "scenery/shake_object.h"
#include "screens/helper_icon_controller.h"

namespace ondrevo {

void RefusalSign::Show(Component& device, QVShakeObject& shake, Object* icon) {
  constexpr float kSeconds = 2;
  shake.ShakeGameObject(0.2F, 0.1F, false);
  if (!icon) return;
  icon->SetActive(true);
  icon->Get<QVInformationIcon>()->FaceCamera(true);
  // After taps at 0 and 1 seconds, the first timer holds 1 but finds 2 and does nothing, so the
  // icon stays until 3.
  device.After(kSeconds, [this, icon, tap = ++_latestTap] {
    if (tap != _latestTap) return;
    icon->SetActive(false);
    icon->Get<QVInformationIcon>()->FaceCamera(false);
  });
}

}  // namespace ondrevo
