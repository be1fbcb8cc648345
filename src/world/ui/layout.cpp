/*
 * Each helper makes a child object through `AddWidget`, sets what differs and returns the new
 * widget, so that the caller can go on changing it. `AddTextButton` joins them: a pill is the
 * ground, and the button with its glow and then the words go on it.
 */
#include "world/ui/layout.h"

#include <array>

#include "world/ui/icons.h"

namespace ondrevo::ui {

Picture& AddPicture(Object& parent, std::string name, Placing spot, const Sprite& sprite) {
  auto& picture = AddWidget<Picture>(parent, std::move(name), spot, sprite.Size());
  picture.sprite = sprite;
  return picture;
}

Label& AddLabel(Object& parent, std::string text, Placing spot, Vec2 size, Label::Style style) {
  auto& label = AddWidget<Label>(parent, "Label", spot, size);
  label.text = std::move(text);
  label.style = style;
  return label;
}

Picture& AddShade(Object& parent, Placing spot, Vec2 size) {
  Picture& shade = AddPicture(parent, "Shade", spot, icons::Shade(size));
  // `AddPicture` has just set the sprite's own size; the widget has to be as large as was asked.
  shade.size = size;
  return shade;
}

Button& MakeButton(Widget& widget, const Sprite& glow, std::function<void()> onPress) {
  auto& button = widget.GetObject().Add<Button>();
  button.onPress = std::move(onPress);
  button.highlight = &AddPicture(widget.GetObject(), "Glow", {}, glow);
  // The glow starts out fully transparent.
  button.highlight->color.a = 0;
  return button;
}

TextButton AddTextButton(Object& parent, std::string name, std::string text, Placing spot, Weight weight,
                         std::function<void()> onPress) {
  struct Look {
    Vec2 size;
    float fontSize;
  };
  // Indexed by `Weight`, so the rows must keep its order: `Small` is the third, 104 by 42 with
  // words of 17.
  constexpr std::array<Look, 3> kLooks{{{{264, 64}, 27}, {{236, 50}, 19}, {{104, 42}, 17}}};
  const Look& look = kLooks[size_t(weight)];

  Picture& ground = AddPicture(parent, std::move(name), spot, icons::Pill(look.size, weight != Weight::Minor));
  Button& button = MakeButton(ground, icons::PillGlow(look.size), std::move(onPress));
  Object& object = ground.GetObject();
  return {object, button, AddLabel(object, std::move(text), {}, look.size, {.fontSize = look.fontSize})};
}

}  // namespace ondrevo::ui
