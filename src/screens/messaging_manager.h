#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace ondrevo {

class Label;
class Tween;

/// Where on the screen a message stands.
struct Alignment {
  enum Value : int { TopLeft, TopRight, Centre, BottomLeft, BottomRight, BottomCentre, TopCentre };
};

/// A hold that keeps a message up until it is replaced or hidden.
inline constexpr float kUntilReplaced = 999999;
inline constexpr std::string_view kTitleText = "Ondrevo";

/// The banner: one white text over the game view that fades in, holds and fades out. A new message replaces the old.
class QVMessagingManager final : public Component {
 public:
  Link<Object> textLabel;

  /// `alignment` is an `Alignment`; any other number keeps the last one.
  void DisplayMessage(std::string_view thisMessage, float animateDuration, float showDuration, int alignment);
  void DisplayMessageAfterDelay(std::string_view thisMessage, float fadeTime, float duration, int position,
                                float delay);
  /// A tutorial's prompt: at the bottom, until it is replaced or hidden.
  void DisplayPromptAfterDelay(std::string_view prompt, float delay);
  void HideMessageNow(bool animate);
  /// Fades out but keeps the text, for `ShowMessageTemp` to bring back.
  void HideMessageTemp(float duration);
  void ShowMessageTemp(float duration);
  void DisplayFinished();
  void UpdateLabelColor(float val);
  static std::string FirstLetterToUpperCase(std::string s);

  const std::string& Text() const;

 private:
  void Created() override;
  void Started() override;
  Tween& Fade(float from, float to, float seconds);

  Label* _labelText = nullptr;
};

}  // namespace ondrevo
