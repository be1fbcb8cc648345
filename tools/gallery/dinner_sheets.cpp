#include "core/load_save_debug.h"
#include "driver/solutions/solutions.h"
#include "engine/platform/log.h"
#include "gallery.h"
#include "stories/dinner/dinner_steps.h"
#include "world/building/building.h"

/// Vera's table as the dinner comes together, in both times, and laid again once the game is over.
namespace ondrevo {
namespace {

int HouseholdsPast(int role) {
  return int(std::ranges::count_if(kHouseholds, [role](const DinnerHousehold& household) {
    return StepOf(household.head) >= household.firstStep + role;
  }));
}

/// From inside her window, looking across the table at its far side.
void ShootTheTable(Gallery& gallery, Solver& player, Era era, const std::string& label) {
  solutions::BringInto(player, Quarter::VeraDiningRoom, era);
  if (!player.Settle()) return;
  const Object& room = Scene::Get().Single<Building>().FrameOf(Quarter::VeraDiningRoom);
  gallery.Shoot(label + (era == Era::Past ? " (past)" : " (present)"),
                {room.ToWorld({3.65F, 2.45F, 3.65F}), room.ToWorld({1.75F, 0.75F, 1.6F}), 58});
}

const Sheet kDinnerTable("dinner-table", [](Gallery& gallery) {
  gallery.Layout(2, 800, 450);
  Driver& driver = gallery.Play();
  Outcome outcome = driver.Until(GameState::Splash);
  Scene::Get().Single<QVGameLoadSaveDebug>().CreateVeraSave();
  if (outcome) outcome = driver.Continue();
  if (!outcome) return log::Error("Could not continue at the dinner: {}", outcome.why);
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

}  // namespace
}  // namespace ondrevo
