#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class QVShakeObject;

/// How a device says no: it rattles, and shows an information icon until two seconds after the latest tap.
class RefusalSign {
 public:
  /// The icon may be null. `device` is the component that holds this.
  void Show(Component& device, QVShakeObject& shake, Object* icon);

 private:
  int _latestTap = 0;
};

}  // namespace ondrevo
