#pragma once

#include <string>

#include "controls/collider_depends.h"
#include "controls/highlight_model.h"
#include "engine/scene/collider.h"
#include "world/stories/site.h"

namespace ondrevo {

class Renderer;

/// A collider that the player can tap, with its gate, its highlight and its hint icon.
class Tappable {
 public:
  /// Adds a child of `parent` with that collider name and a box in the parent's space. It counts as visible while
  /// `site` is in its time. Until it outlines something, its first tap acts.
  Tappable(Object& parent, std::string name, const Site& site, const Bounds& box);

  /// A first tap outlines these, and only the second acts.
  Tappable& Outlines(std::initializer_list<Renderer*> renderers);
  /// Both light up, and go out, together.
  Tappable& WithSister(Tappable& other);
  /// Floats a hint icon above the box, or at a place in the parent's space.
  Tappable& Hint();
  Tappable& Hint(Vec3 position);

  /// Where a path arrow stands, and the dotted line that leads there.
  struct Arrow {
    /// Such as "Path Arrow - 0 - Jim - 4".
    std::string colliderName;
    Object* parent = nullptr;
    Vec3 position{0};
    /// In the space of the tappable's site. Without any, the line runs straight to the arrow as the scene is built.
    std::vector<Vec3> path{};
    /// Only for the arrows that `QVHighlightModel::ShouldTargetBeEnabled` knows.
    std::string arrowName{};
  };
  /// The first tap also shows a path arrow, and the player has to tap that instead.
  Tappable& LeadsTo(const Arrow& arrow);

  Object& GetObject() const { return _collider->GetObject(); }
  BoxCollider& GetCollider() const { return *_collider; }
  TwoTapGate& Gate() const { return *_gate; }
  QVHighlightModel& Highlight() const;

 private:
  Site _site;
  BoxCollider* _collider;
  TwoTapGate* _gate;
};

/// The box that covers an opening from just outside its wall, in the quarter's frame.
Bounds BoxOver(const Opening& opening);
/// The box of that size which stands on a point.
Bounds BoxOn(Vec3 foot, Vec3 size);

}  // namespace ondrevo
