#pragma once

#include "engine/ui/widgets.h"

/// Short ways to put widgets on a canvas.
namespace ondrevo::ui {

/// Where a widget's middle lies: this far from an anchor of its parent.
struct Placing {
  Vec2 offset{0};
  Vec2 anchor = anchors::kMiddle;
};

template <class Kind = Widget>
Kind& AddWidget(Object& parent, std::string name, Placing spot, Vec2 size) {
  Kind& widget = parent.AddChild(std::move(name), Vec3(spot.offset, 0)).template Add<Kind>();
  widget.anchor = spot.anchor;
  widget.size = size;
  return widget;
}

/// At the sprite's own size.
Picture& AddPicture(Object& parent, std::string name, Placing spot, const Sprite& sprite);
Label& AddLabel(Object& parent, std::string text, Placing spot, Vec2 size, Label::Style style);
/// A dark cloud to go behind words.
Picture& AddShade(Object& parent, Placing spot, Vec2 size);

/// Makes a widget's object a button that `glow` lights under the pointer.
Button& MakeButton(Widget& widget, const Sprite& glow, std::function<void()> onPress);
/// Gives the object a `Handler`, and returns what taps it.
template <class Handler>
std::function<void()> Tap(Object& object) {
  return [handler = &object.Need<Handler>()] { handler->Tapped(); };
}

/// A button with words on it.
struct TextButton {
  Object& object;
  Button& button;
  Label& label;
};
enum class Weight { Main, Minor, Small };
TextButton AddTextButton(Object& parent, std::string name, std::string text, Placing spot, Weight weight,
                         std::function<void()> onPress = nullptr);

}  // namespace ondrevo::ui
