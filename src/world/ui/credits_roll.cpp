#include "core/game_manager.h"
#include "screens/credits_controller.h"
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
  credits.timeForCreditsToScroll = (credits.creditsEndOffset - QVCreditsController::kStartOffset) / kUnitsPerSecond;
}

}  // namespace ondrevo::ui
