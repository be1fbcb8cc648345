#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace ondrevo {
namespace {

using testing::ElementsAre;

/// Writes its hooks into a shared journal.
class Witness final : public Component {
 public:
  explicit Witness(std::vector<std::string>& journal) : _journal(journal) {}

 private:
  void Note(const char* hook) { _journal.push_back(GetObject().name + " " + hook); }
  void Created() override { Note("created"); }
  void Started() override { Note("started"); }
  void Update() override { Note("updated"); }

  std::vector<std::string>& _journal;
};

TEST(Scene, CreatesAllThenStartsAllAndWakesInactiveObjectsLater) {
  Scene scene;
  std::vector<std::string> journal;
  scene.AddObject("a").Add<Witness>(journal);
  auto& b = scene.AddObject("b").Add<Witness>(journal);
  Object& shelf = scene.AddObject("shelf");
  shelf.AddChild("late").Add<Witness>(journal);
  shelf.SetActive(false);

  scene.Begin();
  EXPECT_THAT(journal, ElementsAre("a created", "b created", "a started", "b started"));
  EXPECT_TRUE(shelf.Find("late")->ActiveSelf());
  EXPECT_FALSE(shelf.Find("late")->ActiveInHierarchy());

  journal.clear();
  b.enabled = false;
  shelf.SetActive(true);
  scene.Step(0.1);
  EXPECT_THAT(journal, ElementsAre("late created", "late started", "a updated", "late updated"));
}

}  // namespace
}  // namespace ondrevo
