/*
 * Decides whether a tap on a collider may act, checking the view first, then the highlight, then
 * the arrows. The first tap is spent on lighting outlines; the second clears them and lets the
 * derived gate react.
 */
#include "controls/collider_depends.h"

#include "controls/floor_cell_control.h"
#include "controls/highlight_model.h"
#include "screens/helper_icon_controller.h"

namespace ondrevo {

bool TwoTapGate::IsThisColliderVisible(bool andTigger) {
  if (!IsInView()) return false;
  // These cases pass without `SecondTapMade`, so the helper icons are left as they were.
  if (!highlightModel || !andTigger || !highlightModel->IsActiveAndEnabled()) return true;
  if (!highlightModel->hasBeenTapppedOnce) {
    highlightModel->Tapped();
    for (QVHighlightModel* sister : sisterHighlightModels) sister->TurnOnOutlineNow();
    return false;
  }
  // While arrows show, it is they that have to be tapped.
  if (highlightModel->targetObjectVisible) return false;
  highlightModel->TurnOffOutlineNow();
  for (QVHighlightModel* sister : sisterHighlightModels) sister->TurnOffOutlineNow();
  SecondTapMade();
  return true;
}

bool QVColliderDepends::IsInView() const { return !cellControl || cellControl->IsThisCellVisible(); }

void QVColliderDepends::SecondTapMade() {
  for (QVHelperIconController* icon : helperIcons) icon->SetIconVisibility(false);
}

}  // namespace ondrevo
