/*
 * Paints two newspaper front pages, one for each time, and hangs them before the camera. The words
 * and colours are constants; `PaintFrontPage` lays them out in page units, and `DrawHouse` adds
 * the picture. Each page becomes a texture on a paper that starts hidden, and one manager holds
 * both papers. The two stands in the street are made tappable, each in its own time. The street,
 * the camera rig and the close button must exist before this runs.
 */
#include "stories/devices/newspapers.h"

#include "controls/input_hub.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "screens/hud_control.h"
#include "world/camera_rig.h"
#include "world/devices/parts.h"
#include "world/kit/shapes.h"
#include "world/layers.h"
#include "world/street/street.h"

/// The front pages of the past and of the present. Their stories are gossip about the building, and each is a nudge
/// towards one of its puzzles.
namespace ondrevo::devices {
namespace {

using namespace palette;
using enum TextStyle::Align;

// Three columns, two gutters and two margins fill the width: 3 x 116 + 2 x 12 + 2 x 14 = 400.
// Change one of them and another has to give way.
constexpr Vec2 kPage{400, 290};
constexpr float kMargin = 14;
constexpr float kColumn = 116;
constexpr float kGutter = 12;
/// As it is held before the camera.
constexpr float kPaperHeight = 1.4F;

// The views borrow their text, here from literals, which last as long as the program.
struct Article {
  std::string_view headline;
  std::string_view text;
};

struct Edition {
  std::string_view title;
  std::string_view dateline;
  // The accent colours the headlines and rules of the briefs, and the banner of the present. In
  // the past edition it equals the ink, for a page printed in one colour.
  Color paper, ink, accent;
  /// Under the picture of the house.
  std::string_view caption;
  Article lead;
  /// Two to a column.
  std::array<Article, 4> briefs;
};

// The caption and the lead tell of a missing flight of stairs, which `DrawHouse` leaves out in the
// past. Keep the words and the picture in step.
constexpr Edition kThen{"The Evening Lantern",
                        "Saturday edition  ·  Fine, with a stiff breeze  ·  Two pence",
                        Rgb(0xeadcba),
                        Rgb(0x33291f),
                        Rgb(0x33291f),
                        "The house, still one flight short.",
                        {"STAIR TO THE STARS MUST WAIT",
                         "The builders have run out of iron. \"It will reach the roof some day,\" a young tenant, Jim, "
                         "told us. \"I have promised my wife.\""},
                        {{{"Music, or a menace?",
                           "Young Leroy plays his boom box on the balcony at all hours. It is said to carry two floors "
                           "straight up, where not everybody minds."},
                          {"Dog takes against man",
                           "The corner dog, friend to all, growls at one gentleman only. Those who watch from above "
                           "say that it has its reasons."},
                          {"Last orders",
                           "A regular of the Lantern Bar is reminded that a small boy waits up for him, at a window "
                           "that looks the same way."},
                          {"WANTED: a little wind",
                           "Young painter, too shy to show her work, leaves it by an open window. One good draught "
                           "could carry it across the years."}}}};

constexpr Edition kNow{"Ondrevo Today",
                       "Your free neighbourhood paper  ·  Sunny, snow later",
                       Rgb(0xf4f2ec),
                       Rgb(0x23252e),
                       Rgb(0x1f6f78),
                       "Every floor has its story.",
                       {"Old house left in the dark",
                        "Both power boxes are padlocked, and the cameras asleep. \"The keys? Yellow and green,\" says "
                        "Jim. \"Try my workshop.\""},
                       {{{"Lost: one phone",
                          "Coral case, last seen in the roof garden. \"I keep my passcode on it,\" says Kim. Perhaps "
                          "the roof camera saw something."},
                         {"Drip, drip, drip",
                          "A top-floor air conditioner leaks on every sill in its way. Two floors down, a couple's "
                          "plant is dying of thirst."},
                         {"Old friends, new tricks",
                          "More of us are finding lost playmates online. \"Post one old photograph,\" experts advise, "
                          "\"and see who answers.\""},
                         {"Room at the table",
                          "Vera, on the top floor, has a great many chairs and hardly knows her neighbours. She is "
                          "thinking of cooking."}}}};

/// The building under its sky, in a frame of that size.
void DrawHouse(Painter& p, Vec2 size, const Edition& edition, Era era) {
  const bool past = era == Era::Past;
  // The past ignores the colour and mixes ink into the paper: tone 0 is bare paper, 0.3 is three
  // tenths ink. The present ignores the tone.
  const auto tint = [&](Color color, float tone) { return past ? Mix(edition.paper, edition.ink, tone) : color; };
  p.Rectangle({}, size, Paint::Linear({}, tint(Sky, 0.3F), {0, size.y}, tint(Cream, 0.08F)));
  p.Circle({20, 18}, 8, tint(Butter, 0));
  for (int i = 0; i < 8; ++i) {
    // The remainders run 0, 2, 4, 1, 3 and start again, so the heights are 20, 34, 48, 27, 41, 20
    // and so on: an uneven skyline that is the same each time.
    const float height = 20 + float(i * 7 % 5) * 7;
    p.Rectangle({float(i) * size.x / 8, size.y - height}, {size.x / 8, height}, tint(Lilac, 0.28F));
  }
  constexpr float kStorey = 14;
  // From here the origin is the top left corner of the house. In a picture 96 high that is 96 - 70
  // - 3 = 23 down, so the house stands on the strip of street, which is 3 high. The pop below has
  // to come before the street is drawn.
  p.Push({34, size.y - 5 * kStorey - 3});
  p.Rectangle({8, -13}, {12, 9}, tint(Rust, 0.7F), 1)
      .Line({10, -4}, {9, 0}, edition.ink, 1)
      .Line({18, -4}, {19, 0}, edition.ink, 1);
  p.Rectangle({}, {46, 5 * kStorey}, tint(Terracotta, 0.55F)).Rectangle({-2, -1}, {50, 2.5F}, tint(Cream, 0.85F));
  for (int storey = 0; storey < 5; ++storey) {
    const float top = float(storey) * kStorey;
    for (const float x : {5.0F, 19.0F, 33.0F}) p.Rectangle({x, top + 4}, {8, 7}, tint(Butter, 0.05F));
    // Storeys count from the top, so 4 is the ground floor. It has windows, but no landing or
    // flight.
    if (storey == 4) continue;
    p.Line({46, top + kStorey}, {58, top + kStorey}, edition.ink, 1.2F);
    // A flight that starts at 57 ends at 104 - 57 = 47, and the next storey's does the reverse.
    // Each so begins where the one below it ends, and the stairs zigzag.
    const float foot = storey % 2 == 0 ? 57 : 47;
    // Storey 1 is the second from the top, and its flight is the one the past lacks.
    if (!past || storey != 1) p.Line({foot, top + kStorey}, {104 - foot, top}, edition.ink, 1.2F);
  }
  p.Pop().Rectangle({0, size.y - 3}, {size.x, 3}, tint(Slate, 0.8F));
}

Image PaintFrontPage(const Edition& edition, Era era) {
  Painter p(kPage, 1200, edition.paper);
  const float right = kPage.x - kMargin;
  const Color faint = Mix(edition.ink, edition.paper, 0.25F);
  const TextStyle body{.size = 9.4F, .color = edition.ink, .wrapWidth = kColumn, .lineHeight = 1.22F};
  // The banner has to come before the title, or it would cover it. The title takes the paper's
  // colour on the banner, and the ink's where there is none.
  if (era == Era::Present) p.Rectangle({}, {kPage.x, 44}, edition.accent);
  p.Text(edition.title, {kPage.x / 2, 22},
         {.size = 30,
          .color = era == Era::Past ? edition.ink : edition.paper,
          .align = Centre,
          .anchor = TextStyle::Anchor::Middle,
          .bold = true});
  if (era == Era::Past) p.Line({kMargin, 43}, {right, 43}, edition.ink, 1.6F);
  p.Text(edition.dateline, {kPage.x / 2, 45.5F}, {.size = 8, .color = faint, .align = Centre});
  p.Line({kMargin, 58}, {right, 58}, edition.ink, 0.6F);
  p.Text(edition.lead.headline, {kMargin, 61}, {.size = 20, .color = edition.ink, .bold = true});

  constexpr float kTop = 92;
  constexpr Vec2 kPicture{kColumn, 96};
  // `DrawHouse` matches its own push with a pop, so the pop on the next line undoes this one and
  // the caption is placed on the page again.
  DrawHouse(p.Push({kMargin, kTop}), kPicture, edition, era);
  p.Pop().Text(edition.caption, {kMargin, kTop + kPicture.y + 1}, {.size = 7.6F, .color = faint});
  p.Text(edition.lead.text, {kMargin, kTop + kPicture.y + 14}, body);
  for (size_t i = 0; i < edition.briefs.size(); ++i) {
    // The lead has column 0, and the briefs fill the others downwards: columns 1, 1, 2, 2 and rows
    // 0, 1, 0, 1. The last one starts at 14 + 128 x 2 = 270 across and 92 + 96 = 188 down.
    const size_t column = 1 + i / 2;
    const Vec2 at(kMargin + (kColumn + kGutter) * float(column), kTop + 96 * float(i % 2));
    p.Line(at, at + Vec2(kColumn, 0), edition.accent, 1);
    p.Line(at - Vec2(kGutter / 2, 0), at + Vec2(-kGutter / 2, 88), faint, 0.3F);
    p.Text(edition.briefs[i].headline, at + Vec2(0, 3), {.size = 9.8F, .color = edition.accent, .bold = true});
    // Nothing here measures or cuts the text. An upper brief has 96 - 18 = 78 for its body, and a
    // line takes 9.4 x 1.22, about 11.5, so six lines fit before it runs into the one below.
    p.Text(edition.briefs[i].text, at + Vec2(0, 18), body);
  }
  // The fold is a soft shadow from the middle to 26 right of it. It is painted after the text so
  // that it falls across the print too.
  const Color crease = WithAlpha(edition.ink, 0.09F);
  p.Rectangle({kPage.x / 2, 0}, {26, kPage.y},
              Paint::Linear({kPage.x / 2, 0}, crease, {kPage.x / 2 + 26, 0}, WithAlpha(crease, 0)));
  return p.Grain(0.02F).Finish();
}

Object& AddPaper(Object& papers, TextureRef page, Color paper) {
  // Scaled by height, which keeps the page's proportions: 400 x 1.4 / 290 makes it about 1.93
  // wide.
  const Vec2 size = kPage * (kPaperHeight / kPage.y);
  Renderer& front = Place(papers, "Front Page", Quad(size));
  front.material = UnlitMaterial(std::move(page));
  Object& object = front.GetObject().SetLocalEuler({90, 180, 0});
  // Two darker sheets, set slightly behind and turned opposite ways, so that their edges peek out.
  // As children of the front page they are hidden along with it.
  const Model under = Quad(size, Darker(paper, 0.2F)).Rolled(1.2F).At(-0.012F, -0.01F, -0.01F) +
                      Quad(size, Darker(paper, 0.35F)).Rolled(-1).At(-0.02F, -0.02F, -0.02F);
  Place(object, "Other Pages", under).material = UnlitMaterial();
  object.SetActive(false);
  return object;
}

// Unlike the keys and the boxes, a stand belongs to one time, and its site says which.
void MakeTappable(Renderer& stand, const char* name, Era era) {
  Tappable tappable(stand.GetObject(), name, OnStreet(era), BoxOn({}, {1.2F, 1.2F, 0.7F}));
  tappable.Outlines({&stand}).GetObject().Add<QVNewsPaperStandTapped>();
}

}  // namespace

void BuildNewspapers(Scene& scene) {
  // Being static, the textures outlive the scene, and a later build uses them again without
  // painting the pages anew.
  static const TextureRef kOld = MakeTexture([] { return PaintFrontPage(kThen, Era::Past); });
  static const TextureRef kModern = MakeTexture([] { return PaintFrontPage(kNow, Era::Present); });
  // A child of the camera, so the papers stay in front of it wherever it goes.
  Object& papers = scene.Single<CameraRig>().cameraObject->AddChild("News Papers");
  papers.layer = layers::kHeldUp;
  auto& manager = papers.Add<QVNewsPaperManager>();
  manager.newsPaperOld = AddPaper(papers, kOld, kThen.paper);
  manager.newsPaperModern = AddPaper(papers, kModern, kNow.paper);
  scene.Single<QVInputHUB>().newsPapers = manager;
  scene.Single<QVHUDControl>().closeNewsPaperButton->Add<QVCloseNewsPaperButtonPressed>();

  MakeTappable(*scene.Single<Street>().pastNewspaperStand, "News Paper Stand Past", Era::Past);
  MakeTappable(*scene.Single<Street>().presentNewspaperStand, "News Paper Stand Present", Era::Present);
}

}  // namespace ondrevo::devices
