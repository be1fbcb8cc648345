/*
 * Checks particle systems and breaking glass by stepping a scene through simulated time and
 * reading particles or child objects. The fixture's one source object carries whatever a test
 * adds, and Wait turns seconds into steps of 0.02, so results depend on the number of steps and
 * not on the clock.
 */
#include "engine/render/particles.h"

#include <gmock/gmock.h>

#include "engine/render/breakable_glass.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/random.h"

namespace ondrevo {
namespace {

class ParticlesTest : public testing::Test {
 protected:
  void Wait(float seconds) {
    // Adding a half rounds to the nearest frame, so 0.02 seconds gives one step even if the
    // product falls just below 1.
    for (int frame = 0; frame < int(seconds * 50 + 0.5F); ++frame) scene.Step(0.02);
  }

  Scene scene;
  Object& object = scene.AddObject("Source");
};

TEST_F(ParticlesTest, EmitsForItsDurationAndLeavesTheGamesChanceAlone) {
  auto& system = object.Add<ParticleSystem>();
  system.loops = false;
  system.rate = 50;
  system.burst = 5;
  system.startLifetime = 2;
  system.scatter = 1;
  scene.Begin();
  random::Seed(3);
  const int firstThrow = random::Int(0, 1000000);
  // Seeded again so that the next draw would repeat firstThrow, unless the particles draw from the
  // same sequence.
  random::Seed(3);

  Wait(1);
  EXPECT_TRUE(system.Particles().empty());
  system.Play();
  Wait(1.5F);
  // The burst of 5 and one second at 50 a second; with a lifetime of 2, none has died yet.
  EXPECT_NEAR(double(system.Particles().size()), 55, 1);
  Wait(1.6F);
  // After 3.1 seconds even the last particle, born at about 1 and living for 2, is gone.
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(random::Int(0, 1000000), firstThrow);
}

TEST_F(ParticlesTest, OnlyLocalParticlesFollowAndNoneOutlastASwitchOff) {
  auto& left = object.Add<ParticleSystem>();
  auto& carried = object.Add<ParticleSystem>();
  carried.localSpace = true;
  left.playAutomatically = carried.playAutomatically = true;
  scene.Begin();
  Wait(0.5F);
  object.SetPosition({5, 0, 0});
  Wait(0.02F);
  // The front particle was born before the object moved.
  EXPECT_FLOAT_EQ(left.Particles().front().position.x, 0);
  EXPECT_FLOAT_EQ(carried.Particles().front().position.x, 5);

  object.SetActive(false);
  Wait(0.1F);
  object.SetActive(true);
  Wait(0.02F);
  // Only what the single step after switching on emitted may be there.
  EXPECT_LE(left.Particles().size(), 1U);
}

TEST_F(ParticlesTest, GlassFallsInShardsThatAreGoneWithinTheLongestLife) {
  auto& pane = object.Add<Renderer>(QuadMesh());
  auto& glass = object.Add<BreakableGlass>();
  scene.Begin();
  glass.Break();
  Wait(1.2F);
  EXPECT_FALSE(pane.enabled);
  ASSERT_GT(object.Children().size(), 10U);
  // The pane's lower edge is at -0.5, and the shards come to rest a drop below it.
  for (const auto& shard : object.Children()) EXPECT_NEAR(shard->Position().y, -0.5F - glass.drop, 0.01F);
  // Brings the time since breaking to 0.1 past the longest life.
  Wait(glass.maxShardLife - 1.1F);
  EXPECT_TRUE(object.Children().empty());
}

}  // namespace
}  // namespace ondrevo
