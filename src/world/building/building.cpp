/*
 * Builds the house from the roof down and fills in the Building directory as it goes.
 * BuildBuilding first makes the floors with their controls, then gives each quarter a frame with a
 * past and a present cell, and ends with the look-ins. The order matters, because AddQuarter looks
 * up the floor object and control that AddFloor stored, and the night lights hang on the frames
 * that AddQuarter stored. The floors also register with the block manager, and the night lights
 * with the game manager.
 */
#include "world/building/building.h"

#include "controls/interaction_manager.h"
#include "core/game_manager.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "world/building/cell.h"
#include "world/building/ironwork.h"
#include "world/building/look_ins.h"
#include "world/building/roof.h"
#include "world/building/textures.h"
#include "world/building/walls.h"
#include "world/layers.h"

namespace ondrevo {
namespace {

/// A flat with its walls, a little to spare, and the floor under it, into which a foot may sink unseen.
constexpr Bounds kIndoors{{-0.05F, -0.2F, -0.05F}, {4.05F, kStoreyHeight, 4.05F}};

// The index counts down from the roof while the names count up from the street: index 1 is Floor
// 5, index 5 is Floor 1.
constexpr std::array<const char*, kFloorCount> kFloorNames{"Roof",    "Floor 5", "Floor 4",
                                                           "Floor 3", "Floor 2", "Floor 1"};
constexpr float kHighestCamera = 16;

void AddOccluder(Object& parent, std::string name, const Bounds& box) {
  parent.AddChild(std::move(name)).Add<BoxCollider>(box.Size(), box.Center());
}

/// The floor slab and the two walls that cross at the axis.
void AddInnerOccluders(Object& floor) {
  // The slab and the walls span all the quarters and so hang on the floor itself, not on the
  // quarters' frames.
  AddOccluder(floor, kWallName, {{-kQuarterSize, -0.2F, -kQuarterSize}, {kQuarterSize, -0.02F, kQuarterSize}});
  AddOccluder(floor, kWallName, {{-kRoomFar, 0, -kRoomNear / 2}, {kRoomFar, kStoreyHeight, kRoomNear / 2}});
  AddOccluder(floor, kWallName, {{-kRoomNear / 2, 0, -kRoomFar}, {kRoomNear / 2, kStoreyHeight, kRoomFar}});
}

Renderer& AddShadowCaster(Object& frame, const std::string& name, const std::function<Model()>& make) {
  Renderer& caster = Place(frame, name, CachedMesh(frame.name + '/' + name, make));
  caster.shadows = Shadows::Only;
  return caster;
}

void AddQuarter(Building& building, Quarter quarter) {
  const std::string name(NameOf(quarter));
  Object& frame = building.FloorObject(quarter).AddChild(name + " Quarter", {}, {0, YawOnFloor(quarter), 0});
  building.frames[int(quarter)] = &frame;

  const bool onRoof = FloorOf(quarter) == kRoofFloor;
  const std::vector<Bounds> solids = onRoof ? RoofSolids(quarter) : std::vector<Bounds>();
  for (const Bounds& solid : solids) AddOccluder(frame, name + " Cell", solid);
  if (!onRoof) frame.Add<Enclosure>(kIndoors);
  // The caster hangs on the frame, outside the two cells and their cutting planes, so one serves
  // both times.
  AddShadowCaster(frame, "Shadow", [&] {
    Model caster = ShadowCaster(quarter) + DeckShadowCaster(quarter);
    for (const Bounds& solid : solids) caster += BoxBetween(solid.min, solid.max, palette::White);
    return caster;
  });

  QVFloorCellControl& control = *building.floorControls[FloorOf(quarter)];
  for (const Era era : kEras) {
    const bool past = era == Era::Past;
    Object& cell = frame.AddChild(name + (past ? " Past" : " Present"));
    // CellIndexOnFloor decides the slot, not the order of the loop: for a roof quarter at bearing
    // 135 it is ((135 + 225) / 90 + 2) % 4 = 2. AddFloor has already given the lists their length.
    cell.Add<HalfSpace>(past ? HalfSpace::Keep::PositiveZ : HalfSpace::Keep::NegativeZ);
    (past ? control.pastCells : control.presentCells)[CellIndexOnFloor(quarter)] = &cell;
    // DressCell hangs its parts on this object and uses its name in the mesh keys, so the pointer
    // has to be set first and the two times need different names.
    building.CellOf(quarter, era).object = &cell;
    DressCell(building, quarter, era);
  }
}

/// Lamplight for whoever stands on the roof or a balcony at night. `reach` is in the quarter's frame.
void AddNightLight(Scene& scene, Quarter quarter, Vec3 position, const Bounds& reach) {
  auto& light = scene.Single<Building>().FrameOf(quarter).AddChild("Night Light", position).Add<Light>();
  light.color = palette::Lamplight;
  light.range = 4.5F;
  // The light measures its reach from itself: on the roof, with the light at x 4.2, a reach that
  // starts at x 0 becomes one that starts at -4.2.
  light.reach = {reach.min - position, reach.max - position};
  scene.Single<QVGameManager>().cellLights.push_back(&light);
}

void AddNightLights(Scene& scene, Quarter quarter) {
  constexpr float kDeckEdge = kQuarterSize + kDeckDepth;
  if (FloorOf(quarter) == kRoofFloor) {
    AddNightLight(scene, quarter, {4.2F, 2.2F, 3.8F}, {{0, -0.1F, 0}, {kDeckEdge, kStoreyHeight, kQuarterSize + 0.3F}});
  } else if (HasBalcony(quarter)) {
    AddNightLight(scene, quarter, OnFace(Face::Left, 3.6F, 2.2F, 2),
                  {{kQuarterSize + 0.1F, 0, 0}, {kDeckEdge, 2, kQuarterSize}});
  }
}

/// A veil of light around the storey, brightest along its top and bottom.
Model HighlightVeil(float height) {
  constexpr float kOut = 0.2F;
  constexpr float kFade = 0.7F;
  const Color light = Mix(palette::Lamplight, palette::Flame, 0.5F);
  const auto band = [&](float bottom, float top, float bottomAlpha, float topAlpha) {
    return Plate({-kQuarterSize - kOut, kQuarterSize + kOut, bottom, top}, kQuarterSize + kOut, light)
        .Painted([&](const Vertex& vertex) {
          return WithAlpha(light, vertex.position.y > (bottom + top) / 2 ? topAlpha : bottomAlpha);
        });
  };
  // The solid strip lies from -0.1 to 0 and the glow above it fades out at 0.7. Flipped and
  // raised, the copy has its strip from height - 0.23 to height - 0.13 and fades downwards.
  const Model edge = band(-0.1F, 0, 1, 1) + band(0, kFade, 0.6F, 0);
  return (edge + edge.Scaled({1, -1, 1}).Up(height - 0.23F)).Around(kQuartersPerFloor);
}

Object& AddHighlight(Object& floor, float height) {
  Renderer& veil = Place(floor, "Floor Highlight", HighlightVeil(height));
  veil.material = UnlitMaterial(nullptr, Blend::Alpha).SetKeyword("_KEEPS_COLOR", true);
  veil.GetObject().layer = layers::kMarkers;
  veil.GetObject().SetActive(false);
  return veil.GetObject();
}

/// Mortar dust that trickles from the joint under one side of a turning floor.
Object& AddDust(Object& floor, float yaw) {
  // The offset and the object turn by the same yaw, so local z points away from the building on
  // each side and the start velocity carries the dust outwards.
  Object& side = floor.AddChild("Dust", AboutAxis(kUp, yaw) * Vec3(0, -0.05F, kQuarterSize + 0.2F), {0, yaw, 0});
  auto& dust = side.Add<ParticleSystem>();
  dust.loops = false;
  dust.duration = 0.7F;
  dust.burst = 6;
  dust.rate = 16;
  dust.shapeSize = {2 * kQuarterSize, 0.1F, 0.1F};
  dust.startLifetime = 1.3F;
  dust.startVelocity = {0, 0.1F, 0.45F};
  dust.scatter = 0.2F;
  dust.gravity = 0.5F;
  dust.drag = 0.8F;
  dust.startSize = 0.25F;
  dust.endSize = 0.8F;
  dust.startColor = dust.endColor = WithAlpha(palette::Linen, 0.45F);
  dust.fadeOut = 0.7F;
  return side;
}

void AddFloor(Building& building, QVBlockManager& blocks, int index) {
  Object& floor = building.GetObject().AddChild(kFloorNames[index], {0, BaseHeight(index), 0});
  auto& control = floor.Add<QVFloorCellControl>();
  control.floorNumber = index;
  control.pastCells.resize(kQuartersPerFloor);
  control.presentCells.resize(kQuartersPerFloor);
  // Each quarter starts with its own floor's wall texture; the index fits texturesPast and
  // texturesPresent because they are filled in floor order.
  control.wallTextureIndexes.assign(kQuartersPerFloor, index);
  for (int side = 0; side < kQuartersPerFloor; ++side) control.dust.push_back(&AddDust(floor, 90 * float(side)));
  if (index != kRoofFloor) AddInnerOccluders(floor);

  building.floors[index] = &floor;
  building.floorControls[index] = &control;
  blocks.floors.push_back(&floor);
  // Inserting at the front reverses the order: blocks.floors starts with the roof, highlights with
  // the lowest floor, so of the six, floors[1] belongs with highlights[4].
  blocks.highlights.insert(blocks.highlights.begin(),
                           &AddHighlight(floor, index == kRoofFloor ? kStoreyHeight / 2 : kStoreyHeight));
  blocks.texturesPast.push_back(WallTexture(index, Era::Past));
  blocks.texturesPresent.push_back(WallTexture(index, Era::Present));
}

}  // namespace

QVCellControl& Building::AddCellControl(Object& object, Quarter quarter, Era era) const {
  auto& control = object.Add<QVCellControl>();
  control.floorCellControl = floorControls[FloorOf(quarter)];
  const std::array<int, 2> states = StatesIn(quarter, era);
  control.visibleIndex.assign(states.begin(), states.end());
  return control;
}

void BuildBuilding(Scene& scene) {
  auto& building = scene.Single<Building>();
  auto& blocks = scene.Single<QVBlockManager>();
  blocks.minHeight = 0;
  blocks.maxHeight = kHighestCamera;
  for (int floor = 0; floor < kFloorCount; ++floor) AddFloor(building, blocks, floor);
  for (const Quarter quarter : kQuarters) {
    AddQuarter(building, quarter);
    AddNightLights(scene, quarter);
  }
  AddLookIns(scene, building);
}

}  // namespace ondrevo
