/*
 * Takes a household's invitation from Vera's table to its own flat. A tap at the table step brings
 * the card up and leaves the game in the household's waiting state. `DismissInvite` then sends the
 * card off and moves the head to its cell step, where another tap finds the invitation and starts
 * the second half of the photograph. The controller moves the card, while the handler keeps the
 * count, the states and the steps.
 */
#include "stories/dinner/invitations.h"

#include <fmt/core.h>

#include "engine/time/tween.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

/// The card's turn about the axis that faces the player, while hidden, shown and on its way out.
constexpr float kHiddenTilt = 90;
constexpr float kShownTilt = -10;
constexpr float kSentTilt = -50;
constexpr float kFoldSeconds = 0.5F;

Vec3 Tilted(const Object& card, float tilt) {
  const Vec3 euler = card.LocalEuler();
  return {euler.x, euler.y, tilt};
}

std::string InviteMessage(int found) {
  const char* send = Game().isMobile ? "TAP" : IsPadSelected() ? "A" : "CLICK";
  return fmt::format("Invite {} of 4 found. {} to send.", found, send);
}

}  // namespace

void QVVeraInviteController::Created() {
  HideInviteNow();
  paperObject->SetLocalPosition(paperObjectOpen);
}

void QVVeraInviteController::ShowSealOf(int head) {
  // `seals` and `kHouseholds` are matched by index, so their orders must change together.
  for (size_t i = 0; i < seals.size(); ++i) seals[i]->SetActive(kHouseholds[i].head == head);
}

void QVVeraInviteController::ShowInvite() {
  // `SendInvite` leaves the letter slid into the card, so it is put back out before the next card
  // rises.
  paperObject->SetLocalPosition(paperObjectOpen);
  Object& card = *inviteObject;
  card.SetActive(true);
  const Vec3 at = card.LocalPosition();
  tween::MoveLocal(card, {at.x, showYPostion, at.z}, showDuration).With(Ease::OutSine);
  tween::RotateLocal(card, Tilted(card, kShownTilt), showDuration).With(Ease::OutSine);
}

void QVVeraInviteController::SendInvite() {
  Object& card = *inviteObject;
  const Vec3 at = card.LocalPosition();
  tween::MoveLocal(*paperObject, paperObjectClose, kFoldSeconds).With(Ease::InSine);
  // Waits for the letter to slide in: with the default `sendDuration` the card is hidden 0.5 + 1.5
  // = 2 seconds after the call.
  tween::MoveLocal(card, {at.x, sentYPostion, at.z}, sendDuration).With(Ease::InSine).Delay(kFoldSeconds).Then([this] {
    HideInvite();
  });
  tween::RotateLocal(card, Tilted(card, kSentTilt), sendDuration).With(Ease::OutSine).Delay(kFoldSeconds);
}

void QVVeraInviteController::HideInviteNow() {
  Object& card = *inviteObject;
  const Vec3 at = card.LocalPosition();
  card.SetLocalPosition({at.x, hideYPostion, at.z});
  card.SetLocalEuler(Tilted(card, kHiddenTilt));
  // Out of the way of every other camera while it is down.
  card.SetActive(false);
}

void InvitationHandler::Tapped() {
  const int step = StepOf(_household.head);
  // The head stays at this step until the invitation is sent, so it is `inviteTableTapped` that
  // keeps a second tap from counting the same invitation twice.
  if (step == StepOfRole(DinnerRole::Table)) {
    if (inviteTableTapped) {
      if (_clicksWhenRepeated) PlaySound(kClickSound);
      return;
    }
    PickUp();
  } else if (step == StepOfRole(DinnerRole::Cell)) {
    if (_inviteFound) {
      if (_clicksWhenRepeated) PlaySound(kClickSound);
      return;
    }
    Find();
  } else if (_clicksOtherwise) {
    PlaySound(kClickSound);
  }
}

void InvitationHandler::PickUp() {
  inviteTableTapped = true;
  const int found = ++Game().numberOfInvitesFound;
  PlaySound(kAcceptSound);
  CloseLookInsExcept("vera dining room");
  messagingManager->DisplayMessage(InviteMessage(found), 0.5F, 4, Alignment::BottomCentre);
  veraInviteController->ShowSealOf(_household.head);
  veraInviteController->ShowInvite();
  inviteObject->SetActive(false);
  SetState(State::IgnoreMe);
  UpdateHUD();
  // The waiting state comes one second after the card has finished rising; until then the game
  // stays in `IgnoreMe`.
  After(veraInviteController->showDuration + 1, [this] {
    SetState(_waiting);
    UpdateHUD();
  });
}

void InvitationHandler::Find() {
  _inviteFound = true;
  PlaySound(kAcceptSound);
  // Jim's photograph is revealed by his step alone, and would otherwise hand control back under the book.
  if (_household.head == StoryId::Jim) Stories().anAnimationIsPlaying = true;
  // This update does not save: the next save comes when the book advances the story.
  const UpdateBracket bracket;
  // For Jim this is 9 + 4 = 13, and entering it makes `HouseholdDinnerSteps` reveal photograph
  // "11-0-1".
  SetStep(_household.head, StepOfRole(DinnerRole::SecondHalf));
}

void InvitationHandler::DismissInvite() {
  SetState(State::IgnoreMe);
  UpdateHUD();
  veraInviteController->SendInvite();
  PlaySound("Swoosh 1");
  After(veraInviteController->sendDuration, [this] {
    SetState(State::InGame);
    UpdateHUD();
    SetStep(_household.head, StepOfRole(DinnerRole::Cell));
  });
}

}  // namespace ondrevo
