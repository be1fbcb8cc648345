#include "core/game.h"
#include "core/load_save_debug.h"
#include "core/story_id.h"
#include "driver/solutions/solutions.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "gallery.h"
#include "stories/dinner/dinner_steps.h"
#include "world/building/building.h"
#include "world/layers.h"
#include "world/rooms/vera.h"

/// Vera's table as the dinner comes together, in both times, and laid again once the game is over.
namespace ondrevo {
namespace {

int HouseholdsPast(int role) {
  return int(std::ranges::count_if(kHouseholds, [role](const DinnerHousehold& household) {
    return StepOf(household.head) >= household.firstStep + role;
  }));
}

/// A game continued from the night's preset save, or nothing, with the error logged.
Driver* ContinueAtTheDinner(Gallery& gallery) {
  Driver& driver = gallery.Play();
  Outcome outcome = driver.Until(GameState::Splash);
  Scene::Get().Single<QVGameLoadSaveDebug>().CreateVeraSave();
  if (outcome) outcome = driver.Continue();
  if (outcome) return &driver;
  log::Error("Could not continue at the dinner: {}", outcome.why);
  return nullptr;
}

/// A shot as a photograph sees it, without the player's hint icons and arrows.
void ShootWithoutMarkers(Gallery& gallery, const std::string& label, const View& view) {
  std::vector<Renderer*> hidden;
  for (Renderer* renderer : Scene::Get().All<Renderer>()) {
    if (renderer->enabled && renderer->GetObject().layer == layers::kMarkers) hidden.push_back(renderer);
  }
  for (Renderer* renderer : hidden) renderer->enabled = false;
  gallery.Shoot(label, view);
  for (Renderer* renderer : hidden) renderer->enabled = true;
}

/// From inside her window, looking across the table at its far side.
void ShootTheTable(Gallery& gallery, Solver& player, Era era, const std::string& label) {
  solutions::BringInto(player, Quarter::VeraDiningRoom, era);
  if (!player.Settle()) return;
  const Object& room = Scene::Get().Single<Building>().FrameOf(Quarter::VeraDiningRoom);
  ShootWithoutMarkers(gallery, label + (era == Era::Past ? " (past)" : " (present)"),
                      {room.ToWorld({3.65F, 2.45F, 3.65F}), room.ToWorld({1.75F, 0.75F, 1.6F}), 58});
}

const Sheet kDinnerTable("dinner-table", [](Gallery& gallery) {
  gallery.Layout(2, 800, 450);
  Driver* continued = ContinueAtTheDinner(gallery);
  if (!continued) return;
  Driver& driver = *continued;
  Outcome outcome;
  Solver player(driver, 1);
  // The first invitation's card, as the player sees it.
  bool cardShown = false;
  player.watcher = [&](const std::string& label) {
    if (cardShown || !label.starts_with("Dismiss")) return;
    cardShown = true;
    gallery.ShootScreen("the invitation's card");
  };
  ShootTheTable(gallery, player, Era::Past, "Vera waits");
  ShootTheTable(gallery, player, Era::Present, "Vera waits");
  // Close on her one laid place at the end of the table, from up the table on its near side, where her face is seen
  // over her place.
  const Object& room = Scene::Get().Single<Building>().FrameOf(Quarter::VeraDiningRoom);
  const Vec3 place = spots::vera::Seat(7).Beside(0.15F, 0).position + Vec3(0, 0.95F, 0);
  const Vec3 across = spots::vera::Seat(7).Beside(1.5F, -0.5F).position + Vec3(0, 1.3F, 0);
  ShootWithoutMarkers(gallery, "her place, close (present)", {room.ToWorld(across), room.ToWorld(place), 42});
  ShootWithoutMarkers(gallery, "the waiting table from the back (present)",
                      {room.ToWorld({0.5F, 1.4F, 0.5F}), room.ToWorld({1.95F, 0.85F, 1.95F}), 50});
  for (int seated = 1; seated <= 4; seated += 3) {
    outcome = player.PlayUntil([seated] { return HouseholdsPast(DinnerRole::Table) >= seated; });
    ShootTheTable(gallery, player, Era::Past, fmt::format("{} seated", seated));
  }
  outcome = player.PlayUntil([] { return HouseholdsPast(DinnerRole::Wait) >= 2; });
  ShootTheTable(gallery, player, Era::Present, "two wait");
  // Through the finale, the ending and the credits, and on at the laid table.
  outcome = player.PlayOut();
  player.Press("closeCreditsButton");
  ShootTheTable(gallery, player, Era::Present, "laid");
  ShootTheTable(gallery, player, Era::Past, "laid");
  if (!player.Settle()) log::Error("Could not play the dinner: {}", player.Settle().why);
});

/// The ending as the player sees it, from Vera's last confirm through "The End" and into the credits.
const Sheet kEnding("ending", [](Gallery& gallery) {
  gallery.Layout(4, 480, 270);
  Driver* continued = ContinueAtTheDinner(gallery);
  if (!continued) return;
  Driver& driver = *continued;
  Outcome outcome;
  Solver player(driver, 1);
  bool shot = false;
  player.watcher = [&](const std::string&) {
    if (shot || Game().gameState != GameState::IgnoreMePuzzleComplete || Game().puzzleJustCompleteId != StoryId::Vera) {
      return;
    }
    shot = true;
    driver.Confirm();
    constexpr float kEvery = 1.5F;
    for (float time = 0; time < 40 && Game().puzzleJustCompleteId != kEndingPuzzleId; time += kEvery) {
      gallery.Run(kEvery);
      gallery.ShootScreen(fmt::format("{:.1f} s", time + kEvery));
    }
    driver.Confirm();
    for (int second = 2; second <= 8; second += 3) {
      gallery.Run(3);
      gallery.ShootScreen(fmt::format("credits {} s", second));
    }
  };
  outcome = player.PlayOut();
  if (!shot) log::Error("The ending was not reached: {}", outcome.why);
});

/// Each household's invitation where it has landed in its flat today, as the player sees it there.
const Sheet kInvitations("invitations", [](Gallery& gallery) {
  gallery.Layout(2, 800, 450);
  Driver* continued = ContinueAtTheDinner(gallery);
  if (!continued) return;
  Driver& driver = *continued;
  Outcome outcome;
  Solver player(driver, 1);
  constexpr std::array kFlats{Quarter::Jim, Quarter::Leroy, Quarter::John, Quarter::May};
  // Where each card stands, the chair of whoever finds it, and a place in the room before them both, in the flat's
  // frame.
  constexpr std::array kLanded{Vec3(3.45F, 0, 1.3F), Vec3(0.32F, 0, 1.3F), Vec3(0.32F, 0, 1.3F), Vec3(1.35F, 0, 3.55F)};
  constexpr std::array kFinder{Vec3(2.85F, 0, 1.75F), Vec3(0.55F, 0, 2.55F), Vec3(1.6F, 0, 1.25F), Vec3(1.15F, 0, 3)};
  constexpr std::array kBefore{Vec3(3.6F, 1.75F, 3.5F), Vec3(2.6F, 1.7F, 2.9F), Vec3(3, 1.7F, 2.6F),
                               Vec3(3.3F, 1.7F, 2.3F)};
  for (size_t i = 0; i < kHouseholds.size(); ++i) {
    const DinnerHousehold& household = kHouseholds[i];
    outcome = player.PlayUntil([&] { return StepOf(household.head) == household.firstStep + DinnerRole::Cell; });
    if (!outcome) return log::Error("Could not bring the invitation home: {}", outcome.why);
    solutions::BringInto(player, kFlats[i], Era::Present);
    player.LookIn(
        std::array{"Look In Jim Present", "Look In Leroy Present", "Look In John Present", "Look In May Present"}[i]);
    if (!player.Settle()) return;
    gallery.ShootScreen(fmt::format("invitation {} at home", i + 1));
    const Object& flat = Scene::Get().Single<Building>().FrameOf(kFlats[i]);
    // From the room's open corner side, on both the card and the face of whoever is to find it.
    const Vec3 between = (kLanded[i] + kFinder[i]) / 2.0F + Vec3(0, 0.85F, 0);
    ShootWithoutMarkers(gallery, fmt::format("invitation {}, close", i + 1),
                        {flat.ToWorld(kBefore[i]), flat.ToWorld(between), 50});
  }
});

}  // namespace
}  // namespace ondrevo
