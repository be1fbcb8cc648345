#include "world/building/cell.h"

#include "controls/collider_depends.h"
#include "controls/interaction_manager.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "scenery/balconies.h"
#include "scenery/wall_dressing.h"
#include "scenery/window_dressing.h"
#include "world/building/building.h"
#include "world/building/ironwork.h"
#include "world/building/ornaments.h"
#include "world/building/roof.h"
#include "world/building/shop_fronts.h"
#include "world/building/signs.h"
#include "world/building/style.h"
#include "world/building/textures.h"
#include "world/building/walls.h"
#include "world/building/windows.h"

namespace ondrevo {
namespace {

/// Makes one cell's objects. Meshes are kept by the cell's and the part's name, so a reload does not model them again.
/// Dennis's and Jack's deep sills go with the wall when a look-in opens the room. Tom and Jess's stays, for their plant
/// stands on it.
bool SillGoesWithTheWall(Quarter quarter) { return quarter == Quarter::Dennis || quarter == Quarter::Jack; }

class CellDresser {
 public:
  CellDresser(Building& building, Quarter quarter, Era era)
      : _building(building), _cell(building.CellOf(quarter, era)), _quarter(quarter), _era(era) {}

  void DressRoof();
  void DressStorey();

 private:
  Renderer& Part(Object& parent, const std::string& name, const std::function<Model()>& make) const;
  Renderer& Part(const std::string& name, const std::function<Model()>& make) const {
    return Part(*_cell.object, name, make);
  }
  /// Lists the renderer among those that a look-in dissolves.
  Renderer& InFacade(Renderer& renderer);

  void AddWalls();
  void AddWindows();
  void LetCurtainsTwitch(QVWindowDrapesController& drapes) const;
  void AddBalconyDoor(const Opening& opening);
  void AddBalconyLamp(const Opening& door);
  void AddSigns();
  void AddDrainPipe();
  void AddOutsideThings(bool onStreet);
  void AddBillboard();
  void AddWaterTank();

  Building& _building;
  Cell& _cell;
  Quarter _quarter;
  Era _era;
};

Renderer& CellDresser::Part(Object& parent, const std::string& name, const std::function<Model()>& make) const {
  Renderer& renderer = Place(parent, name, CachedMesh(_cell.object->name + '/' + name, make));
  renderer.material.SetKeyword("_EMISSION", true);
  return renderer;
}

Renderer& CellDresser::InFacade(Renderer& renderer) {
  _cell.facade.push_back(&renderer);
  return renderer;
}

void CellDresser::DressRoof() {
  Part("Roof", [&] {
    return StoreyRing(_quarter, _era) + Roof(_quarter, _era) + Deck(_quarter, _era) + Railings(_quarter, _era);
  });
  Part("Brickwork", [&] { return RoofBrickwork(_quarter, _era); }).material.SetTexture("_MainTex", BrickworkTexture());
  if (_quarter == Quarter::RoofPallets) AddBillboard();
  if (_quarter == Quarter::RoofWaterTower) AddWaterTank();
}

void CellDresser::DressStorey() {
  const bool onStreet = FloorOf(_quarter) == kGroundFloor;
  // A fire escape's landing goes with its railings and stairs when the flat is opened: left alone, it jutted from the
  // floor like a shelf. A balcony stays, for people stand on it.
  const bool landingInFacade = !onStreet && HasFireEscape(_quarter) && !HasBalcony(_quarter);
  Part("Storey", [&] {
    const Model deck = landingInFacade ? Model() : Deck(_quarter, _era);
    const Model outside = onStreet                        ? Kerb(_era)
                          : SillGoesWithTheWall(_quarter) ? deck
                                                          : deck + DeepSill(_quarter, _era);
    return StoreyRing(_quarter, _era) + outside;
  });
  if (landingInFacade) InFacade(Part("Landing", [&] { return Deck(_quarter, _era); }));
  AddOutsideThings(onStreet);
  if (onStreet) Part("Pavement", Pavement).material.SetTexture("_MainTex", PavingTexture(_era));
  _cell.bareRoom = &Place(*_cell.object, "Bare Room", CachedMesh("bare room", BareRoom));

  AddWalls();
  InFacade(Part("Trim", [&] {
    const Model own = onStreet ? StreetFront(_quarter, _era)
                               : Ornaments(_quarter, _era) + Railings(_quarter, _era) + Stair(_quarter, _era);
    return WallDressings(_quarter, _era) + WindowSurrounds(_quarter, _era) + own;
  }));
  AddWindows();
  AddSigns();
  if (HasDrainPipe(_quarter)) AddDrainPipe();
}

void CellDresser::AddWalls() {
  auto& dressing =
      InFacade(Part("Masonry", [&] { return OuterWalls(_quarter); })).GetObject().Add<QVWallMaterialManager>();
  dressing.floorCellControl = _building.floorControls[FloorOf(_quarter)];
  dressing.cellIndexOnFloor = CellIndexOnFloor(_quarter);
  dressing.isInPast = _era == Era::Past;

  _cell.facadeCollider = &_cell.object->AddChild(kWallName).Add<MeshCollider>(CachedMesh("facade collider", [] {
    constexpr float kInset = kGlassDepth + 0.04F;
    return ToBothFaces(Plate({0, kQuarterSize - kInset, 0, kStoreyHeight}, -kInset, palette::White));
  }));
}

void CellDresser::AddWindows() {
  for (const Opening& opening : OpeningsOf(_quarter)) {
    if (opening.kind == Opening::Kind::BalconyDoor) {
      AddBalconyDoor(opening);
      AddBalconyLamp(opening);
    }
    if (opening.kind != Opening::Kind::Window && opening.kind != Opening::Kind::ShopWindow) continue;
    Renderer& pane =
        InFacade(Part("Pane " + std::to_string(_cell.panes.size()), [&] { return Pane(_quarter, opening, _era); }));
    pane.material.blend = Blend::Alpha;
    _cell.panes.push_back(&pane);
  }
  if (_quarter == Quarter::Kim)
    _cell.sash = &InFacade(Part("Sash", [&] { return Sash(_quarter, OpeningsOf(_quarter)[1]); })).GetObject();

  _cell.curtains = &InFacade(Part("Curtains", [&] { return Curtains(_quarter, _era); }));
  _cell.curtains->material.twoSided = true;
  auto& drapes = _cell.curtains->GetObject().Add<QVWindowDrapesController>();
  drapes.setOnBoot = true;
  drapes.windowType = StyleOf(_quarter).curtainType;
  drapes.windowRenderers = {_cell.curtains};
  drapes.windowTexture0 = CurtainTexture(0);
  drapes.windowTexture1 = CurtainTexture(1);
  if (_quarter == Quarter::Neighbour) LetCurtainsTwitch(drapes);
}

void CellDresser::LetCurtainsTwitch(QVWindowDrapesController& drapes) const {
  // One mesh holds all of a flat's curtains, so its windows share one handler and one collider.
  Model glass;
  for (const Opening& opening : OpeningsOf(_quarter)) {
    glass += Quad({opening.Width(), opening.Height()}).Turned(OutwardYaw(opening.face)).At(opening.Center());
  }
  Object& windows = _cell.object->AddChild("Neighbour's Windows");
  windows.Add<MeshCollider>(glass.Shared());
  auto& tapped = windows.Add<QVUselessWindowTapped>();
  tapped.windowDrapesController = drapes;
  tapped.objectWithDrapes = drapes.GetObject();
}

void CellDresser::AddBalconyDoor(const Opening& opening) {
  Object& hinge = _cell.object->AddChild("Hinge", OnFace(opening.face, opening.from, 0, -0.03F));
  hinge.SetLocalRotation(LookRotation(-kUp, -kRight));
  // In the hinge's space x runs along the wall, -z is up and -y is out.
  const Patch leaf{0, opening.Width(), 0.01F, opening.top};
  _cell.door = &InFacade(Part(hinge, "Balcony Door", [&] {
                  return DoorLeaf(leaf, Lighter(PaintIn(_era, StyleOf(_quarter).joinery), 0.15F))
                      .Scaled({1, 1, -1})
                      .Pitched(-90);
                })).GetObject();

  const Patch light = DoorLight(leaf);
  const Vec2 half = light.Size() / 2.0F;
  Renderer& glass = InFacade(Part(*_cell.door, "Door Glass", [&] {
    return Glazing({-half.x, half.x, -half.y, half.y}, 0);
  }));
  glass.material.blend = Blend::Alpha;
  glass.material.twoSided = true;
  _cell.doorGlass = &glass.GetObject();
  _cell.doorGlass->SetLocalPosition({light.Center().x, 0, -light.Center().y})
      .SetLocalRotation(LookRotation(-kUp, -kForward));
}

void CellDresser::AddBalconyLamp(const Opening& door) {
  Renderer& lamp = InFacade(Part("Balcony Lamp", [&] {
    return ToFace(WallLamp({door.to + 0.24F, 1.85F}, _era), door.face);
  }));
  lamp.GetObject().Add<QVBalconyLightManager>().balconyName = NameOf(_quarter);
}

void CellDresser::AddSigns() {
  for (const Sign& sign : SignsOf(_quarter, _era)) {
    const Vec2 centre = sign.patch.Center();
    Renderer& picture = InFacade(Place(*_cell.object, "Sign", Quad(sign.patch.Size()),
                                       OnFace(sign.face, centre.x, centre.y, sign.out), OutwardYaw(sign.face)));
    picture.material.SetTexture("_MainTex", sign.picture).blend = Blend::Alpha;
    if (sign.shines) picture.material.shading = Shading::Unlit;
  }
}

void CellDresser::AddDrainPipe() {
  constexpr float kTowardsThePlant = -90;
  Object& pivot = _cell.object->AddChild("Drain Pipe Pivot", kDrainPipePivot, {0, kTowardsThePlant, 0});
  // It hangs on the wall, so it goes with the wall when a look-in cuts the wall away.
  _cell.drainPipe = &InFacade(Part(pivot, "Drain Pipe", [&] {
                       return DrainPipe(_quarter).At(-kDrainPipePivot).Turned(-kTowardsThePlant);
                     })).GetObject();
}

/// The doorstep's things on the pavement, and the deep sills that catch the drip, go with the wall when a look-in cuts
/// it away: left standing at the open room's edge they seemed to be inside it, a planter on the bar's floor, a sill on
/// brackets for a table.
void CellDresser::AddOutsideThings(bool onStreet) {
  if (!onStreet && !SillGoesWithTheWall(_quarter)) return;
  InFacade(Part("Outside", [&] { return onStreet ? Doorstep(_quarter, _era) : DeepSill(_quarter, _era); }));
}

void CellDresser::AddBillboard() {
  Object& billboard = Part("KTW Billboard", [] { return Quad(kBillboardSize).Glowing(0.3F); }).GetObject();
  billboard.SetLocalPosition(kBillboardCentre).SetLocalEuler({0, 45, 0});
  billboard.tag = kSelectableTag;
  billboard.Add<BoxCollider>(Vec3(kBillboardSize, 0.05F));
  billboard.Add<QVColliderDepends>().cellControl = &_building.AddCellControl(billboard, _quarter, _era);
  billboard.Add<QVKTWBillboardTapped>().textures = BillboardPictures(_era);
}

void CellDresser::AddWaterTank() {
  Object& tank = Part("Water Tank", WaterTank).GetObject();
  auto& paint = tank.Add<QVSetTexture>();
  paint.isInPast = _era == Era::Past;
  paint.timeShiftAsset = true;
  paint.buildingObject = &tank;
  paint.colors = {palette::Pine};
}

}  // namespace

void DressCell(Building& building, Quarter quarter, Era era) {
  CellDresser dresser(building, quarter, era);
  if (FloorOf(quarter) == kRoofFloor) {
    dresser.DressRoof();
  } else {
    dresser.DressStorey();
  }
}

int CellIndexOnFloor(Quarter quarter) {
  constexpr std::array<int, kFloorCount> kCellAtBearing135{2, 0, 0, 3, 1, 0};
  return ((Bearing(quarter) + 225) / 90 + kCellAtBearing135[FloorOf(quarter)]) % kQuartersPerFloor;
}

}  // namespace ondrevo
