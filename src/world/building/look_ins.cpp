#include "world/building/look_ins.h"

#include "controls/collider_depends.h"
#include "controls/interaction_manager.h"
#include "controls/look_inside_controller.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/painter.h"
#include "scenery/camera_facer.h"
#include "world/building/building.h"
#include "world/kit/shapes.h"
#include "world/layers.h"

namespace ondrevo {
namespace {

struct LookIn {
  Quarter quarter;
  const char* appartmentName;
  /// As in "Look In Jim Past".
  const char* buttonName;
};

constexpr std::array<LookIn, 17> kLookIns{{
    {Quarter::Jim, "jim", "Jim"},
    {Quarter::JimWorkshop, "jim workshop", "Jim Workshop"},
    {Quarter::Leroy, "leroy", "Leroy"},
    {Quarter::Dennis, "dennis", "Dennis"},
    {Quarter::Julie, "julie", "Julie"},
    {Quarter::Kim, "kim", "Kim"},
    {Quarter::Bar, "john father", "John Father"},
    {Quarter::John, "john", "John"},
    {Quarter::JohnBedroom, "john room", "John Room"},
    {Quarter::Carrie, "carrie", "Carrie"},
    {Quarter::Jack, "jack", "Jack"},
    {Quarter::May, "may", "May"},
    {Quarter::Store, "may store", "May Store"},
    {Quarter::TomJessLivingRoom, "tom jess", "Tom Jess"},
    {Quarter::TomJessBedroom, "tom jess bedroom", "Tom Jess Bedroom"},
    {Quarter::VeraLivingRoom, "vera living room", "Vera Living Room"},
    {Quarter::VeraDiningRoom, "vera dining room", "Vera Dining Room"},
}};

/// Off the outer corner, where it shows from both faces and hides no window, and above the heads in an opened room.
constexpr Vec3 kButtonPosition{4.45F, 2.4F, 4.45F};
/// The outer corner of a quarter, in its cell.
constexpr Vec2 kOuterCorner{kQuarterSize, kQuarterSize};
/// How far the button withdraws along the face that the camera sees, when the other face turns edge on: more than
/// half its width and its push towards the camera, so that it stays inside the building's outline.
constexpr float kButtonInset = 1;
constexpr float kLintelRise = 0.2F;
constexpr float kButtonRestScale = 0.5F;
constexpr float kButtonSize = 1.5F;
constexpr float kArrowRestScale = 0.1F;

Material MarkerMaterial(const TextureRef& picture) {
  Material material = UnlitMaterial(picture, picture ? Blend::Alpha : Blend::Opaque);
  material.twoSided = true;
  return material.SetKeyword("_KEEPS_COLOR", true);
}

TextureRef Medallion() {
  static const TextureRef picture = MakeTexture([] {
    const Vec2 centre(50);
    Painter painter({100, 100}, 128);
    painter.Circle(centre, 39, palette::White).DropShadow(WithAlpha(palette::Ink, 0.6F), 6, {0, 2});
    return painter.Circle(centre, 34, palette::Coral).Finish();
  });
  return picture;
}

/// Points along its z, so that the controller turns it over by the sign of its z scale.
Model Arrow() {
  const std::vector<Vec2> outline{{0, 0.34F},       {0.3F, 0.04F},    {0.21F, -0.05F},
                                  {0.065F, 0.09F},  {0.065F, -0.32F}, {-0.065F, -0.32F},
                                  {-0.065F, 0.09F}, {-0.21F, -0.05F}, {-0.3F, 0.04F}};
  return Polygon(outline, palette::White).Pitched(90).Scaled({1, 1, 1 / kArrowRestScale});
}

/// Keeps a look-in button on what can be seen of its quarter. Off the corner, a button would hang in the air beyond
/// the building's edge whenever one of the corner's faces turns edge on; so as the camera swings round to one face,
/// the button slides along that face, back from the corner and closer to the wall, and it is not drawn once that face
/// has turned too far away to hold it.
class CornerKeeper final : public Component {
 private:
  void Started() override { _renderers = GetObject().GetAllBelow<Renderer>(); }

  void LateUpdate() override {
    const Camera* camera = Camera::Main();
    const Object* cell = GetObject().Parent();
    if (!camera || !cell) return;
    const Vec3 eye = glm::inverse(cell->WorldMatrix()) * Vec4(camera->GetObject().Position(), 1);
    const Vec2 toEye = glm::normalize(Vec2(eye.x, eye.z) - kOuterCorner + Vec2(1e-4F));
    // 0 where the camera looks along the corner's diagonal, 45 where it looks squarely at the face x = 4, 135 where
    // that face is edge on.
    const float off = glm::degrees(std::atan2(toEye.x, toEye.y)) - 45;
    const float away = std::abs(off);
    const float inset = glm::mix(kButtonInset, kOuterCorner.x / 2, glm::smoothstep(60.0F, 110.0F, away));
    const float push = (kButtonPosition.x - kOuterCorner.x) * std::clamp(off > 0 ? toEye.x : toEye.y, 0.0F, 1.0F);
    const Vec2 onFace = off > 0 ? Vec2(kOuterCorner.x + push, kOuterCorner.y - inset)
                                : Vec2(kOuterCorner.x - inset, kOuterCorner.y + push);
    const float slide = glm::smoothstep(15.0F, 45.0F, away);
    const Vec2 place = glm::mix(Vec2(kButtonPosition.x, kButtonPosition.z), onFace, slide);
    // On the face it rises to the lintel, clear of the window's corner.
    GetObject().SetLocalPosition({place.x, kButtonPosition.y + kLintelRise * slide, place.y});
    for (Renderer* renderer : _renderers) renderer->enabled = away < kFarthestShown;
  }

  /// Beyond this the face shows narrower than the button.
  static constexpr float kFarthestShown = 120;
  /// The button's and its arrow's.
  std::vector<Renderer*> _renderers;
};

/// Adds the button to the cell and gives its arrow.
Object& AddButton(Building& building, const LookIn& lookIn, Era era) {
  Cell& cell = building.CellOf(lookIn.quarter, era);
  const std::string name = std::string("Look In ") + lookIn.buttonName + (era == Era::Past ? " Past" : " Present");
  Object& button = cell.object->AddChild(name, kButtonPosition, {0, 45, 0}).SetLocalScale(Vec3(kButtonRestScale));
  button.tag = kSelectableTag;
  button.layer = layers::kMarkers;
  button.Add<CameraFacer>();
  button.Add<CornerKeeper>();
  button.Add<Renderer>(CachedMesh("look-in button", [] { return Quad(Vec2(kButtonSize)); }),
                       MarkerMaterial(Medallion()));
  button.Add<BoxCollider>(Vec3(kButtonSize, kButtonSize, kButtonSize / 2));
  button.Add<QVColliderDepends>().cellControl = &building.AddCellControl(button, lookIn.quarter, era);
  cell.lookInButton = &button;

  Object& arrow = button.AddChild("Arrow", {0, 0, 0.03F}, {90, 0, 0}).SetLocalScale({1, 1, kArrowRestScale});
  arrow.Add<Renderer>(CachedMesh("look-in arrow", Arrow), MarkerMaterial(nullptr));
  return arrow;
}

}  // namespace

void AddLookIns(Scene& scene, Building& building) {
  for (const LookIn& lookIn : kLookIns) {
    auto& controller = building.FrameOf(lookIn.quarter).Add<QVLookInsideController>();
    controller.appartmentName = lookIn.appartmentName;
    controller.animationTopY = BaseHeight(lookIn.quarter) + kStoreyHeight;
    controller.animationBottomY = BaseHeight(lookIn.quarter) - 0.2F;

    const Cell& past = building.CellOf(lookIn.quarter, Era::Past);
    controller.renderersToShowHidePast = past.facade;
    controller.meshCollidersToShowHidePast = {past.facadeCollider};
    controller.pastLookInArrows = {&AddButton(building, lookIn, Era::Past)};
    controller.pastLookInButton = past.lookInButton;

    const Cell& present = building.CellOf(lookIn.quarter, Era::Present);
    controller.renderersToShowHidePresent = present.facade;
    controller.meshCollidersToShowHidePresent = {present.facadeCollider};
    // No story goes into the store in the present.
    if (lookIn.quarter != Quarter::Store) controller.presentLookInArrows = {&AddButton(building, lookIn, Era::Present)};
    controller.presentLookInButton = present.lookInButton;

    building.lookIns[int(lookIn.quarter)] = &controller;
    scene.Single<QVBlockManager>().lookInsideControllers.push_back(&controller);
  }
}

}  // namespace ondrevo
