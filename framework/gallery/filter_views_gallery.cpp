// Gallery pages of the filter sheet, the dropdowns, the tag lists and the wrapping buttons.

#include <memory>

#include "framework/gallery/kit_gallery.h"
#include "framework/kit/drop_down_view.h"
#include "framework/kit/wrapping_list_buttons.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/ml_button_list.h"
#include "framework/ui/vl_filter_alert.h"
#include "framework/ui/zav_button_list.h"

namespace quorin::gallery {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::ViewController;

const Color kBlue = Color::fromRgb255(37, 120, 241);
const Color kGreen = Color::fromRgb255(46, 160, 90);

// The frame leaves 16 points free on the left and on the right, hence the 32 taken off the width:
// a 390 point wide view gives a frame 358 wide. The result of viewIfLoaded() is dereferenced at
// once, so the screen's view must already be loaded when a page is built.
Rect margins(const ViewController& screen, double top, double height) {
  const double width = screen.viewIfLoaded()->bounds().width();
  return Rect(16, top, width - 32, height);
}

// The sheet is presented first and then filled, so the button and the three filters reach an alert
// that is already on the screen. The three addFilter calls differ in their optional arguments, so
// that one picture covers several forms of a filter.
void filterSheet(ViewController& screen) {
  auto alert = std::make_shared<VLFilterAlert>(VLFilterAlert::nibName, VLFilterAlert::nibBundle());
  screen.present(alert, false);
  alert->setActionButton("Filter", std::nullopt);
  alert->addFilter("Sort", {"Name", "Level"}, std::vector<std::string>{"Name"}, std::nullopt, std::nullopt,
                   std::nullopt, false, false, false, true, false, nullptr, false, true);
  // The flag list runs parallel to the titles, four flags for four books, so a title added here
  // needs a flag as well.
  alert->addFilter("Source", {"Player's Handbook", "Dungeon Master's Guide", "Homebrew", "Adventure"},
                   std::nullopt, kBlue, std::nullopt, std::vector{true, false, true, false}, true, true, true,
                   false, false, nullptr, true, true);
  // The names in the third argument are lower case while the titles are capitalised, and three
  // colours are given for eight titles. Both differences are part of what this page exercises.
  alert->addFilter("School",
                   {"Abjuration", "Conjuration", "Divination", "Enchantment", "Evocation", "Illusion",
                    "Necromancy", "Transmutation"},
                   std::vector<std::string>{"evocation", "illusion"}, std::nullopt,
                   std::vector{kBlue, kGreen, Color::fromRgb255(241, 90, 37)}, std::nullopt, true, false,
                   false, false, false, nullptr, false, true);
}

// One inner list per section title, in the order of the titles. The second list is empty, so the
// Vehicles section shows how a section without rows looks.
std::vector<std::vector<std::string>> dropdownRows() {
  return {{"Club", "Dagger", "Greatclub", "Handaxe"}, {}, {"Leather", "Studded leather"}, {"Lute", "Flute"}};
}

void dropdown(ViewController& screen) {
  // Colours, icons and the closing number list hold four entries, one per section title, so adding
  // a section means extending all of them together with dropdownRows().
  const std::vector<Color> colours{kBlue, kGreen, kBlue, Color::fromRgb255(241, 90, 37)};
  std::vector<platform::graphics::Image> icons;
  for (auto icon : {ZiVUzeri::add, ZiVUzeri::settings, ZiVUzeri::select, ZiVUzeri::questionMark})
    icons.push_back(ZiVUzeri(icon).icon());
  auto& view = screen.view()->add<DropDownView>(
      margins(screen, 40, 420), std::vector<std::string>{"Weapons", "Vehicles", "Armour", "Tools"},
      dropdownRows(), colours, icons, std::vector<std::int64_t>{-1, -1, 1, 2});
  // Open the first section as a tap on its title would.
  if (auto* title =
          dynamic_cast<platform::ui::Button*>(view.buttonStacks.front()->arrangedSubviews().front()))
    view.pressedStackTitle(*title);
}

// Uses the same titles and rows as dropdown(), but with one colour for the whole view and no
// icons.
void dropdownChosen(ViewController& screen) {
  auto& view = screen.view()->add<DropDownView>(
      margins(screen, 40, 420), std::vector<std::string>{"Weapons", "Vehicles", "Armour", "Tools"},
      dropdownRows(), kGreen);
  // Counting from zero, section 2 is Armour and its row 1 is "Studded leather". Changing
  // dropdownRows() can move this choice or leave it without a row.
  view.pressedStackItem({2, 1});
}

void dropdownParagraphs(ViewController& screen) {
  // The view starts with a frame alone, so its settings and content follow separately. The colours
  // and the press flag are set before draw(), which brings in the titles and paragraphs. Two
  // colours are given for three sections.
  auto& view = screen.view()->add<DropDownView>(margins(screen, 40, 600));
  view.colors = {kBlue, kGreen};
  view.shouldAllowContentPresses = false;
  view.draw({"Cover", "Conditions", "Resting"},
            {{"Half cover: +2 to AC and Dexterity saving throws.",
              "Three-quarters cover: +5 to AC and Dexterity saving throws."},
             {"Blinded: the creature cannot see and fails any check that needs sight."},
             {"A short rest is at least an hour long.", "A long rest is at least eight hours long."}});
}

void tagLists(ViewController& screen) {
  // The height is 0 at first because it depends on how the tags wrap at this width, which can be
  // measured once setUp() has supplied them.
  auto& list = screen.view()->add<ZAVButtonList>(margins(screen, 40, 0));
  list.setUp({"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"}, std::nullopt,
             std::vector{kBlue, kGreen}, {true, true, false, true, false, true}, true);
  // Measures the filled list at the page width, then gives it a frame of that height. Moving this
  // above setUp() would measure a list without its tags.
  list.setFrame(margins(screen, 40, list.sizeThatFits(margins(screen, 40, 0).size).height));
  // This list has a fixed place at 220, which leaves the measured list above, starting at 40, up
  // to 180 points before the two overlap.
  auto& collection = screen.view()->add<MLButtonList>(margins(screen, 220, 200));
  collection.setUp({"Acid", "Cold", "Fire", "Force", "Lightning", "Necrotic", "Poison", "Psychic"}, kGreen,
                   std::nullopt, {true, false, true, false, true, false, false, true}, true);
  // Asks for the layout now, so that the buttons have their places before the page is saved.
  collection.layoutIfNeeded();
}

void wrappingButtons(ViewController& screen) {
  auto& twoState = screen.view()->add<WrappingListButtons>(margins(screen, 40, 10));
  twoState.color = kBlue;
  twoState.setList({"Acrobatics", "Arcana", "Athletics", "History", "Insight", "Stealth", "All"});
  // The names are passed in lower case although the list spells them "Arcana" and "History".
  twoState.set(std::vector<std::string>{"arcana", "history"}, true);
  auto& threeState = screen.view()->add<WrappingListButtons>(margins(screen, 260, 10));
  threeState.color = kGreen;
  // The mode is chosen before setList() and before any entry is given one of the three-state
  // values below.
  threeState.state = WrappingListButtons::WLType::threeState;
  threeState.setList({"Common", "Dwarvish", "Elvish", "Giant", "Gnomish", "Orc", "Any"});
  // One entry is put into each of constant, selected and disabled. The other four keep the state
  // setList() gave them, so they can be compared in one picture.
  threeState.set(std::vector<std::string>{"common"}, WrappingListButtons::WLBType::constant);
  threeState.set(std::vector<std::string>{"elvish"}, WrappingListButtons::WLBType::selected);
  threeState.set(std::vector<std::string>{"orc"}, WrappingListButtons::WLBType::disabled);
}

} // namespace

// The names become part of the PNG file names, so they must differ from each other and from those
// in searchViewPages().
std::vector<KitGalleryPage> filterViewPages() {
  return {
      {"filter_alert", &filterSheet},
      {"dropdown_open", &dropdown},
      {"dropdown_chosen", &dropdownChosen},
      {"dropdown_paragraphs", &dropdownParagraphs},
      {"tag_lists", &tagLists},
      {"wrapping_buttons", &wrappingButtons},
  };
}

} // namespace quorin::gallery
