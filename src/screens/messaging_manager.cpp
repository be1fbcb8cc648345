/*
 * Shows one message at a time in a single label. DisplayMessage prepares the text, looks up a
 * special size for it, clears the label and queues a fade in and a fade out. Both fades are tweens
 * on textLabel, which is how the next message can cancel them. The delayed variants only store
 * their arguments and call DisplayMessage later, so whichever comes due last wins.
 */
#include "screens/messaging_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/game.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"

namespace ondrevo {
namespace {

constexpr float kUsualFontSize = 24.65F;

/// A message with a size of its own. Some are keys that stand for another text.
struct Headline {
  std::string_view message;
  float fontSize;
  // An entry with two values shows its own key, while "RIRUZOR" with a third value shows
  // kTitleText at size 150.
  std::string_view shownAs = message;
};
// Keys are compared with the whole text after its first letter has been capitalised, so a key that
// starts with a small ASCII letter would never match.
constexpr std::array<Headline, 8> kHeadlines{{
    {kTitleText, 150},
    {"RIRUZOR", 150, kTitleText},
    {"VAVIRAZEVA", 225, kTitleText},
    {"过去", 36},
    {"现在", 36},
    {"拼图完成", 42},
    {"The End", 50},
    {"Game Saved", 16},
}};

/// By `Alignment`.
constexpr std::array kAlignments{anchors::kTopLeft,     anchors::kTopRight, anchors::kMiddle, anchors::kBottomLeft,
                                 anchors::kBottomRight, anchors::kBottom,   anchors::kTop};

// "a<newLine>b" becomes "a", a line break and "b". Each search resumes where the last mark stood.
std::string WithLineBreaks(std::string text) {
  constexpr std::string_view kMark = "<newLine>";
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at)) {
    text.replace(at, kMark.size(), "\n");
  }
  return text;
}

}  // namespace

void QVMessagingManager::Created() { _labelText = textLabel->Get<Label>(); }

void QVMessagingManager::Started() {
  _labelText->text.clear();
  _labelText->style.margins = {Game().isiPhoneX ? 60 : 40, 10};
}

void QVMessagingManager::DisplayMessage(std::string_view thisMessage, float animateDuration, float showDuration,
                                        int alignment) {
  const std::string text = FirstLetterToUpperCase(WithLineBreaks(std::string(thisMessage)));
  const auto* headline = std::ranges::find(kHeadlines, text, &Headline::message);
  const bool isHeadline = headline != kHeadlines.end();

  DisplayFinished();
  // Without this the old message's fade-out would still run, and its end would clear the new text.
  tween::Cancel(*textLabel);
  _labelText->style.fontSize = isHeadline ? headline->fontSize : kUsualFontSize;
  // The cast turns a negative number into a huge one, so a single comparison rejects both ends of
  // the range.
  if (size_t(alignment) < kAlignments.size()) _labelText->style.alignment = kAlignments[alignment];
  _labelText->text = isHeadline ? headline->shownAs : text;
  Fade(0, 1, animateDuration);
  // The delay covers the fade in and the hold: with a fade of 1 and a hold of 5, this starts at 6
  // seconds and the text is cleared at 7.
  Fade(1, 0, animateDuration).Delay(animateDuration + showDuration).Then([this] { DisplayFinished(); });
}

void QVMessagingManager::DisplayMessageAfterDelay(std::string_view thisMessage, float fadeTime, float duration,
                                                  int position, float delay) {
  // The text is copied into a string because the caller's characters may be gone when the delay
  // ends.
  After(delay, [=, this, text = std::string(thisMessage)] { DisplayMessage(text, fadeTime, duration, position); });
}

void QVMessagingManager::DisplayPromptAfterDelay(std::string_view prompt, float delay) {
  DisplayMessageAfterDelay(prompt, 0.5F, kUntilReplaced, Alignment::BottomCentre, delay);
}

void QVMessagingManager::HideMessageNow(bool animate) {
  if (animate) {
    Fade(1, 0, 1).Then([this] { DisplayFinished(); });
  } else {
    DisplayFinished();
  }
}

// No DisplayFinished follows, which is why the text survives.
void QVMessagingManager::HideMessageTemp(float duration) { Fade(1, 0, duration); }

void QVMessagingManager::ShowMessageTemp(float duration) { Fade(0, 1, duration); }

void QVMessagingManager::DisplayFinished() {
  UpdateLabelColor(0);
  _labelText->text.clear();
}

void QVMessagingManager::UpdateLabelColor(float val) { _labelText->color = {1, 1, 1, val}; }

std::string QVMessagingManager::FirstLetterToUpperCase(std::string s) {
  // The cast matters: std::toupper has undefined behaviour for negative values, which a plain char
  // can hold for bytes of non-ASCII text.
  if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

const std::string& QVMessagingManager::Text() const { return _labelText->text; }

Tween& QVMessagingManager::Fade(float from, float to, float seconds) {
  return tween::Value(*textLabel, from, to, seconds, [this](float alpha) { UpdateLabelColor(alpha); });
}

}  // namespace ondrevo
