#pragma once

#include <array>

#include "stories/dinner/dinner_steps.h"

namespace ondrevo {

class QVMessagingManager;

/// The card that comes up before the camera when an invitation is picked up from Vera's table, and flies off when
/// the player sends it.
class QVVeraInviteController final : public Component {
 public:
  float showDuration = 1;
  float sendDuration = 1.5F;
  Link<Object> inviteObject;
  /// The letter, which slides into the card before it is sent.
  Link<Object> paperObject;
  Vec3 paperObjectOpen{0};
  Vec3 paperObjectClose{0};
  float sentYPostion = 0;
  float showYPostion = 0;
  float hideYPostion = 0;
  /// The seal of each household, in the order of `kHouseholds`: only the sender's shows.
  std::array<Link<Object>, kHouseholds.size()> seals;

  void ShowSealOf(int head);
  void ShowInvite();
  void SendInvite();
  void HideInviteNow();

 private:
  void Created() override;
  void HideInvite() { HideInviteNow(); }
};

/// A household's invitation: on Vera's table at its table step, in its own flat at its cell step.
class InvitationHandler : public Component, public TapHandler, public HeldInvite {
 public:
  bool inviteTableTapped = false;
  Link<QVMessagingManager> messagingManager;
  Link<QVVeraInviteController> veraInviteController;
  Link<Object> inviteObject;

  void Tapped() override;
  void DismissInvite() override;

 protected:
  /// Whether a repeated tap clicks, and whether one at any other step does.
  InvitationHandler(const DinnerHousehold& household, State waiting, bool clicksWhenRepeated, bool clicksOtherwise)
      : _household(household),
        _waiting(waiting),
        _clicksWhenRepeated(clicksWhenRepeated),
        _clicksOtherwise(clicksOtherwise) {}

 private:
  int StepOfRole(int role) const { return _household.firstStep + role; }
  void PickUp();
  void Find();

  DinnerHousehold _household;
  State _waiting;
  bool _clicksWhenRepeated;
  bool _clicksOtherwise;
  bool _inviteFound = false;
};

struct QVJimVeraInviteTapped final : InvitationHandler {
  QVJimVeraInviteTapped() : InvitationHandler(kJimsHousehold, State::DismissJimInvite, false, true) {}
};
struct QVLeroyVeraInviteTapped final : InvitationHandler {
  QVLeroyVeraInviteTapped() : InvitationHandler(kLeroysHousehold, State::DismissLeroyInvite, false, true) {}
};
struct QVJohnVeraInviteTapped final : InvitationHandler {
  QVJohnVeraInviteTapped() : InvitationHandler(kJohnsHousehold, State::DismissJohnInvite, true, false) {}
};
struct QVMayVeraInviteTapped final : InvitationHandler {
  QVMayVeraInviteTapped() : InvitationHandler(kMaysHousehold, State::DismissMayInvite, true, true) {}
};

}  // namespace ondrevo
