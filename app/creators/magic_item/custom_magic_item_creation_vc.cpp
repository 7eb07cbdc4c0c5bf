/*
 * Runs the screen on which a user builds or edits a magic item page by page. The fields hold the
 * item: pickers, lists, choosers and child creators change them, and each change then redraws the
 * card, list or review that shows it. A template, an edited record or kept state fills the same
 * fields, and write() hands them to the store after problem() has its say. The item's type steers
 * much of this, deciding which pages show, which base list counts and what is written. Answers
 * that arrive later hold the screen weakly and go through laterWhileAlive.
 */
#include "app/creators/magic_item/custom_magic_item_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/magic_item/create_magic_item_coder_object.h"
#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_cost_list.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_template_picker.h"
#include "app/ui/later.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/cmi_pages.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_source.h"
#include "app/writers/equipment_writers.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::DnDCurrency;
using quorin::DnDMagicItemType;
using quorin::DnDRarity;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;

constexpr Color kMagicItemDarkGrey = Color::fromRgb255(53, 65, 71);
constexpr Color kMagicWeaponColor = Color::fromRgb255(213, 82, 55);
constexpr Color kMagicArmorColor = Color::fromRgb255(53, 115, 195);
constexpr Color kMagicalItemColor = Color::fromRgb255(107, 152, 63);
// Rows 0 to 3 of the bonus picker stand for the bonus itself, so the row number is stored as
// magicBonus without conversion. The kept state uses the same limit.
constexpr std::int64_t kMagicBonusRows = 4;

CreatorKind magicItemCreatorKind() {
  CreatorKind kind;
  kind.creationName = "magic item";
  kind.creationColor = CustomMagicItemCreationVC::kCreationColor;
  kind.icon = ZiVUzeri::sorcerer;
  kind.unnamedTitle = "\u274C None";
  return kind;
}

// Finds the pane of the wanted class on one page of the form. It gives null when there is no form,
// no index, no such page or no such pane, so callers can fill panes at any time and must test the
// result.
template <class Pane>
Pane* magicItemPaneOn(vlo::VLOPages* form, std::optional<std::int64_t> index) {
  vlo::VLOPage* page = form != nullptr && index ? form->getPageAt(*index) : nullptr;
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

// The kinds a magical item can be, in the chooser's order; the first reads "Wondrous Item".
const std::vector<DnDMagicItemType>& magicalItemKinds() {
  // showItemTypeChooser builds its rows from this list and reads the chosen row back through it,
  // so the order may change freely as long as both keep using the same list.
  static const std::vector<DnDMagicItemType> kinds{DnDMagicItemType::magical, DnDMagicItemType::ammunition,
                                                   DnDMagicItemType::potion,  DnDMagicItemType::ring,
                                                   DnDMagicItemType::rod,     DnDMagicItemType::scroll,
                                                   DnDMagicItemType::staff,   DnDMagicItemType::wand};
  return kinds;
}

// Ties a type to the page control color of the base item page. The three values equal
// kMagicArmorColor, kMagicalItemColor and kMagicWeaponColor, which color the base item card;
// change them together or the card and the page control drift apart.
struct MagicItemKindColor {
  DnDMagicItemType kind;
  platform::graphics::Color color;
};
constexpr std::array<MagicItemKindColor, 3> kMagicItemKindColors{{
    {DnDMagicItemType::armor, platform::graphics::Color::fromRgb255(53, 115, 195)},
    {DnDMagicItemType::magical, platform::graphics::Color::fromRgb255(107, 152, 63)},
    {DnDMagicItemType::weapon, platform::graphics::Color::fromRgb255(213, 82, 55)},
}};

std::string magicalKindName(DnDMagicItemType kind) {
  return kind == DnDMagicItemType::magical ? "Wondrous Item"
                                           : platform::foundation::capitalized(kind.rawValue());
}

// The picker's three kinds: weapon, armor and magical.
const std::vector<DnDMagicItemType>& magicItemTypeRows() {
  // The row order is shared with the titles "Weapon", "Armor", "Item" in VLOPickerPaneTitleFor.
  // Reordering one without the other would make the picker store a different type from the one it
  // shows.
  static const std::vector<DnDMagicItemType> rows{DnDMagicItemType::weapon, DnDMagicItemType::armor,
                                                  DnDMagicItemType::magical};
  return rows;
}

// Turns a type into its picker row: armor gives 1, and a kind outside the three, such as ring,
// gives 2, the row of magical items.
std::int64_t magicItemTypeRow(DnDMagicItemType type) {
  const auto& rows = magicItemTypeRows();
  const auto found = std::ranges::find(rows, type);
  return found != rows.end() ? found - rows.begin() : 2;
}

// Splits the types into those that rest on chosen weapons or armor and those that only have an
// item kind. Card, review, loading and writing all branch on it.
bool isBuiltOnBaseItems(DnDMagicItemType type) {
  return type == DnDMagicItemType::weapon || type == DnDMagicItemType::armor;
}

UVLEquipment magicItemEquipmentOf(const UVLWeapon& weapon) {
  UVLEquipment piece;
  piece.type = quorin::DnDEquipmentType::weapon;
  piece.weapon = weapon;
  return piece;
}

UVLEquipment magicItemEquipmentOf(const UVLArmor& armor) {
  UVLEquipment piece;
  piece.type = quorin::DnDEquipmentType::armor;
  piece.armor = armor;
  return piece;
}

// A weapon whose complexity or range is unknown still gets a subtitle, with the word "error" in
// place of the unknown half.
std::string baseWeaponSubtitle(const UVLWeapon& weapon) {
  const auto complexity = weapon.complexity();
  const auto range = weapon.range();
  return (complexity ? complexity->proper() : "error") + " " + (range ? range->proper() : "error");
}

} // namespace

CustomMagicItemCreationVC::CustomMagicItemCreationVC() : CreatorScreenOf(magicItemCreatorKind()) {
  setRestorationIdentifier(std::string(scene::magicItemCreator.name));
}

// Tells whether the current type has what it needs: "any" or at least one piece for a weapon or
// armor, an item kind for a magical item. Only the list of the current type counts, so base
// weapons left from earlier do not satisfy an armor. problem() relies on this.
bool CustomMagicItemCreationVC::hasBaseItem() const {
  if (type == DnDMagicItemType::weapon) return isAnyVariant || !baseWeapons.empty();
  if (type == DnDMagicItemType::armor) return isAnyVariant || !baseArmor.empty();
  return type == DnDMagicItemType::magical && itemType.has_value();
}

CreatorCost CustomMagicItemCreationVC::costList() {
  return {cost, currency};
}

std::string CustomMagicItemCreationVC::baseItemText() const {
  const bool weapon = type == DnDMagicItemType::weapon;
  // The order of the tests matters: "any" wins over the list, and the empty list is ruled out
  // before front() is called. Three base weapons read "3 different weapons", a single one reads
  // "Weapon - " and its name.
  if (isBuiltOnBaseItems(type)) {
    const auto& items = weapon ? baseWeapons : baseArmor;
    const std::string word = weapon ? "weapon" : "armor";
    if (isAnyVariant) return "Any common " + word;
    if (items.empty()) return "\u274C No " + word + " selected";
    if (items.size() == 1) return (weapon ? "Weapon - " : "Armor - ") + items.front().name();
    return std::to_string(items.size()) + " different " + word + "s";
  }
  if (type != DnDMagicItemType::magical) return "";
  if (!itemType) return "\u274C No type selected";
  return *itemType == DnDMagicItemType::magical ? "Magical Item"
                                                : platform::foundation::capitalized(itemType->rawValue());
}

// Builds one block per feature: name, a level line for leveled features that have a level, then
// the description. A blank line separates the blocks, and null entries are passed over.
std::string CustomMagicItemCreationVC::propertiesText() const {
  std::vector<std::string> blocks;
  for (const auto& feature : properties) {
    if (!feature) continue;
    std::string block = feature->name();
    if (feature->type == quorin::DnDFeatureType::leveledFeature)
      if (const auto level = feature->level()) block += "\r\nCharacter Level " + std::to_string(*level);
    blocks.push_back(block + "\r\n" + feature->description(true, true));
  }
  return blocks.empty() ? "None" : quorin::joinedText(blocks, "\r\n\r\n");
}

// Orders by level first and name second, counting a missing level as 0: "Zeal" without a level
// comes before "Aegis" of level 3. Null entries compare as level 0 with an empty name, so they are
// never dereferenced. Names compare as plain strings, which puts capitals before small letters.
// Methods that add to the list call this before reloading the list pane.
void CustomMagicItemCreationVC::sortProperties() {
  std::ranges::stable_sort(properties, [](const auto& lhs, const auto& rhs) {
    const auto left = std::pair(lhs ? lhs->level().value_or(0) : 0, lhs ? lhs->name() : std::string());
    const auto right = std::pair(rhs ? rhs->level().value_or(0) : 0, rhs ? rhs->name() : std::string());
    return left < right;
  });
}

// Pages.

std::vector<CreatorPage> CustomMagicItemCreationVC::makePages() {
  // Both factories make panes that report to this screen; which page a report belongs to is worked
  // out later by isPage, so one factory serves many pages.
  const auto picker = [this] { return creatorPickerPane(this); };
  const auto list = [this] { return creatorListPane(kCreationColor, this); };
  std::vector<CreatorPage> pages;
  // Each page starts from the row pageRow gives and gets only what is special to it. The isShown
  // functions read the type when they are called, not when the page is made, so a change of type
  // takes effect through updateVisibility without building the pages again.
  for (const CMIPages page : CMIPages::allCases()) {
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CMIPages::name:
      editsText(row, name, "name");
      startsFromTemplates(row, [this] { showTemplates(); });
      break;
    case CMIPages::type:
    case CMIPages::rarity:
    case CMIPages::attunement:
      row.makePane = picker;
      break;
    case CMIPages::magicBonus:
      row.makePane = picker;
      // The bonus page goes with weapons and armor, while the container and weight pages go with
      // magical items; the hidden pages keep their field values.
      row.isShown = [this] { return type != DnDMagicItemType::magical; };
      break;
    case CMIPages::container:
      row.makePane = picker;
      row.isShown = [this] { return type == DnDMagicItemType::magical; };
      break;
    case CMIPages::baseItem:
      row.light = true;
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOCardPane>();
        pane->delegate = this;
        // Its face at once: the page may be built after the creator filled its panes, and a card
        // without colours shows a spinner.
        showBaseItem(*pane);
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Select"};
      row.pressed = [this](vlo::VLOPageButton) { chooseBaseItems(); };
      break;
    case CMIPages::cost:
      row.makePane = list;
      break;
    case CMIPages::weight:
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLONumberFieldPane>();
        pane->delegate = this;
        // Decimals, but no minus sign: a weight is never below zero.
        pane->setNumberPad(true, false);
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.isShown = [this] { return type == DnDMagicItemType::magical; };
      break;
    case CMIPages::properties:
      row.makePane = list;
      row.buttons = {"Select"};
      // The lookup answers through a callback. The callback holds the screen weakly, so a pending
      // lookup does not keep a closed screen alive, and the raw this is used only in the function
      // handed to laterWhileAlive.
      row.pressed = [this](vlo::VLOPageButton) {
        UVLFeatureContainer::getAllFeatures(
            false, [this, self = weak_from_this()](UVLFeatureContainerList all) {
              laterWhileAlive(self, [this, all = std::move(all)] { showFeatureChooser(all); });
            });
      };
      break;
    case CMIPages::additionalInformation:
      editsText(row, notes, "additionalInformation");
      break;
    // Source, tags and review add nothing here and keep the row as pageRow made it.
    case CMIPages::source:
      break;
    case CMIPages::tags:
      break;
    case CMIPages::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// Panes are told apart by their tag, which is compared with the index of the page that has this
// key. The delegate methods below depend on it, since panes of one class share the same callbacks.
bool CustomMagicItemCreationVC::isPage(const vlo::VLOPane& pane, const char* key) const {
  return pageIndex(key) == pane.tag();
}

// Copies the fields into the panes, never the other way. A pane that is not built yet is skipped,
// so the method can run before the whole form exists.
void CustomMagicItemCreationVC::fillOwnPanes() {
  const auto select = [this](const char* key, std::int64_t row) {
    if (auto* picker = magicItemPaneOn<vlo::VLOPickerPane>(vloPages, pageIndex(key)))
      picker->setUpSelected(row);
  };
  // The picker has no row beyond 3, so a stored bonus of 5 selects row 3 and a negative one row 0.
  // Only the row is clamped here; magicBonus is not assigned.
  select("magicBonus", std::clamp<std::int64_t>(magicBonus, 0, kMagicBonusRows - 1));
  select("attunement", requiresAttunement ? 1 : 0);
  select("rarity", DnDRarity::actions{}.getIndexFrom(rarity));
  select("type", magicItemTypeRow(type));
  select("container", isContainer ? 1 : 0);
  // A weight of zero shows as an empty field, and VLONumberfieldPaneDidEndEditing reads a missing
  // value as zero, so the two agree.
  if (auto* field = magicItemPaneOn<vlo::VLONumberFieldPane>(vloPages, pageIndex("weight")))
    field->textfield->setText(weight != 0 ? platform::foundation::decimalText(weight) : "");
  reloadListPane("cost", false);
  reloadListPane("properties", false);
  updateBaseItemCard();
  updateVisibility();
}

// The base item.

void CustomMagicItemCreationVC::updateBaseItemCard() {
  if (auto* card = magicItemPaneOn<vlo::VLOCardPane>(vloPages, pageIndex("baseItem"))) showBaseItem(*card);
}

// Works out title, subtitle, kind, icon and color first and sets the card once at the end, so no
// branch can leave it half updated. It only reads the fields and takes the card as an argument,
// because makePages calls it on a pane that is not on the form yet.
void CustomMagicItemCreationVC::showBaseItem(vlo::VLOCardPane& card) const {
  struct Face {
    std::string title;
    std::string subtitle;
    std::string kind;
    platform::graphics::Image icon;
    Color color;
  };
  Face face;
  if (isBuiltOnBaseItems(type)) {
    const bool weapon = type == DnDMagicItemType::weapon;
    const auto& items = weapon ? baseWeapons : baseArmor;
    const std::string word = weapon ? "weapon" : "armor";
    face.kind = weapon ? "Base Weapon" : "Base Armor";
    face.icon = ZiVUzeri(weapon ? ZiVUzeri::barbarian : ZiVUzeri::paladin).icon();
    face.color = weapon ? kMagicWeaponColor : kMagicArmorColor;
    // The same order as in baseItemText: "any", then none, then many, and only then the single
    // piece, which is what makes front() valid in the last branch.
    if (isAnyVariant) {
      face.title = "Any";
      face.subtitle = "Any common " + word;
    } else if (items.empty()) {
      face.title = "\u274C None";
      face.subtitle = "No " + word + " selected";
    } else if (items.size() > 1) {
      face.title = "Many";
      face.subtitle = std::to_string(items.size()) + " different " + word + "s";
    } else {
      const UVLEquipment& only = items.front();
      face.title = only.name();
      // A single weapon replaces the general icon with its own; a single armor keeps the general
      // icon and only gains its armor type as subtitle.
      if (weapon && only.weapon) {
        face.subtitle = baseWeaponSubtitle(*only.weapon);
        face.icon = only.weapon->icon();
      } else if (!weapon && only.armor) {
        const auto kind = only.armor->armorType();
        face.subtitle = kind ? kind->proper() : "error";
      }
    }
  } else {
    face.kind = "Base Item Type";
    face.icon = ZiVUzeri(ZiVUzeri::wizard).icon();
    face.color = kMagicalItemColor;
    face.title = itemType ? magicalKindName(*itemType) : "\u274C None";
    face.subtitle = itemType ? "" : "No item type selected";
  }
  card.setCard(face.title, face.subtitle, face.kind, face.icon, face.color, face.color.darkened(20));
}

// Leaves baseWeapons, baseArmor and itemType untouched, so going from weapon to armor and back
// brings the earlier base weapons back. Choosing the current type again does nothing. The type
// must be set before the three updates, as each of them depends on it.
void CustomMagicItemCreationVC::chooseType(DnDMagicItemType chosen) {
  if (chosen == type) return;
  type = chosen;
  updateBaseItemCard();
  updateVisibility();
  refreshReview();
}

// Serves both the Select button and a press on the card. Weapons and armor are looked up and
// wrapped as equipment so that one chooser can show either; for a magical item a short list of
// kinds is enough and no lookup is needed.
void CustomMagicItemCreationVC::chooseBaseItems() {
  if (type == DnDMagicItemType::weapon) {
    UVLWeapon::getAllWeapons([this, self = weak_from_this()](std::vector<UVLWeapon> weapons) {
      laterWhileAlive(self, [this, weapons = std::move(weapons)] {
        std::vector<UVLEquipment> candidates;
        for (const UVLWeapon& weapon : weapons)
          candidates.push_back(magicItemEquipmentOf(weapon));
        showBaseItemChooser(candidates);
      });
    });
  } else if (type == DnDMagicItemType::armor) {
    UVLArmor::getCustomArmor([this, self = weak_from_this()](std::vector<UVLArmor> armor) {
      laterWhileAlive(self, [this, armor = std::move(armor)] {
        std::vector<UVLEquipment> candidates;
        for (const UVLArmor& piece : armor)
          candidates.push_back(magicItemEquipmentOf(piece));
        showBaseItemChooser(candidates);
      });
    });
  } else {
    showItemTypeChooser();
  }
}

void CustomMagicItemCreationVC::VLOCardPanePressed(vlo::VLOCardPane& pane) {
  if (isPage(pane, "baseItem")) chooseBaseItems();
}

// Shows the candidates for the current type in a search alert. The answer can be chosen pieces,
// "any", or a new piece from a child creator, and the first two write the base fields directly.
void CustomMagicItemCreationVC::showBaseItemChooser(const std::vector<UVLEquipment>& candidates) {
  // Read once and captured by the callbacks, so the answer goes to the list the chooser was opened
  // for even if the type differs by then.
  const bool weapon = type == DnDMagicItemType::weapon;
  UVLObjectList objects;
  for (const UVLEquipment& piece : candidates)
    objects.push_back(UVLObject::make(piece));
  std::weak_ptr<platform::ui::ViewController> host;
  // The host is the navigation controller, held weakly; without one the weak pointer stays empty
  // and the alert is made all the same.
  if (auto* navigation = navigationController()) host = navigation->weak_from_this();
  auto picker = VLSearchUVLObjectAlert::make(
      host, std::nullopt, objects,
      [this, self = weak_from_this(), weapon](std::optional<UVLObjectList> chosen) {
        laterWhileAlive(self, [this, weapon, chosen = std::move(chosen)] {
          std::vector<UVLEquipment> items;
          for (const UVLObjectPtr& object : chosen.value_or(UVLObjectList{}))
            if (const auto piece = object ? object->equipment() : std::nullopt) items.push_back(*piece);
          // Choosing particular pieces ends "any", and choosing "any" below empties the list.
          // Without both steps an old "any" would hide the chosen pieces on the card, or old
          // pieces would still be written beside the flag.
          isAnyVariant = false;
          (weapon ? baseWeapons : baseArmor) = std::move(items);
          updateBaseItemCard();
          refreshReview();
        });
      });
  // The option callback belongs to the picker itself, so it refers to it through a QPointer: that
  // neither owns the picker nor dangles, as it turns null once the alert is destroyed.
  QPointer<quorin::VLSearchAlert> shown(picker.get());
  // "Create New" makes the base item on the way; it comes back as the only one.
  picker->setOption({weapon ? "Any Weapon" : "Any Armor", "Create New"},
                    [this, self = weak_from_this(), weapon, shown](std::int64_t option) {
                      // The alert is closed before the later step runs, so the child creator is
                      // not opened from under it.
                      if (shown) shown->cleanDismiss();
                      laterWhileAlive(self, [this, weapon, option] {
                        if (option == 1)
                          return openChildCreator(weapon ? DnDSegue::toCreateWeaponFromCreateMagicItem
                                                         : DnDSegue::toCreateArmorFromCreateMagicItem,
                                                  nullptr);
                        isAnyVariant = true;
                        (weapon ? baseWeapons : baseArmor).clear();
                        updateBaseItemCard();
                        refreshReview();
                      });
                    });
  picker->set((weapon ? "Weapons (" : "Armor (") + std::to_string(objects.size()) + ")");
  quorin::VLSearchAlert::present(std::move(picker), navigationController());
}

// Lets the user choose the kind of a magical item from a fixed list. The rows are set first and
// the completion that receives the row number second.
void CustomMagicItemCreationVC::showItemTypeChooser() {
  auto alert = QuorinAlert::choice("Base Item Type", "What kind of magical item are you trying to create?");
  std::vector<std::string> rows;
  for (const DnDMagicItemType kind : magicalItemKinds())
    rows.push_back(magicalKindName(kind));
  alert->setButtonList(rows, std::nullopt);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  alert->setButtonList(
      QuorinAlert::NumCompletion([this, self = weak_from_this()](std::optional<std::int64_t> row) {
        laterWhileAlive(self, [this, row] {
          // No row means nothing was chosen and leaves itemType as it was. The range test makes
          // the index below valid, because the rows were made from this same list.
          if (!row || *row < 0 || *row >= std::ssize(magicalItemKinds())) return;
          itemType = magicalItemKinds()[static_cast<std::size_t>(*row)];
          updateBaseItemCard();
          refreshReview();
        });
      }));
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                   nullptr);
  QuorinAlert::present(std::move(alert), navigationController());
}

// The properties: features only, never feats.

void CustomMagicItemCreationVC::showFeatureChooser(const UVLFeatureContainerList& features) {
  // Null features are left out here, so every object offered stands for a real feature.
  UVLObjectList objects;
  for (const auto& feature : features)
    if (feature) objects.push_back(feature->asObject());
  // The present properties go in as already ticked. This matters because the answer replaces the
  // whole list: without the ticks, opening the chooser to add one feature would lose the others.
  UVLObjectList selected;
  for (const auto& feature : properties)
    if (feature) selected.push_back(feature->asObject());
  std::weak_ptr<platform::ui::ViewController> host;
  if (auto* navigation = navigationController()) host = navigation->weak_from_this();
  auto picker = VLSearchUVLObjectAlert::make(
      host, selected, objects, [this, self = weak_from_this()](std::optional<UVLObjectList> chosen) {
        laterWhileAlive(self, [this, chosen = std::move(chosen)] {
          // The list is rebuilt from the answer, not added to, so unticking a feature removes it
          // and a feature still ticked does not appear twice.
          properties.clear();
          for (const UVLObjectPtr& object : chosen.value_or(UVLObjectList{}))
            if (object && object->feature) properties.push_back(object->feature);
          sortProperties();
          reloadListPane("properties", true);
        });
      });
  // The ticked features stay properties before the new one is made.
  offerChildCreation(*picker, weak_from_this(), objects, {"Quick Create", "Create New"},
                     [this](const UVLObjectList& ticked, std::int64_t option) {
                       // Takes over the ticks first, as the ordinary answer does, because both
                       // options lead away from the alert. Option 0 opens the quick sheet, and the
                       // other opens the full feature creator with no object to edit.
                       properties.clear();
                       for (const UVLObjectPtr& object : ticked)
                         if (object && object->feature) properties.push_back(object->feature);
                       sortProperties();
                       reloadListPane("properties", true);
                       if (option == 0) return quickCreateProperty();
                       openChildCreator(DnDSegue::toCreateFeatureFromCreateMagicItem, nullptr);
                     });
  quorin::VLSearchAlert::present(std::move(picker), navigationController());
}

// Opens a small sheet for a new feature. The completion adds what was made, ignores a null result,
// and then sorts and reloads as the other ways of adding do.
void CustomMagicItemCreationVC::quickCreateProperty() {
  auto sheet = std::make_shared<VLEQuickCreateFeatureVC>();
  sheet->isLevelFeature = true;
  sheet->editCompletion = [this, self = weak_from_this()](const std::shared_ptr<UVLFeatureContainer>& made) {
    laterWhileAlive(self, [this, made] {
      if (!made) return;
      properties.push_back(made);
      sortProperties();
      reloadListPane("properties", true);
    });
  };
  // Without a navigation controller there is nothing to present on, and the sheet is released at
  // the end of the method.
  if (auto* presenter = navigationController()) sheet->presentOn(*presenter);
}

// Shows one property as a card with buttons to remove it and, for a home-made one, to edit it. The
// index must lie within properties; VLOListPanePressedFor tests that before calling.
void CustomMagicItemCreationVC::showPropertyCard(std::int64_t index) {
  // A copy of the shared pointer, so the feature outlives a change of the list while the card is
  // open. The later steps name the feature by this pointer, not by an index that sorting could
  // make stale.
  const std::shared_ptr<UVLFeatureContainer> feature = properties[static_cast<std::size_t>(index)];
  if (!feature) return;
  auto card = makeCardAlert(*feature);
  std::vector<quorin::QuorinCardActions> actions{quorin::QuorinCardActions::dismiss,
                                                 quorin::QuorinCardActions::trash};
  if (feature->isCustom) actions.push_back(quorin::QuorinCardActions::titled("Edit"));
  const QPointer<quorin::QuorinCardAlert> shown(card.get());
  card->setButton(actions,
                  [this, self = weak_from_this(), feature, shown](const quorin::QuorinCardActions& action) {
                    // The weak pointer is passed on as well, because the question asked for trash
                    // is answered later still and needs its own check.
                    laterWhileAlive(self, [this, self, feature, shown, action] {
                      if (action == quorin::QuorinCardActions::trash) {
                        askCreator(navigationController(), "Delete",
                                   "Are you sure you want to remove this feature from your list?", "No",
                                   "Yes", [this, self, feature, shown](QuorinAlertButton answer) {
                                     // Only the right button, "Yes", removes the feature. The
                                     // expiry test must come before any member is used, since the
                                     // screen may have closed while the question was open.
                                     if (answer != QuorinAlertButton::doubleTextRight || self.expired())
                                       return;
                                     // Removes by pointer, so every entry that shares this feature
                                     // object goes, while a different feature of the same name
                                     // stays.
                                     std::erase(properties, feature);
                                     if (shown) shown->dismiss();
                                     reloadListPane("properties", true);
                                   });
                      } else if (action == quorin::QuorinCardActions::titled("Edit")) {
                        if (shown) shown->dismiss();
                        // Editing uses the same segue as creating; the object passed here instead
                        // of null is what makes the difference.
                        openChildCreator(DnDSegue::toCreateFeatureFromCreateMagicItem, feature->asObject());
                      }
                    });
                  });
  quorin::QuorinCardAlert::present(std::move(card), navigationController());
}

// Child creators.

void CustomMagicItemCreationVC::openChildCreator(DnDSegue segue, UVLObjectPtr edited) {
  // Must be set before the segue is performed, because prepare reads it from there. Null stands
  // for a new object and also clears what an earlier edit left behind.
  targetObject = std::move(edited);
  performDeclaredSegue(segue);
}

void CustomMagicItemCreationVC::viewDidLoad() {
  CreatorScreenOf::viewDidLoad();
  // Lists the ways back from the three child creators. A new kind of child needs its unwind name
  // here as well as its segue.
  acceptChildUnwinds(*this, {segue::unwindFromCreateFeatureToCreateMagicItem.name,
                             segue::unwindFromCreateWeaponToCreateMagicItem.name,
                             segue::unwindFromCreateArmorToCreateMagicItem.name});
}

void CustomMagicItemCreationVC::prepare(platform::ui::Segue& segue, const std::any& sender) {
  CreatorScreenOf::prepare(segue, sender);
  // Other segues also pass through here, so the object is handed over only when the target is a
  // child creator.
  if (opensChildCreator(segue)) handToChildCreator(segue, *this, {targetObject});
}

// Takes over a feature made in the child creator. A feat is refused as a property with a message,
// though it has been saved by then; all others join the list and are sorted in.
void CustomMagicItemCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  if (!feature || !feature->feature) return;
  if (feature->feature->type == quorin::DnDFeatureType::feat) {
    informWhenShown("Error", "Your feature was saved but you cannot add a feat as a magic item property.");
    return;
  }
  properties.push_back(feature->feature);
  sortProperties();
  reloadListPane("properties", true);
}

void CustomMagicItemCreationVC::didCreateWeapon(const UVLObjectPtr& weapon) {
  if (!weapon || !weapon->weapon) return;
  // The new weapon replaces the earlier base weapons instead of joining them. didCreateArmor does
  // the same with the armor list.
  baseWeapons = {magicItemEquipmentOf(*weapon->weapon)};
  updateBaseItemCard();
  refreshReview();
}

void CustomMagicItemCreationVC::didCreateArmor(const UVLObjectPtr& armor) {
  if (!armor || !armor->armor) return;
  baseArmor = {magicItemEquipmentOf(*armor->armor)};
  updateBaseItemCard();
  refreshReview();
}

// Runs after a child creator has changed an existing object, and refreshes the properties only. If
// a stored feature cannot be converted, the entry held so far stays.
void CustomMagicItemCreationVC::didUpdateChildObject() {
  // The edit may have changed a home-made property's kind: each is read again from the store.
  for (auto& feature : properties)
    if (feature && feature->isCustom && feature->customFeature != nullptr)
      if (auto stored = convert(feature->customFeature)) feature = std::move(stored);
  // An edit can turn a feature into a feat, which may not be a property, so the list is filtered
  // after the entries are read again. Sorting comes last because level and name may have changed
  // too.
  std::erase_if(properties, [](const auto& feature) {
    return !feature || feature->type == quorin::DnDFeatureType::feat;
  });
  sortProperties();
  reloadListPane("properties", true);
}

// The review.

void CustomMagicItemCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  std::string title = name;
  // The bonus joins the title only for a named weapon or armor: "Blade" with bonus 1 reads "Blade
  // +1". A magical item leaves it out even when magicBonus still holds a value from an earlier
  // type.
  if (magicBonus != 0 && !name.empty() && type != DnDMagicItemType::magical)
    title += " " + quorin::signedText(magicBonus);
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(title, kind().unnamedTitle),
                   kind().cardSubtitle, "Magic Item", std::vector{kind().icon.icon()});
  pane.card->set(kCreationColor, kCreationColor.darkened(20));
  const auto& source = sourceWrapper->source->sourceType;
  pane.card->set(source ? std::optional(source->icon()) : std::nullopt);
}

// Returns titles and texts as two parallel lists, matched by position. Each addition must be made
// to both at the same place: there are 8 rows for a weapon or armor and 9 for a magical item,
// which adds the weight after the cost.
std::pair<std::vector<std::string>, std::vector<std::string>> CustomMagicItemCreationVC::reviewRows() {
  std::vector<std::string> titles{"Magic Item Type", "Cost"};
  std::vector<std::string> texts{baseItemText(), costList().reviewText()};
  // A magic weapon or armor weighs what its base item weighs.
  if (!isBuiltOnBaseItems(type)) {
    titles.emplace_back("Weight");
    texts.push_back(platform::foundation::decimalText(weight) + " lbs.");
  }
  titles.insert(titles.end(),
                {"Properties", "Rarity", "Attunement", "Additional Information", "Source", "Tags"});
  texts.insert(texts.end(),
               {quorin::nonBlank(propertiesText(), "None"), rarity.proper(),
                requiresAttunement ? "This magic item REQUIRES attunement to use."
                                   : "This magic item DOES NOT REQUIRE attunement to use.",
                quorin::nonBlank(notes, "None"), quorin::nonBlank(sourceWrapper->source->readable(), "None"),
                tagsWrapper->reviewText()});
  return {titles, texts};
}

// Pickers and the weight.

std::int64_t CustomMagicItemCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  if (isPage(pane, "type")) return std::ssize(magicItemTypeRows());
  if (isPage(pane, "rarity")) return std::ssize(DnDRarity::allCases());
  if (isPage(pane, "magicBonus")) return kMagicBonusRows;
  return 2;
}

std::optional<std::string> CustomMagicItemCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                            std::int64_t row) {
  // The row count of the same pane is the limit, which keeps the lookups below within their
  // tables.
  if (row < 0 || row >= VLOPickerPaneNumberOfRows(pane)) return std::nullopt;
  if (isPage(pane, "type"))
    return std::vector<std::string>{"Weapon", "Armor", "Item"}[static_cast<std::size_t>(row)];
  if (isPage(pane, "rarity")) return DnDRarity::allCases()[static_cast<std::size_t>(row)].proper();
  if (isPage(pane, "magicBonus")) return quorin::signedText(row);
  return row == 1 ? "Yes" : "No";
}

void CustomMagicItemCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The form's build reports row 0 of every picker: that is no choice.
  if (!takesPaneReports() || row < 0 || row >= VLOPickerPaneNumberOfRows(pane)) return;
  // Returns at once because chooseType refreshes the review itself and does nothing when the type
  // is unchanged.
  if (isPage(pane, "type")) return chooseType(magicItemTypeRows()[static_cast<std::size_t>(row)]);
  // The remaining pickers store their value and share the refresh at the end; a pane that belongs
  // to none of them returns without one.
  if (isPage(pane, "rarity")) {
    rarity = DnDRarity::allCases()[static_cast<std::size_t>(row)];
  } else if (isPage(pane, "magicBonus")) {
    magicBonus = row;
  } else if (isPage(pane, "attunement")) {
    requiresAttunement = row == 1;
  } else if (isPage(pane, "container")) {
    isContainer = row == 1;
  } else {
    return;
  }
  refreshReview();
}

std::optional<Color> CustomMagicItemCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double CustomMagicItemCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  // Rarity and type use smaller text than the others: a pane 140 high gives 14 for them and 20 for
  // the rest.
  return pane.frame().size.height / (isPage(pane, "rarity") || isPage(pane, "type") ? 10 : 7);
}

void CustomMagicItemCreationVC::VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane,
                                                                std::optional<double> value) {
  if (refusedAsNoNumber(pane, value)) return;
  if (value && *value < 0) {
    // Puts the last accepted weight back into the field: with 3 stored, an entry of -2 shows 3
    // again and weight stays untouched. The check is needed even though the pad has no minus sign,
    // as text can reach a field in other ways.
    pane.textfield->setText(weight != 0 ? platform::foundation::decimalText(weight) : "");
    informCreator(navigationController(), "Invalid Weight", "A magic item cannot weigh less than nothing.");
    return;
  }
  // An emptied field counts as weight 0.
  weight = value.value_or(0);
  refreshReview();
}

// The cost and property lists.

std::optional<std::int64_t> CustomMagicItemCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // The cost list has one row per currency and the property list one per feature; nullopt answers
  // for a pane that is neither.
  if (isPage(pane, "cost")) return std::ssize(DnDCurrency::allCases());
  if (isPage(pane, "properties")) return std::ssize(properties);
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem> CustomMagicItemCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                                  std::int64_t index) {
  if (isPage(pane, "cost")) return costList().row(index);
  // The range test covers a request for a row that has gone since the list was last loaded.
  if (!isPage(pane, "properties") || index < 0 || index >= std::ssize(properties)) return std::nullopt;
  const bool dark = screen_colors::isDark();
  const auto& feature = properties[static_cast<std::size_t>(index)];
  return vlo::VLOListPaneItem{feature ? feature->name() : "",
                              "magic item feature",
                              std::nullopt,
                              ZiVUzeri(ZiVUzeri::cancel).template_(),
                              dark ? Color::white() : Color::black(),
                              dark ? kMagicItemDarkGrey.lightened(30) : Color::white(),
                              1.0};
}

void CustomMagicItemCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  // A press on a property opens its card and changes nothing yet. Only the cost list goes on to
  // the lines below.
  if (isPage(pane, "properties") && index >= 0 && index < std::ssize(properties))
    return showPropertyCard(index);
  if (!isPage(pane, "cost")) return;
  // The row's press decides by its result whether an amount has to be asked for. The list is
  // reloaded either way, without waiting for that answer.
  if (costList().press(index)) askCreatorCostAmount(*this, costList());
  reloadListPane("cost", true);
}

void CustomMagicItemCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  if (isPage(pane, "cost")) {
    // The detail button on any currency row clears the cost as a whole, whatever the index.
    costList().clear();
    return reloadListPane("cost", true);
  }
  if (!isPage(pane, "properties") || index < 0 || index >= std::ssize(properties)) return;
  // This button removes a property at once and by index, whereas trash on the card asks first. The
  // order of the rest is unchanged, so no sorting is needed.
  properties.erase(properties.begin() + index);
  reloadListPane("properties", true);
}

// Templates.

void CustomMagicItemCreationVC::showTemplates() {
  // Each magic item is wrapped as equipment and then as an object, the form the template picker
  // takes. The choice comes back with its magicItem set, and applyTemplate does the copying.
  UVLMagicItem::getAllMagicItems([this, self = weak_from_this()](std::vector<UVLMagicItem> items) {
    laterWhileAlive(self, [this, items = std::move(items)] {
      UVLObjectList objects;
      for (const UVLMagicItem& item : items) {
        UVLEquipment piece;
        piece.type = quorin::DnDEquipmentType::magicItem;
        piece.magicItem = item;
        objects.push_back(UVLObject::make(piece));
      }
      showCreatorTemplatePicker(*this, objects, [this](const UVLObjectPtr& chosen) {
        if (chosen->magicItem) applyTemplate(*chosen->magicItem);
      });
    });
  });
}

// Overwrites the fields from an existing item. The name and source are not assigned here, so the
// user's own stay, and the fields are filled before fillPanes brings them to the screen.
void CustomMagicItemCreationVC::applyTemplate(const UVLMagicItem& item) {
  // True only for a home-made item that has its stored record. Bonus and "any" are read from that
  // record alone; other items start with bonus 0 and no "any".
  const bool stored = item.isCustom && item.customMagicItem != nullptr;
  cost = item.costValue();
  currency = item.costCurrency();
  rarity = item.rarity();
  requiresAttunement = item.requiresAttunement();
  notes = item.additionalInformation();
  properties = item.propertyFeatures();
  magicBonus = stored ? item.magicBonus() : 0;
  type = item.baseType().value_or(DnDMagicItemType::weapon);
  // The type field holds weapon, armor or magical only. A ring becomes magical here, and its own
  // kind is kept in itemType further down.
  if (!isBuiltOnBaseItems(type)) type = DnDMagicItemType::magical;
  weight = item.weight();
  isAnyVariant = stored && item.customMagicItem->isAnyVariant();
  tagsWrapper->tags = templateTags(item.tags());
  // All three base fields are emptied first, since only the one for the new type is filled
  // afterwards. Otherwise the pieces of an earlier choice would come back when the user switches
  // the type.
  baseWeapons.clear();
  baseArmor.clear();
  itemType.reset();
  if (type == DnDMagicItemType::weapon)
    baseWeapons = item.baseWeaponItems().value_or(std::vector<UVLEquipment>{});
  if (type == DnDMagicItemType::armor)
    baseArmor = item.baseArmorItems().value_or(std::vector<UVLEquipment>{});
  if (type == DnDMagicItemType::magical) itemType = item.itemType();
  fillPanes();
  tellUsingTemplate(item.name());
}

// The edited item, the checks, the name check and the write.

void CustomMagicItemCreationVC::takeRecord(const UVLObject& record) {
  // Only a home-made magic item sets previous; for any other object it stays as it was.
  if (record.magicItem && record.magicItem->isCustom) previous = record.magicItem->customMagicItem;
}

// Fills the fields from the stored record. previous must be set, as it is dereferenced without a
// test.
void CustomMagicItemCreationVC::loadEdited() {
  // Wraps the record as a magic item so that tags, properties and base pieces are read through the
  // same methods a template uses.
  const UVLMagicItem stored{true, std::nullopt, previous};
  name = previous->name().value_or("");
  notes = previous->additionalInformation().value_or("");
  // Stored text that names no known value falls back instead of failing: copper for the currency,
  // and further down weapon for the type and common for the rarity.
  currency = DnDCurrency::actions{}.getCurrencyFrom(previous->currency(), true).value_or(DnDCurrency::copper);
  cost = previous->cost();
  weight = previous->weight();
  isAnyVariant = previous->isAnyVariant();
  type = DnDMagicItemType::actions{}
             .getMagicItemTypeFrom(previous->baseType())
             .value_or(DnDMagicItemType::weapon);
  if (!isBuiltOnBaseItems(type)) type = DnDMagicItemType::magical;
  magicBonus = previous->magicBonus();
  rarity = DnDRarity::actions{}.getRarityFrom(previous->rarity()).value_or(DnDRarity::common);
  requiresAttunement = previous->attunement();
  isContainer = previous->isContainer();
  sourceWrapper->source = getSourceFrom(previous->source());
  tagsWrapper->tags = stored.tags();
  properties = stored.propertyFeatures();
  if (type == DnDMagicItemType::weapon)
    baseWeapons = stored.baseWeaponItems().value_or(std::vector<UVLEquipment>{});
  if (type == DnDMagicItemType::armor)
    baseArmor = stored.baseArmorItems().value_or(std::vector<UVLEquipment>{});
  // A kind that cannot be read leaves itemType empty, and problem() then asks for a base item
  // before the record can be written again.
  if (type == DnDMagicItemType::magical)
    itemType = DnDMagicItemType::actions{}.getMagicItemTypeFrom(previous->baseItemType());
}

// The general checks of the base class come first, and only the first problem found is reported.
// The last value is the key of the page concerned.
std::optional<CreatorProblem> CustomMagicItemCreationVC::problem() {
  if (auto refused = CreatorScreen::problem()) return refused;
  if (!hasBaseItem())
    return CreatorProblem{
        "Come on!",
        "It doesn't look like you selected your base magical item. Please do that before moving on.",
        "baseItem"};
  return std::nullopt;
}

void CustomMagicItemCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  // The callback owns the delivered function and uses nothing of the screen, so it needs no check
  // that the screen is still there.
  UVLMagicItem::getAllMagicItems([delivered = std::move(delivered)](std::vector<UVLMagicItem> items) {
    std::vector<NameCandidate> names;
    for (const UVLMagicItem& item : items)
      // A home-made item is known by its name with its bonus ("Blade +1").
      names.push_back({item.name(), item.isCustom ? item.customMagicItem : nullptr});
    delivered(names);
  });
}

// Gathers the fields into one value and hands it to mastermind with the write target. An error is
// passed on to the caller unchanged; on success the stored object is returned.
platform::foundation::Expected<platform::store::ManagedObject*> CustomMagicItemCreationVC::write() {
  MagicItemValues written;
  written.name = name;
  written.currency = creatorCoinName(currency);
  written.cost = cost;
  written.additionalInformation = notes;
  written.weight = weight;
  written.rarity = std::string(rarity.rawValue());
  written.requiresAttunement = requiresAttunement;
  written.magicBonus = magicBonus;
  written.isAnyVariant = isAnyVariant;
  written.propertyFeatures = properties;
  // Joins the two fields that describe the kind: a weapon or armor is written as its type, a
  // magical item as its itemType, so a ring is stored as ring and not as magical. loadEdited and
  // applyTemplate undo this.
  written.baseKind = isBuiltOnBaseItems(type) ? type : itemType.value_or(DnDMagicItemType::magical);
  // Only the list of the current type is written. Armor chosen before a switch to weapon stays in
  // the screen's fields but does not reach the record.
  if (type == DnDMagicItemType::weapon) written.baseItems = baseWeapons;
  if (type == DnDMagicItemType::armor) written.baseItems = baseArmor;
  // A plain pointer to the source, which sourceWrapper still owns; it has to stay alive until
  // mastermind returns.
  written.source = sourceWrapper->source.get();
  written.isContainer = isContainer;
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

// Kept state: the name, notes, source, tags and page are the frame's; the container flag is kept
// too, and the base items and properties go by name.

std::vector<KeptField> CustomMagicItemCreationVC::keptFields() {
  // Each entry pairs the writing of a field with its reading under one key. Renaming a key makes
  // state kept under the old one unreadable, and a new field needs its entry here to survive a
  // restore.
  return {
      keptCurrency("currency", currency),
      keptNumber("cost", cost),
      keptNumber("magicBonus", magicBonus, 0, kMagicBonusRows - 1),
      keptDecimal("weight", weight),
      keptFlag("attunement", requiresAttunement),
      keptFlag("isAnyVariant", isAnyVariant),
      keptFlag("isContainer", isContainer),
      keptValue(
          "baseType",
          [this](KeyedCoder& coder, const std::string& key) { coder.encodeString(key, type.proper()); },
          [this](const KeyedCoder& coder, const std::string& key) {
            // Text that names no kind leaves the type as it is. A kept kind that is neither weapon
            // nor armor becomes magical, the same rule applyTemplate and loadEdited follow.
            if (const auto kept = DnDMagicItemType::actions{}.getMagicItemTypeFrom(coder.decodeString(key)))
              type = isBuiltOnBaseItems(*kept) ? *kept : DnDMagicItemType(DnDMagicItemType::magical);
          }),
      keptValue(
          "itemBaseType",
          [this](KeyedCoder& coder, const std::string& key) {
            coder.encodeString(key, itemType ? itemType->proper() : "");
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            // Takes the full kind, such as ring or wand, without folding it into magical, because
            // this is where that detail is kept.
            if (const auto kept = DnDMagicItemType::actions{}.getMagicItemTypeFrom(coder.decodeString(key)))
              itemType = *kept;
          }),
      keptProper<DnDRarity>("rarity", rarity,
                            [](const auto& name) { return DnDRarity::actions{}.getRarityFrom(name); }),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            // A record that cannot be written is left out rather than kept empty.
            const std::string record =
                CreateMagicItemCoderObject::from(baseWeapons, baseArmor, properties).restorationText();
            if (!record.empty()) coder.encodeString(key, record);
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto text = coder.decodeString(key);
            // Missing text and text that does not parse both end here with the three lists
            // untouched. A valid record replaces all three, even with empty lists.
            if (const auto record = text ? CreateMagicItemCoderObject::parse(*text) : std::nullopt) {
              // The pieces are looked up by name again, so they show their present state, and one
              // that was deleted or renamed in the meantime is missing afterwards.
              baseWeapons = record->restoredWeapons();
              baseArmor = record->restoredArmor();
              properties = record->restoredFeatures();
            }
          }),
  };
}

platform::graphics::Color CustomMagicItemCreationVC::VLOPagePageControlColorFor(std::int64_t pageIndex) {
  // Only the base item page has a color that follows the type; the others take the one of the base
  // class.
  if (pageIndex != CMIPages(CMIPages::baseItem).index())
    return CreatorScreenOf::VLOPagePageControlColorFor(pageIndex);
  // Searches the table by its kind field. A type without an entry would give the end pointer, so
  // that is tested before the color is read and kCreationColor stands in.
  const auto* shown = std::ranges::find(kMagicItemKindColors, type, &MagicItemKindColor::kind);
  return shown != kMagicItemKindColors.end() ? shown->color : kCreationColor;
}

} // namespace velmora
