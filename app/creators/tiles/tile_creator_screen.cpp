/*
 * Gives tile creators their shared behaviour: page rows bound to `basics`, icon and colour
 * pickers, the review card, the name check and the save. A press in a picker writes its index into
 * `basics` and refreshes the review; fillOwnPanes goes the other way and marks the stored indices
 * in the panes. It finds those panes through the keys that iconPage and colorPage remember, so the
 * page rows have to be made before the panes are filled. write() runs the derived writeTile()
 * first, then brings the DM screens up to date and hands the stored entity back to the frame.
 */
#include "app/creators/tiles/tile_creator_screen.h"

#include "app/services/dm_screens/built_in_screen_options.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/ui/creator/creator_alerts.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

using quorin_alert::QuorinAlertButton;

// Null stands for a missing form, a missing page or a page without such a pane, so a caller needs
// one test on the result. It can therefore be asked before the panes exist.
template <class Pane>
Pane* tilePaneOf(vlo::VLOPages* form, std::int64_t index) {
  vlo::VLOPage* page = form != nullptr ? form->getPageAt(index) : nullptr;
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

CreatorKind creatorKindOf(const TileKind& tile) {
  CreatorKind kind;
  kind.creationName = tile.creationName;
  kind.creationColor = tile.creationColor;
  kind.cardSubtitle = tile.cardSubtitle;
  return kind;
}

} // namespace

// The fields are tried in array order and the first one that is set wins. The pointer serves as
// the tile's identity: fetchNames pairs it with the name, and write() returns it as the stored
// object.
platform::store::ManagedObject* tileEntityOf(const UVLDMScreenOption& option) {
  const std::array<platform::store::ManagedObject*, 7> entities{
      option.customInformationTable, option.customRollTable,       option.customSimpleText,
      option.customGlossaryDropdown, option.customScrollableImage, option.customPDFLocation,
      option.customCompendiumGroup};
  for (platform::store::ManagedObject* entity : entities)
    if (entity != nullptr) return entity;
  return nullptr;
}

TileCreatorScreen::TileCreatorScreen(const TileKind& kind) : CreatorScreen(creatorKindOf(kind)) {
  // A new tile starts in its kind's default colour, held as an index because the colour picker and
  // the review card both work with indices.
  basics.colorIndex = kind.defaultColor.index();
}

CreatorPage TileCreatorScreen::namePage(std::string key, std::string title, std::string question) {
  CreatorPage page{.key = std::move(key), .title = std::move(title), .question = std::move(question)};
  page.pane = CreatorPane::textfield;
  // The row points straight at the name in `basics`, so the page must not outlive this creator.
  page.text = &basics.name;
  return page;
}

CreatorPage TileCreatorScreen::iconPage(std::string key, std::string title, std::string question) {
  // The key is copied here before the next line moves it into the page. With the two lines
  // swapped, markPicker would search with a moved-from string and the stored icon would not be
  // marked.
  iconKey_ = key;
  CreatorPage page{.key = std::move(key), .title = std::move(title), .question = std::move(question)};
  // The lambda reads the index when the pane is made, not when the row is, so values loaded in
  // between are shown.
  page.makePane = [this] {
    auto pane = std::make_unique<vlo::VLOIconPickerPane>();
    pane->delegate = this;
    pane->setActive(basics.iconIndex);
    return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
  };
  return page;
}

CreatorPage TileCreatorScreen::colorPage(std::string key, std::string title, std::string question) {
  colorKey_ = key;
  CreatorPage page{.key = std::move(key), .title = std::move(title), .question = std::move(question)};
  page.light = true;
  page.makePane = [this] {
    auto pane = std::make_unique<vlo::VLOColorPickerPane>();
    pane->delegate = this;
    pane->setActive(basics.colorIndex);
    return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
  };
  return page;
}

CreatorPage TileCreatorScreen::reviewPage(std::string key, std::string title, std::string question) {
  CreatorPage page{.key = std::move(key), .title = std::move(title), .question = std::move(question)};
  page.pane = CreatorPane::review;
  page.light = true;
  return page;
}

void TileCreatorScreen::VLOIconPickerPaneSelected(std::int64_t index) {
  basics.iconIndex = index;
  refreshReview();
}

void TileCreatorScreen::VLOColorPickerPaneSelected(vlo::VLOColorPickerPane&, std::int64_t index) {
  basics.colorIndex = index;
  refreshReview();
}

// Serves the icon page and the colour page alike: both pane types are looked for, and the one that
// is not on the page comes back null and is skipped.
void TileCreatorScreen::markPicker(const std::string& key, std::int64_t index) {
  const auto at = pageIndex(key);
  if (!at) return;
  if (auto* icons = tilePaneOf<vlo::VLOIconPickerPane>(vloPages, *at)) icons->setActive(index);
  if (auto* colors = tilePaneOf<vlo::VLOColorPickerPane>(vloPages, *at)) colors->setActive(index);
}

void TileCreatorScreen::fillOwnPanes() {
  markPicker(iconKey_, basics.iconIndex);
  markPicker(colorKey_, basics.colorIndex);
}

// The card tolerates an unfinished tile: a blank name reads "None", and an icon index without an
// icon falls back to the default character.
void TileCreatorScreen::fillReviewCard(vlo::VLOReviewPane& pane) {
  const platform::graphics::Color color = quorin::DuDIvozar::actions().colorFrom(basics.colorIndex);
  const quorin::ZiVUzeri icon = quorin::ZiVUzeri::actions()
                                    .getIconFromClassIndex(basics.iconIndex)
                                    .value_or(quorin::ZiVUzeri::defaultCharacter);
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(basics.name, "None"), kind().cardSubtitle,
                   kind().creationName, std::vector{icon.icon()});
  pane.card->set(color, color.darkened(50));
}

// The name is judged before the kind's own content, so a tile failing both hears about the name
// first. The refusal carries the key of the first page, so the page list must not be empty here.
std::optional<CreatorProblem> TileCreatorScreen::problem() {
  // A name of blanks is an empty name: the writer would store it trimmed to nothing.
  if (platform::foundation::trimmingWhitespaceAndNewlines(basics.name).empty())
    return CreatorProblem{"Hey!", "Please give your DM screen tile a name!", pages().front().key};
  return contentProblem();
}

void TileCreatorScreen::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  // Standard and user tiles of the main DM screen count alike; the edited tile is left out by its
  // entity, so it may keep its name but never take another tile's.
  std::vector<NameCandidate> names;
  for (const UVLDMScreenOption& option : getMainScreenUniversalOptions())
    names.push_back({option.name(), tileEntityOf(option)});
  // The closure owns both the callback and the list, so neither depends on the locals of this
  // call.
  later([delivered = std::move(delivered), names = std::move(names)] { delivered(names); });
}

platform::foundation::Expected<platform::store::ManagedObject*> TileCreatorScreen::write() {
  auto option = writeTile();
  // A failed write returns its error here, before a DM screen is touched.
  if (!option) return std::move(option).error();
  // Every screen shows the tile before the opener reloads.
  if (Screen* main = getMainScreen()) hasAllContentBeenCreatedFor(*main);
  if (const UVLObjectPtr tile = option->uvlObject()) updateAllScreensWithNew(*tile);
  return tileEntityOf(*option);
}

void TileCreatorScreen::confirmLeave() {
  if (editedObject() != nullptr) return CreatorScreen::confirmLeave();
  view()->endEditing();
  askCreator(navigationController(), "Exiting",
             "Are you sure you want to leave custom " + kind().creationName + " creation?", "No", "Yes",
             [this](QuorinAlertButton button) {
               // An answer other than the right button, "Yes", leaves the creator open with its
               // values as they were.
               if (button != QuorinAlertButton::doubleTextRight) return;
               later([this] { exitWithoutSaving(); });
             });
}

} // namespace velmora
