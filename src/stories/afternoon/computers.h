#pragma once

#include <array>
#include <functional>

#include "core/story_interfaces.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

/// The two home computers of Julie's and Kim's puzzle. Each is seen through a camera of its own that looks at its
/// screen, and the screen's buttons are colliders inside the holder of the page that shows them.
namespace ondrevo {

class PostProcessVolume;
class QVHideObjectWithEffect;
class QVShakeObject;
class Renderer;

/// Kim's computer: a keypad that asks for her code, a desktop, and the pages of a social network on which she posts
/// her photograph from the roof.
class QVKimsPCController final : public Component, public KimsComputer {
 public:
  static constexpr int kScreens = 6;
  /// The keypad has no 0. The phone on the roof shows it.
  static constexpr std::string_view kCode = "7319";
  static constexpr size_t kCodeLength = 4;

  int pcStateID = 0;
  /// The keypad, the desktop, the page before posting, after posting, at her step 4 and from her step 5 on.
  std::array<Link<Object>, kScreens> pcStateHolders;
  std::array<Link<Renderer>, kScreens> pcStateFacebookRenderers;
  std::array<TextureRef, kScreens> pcStateFacebookTextures;
  Link<Renderer> passwordLabel;
  /// Paints the entry as it stands.
  std::function<TextureRef(std::string_view)> paintPassword;
  Link<QVShakeObject> shakeObject;
  Link<Object> facebookNewMessageIcon;
  Link<PostProcessVolume> postProcessingVolume;

  void TurnOnPC();
  void TurnOffPC();
  void UpdateScrenState();
  void ToggleColorGrading(bool turnOn);
  std::string_view CurrentPassword() const { return _currentPassword; }

  void KeypadTapped(int digit) override;
  void KeypadClearTapped() override;
  void KeypadEnterTapped() override;
  void FacebookIconTapped() override;
  void FacebookPostPhotoTapped() override;
  void CloseFacebookIconTapped() override;

 private:
  void Started() override { TurnOffPC(); }

  std::string _currentPassword;
};

/// Julie's computer: a desktop and the pages on which she finds Kim's post. Leaving it after that sends her and her
/// mother out of the flat, and both stories on.
class QVJuliesPCController final : public Component, public JuliesComputer {
 public:
  static constexpr int kScreens = 5;

  int pcStateID = 0;
  Link<QVKimsPCController> kimsPCController;
  /// The desktop, the page before Kim's post, with it, at Julie's steps 4 and 5, and from her step 6 on.
  std::array<Link<Object>, kScreens> pcStateHolders;
  std::array<Link<Renderer>, kScreens> pcStateFacebookRenderers;
  std::array<TextureRef, kScreens> pcStateFacebookTextures;
  Link<Object> facebookNewMessageIcon;
  Link<QVHideObjectWithEffect> julieHide;
  Link<QVHideObjectWithEffect> julieMomHide;
  Link<QVHideObjectWithEffect> julieMomChairHide;
  Link<PostProcessVolume> postProcessingVolume;

  /// Whether Julie can see Kim's post. Kim may post before she has her photograph from the roof; until she has, the
  /// post is not there for Julie, or the jump would pass that photograph by for good.
  bool KimHasPosted() const;

  void TurnOnPC();
  void TurnOffPC();
  void UpdateScrenState();
  void ToggleColorGrading(bool turnOn);
  void FacebookIconTapped() override;
  void CloseFacebookIconTapped() override;
  void JulieHasSeenPhoto();

 private:
  void Started() override { TurnOffPC(); }
};

struct QVKimsPCTapped final : Component, TapHandler {
  Link<QVKimsPCController> kimsPCController;
  void Tapped() override;
};

struct QVCloseKimsPCButtonPressed final : Component, TapHandler {
  Link<QVKimsPCController> kimsPCController;
  void Tapped() override;
};

struct QVJuliesPCTapped final : Component, TapHandler {
  Link<QVJuliesPCController> juliesPCController;
  void Tapped() override;
};

struct QVCloseJuliesPCButtonPressed final : Component, TapHandler {
  Link<QVJuliesPCController> juliesPCController;
  void Tapped() override;
};

}  // namespace ondrevo
