/*
 * Switches the past and present dress of a floor's quarters on and off, from the floor's number
 * and its quarter-turn state, and restarts its dust when it turns.
 */
#include "controls/floor_cell_control.h"

#include <algorithm>
#include <array>

#include "engine/render/particles.h"

namespace ondrevo {
namespace {

/// By floor number: the first of the two quarters that are past in state 0.
constexpr std::array kFirstPastQuarter{2, 0, 0, 3, 1, 0};

}  // namespace

void QVFloorCellControl::SetCells() {
  if (floorNumber < 0 || floorNumber >= int(kFirstPastQuarter.size())) return;
  if (floorState < 0 || floorState >= kQuarters) return;
  // Adding kQuarters keeps the sum from going negative before the remainder is taken. Floor 0
  // starts at 2, so quarters 2 and 3 are past in state 0, and 1 and 2 in state 1.
  const auto isPast = [this](size_t quarter) {
    return (int(quarter) + floorState + kQuarters - kFirstPastQuarter[floorNumber]) % kQuarters < 2;
  };
  for (size_t i = 0; i < pastCells.size(); ++i) pastCells[i]->SetActive(isPast(i));
  for (size_t i = 0; i < presentCells.size(); ++i) presentCells[i]->SetActive(!isPast(i));
}

void QVFloorCellControl::ShowAllCells() {
  for (Object* cell : pastCells) cell->SetActive(true);
  for (Object* cell : presentCells) cell->SetActive(true);
}

void QVFloorCellControl::PlayDust() {
  for (const Object* object : dust) {
    auto& particles = *object->Get<ParticleSystem>();
    particles.Clear();
    particles.Play();
  }
}

bool QVCellControl::IsThisCellVisible() const {
  return std::ranges::find(visibleIndex, floorCellControl->floorState) != visibleIndex.end();
}

}  // namespace ondrevo
