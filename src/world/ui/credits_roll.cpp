#include "core/game_manager.h"
#include "engine/ui/painter.h"
#include "screens/credits_controller.h"
#include "screens/game_finished.h"
#include "screens/hud_control.h"
#include "screens/main_menu_controller.h"
#include "screens/messaging_manager.h"
#include "world/ui/icons.h"
#include "world/ui/interface_parts.h"
#include "world/ui/layout.h"

namespace ondrevo::ui {
namespace {

/// Writes the roll from the top down.
class Roll {
 public:
  explicit Roll(Object& holder) : _holder(holder) {}

  float Length() const { return -_y; }
  void Gap(float height) { _y -= height; }
  void Logo() { AddPicture(_holder, "Wordmark", {{0, _y}}, icons::Wordmark()); }

  Label& Line(std::string text, float fontSize = 27) {
    Label& label =
        AddLabel(_holder, std::move(text), {{0, _y}}, {720, kPitch}, {.fontSize = fontSize, .shadow = false});
    Gap(kPitch);
    return label;
  }

  void Section(std::string title) {
    Gap(90);
    Line(std::move(title), 19).color = icons::kAmber;
    Gap(6);
  }

  /// What it does, and its name, on either side of the middle.
  void Pair(std::string role, std::string name) {
    constexpr Vec2 kColumn{340, kPitch};
    constexpr float kX = kColumn.x / 2 + 14;
    AddLabel(_holder, std::move(role), {{-kX, _y}}, kColumn,
             {.fontSize = 20, .alignment = anchors::kRight, .shadow = false})
        .color.a = 0.6F;
    AddLabel(_holder, std::move(name), {{kX, _y}}, kColumn,
             {.fontSize = 25, .alignment = anchors::kLeft, .shadow = false});
    Gap(kPitch);
  }

 private:
  static constexpr float kPitch = 44;

  Object& _holder;
  float _y = 0;
};

void Write(Roll& roll) {
  roll.Logo();
  roll.Gap(130);

  roll.Section("THE PEOPLE OF THE HOUSE");
  for (const char* name : {"Jim", "Leroy", "Dennis", "John", "John's father", "Carrie", "Julie", "Kim", "Jack", "May",
                           "Tom and Jess", "Vera"}) {
    roll.Line(name);
  }

  roll.Section("BUILT WITH");
  roll.Pair("Window and input", "SDL");
  roll.Pair("Picture", "OpenGL ES");
  roll.Pair("Lettering", "SDL_ttf");
  roll.Pair("Sound", "OpenAL Soft");
  roll.Pair("Geometry", "GLM");
  roll.Pair("Image and sound files", "stb");
  roll.Pair("Saved games", "JSON for Modern C++");
  roll.Pair("Text", "fmt");
  roll.Pair("Command line", "CLI11");
  roll.Pair("Tests", "GoogleTest");
  roll.Pair("Measurements", "Google Benchmark");

  roll.Section("TYPEFACE");
  roll.Line("LXGW WenKai  霞鹜文楷");

  roll.Section("INSTRUMENTS");
  roll.Line("The FluidR3 General MIDI sound bank");

  // Far enough for the last words to be left alone on the screen.
  roll.Gap(420);
}

/// Black that thins to nothing over its height, from the side that `towardsTop` names: the edge under which the
/// roll's lines come and go, so that none is cut off at the screen's edge at any shape of screen.
Sprite FadingEdge(Vec2 size, bool towardsTop) {
  return {size, [size, towardsTop](Painter& p) {
            constexpr int kSteps = 24;
            const float step = size.y / float(kSteps);
            for (int i = 0; i < kSteps; ++i) {
              const float share = 1 - (float(i) + 0.5F) / float(kSteps);
              const float y = towardsTop ? step * float(i) : size.y - step * float(i + 1);
              p.Rectangle({0, y}, {size.x, step + 0.5F}, WithAlpha(Color(0, 0, 0, 1), share * share));
            }
          }};
}

/// The edges over the roll, and the card about "The End" that comes before it.
void BuildFrames(Scene& scene, Object& canvas, QVCreditsController& credits) {
  constexpr Vec2 kEdge{760, 150};
  Object& frame = canvas.AddChild("Credits Frame");
  AddPicture(frame, "Top Edge", {{0, -kEdge.y / 2}, anchors::kTop}, FadingEdge(kEdge, true));
  AddPicture(frame, "Bottom Edge", {{0, kEdge.y / 2}, anchors::kBottom}, FadingEdge(kEdge, false));
  frame.SetActive(false);
  credits.creditsFrame = frame;

  // The game's name above the words and a fine rule under them, in the roll's amber: the ending's last frame.
  Object& card = canvas.AddChild("End Card");
  Picture& name = AddPicture(card, "Wordmark", {{0, 110}}, icons::Wordmark());
  name.size *= 0.7F;
  constexpr Vec2 kRule{240, 3};
  AddPicture(card, "Rule", {{0, -40}},
             Sprite(kRule, [](Painter& p) { p.Rectangle({}, p.Size(), icons::kAmber, 1.5F); }));
  card.SetActive(false);
  scene.Single<QVGameFinished>().endCard = card;
}

}  // namespace

void BuildCredits(Scene& scene, Object& canvas) {
  constexpr float kUnitsPerSecond = 55;
  auto& credits = scene.Single<QVCreditsController>();
  scene.Single<QVGameManager>().creditsController = credits;
  credits.logoHolder = scene.Single<QVMainMenuController>().splashLogoHolder;
  credits.closeCreditsButton = scene.Single<QVHUDControl>().closeCreditsButton;
  credits.messagingManager = scene.Single<QVMessagingManager>();
  credits.creditsHolder = canvas.AddChild("Credits Roll");

  Roll roll(*credits.creditsHolder);
  Write(roll);
  credits.creditsEndOffset = roll.Length();
  roll.Line("Thank you for playing", 32);
  BuildFrames(scene, canvas, credits);
  credits.timeForCreditsToScroll = (credits.creditsEndOffset - QVCreditsController::kStartOffset) / kUnitsPerSecond;
}

}  // namespace ondrevo::ui
