// Renders every content card, its parts and the card alert in light and dark appearance on the
// phone and the tablet, offscreen into PNG files: cards_gallery <output folder>.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/rules/dnd_source_type.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_cell.h"
#include "framework/ui/cards/quorin_card_fixed_vert_view.h"
#include "framework/ui/cards/quorin_mf_big_box.h"
#include "framework/ui/cards/quorin_mf_stat.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view_controller.h"

namespace {

using namespace quorin;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::View;
using platform::ui::testing::Gallery;
using platform::ui::testing::galleryBackdrop;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

// Its contrast with white is about 6.6, so bubbleColor's rule gives the same white title that
// fillMonster sets by hand.
const Color kBand = Color::fromRgb255(178, 34, 52);

// A monster card as the compendium fills it: every section showing.
void fillMonster(CardHeaderView& header) {
  header.name->setText("Adult Red Dragon");
  header.subtitle->setText("Huge dragon, chaotic evil");
  header.bubbleTitle("17");
  header.bubble->setBackgroundColor(kBand);
  // Set by hand because the fixed header does not derive it from the badge. For the other headers,
  // a later bubbleColor call sets it again.
  header.bubble->setTitleColor(Color::white());
  // The origin badge, as a built-in monster's card shows it.
  header.subbubbleImage->setImage(DnDSourceType(DnDSourceType::canon).icon());
  header.subbubbleIsHidden(true);
  const std::vector<std::string> lines{"Armor Class 19 (natural armor)",
                                       "Hit Points 256 (19d12 + 133)",
                                       "Speed 40 ft., climb 40 ft., fly 80 ft.",
                                       "Saving Throws Dex +6, Con +13",
                                       "Senses blindsight 60 ft., darkvision 120 ft.",
                                       "Languages Common, Draconic"};
  // The index comes from `lines`, so the header must have at least as many left labels as there
  // are lines, six here.
  for (std::size_t index = 0; index < lines.size(); ++index)
    header.leftLabels()[index]->setText(lines[index]);
  header.leftLowerLabel->setText("Legendary Resistance (3/Day). If the dragon fails a saving throw, it can "
                                 "choose to succeed instead.");
  header.stats->setUpFor({27, 10, 25, 16, 13, 21});
  header.stats->setUp(kBand);
  // Gives the stats row its height of 60 and the gap of 8, both of which are 0 while the row is
  // hidden.
  header.shouldShowStats(true);
}

// Serves the vertical and horizontal cards, the cell and the alert; the fixed card has a single
// bottom label instead, which its entry fills itself.
void fillBottom(QuorinCardBottomView& bottom) {
  bottom.rightOne->setText("Fire Breath (Recharge 5-6). The dragon exhales fire in a 60-foot cone.");
  bottom.rightTwo->setText("Challenge 17 (18,000 XP)");
  bottom.rightThree->setText("Basic Rules");
}

// The name starts the picture's file name, and it is the only part that differs between the
// entries of one pass, so each entry needs its own.
struct Entry {
  const char* name;
  // Builds the piece into `host` (the screen's view), sized for `screen`.
  std::function<void(View& host, Size screen)> build;
};

const std::vector<Entry>& entries() {
  // Built on the first call and then reused for every device and appearance. The builders capture
  // nothing, so each run depends only on the host and screen it is given.
  static const std::vector<Entry> list{
      {"stats_row",
       [](View& host, Size) {
         auto& row = host.add<QuorinCardStatsView>(Rect{{20, 40}, {360, 60}});
         row.setUpFor({27, 10, 25, 16, 13, 21});
         row.setUp(kBand);
       }},
      {"top_view",
       [](View& host, Size screen) {
         // The width is the screen's, up to 600: a screen 390 wide gives 390, one 1180 wide gives
         // 600. The height of 10 is a placeholder until the header is measured below.
         auto& header = host.add<QuorinCardTopView>(Rect{{0, 0}, {std::min(screen.width, 600.0), 10}});
         fillMonster(header);
         header.bubbleColor(kBand);
         // Measured last, as the height comes from the texts filled in above; measuring before the
         // fill would size an empty header.
         header.setFrame(Rect{{0, 0}, header.systemLayoutSizeFitting({header.frame().width(), 0})});
       }},
      {"fixed_vert_view",
       [](View& host, Size screen) {
         // This card takes the full screen height and is not fitted to its content, unlike the
         // vertical card below.
         auto& card =
             host.add<QuorinCardFixedVertView>(Rect{{0, 0}, {std::min(screen.width, 600.0), screen.height}});
         fillMonster(*card.topView);
         card.bottomLabel->setText("Source: Basic Rules, page 91");
       }},
      {"vert_view",
       [](View& host, Size screen) {
         // The 32 is a margin of 16 on each side: a screen 390 wide leaves 358, and one 1180 wide
         // is capped at 600.
         const double width = std::min(screen.width - 32, 600.0);
         auto& card = host.add<QuorinCardVertView>(Rect{{16, 16}, {width, 10}});
         fillMonster(*card.topView());
         card.topView()->bubbleColor(kBand);
         fillBottom(*card.bottomView());
         // Both the top and the bottom are filled by now, so the fitted height covers the whole
         // card.
         card.setFrame(Rect{{16, 16}, card.systemLayoutSizeFitting({width, 0})});
       }},
      {"vert_view_empty",
       [](View& host, Size screen) {
         const double width = std::min(screen.width - 32, 600.0);
         auto& card = host.add<QuorinCardVertView>(Rect{{16, 16}, {width, 10}});
         // The empty form has to be chosen before the card is measured, so that the height is that
         // of the empty card.
         card.setUpVertForEmpty();
         card.setFrame(Rect{{16, 16}, card.systemLayoutSizeFitting({width, 0})});
       }},
      {"horz_view",
       [](View& host, Size screen) {
         // Fills the screen less 16 on every side, so its height does not depend on the texts.
         auto& card = host.add<QuorinCardHorzView>(Rect{{16, 16}, {screen.width - 32, screen.height - 32}});
         fillMonster(*card.topView());
         card.topView()->bubbleColor(kBand);
         fillBottom(*card.bottomView());
       }},
      {"mf_stat_and_big_box",
       [](View& host, Size) {
         // The same values as kCardDarkSurface. They replace the backdrop that main sets before
         // the builder runs, so these parts stand on a dark surface in the light appearance too.
         host.setBackgroundColor(Color::fromRgb255(53, 65, 71));
         auto& strength = host.add<QuorinMFStat>(Rect{{20, 30}, {60, 90}});
         strength.setUpFor(DnDStats::strength, 18, std::nullopt, std::nullopt);
         auto& wisdom = host.add<QuorinMFStat>(Rect{{100, 30}, {60, 90}});
         // Passes false where the strength box passes nullopt, so the picture covers both a value
         // that is given and one that is absent. By the D&D rules a score of 9 has a modifier of
         // -1 and 18 has +4, so both signs occur.
         wisdom.setUpFor(DnDStats::wisdom, 9, false, std::nullopt);
         auto& box = host.add<QuorinMFBigBox>(Rect{{20, 150}, {340, 140}});
         box.setUpFor("Personality Traits",
                      "I watch over my friends as if they were a litter of newborn pups.",
                      QuorinMFBoxType::personalityTraits);
       }},
      {"card_cell",
       [](View& host, Size) {
         auto& cell = host.add<QuorinCardCell>(Rect{{20, 20}, {340, 620}});
         fillMonster(*cell.card->topView());
         fillBottom(*cell.card->bottomView());
       }},
  };
  return list;
}

// The card alert over a screen, with primary, secondary and card-stack buttons, at rest.
void renderAlert(Gallery& gallery, Size size, const std::string& name) {
  GalleryScreen screen(size);
  platform::ui::ViewController& controller = *screen.controller;
  // The screen comes first because the alert is sized from the bounds of its controller's view.
  QuorinCardAlert alert(controller.view()->bounds());
  alert.view->setActionButtons(kBand);
  // Both forms are filled although one picture shows one of them, so the filling does not depend
  // on the form chosen below.
  fillMonster(*alert.view->vert()->topView());
  fillMonster(*alert.view->horz()->topView());
  alert.view->vert()->topView()->bubbleColor(kBand);
  alert.view->horz()->topView()->bubbleColor(kBand);
  fillBottom(*alert.view->vert()->bottomView());
  fillBottom(*alert.view->horz()->bottomView());
  // No handlers are given here or in the two calls below, as the gallery taps nothing.
  alert.setButton({QuorinCardActions::roll, QuorinCardActions::space, QuorinCardActions::favorite,
                   QuorinCardActions::dismiss},
                  nullptr);
  alert.setButtonSecondary({QuorinCardActions::titled("Edit"), QuorinCardActions::trash}, nullptr);
  alert.setUpCardStackButtonsWith("Variants", {"Young Red Dragon", "Ancient Red Dragon"},
                                  {kBand, Color::black()}, nullptr);
  // 390 by 844 gives the vertical form and 844 by 390 the horizontal one; a square size counts as
  // horizontal.
  if (size.width < size.height)
    alert.view->switchToVertical();
  else
    alert.view->switchToHorizontal();
  alert.showUsing(&controller);
  // Saves the window, not the alert's view, so the picture includes the screen behind the alert.
  // It has to come before the alert is removed.
  gallery.save(screen.window, name);
  alert.removeFromSuperview();
}

// The screen held sideways.
Size landscapeOf(Size screen) {
  // 390 by 844 becomes 844 by 390, while a size that is already wider than tall comes back
  // unchanged.
  return {std::max(screen.width, screen.height), std::min(screen.width, screen.height)};
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "cards_gallery");
  // Without a gallery nothing is rendered and the exit status is 2; otherwise the status is what
  // renderEach returns.
  if (!gallery) return 2;
  return gallery->renderEach("cards", [&](const GalleryPass& pass) {
    // For a device named "phone" and an appearance named "dark" the suffix is "_phone_dark", which
    // makes "top_view_phone_dark" of the entry "top_view".
    const std::string suffix = std::string("_") + pass.device.name + "_" + pass.appearance.name;
    for (const Entry& entry : entries()) {
      // A new host for each entry, so no view of one piece shows up in the next picture. The
      // backdrop is set before the build so that an entry can replace it.
      View host(Rect{{0, 0}, pass.screen});
      host.setBackgroundColor(galleryBackdrop());
      entry.build(host, pass.screen);
      gallery->save(host, entry.name + suffix);
    }
    for (const auto& [shape, size] :
         {std::pair{"portrait", pass.screen}, std::pair{"landscape", landscapeOf(pass.screen)}})
      renderAlert(*gallery, size, std::string("card_alert_") + shape + suffix);
  });
}
