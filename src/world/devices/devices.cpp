/*
 * Builds the shared devices in a fixed order, and gives their builders a collider that stands in
 * both times and a switch that keeps an object in step with a condition.
 */
#include "world/building/building.h"
#include "world/devices/parts.h"

namespace ondrevo {
namespace {

class Switch final : public Component {
 public:
  Switch(Object& shown, std::function<bool()> condition) : _shown(shown), _condition(std::move(condition)) {}

 private:
  void Update() override {
    if (_shown.ActiveSelf() != _condition()) _shown.SetActive(!_shown.ActiveSelf());
  }

  Object& _shown;
  std::function<bool()> _condition;
};

}  // namespace

Tappable devices::InBothTimes(std::string name, Quarter quarter, const Spot& spot, const Bounds& box) {
  Tappable tappable(Scene::Get().Single<Building>().FrameOf(quarter), std::move(name), Site{}, box);
  tappable.GetObject().SetLocalPosition(spot.position).SetLocalEuler({0, spot.yaw, 0});
  return tappable;
}

void devices::ShowWhile(Object& object, std::function<bool()> condition) {
  // The switch sits on the parent, so it is not part of what it turns off. The object must already
  // have a parent.
  object.Parent()->Add<Switch>(object, std::move(condition));
}

void BuildDevices(Scene& scene) {
  devices::BuildKeys(scene);
  devices::BuildPowerBoxes(scene);
  devices::BuildSecurityCameras(scene);
  devices::BuildPhone(scene);
  devices::BuildNewspapers(scene);
}

}  // namespace ondrevo
