/*
 * Builds the things a player can tap: a tagged box collider, the gate that judges its taps, and on
 * request an outline, a hint icon or a path arrow with its dotted line. The constructor picks the
 * gate, and the later calls hang their parts on it or on its highlight, which is made when first
 * asked for. The boxes and the root object of a site are worked out here too.
 */
#include "world/stories/tappable.h"

#include "controls/collider_table.h"
#include "controls/interaction_manager.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "world/building/building.h"
#include "world/kit/shapes.h"
#include "world/layers.h"
#include "world/ui/hint_icons.h"

namespace ondrevo {
namespace {

constexpr Color kMarkerColor = Rgb(0xffe9b0);
constexpr float kTargetRadius = 0.36F;
constexpr float kDotSpacing = 0.28F;
constexpr float kHintClearance = 0.3F;

Renderer& PlaceMarker(Object& parent, std::string name, MeshRef mesh) {
  Renderer& renderer = Place(parent, std::move(name), std::move(mesh));
  renderer.GetObject().layer = layers::kMarkers;
  renderer.material = UnlitMaterial(nullptr, Blend::Alpha).SetKeyword("_KEEPS_COLOR", true);
  // The target's walls are an open tube, so their far side is seen from within.
  renderer.material.twoSided = true;
  return renderer;
}

/// A wall of light that thins out upwards.
Model TargetWalls() {
  // The profile has points only at the foot and the top, so the alpha fades evenly from 0.7 to 0
  // between them.
  return Lathe({{kTargetRadius, 0}, {kTargetRadius, 1.4F}}, kMarkerColor, 16).Painted([](const Vertex& vertex) {
    return WithAlpha(kMarkerColor, vertex.position.y > 0 ? 0 : 0.7F);
  });
}

/// A ring on the ground and an arrow that points down at it, high enough to show above a railing.
Model TargetArrow() {
  return Torus(kTargetRadius, 0.025F, kMarkerColor, 16).Up(0.04F) +
         Lathe({{0, 1}, {0.2F, 1.28F}, {0.07F, 1.28F}, {0.07F, 1.55F}, {0, 1.55F}}, kMarkerColor, 10);
}

Model DottedLine(const std::vector<Vec3>& path) {
  const Model dot = Sphere(0.04F, kMarkerColor, 5);
  Model line;
  for (size_t i = 1; i < path.size(); ++i) {
    // Rounding down keeps the dots at least kDotSpacing apart on longer stretches: a length of 1
    // gets 3 dots, 0.33 apart. The minimum of one avoids a division by zero where two points
    // coincide.
    const int count = std::max(1, int(glm::distance(path[i - 1], path[i]) / kDotSpacing));
    line += dot.At(path[i - 1]).Repeated(count, (path[i] - path[i - 1]) / float(count));
  }
  return line;
}

}  // namespace

// The street has a single root for both eras; only a quarter has a cell for each.
Object& Site::Root() const {
  Scene& scene = Scene::Get();
  return quarter ? *scene.Single<Building>().CellOf(*quarter, era).object : scene.Root();
}

Bounds BoxOver(const Opening& opening) {
  Bounds box;
  box.Add(OnFace(opening.face, opening.from, opening.bottom, 0.02F));
  box.Add(OnFace(opening.face, opening.to, opening.top, 0.2F));
  return box;
}

// The foot is the middle of the base: a size of {0.35, 2.4, 0.3} reaches 0.175 to either side in x
// and from 0 to 2.4 in y.
Bounds BoxOn(Vec3 foot, Vec3 size) {
  return {foot - Vec3(size.x, 0, size.z) / 2.0F, foot + size * Vec3(0.5F, 1, 0.5F)};
}

Tappable::Tappable(Object& parent, std::string name, const Site& site, const Bounds& box) : _site(site) {
  Object& object = parent.AddChild(std::move(name));
  object.tag = kSelectableTag;
  _collider = &object.Add<BoxCollider>(box.Size(), box.Center());
  if (site.quarter) {
    auto& gate = object.Add<QVColliderDepends>();
    gate.cellControl = &Scene::Get().Single<Building>().AddCellControl(object, *site.quarter, site.era);
    // The table is asked with object.name below, because the parameter has been moved from.
    _gate = &gate;
  } else if (const auto row = ColliderTable().find(object.name);
             row == ColliderTable().end() || row->second.gate == ColliderRow::Gate::TwoTapWithoutCell) {
    _gate = &object.Add<QVColliderDependsNoCell>();
  } else {
    // A street collider whose row names another kind of gate gets this one with no cell control
    // set.
    _gate = &object.Add<QVColliderDepends>();
  }
}

// Asking for the highlight also creates it and links it to the gate, so even a plain read changes
// how the collider is set up.
QVHighlightModel& Tappable::Highlight() const {
  _gate->highlightModel = &GetObject().Need<QVHighlightModel>();
  return *_gate->highlightModel;
}

Tappable& Tappable::Outlines(std::initializer_list<Renderer*> renderers) {
  auto& outline = GetObject().Need<Outline>();
  // Stays off while the scene is built; the highlight holds the outline for later. Further calls
  // add renderers to the same one.
  outline.enabled = false;
  outline.others.insert(outline.others.end(), renderers);
  Highlight().outlineNew = &outline;
  return *this;
}

// Links both ways, so one call for a pair is enough; calling it from the other side too would list
// each twice.
Tappable& Tappable::WithSister(Tappable& other) {
  _gate->sisterHighlightModels.push_back(&other.Highlight());
  other._gate->sisterHighlightModels.push_back(&Highlight());
  return *this;
}

// For a box 1.7 high and centred at 0.85, the icon floats at 2.0.
Tappable& Tappable::Hint() { return Hint(_collider->center + kUp * (_collider->size.y / 2 + kHintClearance)); }

Tappable& Tappable::Hint(Vec3 position) {
  QVHelperIconController& icon = AddHintIcon(GetObject(), position);
  // Only a QVColliderDepends lists its icons; with another gate the icon is placed but not
  // registered.
  if (auto* gate = dynamic_cast<QVColliderDepends*>(_gate)) gate->helperIcons.push_back(&icon);
  return *this;
}

// The arrow's parent must be set, although it defaults to null.
Tappable& Tappable::LeadsTo(const Arrow& arrow) {
  Object& target = arrow.parent->AddChild(arrow.colliderName, arrow.position);
  target.tag = kSelectableTag;
  target.Add<BoxCollider>(Vec3(0.9F, 1.7F, 0.9F), Vec3(0, 0.85F, 0));
  PlaceMarker(target, "Arrow", CachedMesh("target arrow", TargetArrow));

  Object& site = _site.Root();
  constexpr Vec3 kAboveFloor{0, 0.12F, 0};
  std::vector<Vec3> path = arrow.path;
  // The two ends may have different parents, so both are brought into the site's space.
  if (path.empty()) path = {site.ToLocal(GetObject().Position()), site.ToLocal(target.Position())};
  // Placed under the site first, because the path is given in its space, and only then moved to
  // the tappable's object.
  Object& line = PlaceMarker(site, "Path", DottedLine(path).At(kAboveFloor).Shared()).GetObject();
  line.SetParent(&GetObject());
  line.SetActive(false);

  auto& cylinder = target.Add<QVAnimateTargetCylinder>();
  cylinder.arrowName = arrow.arrowName;
  cylinder.cylinderWalls = PlaceMarker(target, "Walls", CachedMesh("target walls", TargetWalls)).GetObject();
  cylinder.particlesForLines = {&line};
  Highlight().targetObjects.push_back(&target);
  return *this;
}

}  // namespace ondrevo
