/*
 * Checks how a canvas scales, places and paints its widgets, and how buttons answer touches and
 * the mouse. The fixture holds a 1280 by 720 screen, an input and a scene with one canvas; the
 * canvas is handed neither the screen nor the input, so both must exist while a test runs. Pointer
 * events go through the input and take effect in a scene step, while layout is read from widget
 * rectangles or from the quads the canvas adds.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/painter.h"

namespace ondrevo {
namespace {

class CanvasTest : public testing::Test {
 protected:
  template <class Kind = Widget>
  Kind& Add(Vec2 position, Vec2 size) {
    Kind& widget = canvas.GetObject().AddChild("Widget", Vec3(position, 0)).Add<Kind>();
    widget.size = size;
    return widget;
  }

  void Stroke(Vec2 from, Vec2 to) {
    using Kind = FingerEvent::Kind;
    // Each event gets a frame and a step of its own, so buttons meet the press, the move and the
    // lift one after another.
    for (const FingerEvent event : {FingerEvent{1, Kind::Down, from}, {1, Kind::Move, to}, {1, Kind::Up, to}}) {
      input.Feed(event);
      input.BeginFrame();
      scene.Step(0.1);
    }
  }

  Overlay Quads() {
    Overlay overlay;
    canvas.AddQuads(overlay);
    return overlay;
  }

  Screen screen{{1280, 720, 60}};
  Input input;
  Scene scene;
  Canvas& canvas = scene.AddObject("Canvas").Add<Canvas>();
};

TEST_F(CanvasTest, AWidgetKeepsItsCornerAndGrowsWithTheScreen) {
  Widget& widget = Add({-50, -30}, {40, 20});
  widget.anchor = anchors::kTopRight;
  // The anchor is the corner (1280, 720), so the centre is (1230, 690), and taking off half the
  // size gives (1210, 680).
  EXPECT_EQ(widget.Rect().min, Vec2(1210, 680));

  screen.SetResolution(2560, 1080);
  // 1080 over 720 scales by 1.5, so the offset from the corner becomes (-75, -45).
  EXPECT_EQ(widget.Rect().Center(), Vec2(2485, 1035));
  EXPECT_EQ(widget.Rect().Size(), Vec2(60, 30));

  screen.SetResolution(480, 900);
  // Scaled by its height, 900 over 720, the widget would be 50 by 25.
  EXPECT_EQ(widget.Rect().Size(), Vec2(20, 10)) << "a narrow screen is fitted by its width";
}

TEST_F(CanvasTest, TheTopmostShownButtonTakesATouchThatBeginsAndEndsOnIt) {
  std::string pressed;
  Add({}, {200, 200}).GetObject().Add<Button>().onPress = [&] { pressed += "under "; };
  Object& over = Add({}, {50, 50}).GetObject();
  over.Add<Button>().onPress = [&] { pressed += "over "; };
  scene.Begin();

  const Vec2 middle{640, 360};
  Stroke(middle, middle);
  // Neither this stroke nor the next presses anything: one ends off the buttons, the other begins
  // off them.
  Stroke(middle, {5, 5});
  Stroke({5, 5}, middle);
  over.SetActive(false);
  Stroke(middle, middle);
  EXPECT_EQ(pressed, "over under ");
}

TEST_F(CanvasTest, AButtonLightsUnderThePointerWhateverOtherCanvasesThereAre) {
  Widget& glow = Add({}, {50, 50});
  glow.color.a = 0;
  glow.GetObject().Add<Button>().highlight = &glow;
  scene.AddObject("Another").Add<Canvas>();
  scene.Begin();
  // On the button first and then off it, so alpha must both rise and fall; a step of a whole
  // second lets it arrive exactly.
  for (const auto& [pointer, alpha] : {std::pair(Vec2(640, 360), 1.F), std::pair(Vec2(5, 5), 0.F)}) {
    input.Feed(MouseMoveEvent{pointer});
    input.BeginFrame();
    scene.Step(1);
    EXPECT_EQ(glow.color.a, alpha);
  }
}

TEST_F(CanvasTest, SpritesAndTextsAreShownTexelForTexelAndPaintedOnce) {
  // Fractional positions and odd sizes would leave edges between pixels if the quads were not
  // rounded.
  Add<Picture>({0.3F, 0.7F}, {33, 21}).sprite = Sprite({33, 21}, [](Painter& p) { p.Circle({9, 9}, 9, Color(1)); });
  Add<Label>({0.3F, 0.7F}, {300, 50}).text = "过去 and now";
  for (const Resolution size : {Resolution{1024, 768}, Resolution{2560, 1080}}) {
    screen.SetResolution(size.width, size.height);
    const Overlay quads = Quads();
    ASSERT_EQ(quads.size(), 2U);
    for (size_t i = 0; i < quads.size(); ++i) {
      const Image& image = quads[i].texture->GetImage();
      EXPECT_EQ(quads[i].min, glm::round(quads[i].min));
      EXPECT_EQ(quads[i].max - quads[i].min, Vec2(image.width, image.height));
      EXPECT_EQ(quads[i].texture, Quads()[i].texture);
    }
  }
}

TEST_F(CanvasTest, ALabelShrinksOnlyAsFarAsItMustAndMay) {
  auto& label = Add<Label>({}, {});
  label.text = "Ondrevo";
  label.style = {.fontSize = 150, .fontSizeMin = 20};
  EXPECT_EQ(label.FontSizeIn({900, 400}), 150);
  EXPECT_LE(Painter::Measure(label.text, {.size = label.FontSizeIn({300, 100})}).y, 100);
  EXPECT_GT(label.FontSizeIn({300, 100}), 50);
  // The word does not fit here even at 20, but the size never goes below fontSizeMin.
  EXPECT_EQ(label.FontSizeIn({10, 10}), 20);
}

}  // namespace
}  // namespace ondrevo
