// The catalogue of props, each by itself.

#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "gallery.h"
#include "world/props/props.h"

namespace ondrevo {
namespace {

using namespace props;

// Gives each model a studio of its own with a single object, "Prop", which is then found again by
// that name. The caption tells the triangles and not the prop, so a tile is identified by its
// picture and its place in the list.
void ShootEach(Gallery& gallery, const std::vector<Model>& models) {
  gallery.Layout(8, 220, 220);
  for (const Model& model : models) {
    Scene& scene = gallery.Studio([&](Scene& studio) {
      // Lifts a model that reaches below its own origin until it touches the floor: a lowest point
      // of -0.4 raises it by 0.4. With a lowest point of 0.2 the maximum is 0, and it stays where
      // it is.
      Place(studio.Root(), "Prop", model, kUp * std::max(0.0F, -model.GetBounds().min.y))
          .material.SetKeyword("_EMISSION", true);
    });
    // The view is taken from the object itself, not from fixed numbers, so that a cup and a
    // wardrobe can share one sheet.
    gallery.Shoot(fmt::format("{} triangles", model.TriangleCount()), View::Of(*scene.Find("Prop")));
  }
}

// The models are built when the script runs, not when the program starts, so a sheet that is not
// asked for costs nothing here. Fireplace is shown with its flag set only.
const Sheet kFurniture("props-furniture", [](Gallery& gallery) {
  // clang-format off
  ShootEach(gallery, {
      Chair(), ShellChair(), OfficeChair(), Stool(), Pouffe(), Cushion(), Sofa(), Armchair(), WingChair(),
      RockingChair(), Beanbag(), Table(), ClothTable(), RoundTable(), CoffeeTable(), Desk(), Nightstand(),
      DressingTable(), IroningBoard(), Bed(), IronBed(), Cot(), DogBasket(), Bookcase(), Wardrobe(), ChestOfDrawers(),
      Sideboard(), Dresser(), Carton(), CartonStack(), Crate(), Suitcase(), Trunk(), Coat(), Hat(), CoatStand(),
      CoatPegs({palette::Olive, palette::Red}), ClothesRail(), DustSheet({1, 1, 0.8F}), Counter(), Sink(), Cooker(),
      OldFridge(), TallFridge(), WallCupboard(), HangingPans(), CookingPot(), Fireplace(true), IronStove(),
      Radiator()});
  // clang-format on
});

// Poster, Framed and Photograph each get a different motif, which shows three of them without
// extra tiles.
const Sheet kDecoration("props-decoration", [](Gallery& gallery) {
  // clang-format off
  ShootEach(gallery, {
      FloorLamp(), ArcLamp(), TableLamp(), DeskLamp(), PendantLamp(), PaperLantern(), BareBulb(), Chandelier(),
      Sconce(), Candle(), FairyLights(1.5F), Flowerpot(), Fern(), Palm(), RubberPlant(), SnakePlant(), Cactus(),
      Ivy(), Flowers(), WateringCan(), Poster(Motif::Record), Framed(Motif::Couple), Photograph(Motif::Portrait),
      Mirror(), WallClock(), GrandfatherClock(), Calendar(), Pinboard(), Pennant(), Bunting(1.5F), Dartboard(),
      BrokenPlaster(), InnerDoor(), Rug({2, 1.4F}), RoundRug(1), StripedRug({2, 1.4F})});
  // clang-format on
});

// The easel is drawn here without being given a canvas; the Easel setting of the pose sheets
// passes it one.
const Sheet kPastimes("props-pastimes", [](Gallery& gallery) {
  // clang-format off
  ShootEach(gallery, {
      Teddy(), Ball(), ToyBricks(), ToyPlane(), ToyTrain(), RockingHorse(), DollsHouse(), Kite(), Skateboard(),
      Punchbag(), Piano(), Guitar(), Speaker(), BoomBox(), OldRadio(), PocketRadio(), Gramophone(), RecordPlayer(),
      RecordCrate(), Keyboard(), MicrophoneStand(), Jukebox(), OldTelevision(), FlatTelevision(), OldTelephone(),
      Laptop(), Typewriter(), SewingMachine(), DressForm(), StretchedCanvas(Motif::Sunset), Easel(),
      CanvasStack(Motif::Flower), BrushJar(), PaintTins(), PaintSplashes(), PlasterBust()});
  // clang-format on
});

// ToolBoard is shown with its flag set only, as Fireplace is among the furniture.
const Sheet kTrades("props-trades", [](Gallery& gallery) {
  // clang-format off
  ShootEach(gallery, {
      Workbench(), ToolBoard(true), Toolbox(), Sawhorse(), Planks(), Stepladder(), Birdhouse(), Bicycle(),
      BarCounter(3), BarStool(), BackBar(2), BeerTaps(), Pint(), Barrel(), NeonGlass(),
      StockedShelves(1.2F, palette::Teak), ProduceCrate(), Sack(), Till(), Scales(), DrinksCooler(), FlowerBucket(),
      Staircase(), LetterBoxes(), WashingMachine()});
  // clang-format on
});

// Cup and Plate appear in their default colours here, whereas the pose sheets choose colours for
// them.
const Sheet kSmall("props-small", [](Gallery& gallery) {
  // clang-format off
  ShootEach(gallery, {
      Books(0.6F), BookStack(), Vase(), Urn(), Bottle(), Bottles(4), Cup(), WineGlass(), Plate(), Teapot(),
      FruitBowl(), Cake(), Tin(), MantelClock(), Trophy(), Globe(), Papers(), Shoes(), KnittingBasket(), Cat(),
      Birdcage(), Bucket(), Broom()});
  // clang-format on
});

}  // namespace
}  // namespace ondrevo
