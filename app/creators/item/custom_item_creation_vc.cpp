/*
 * Runs the item form around one draft: values, currency, rarity and the source and tags wrappers.
 * makePages() ties the pages to that draft, and the pane callbacks write the user's choices into
 * it. fillOwnPanes() and the review functions go the other way, so code that sets the draft
 * directly has to refill the panes afterwards. A stored item, a template and the kept state all
 * load into the same draft. write() gathers it into an ItemValues for the store, and didStore()
 * then reports to the delegate.
 */
#include "app/creators/item/custom_item_creation_vc.h"

#include "app/creators/item/create_item_coder_object.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_cost_list.h"
#include "app/ui/creator/creator_damage_rolls.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_template_picker.h"
#include "app/ui/later.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/ci_pages.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_source.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::DnDCurrency;
using quorin::DnDRarity;

constexpr Color kItemDarkGrey = Color::fromRgb255(53, 65, 71);

// Called while the base class is being constructed, before the screen's own members exist, so it
// is a free function that builds everything from constants.
CreatorKind itemCreatorKind() {
  CreatorKind kind;
  kind.creationName = "item";
  kind.creationColor = CustomItemCreationVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::wizard;
  kind.unnamedTitle = "\u274C None";
  return kind;
}

// Gives null when there is no form, no index, no such page or no pane of this type on it. Callers
// skip a null pane, so the form can be filled while some of its pages are missing.
template <class Pane>
Pane* itemPaneOn(vlo::VLOPages* form, std::optional<std::int64_t> index) {
  vlo::VLOPage* page = form != nullptr && index ? form->getPageAt(*index) : nullptr;
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

} // namespace

CustomItemCreationVC::CustomItemCreationVC() : CreatorScreenOf(itemCreatorKind()) {
  setRestorationIdentifier(std::string(scene::itemCreator.name));
}

// One readable roll per line, with null entries skipped. An empty list gives empty text, which the
// review shows as "None".
std::string CustomItemCreationVC::damageText() const {
  std::vector<std::string> lines;
  for (const auto& roll : values.damageDice)
    if (roll) lines.push_back(roll->readable());
  return quorin::joinedText(lines, "\r\n");
}

// Built anew for each use and working on the two draft fields themselves: callers press or clear
// the temporary and then just reload the list.
CreatorCost CustomItemCreationVC::costList() {
  return {values.cost, currency};
}

// Pages.

std::vector<CreatorPage> CustomItemCreationVC::makePages() {
  const auto picker = [this] { return creatorPickerPane(this); };
  const auto list = [this] { return creatorListPane(kCreationColor, this); };
  std::vector<CreatorPage> pages;
  // Each page starts from the common row of pageRow(), and the switch adds only what is particular
  // to items. Source, tags and review need nothing more here.
  for (const CIPages page : CIPages::allCases()) {
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CIPages::name:
      editsText(row, values.name, "name");
      startsFromTemplates(row, [this] { showTemplates(); });
      break;
    case CIPages::tool:
      row.makePane = picker;
      // Asked through a function, so the page follows isForcedTool. When the opener demands a
      // tool, there is no choice to offer.
      row.isShown = [this] { return !isForcedTool; };
      break;
    case CIPages::container:
    case CIPages::rarity:
      row.makePane = picker;
      break;
    case CIPages::weight:
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLONumberFieldPane>();
        pane->delegate = this;
        // Decimals, but no minus sign: a weight is never below zero.
        pane->setNumberPad(true, false);
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      break;
    case CIPages::cost:
      row.makePane = list;
      break;
    case CIPages::dice:
      row.makePane = list;
      row.buttons = {"Clear", "Add"};
      row.pressed = [this](vlo::VLOPageButton button) {
        // The right button is "Add" and opens the roll editor without an index; the left one is
        // "Clear" and asks first.
        if (button == vlo::VLOPageButton::doubleTextRight) return editRoll(std::nullopt);
        if (button != vlo::VLOPageButton::doubleTextLeft) return;
        askCreator(navigationController(), "Clear",
                   "Are you sure you would like to remove all damage rolls from your list?", "No", "Yes",
                   [this, self = weak_from_this()](quorin_alert::QuorinAlertButton answer) {
                     // In the alert the right button is "Yes"; any other answer leaves the rolls
                     // as they are.
                     if (answer != quorin_alert::QuorinAlertButton::doubleTextRight) return;
                     // The answer can arrive after the form has been closed, so the change is
                     // queued and runs only while the weak reference still finds the screen.
                     laterWhileAlive(self, [this] {
                       values.damageDice.clear();
                       reloadListPane("dice", true);
                     });
                   });
      };
      break;
    case CIPages::additionalInformation:
      editsText(row, values.propertiesText, "additionalInformation");
      break;
    case CIPages::source:
      break;
    case CIPages::tags:
      break;
    case CIPages::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// A pane's tag is the index of its page, which lets one delegate method serve several panes and
// tell them apart by page key.
bool CustomItemCreationVC::isPage(const vlo::VLOPane& pane, const char* key) const {
  return pageIndex(key) == pane.tag();
}

void CustomItemCreationVC::fillOwnPanes() {
  const auto& rarities = DnDRarity::allCases();
  const auto rarityRow = std::ranges::find(rarities, rarity);
  // The row is the rarity's position in allCases(), the same order the picker's titles use. A
  // rarity that is not in the list selects row 0.
  if (auto* picker = itemPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex("rarity")))
    picker->setUpSelected(rarityRow != rarities.end() ? rarityRow - rarities.begin() : 0);
  // Row 0 is "No" and row 1 is "Yes", matching the title and selection callbacks for both this
  // picker and the container one.
  if (auto* picker = itemPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex("tool")))
    picker->setUpSelected(values.isTool ? 1 : 0);
  if (auto* picker = itemPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex("container")))
    picker->setUpSelected(values.isContainer ? 1 : 0);
  // A weight of 0 stands for "not given" and leaves the field empty; an empty field is read back
  // as 0, so the two directions agree.
  if (auto* weight = itemPaneOn<vlo::VLONumberFieldPane>(vloPages, pageIndex("weight")))
    weight->textfield->setText(values.weight != 0 ? platform::foundation::decimalText(values.weight) : "");
  reloadListPane("cost", false);
  reloadListPane("dice", false);
}

// The review: the card says what kind of item it is; the rows keep their own order.

void CustomItemCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  // An item flagged both as a tool and as a container is called "Tool", since that flag is tested
  // first.
  const std::string kindWord = values.isTool ? "Tool" : values.isContainer ? "Container" : "Item";
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(values.name, kind().unnamedTitle),
                   kind().cardSubtitle, kindWord, std::vector{kind().icon.icon()});
  pane.card->set(kCreationColor, kCreationColor.darkened(20));
  // A source may have no type; the card is then given no source icon.
  const auto& type = sourceWrapper->source->sourceType;
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

// Two parallel lists, seven titles and seven values matched by position, so a row added to one
// needs its partner at the same place in the other. Missing values read "None" instead of leaving
// the row blank.
std::pair<std::vector<std::string>, std::vector<std::string>> CustomItemCreationVC::reviewRows() {
  return {{"Weight", "Cost", "Dice", "Rarity", "Additional Information", "Source", "Tags"},
          {values.weight != 0 ? platform::foundation::decimalText(values.weight) + " lbs." : "None",
           costList().reviewText(), quorin::nonBlank(damageText(), "None"), rarity.proper(),
           quorin::nonBlank(values.propertiesText, "None"),
           quorin::nonBlank(sourceWrapper->source->readable(), "None"), tagsWrapper->reviewText()}};
}

// Pickers and the weight.

std::int64_t CustomItemCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  // Any picker other than rarity is a yes/no choice with two rows.
  return isPage(pane, "rarity") ? std::ssize(DnDRarity::allCases()) : 2;
}

std::optional<std::string> CustomItemCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                       std::int64_t row) {
  const auto& rarities = DnDRarity::allCases();
  if (!isPage(pane, "rarity")) return row == 1 ? "Yes" : "No";
  // A row outside the list gets no title, which also keeps the index below in range.
  if (row < 0 || row >= std::ssize(rarities)) return std::nullopt;
  return rarities[static_cast<std::size_t>(row)].proper();
}

void CustomItemCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The form's build reports row 0 of every picker: that is no choice.
  if (!takesPaneReports()) return;
  const auto& rarities = DnDRarity::allCases();
  // A rarity row out of range matches no later branch either, so it ends in the final return with
  // the draft and the review untouched.
  if (isPage(pane, "rarity") && row >= 0 && row < std::ssize(rarities)) {
    rarity = rarities[static_cast<std::size_t>(row)];
  } else if (isPage(pane, "tool")) {
    // When a tool is demanded, choosing row 0 still leaves the flag set.
    values.isTool = isForcedTool || row == 1;
  } else if (isPage(pane, "container")) {
    values.isContainer = row == 1;
  } else {
    return;
  }
  refreshReview();
}

std::optional<Color> CustomItemCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double CustomItemCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  // Scales the text with the pane: at a height of 350 the rarity rows get size 35 and the yes/no
  // rows 50, so the longer list has the smaller text.
  return pane.frame().size.height / (isPage(pane, "rarity") ? 10 : 7);
}

void CustomItemCreationVC::VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane,
                                                           std::optional<double> value) {
  // Text that is no number is dealt with there, and the draft keeps its weight.
  if (refusedAsNoNumber(pane, value)) return;
  // Puts the last accepted weight back before the alert. With 3 stored and -2 entered, the field
  // shows 3 again and values.weight never changes.
  if (value && *value < 0) {
    pane.textfield->setText(values.weight != 0 ? platform::foundation::decimalText(values.weight) : "");
    informCreator(navigationController(), "Invalid Weight", "An item cannot weigh less than nothing.");
    return;
  }
  // An empty field arrives without a value and sets the weight to 0, which the review words as
  // "None".
  values.weight = value.value_or(0);
  refreshReview();
}

// The cost and dice lists.

std::optional<std::int64_t> CustomItemCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // The cost list always has one row per currency, whatever amount is set, while the dice list has
  // one row per roll.
  if (isPage(pane, "cost")) return std::ssize(DnDCurrency::allCases());
  if (isPage(pane, "dice")) return std::ssize(values.damageDice);
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem> CustomItemCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                             std::int64_t index) {
  const bool dark = screen_colors::isDark();
  const Color text = dark ? Color::white() : Color::black();
  const Color backer = dark ? kItemDarkGrey.lightened(30) : Color::white();
  const auto cancel = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  if (isPage(pane, "cost")) return costList().row(index);
  // Checks the index before it is used, as the list can have shrunk since the row was asked for.
  if (!isPage(pane, "dice") || index < 0 || index >= std::ssize(values.damageDice)) return std::nullopt;
  const auto& roll = values.damageDice[static_cast<std::size_t>(index)];
  // A null roll still gets a row, with an empty title, so that row numbers and positions in
  // damageDice stay the same for editing and removal.
  return vlo::VLOListPaneItem{
      roll ? roll->readable() : "", "dice roll", std::nullopt, cancel, text, backer, 1.0};
}

void CustomItemCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  if (isPage(pane, "dice")) {
    if (index >= 0 && index < std::ssize(values.damageDice)) editRoll(static_cast<std::size_t>(index));
    return;
  }
  if (!isPage(pane, "cost")) return;
  // press() changes the cost in the draft and returns true when an amount has to be asked for. The
  // list is reloaded in either case, so the pressed currency shows at once.
  if (costList().press(index)) askCreatorCostAmount(*this, costList());
  reloadListPane("cost", true);
}

void CustomItemCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  // The detail button of any cost row clears the whole cost, because an item has one amount in one
  // currency.
  if (isPage(pane, "cost")) {
    costList().clear();
    return reloadListPane("cost", true);
  }
  // Erasing needs a valid position, so an index outside the list is dropped here. Removing row 1
  // of three moves the old row 2 to position 1, which is why the list is reloaded.
  if (!isPage(pane, "dice") || index < 0 || index >= std::ssize(values.damageDice)) return;
  values.damageDice.erase(values.damageDice.begin() + index);
  reloadListPane("dice", true);
}

// With an index the editor changes that roll; without one it adds a new roll. It works on
// values.damageDice directly, so the callback has only the list to reload.
void CustomItemCreationVC::editRoll(std::optional<std::size_t> index) {
  editCreatorDamageRoll(*this, values.damageDice, index, [this] { reloadListPane("dice", true); });
}

// Templates.

void CustomItemCreationVC::showTemplates() {
  // The items come through a callback that may run after the form is gone, so the work is queued
  // behind a weak reference before the screen is touched.
  UVLItem::getCustomItem([this, self = weak_from_this()](std::vector<UVLItem> items) {
    laterWhileAlive(self, [this, items = std::move(items)] {
      UVLObjectList objects;
      // The picker takes general objects, so each item is wrapped as a piece of equipment first
      // and unwrapped again when one is chosen.
      for (const UVLItem& item : items) {
        UVLEquipment piece;
        piece.type = quorin::DnDEquipmentType::item;
        piece.item = item;
        objects.push_back(UVLObject::make(piece));
      }
      showCreatorTemplatePicker(*this, objects, [this](const UVLObjectPtr& chosen) {
        if (chosen->item) applyTemplate(*chosen->item);
      });
    });
  });
}

// Replaces the draft's values with the template's but leaves the name alone; the template's name
// appears only in the closing message.
void CustomItemCreationVC::applyTemplate(const UVLItem& item) {
  values.weight = item.weight();
  values.cost = item.costValue();
  currency = item.costCurrency();
  values.damageDice.clear();
  // Rolls are cloned, so editing one in the form does not alter the template's own roll.
  for (const auto& roll : item.damageDice())
    if (roll) values.damageDice.push_back(roll->clone());
  // Only a stored custom item has a rarity to read. Built-in items, and custom ones whose rarity
  // text is not recognised, become common.
  rarity = item.isCustom && item.customItem != nullptr
               ? DnDRarity::actions{}.getRarityFrom(item.customItem->rarity()).value_or(DnDRarity::common)
               : DnDRarity(DnDRarity::common);
  values.propertiesText = item.properties();
  tagsWrapper->tags = templateTags(item.tags());
  // A template that is no tool cannot undo the demand for one.
  values.isTool = isForcedTool || item.isTool();
  // The draft was changed behind the panes, so they have to be filled again before the message is
  // shown.
  fillPanes();
  tellUsingTemplate(item.name());
}

// The edited item, the name check and the write.

void CustomItemCreationVC::takeRecord(const UVLObject& record) {
  // Only a custom item has a stored record that can be edited; for anything else previous stays as
  // it was.
  if (record.item && record.item->isCustom) previous = record.item->customItem;
}

void CustomItemCreationVC::takeOpening(const ChildOpening& opening) {
  if (!opening.toolOnly) return;
  // The flag is set along with the demand, because the tool page is hidden and no picker would set
  // it.
  isForcedTool = true;
  values.isTool = true;
}

// Fills the draft from the record being edited, so previous must not be null. Missing texts become
// empty, an unknown currency becomes copper and an unknown rarity common.
void CustomItemCreationVC::loadEdited() {
  // Wraps the record so that its dice and tags are read through the same accessors a template
  // uses.
  const UVLItem stored{true, std::nullopt, previous};
  values.name = previous->name().value_or("");
  currency = DnDCurrency::actions{}.getCurrencyFrom(previous->costType(), true).value_or(DnDCurrency::copper);
  values.cost = previous->costValue();
  values.propertiesText = previous->properties().value_or("");
  values.weight = previous->weight();
  values.isTool = isForcedTool || previous->isTool();
  values.isContainer = previous->isContainer();
  values.damageDice = stored.damageDice();
  tagsWrapper->tags = stored.tags();
  sourceWrapper->source = getSourceFrom(previous->source());
  rarity = DnDRarity::actions{}.getRarityFrom(previous->rarity()).value_or(DnDRarity::common);
}

// Pairs every item name with its custom record, or with null for a built-in item, so that the name
// check can tell the edited item from a real clash. The list is delivered by later(), not during
// this call.
void CustomItemCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  std::vector<NameCandidate> names;
  for (const UVLItem& item : UVLItem::allItems())
    names.push_back({item.name(), item.isCustom ? item.customItem : nullptr});
  later([delivered = std::move(delivered), names = std::move(names)] { delivered(names); });
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomItemCreationVC::write() {
  // Works on a copy, so a failed write leaves the draft as the user had it. Currency, rarity,
  // source and tags live outside values and are added here in the form the store takes.
  ItemValues written = values;
  written.costCurrency = creatorCoinName(currency);
  written.rarity = std::string(rarity.rawValue());
  written.isTool = isForcedTool || values.isTool;
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  // The target decides between updating the edited record and making a new one. An error is passed
  // on unchanged.
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  // Converts the item pointer to the base type that the result is declared with.
  platform::store::ManagedObject* object = *stored;
  return object;
}

// The delegate is held weakly; if the parent has gone, nobody is told and the stored item stays.
// An edit is reported as an update without the object, while a new item is wrapped as custom
// equipment and handed over.
void CustomItemCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  auto parent = delegate.lock();
  if (!parent) return;
  auto* item = asEntity<CustomPItem>(stored);
  if (item == nullptr || wasEdit) return parent->didUpdateChildObject();
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::item;
  equipment.item = UVLItem{true, std::nullopt, item};
  parent->didCreateEquipment(UVLObject::make(equipment));
}

// Kept state: the name, description, source and tags are the frame's; the container flag is kept
// too, so a container comes back a container.

std::vector<KeptField> CustomItemCreationVC::keptFields() {
  // The quoted keys are the names under which each value is kept. Changing one means that state
  // saved under the old key is no longer found.
  return {
      keptCurrency("currency", currency),
      keptNumber("cost", values.cost),
      keptDecimal("weight", values.weight),
      keptValue(
          "isTool",
          [this](KeyedCoder& coder, const std::string& key) { coder.encodeBool(key, values.isTool); },
          [this](const KeyedCoder& coder, const std::string& key) {
            // This is why the flag has its own pair of functions instead of keptFlag(): kept state
            // saying false must not undo the demand for a tool.
            values.isTool = isForcedTool || coder.decodeBool(key);
          }),
      keptFlag("isContainer", values.isContainer),
      keptProper<DnDRarity>("rarity", rarity,
                            [](const auto& name) { return DnDRarity::actions{}.getRarityFrom(name); }),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            // All rolls go into one JSON text under a single key, with null rolls dropped on the
            // way.
            coder.encodeString(key, CreateItemCoderObject::from(values.damageDice).restorationText());
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto text = coder.decodeString(key);
            // Missing or unreadable text leaves the current rolls alone, while a valid record with
            // an empty list empties them. An item kept with no dice therefore comes back with
            // none.
            if (const auto record = text ? CreateItemCoderObject::parse(*text) : std::nullopt)
              values.damageDice = record->rolls();
          }),
  };
}

} // namespace velmora
