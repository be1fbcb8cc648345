#include <unistd.h>

#include <fstream>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "game/game_test.h"

namespace ondrevo {
namespace {

/// What the process holds in memory, as the kernel counts it.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  size_t resident = 0;
  statm >> pages >> resident;
  return resident * size_t(sysconf(_SC_PAGESIZE));
}

using LongLife = GameTest;

TEST_F(LongLife, FiftySceneReloadsLeaveMemoryAndTheDriversCopiesLevel) {
  StartFrom(&QVGameLoadSaveDebug::CreateJulieAndKimSave);
  const auto reload = [this] {
    The<QVGameManager>().GetObject().name = "Before the reload";
    Application::Get().ReloadScene();
    driver().Step();
    ASSERT_NE(The<QVGameManager>().GetObject().name, "Before the reload") << "the scene was not built anew";
    Until(State::Splash);
    driver().GetEngine().Draw();
  };
  // The first loads fill the caches that live as long as the process.
  for (int i = 0; i < 5; ++i) reload();
  const size_t memory = ResidentBytes();
  const size_t copies = Graphics::Get().ResidentCount();
  // A scene has some 220 copies of meshes and textures, a few of them chosen at random; one left behind by each load
  // would add thousands by the end.
  for (int i = 5; i < 50; ++i) {
    reload();
    EXPECT_NEAR(double(Graphics::Get().ResidentCount()), double(copies), 5) << "after reload " << i;
  }
  EXPECT_LT(ResidentBytes(), memory + (32U << 20));
}

}  // namespace
}  // namespace ondrevo
