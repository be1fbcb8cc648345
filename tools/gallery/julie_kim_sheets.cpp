/*
 * Draws one contact sheet of painted computer screens without playing the game. A table pairs each
 * caption with the function that paints the screen, and a loop adds the pictures in table order.
 */
#include "gallery.h"
#include "world/stories/julie_kim_pages.h"

/// Everything that Kim's and Julie's computers can show, screen by screen.
namespace ondrevo {
namespace {

const Sheet kPages("pages-julie", [](Gallery& gallery) {
  using namespace pages;
  gallery.Layout(4, 560, 350);
  const std::pair<const char*, Image (*)()> screens[] = {
      {"Kim: keypad", PaintKeypad},
      {"Kim: desktop", PaintKimsDesktop},
      {"Kim: before posting", PaintKimBeforePost},
      {"Kim: posted", PaintKimAfterPost},
      {"Kim: Julie's reply (her step 4)", PaintKimReply},
      {"Kim: together (her step 5)", PaintKimTogether},
      {"Julie: desktop", PaintJuliesDesktop},
      {"Julie: nothing new", PaintJulieNothingNew},
      {"Julie: Kim's post", PaintJulieSeesThePost},
      {"Julie: going down (her steps 4, 5)", PaintJulieGoesDown},
      {"Julie: together (her step 6)", PaintJulieTogether},
      {"Kim's note on her monitor", PaintStickyNote},
  };
  for (const auto& [label, paint] : screens) gallery.Add(label, paint());
  // PaintEntry takes the digits typed so far, so it does not fit the table's type of argumentless
  // painters and is added after the loop.
  gallery.Add("Kim: entry 7 3", PaintEntry("73"));
});

}  // namespace
}  // namespace ondrevo
