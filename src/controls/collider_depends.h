#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class QVCellControl;
class QVHelperIconController;
class QVHighlightModel;

/// The rule that a first tap only highlights and the second acts. Without an active model every tap acts.
class TwoTapGate : public Component {
 public:
  QVHighlightModel* highlightModel = nullptr;
  /// They light up and go out with the model.
  std::vector<QVHighlightModel*> sisterHighlightModels;

  /// Whether a tap may act. Without `andTigger` it only asks whether the collider is there to be tapped.
  bool IsThisColliderVisible(bool andTigger);

 private:
  virtual bool IsInView() const { return true; }
  virtual void SecondTapMade() {}
};

/// The gate of a collider in a quarter of the building, which can be tapped only in its own time.
class QVColliderDepends final : public TwoTapGate {
 public:
  /// Null for something that is always there.
  QVCellControl* cellControl = nullptr;
  std::vector<QVHelperIconController*> helperIcons;

 private:
  bool IsInView() const override;
  void SecondTapMade() override;
};

/// The gate of a collider in the street.
class QVColliderDependsNoCell final : public TwoTapGate {};

}  // namespace ondrevo
