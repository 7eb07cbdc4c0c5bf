/*
 * Runs the creator screen for a selection group: a group type and a list of options of that type.
 * The pages edit the working values, above all `tempGroupType` and `tempGroupItems`, and changing
 * the type on its page empties the options. Options arrive from choosers, typed prompts, child
 * creators, a template, a stored group or kept state, and the list pane reads them from
 * `tempGroupItems`. Answers that arrive later go through `laterWhileAlive`, so they are dropped
 * once the screen is gone. `problem` checks the values, `write` stores them and `didStore` tells
 * the parent creator.
 */
#include "app/creators/selection_group/custom_feature_group_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/selection_group/create_selection_group_coder_object.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/later.h"
#include "app/ui/nvl_name_description_alert.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/features/custom_feature_fetches.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/race_content_orders.h"
#include "app/universal/stored/stored_source.h"
#include "app/writers/selection_group_writer.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"
#include "sheets/vle_sheet_modal.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::DnDFeatureGroupType;
using quorin::DnDFeatureType;
using quorin::QuorinCardActions;
using quorin_alert::QuorinAlertButton;
using vlo::VLOPageButton;
using vlo::VLOPageButtonType;

// What an option of a group type holds, and so how it is chosen, shown, edited and kept.
enum class GroupOptionKind : std::uint8_t {
  // Five group types share this kind, because their options all hold a feature container; the
  // group type decides which slot of the option it fills.
  feature,
  invocation,
  language,
  monster,
  // Held as equipment, though the chooser and the child creator deal in items;
  // `groupToolEquipment` makes the step between them.
  tool,
  deity,
  terrain,
  favoredEnemy,
  // Typed in by the user as a name and a content, with no content object behind it.
  simple,
  // Types whose options cannot be chosen here: the chooser, the option press and the rebuild do
  // nothing or give an empty list.
  none,
};

GroupOptionKind groupOptionKind(DnDFeatureGroupType type) {
  switch (type.value()) {
  case DnDFeatureGroupType::custom:
  case DnDFeatureGroupType::feat:
  case DnDFeatureGroupType::fightingStyle:
  case DnDFeatureGroupType::metamagicAugment:
  case DnDFeatureGroupType::pactBoon:
    return GroupOptionKind::feature;
  case DnDFeatureGroupType::eldritchInvocation:
    return GroupOptionKind::invocation;
  case DnDFeatureGroupType::language:
    return GroupOptionKind::language;
  case DnDFeatureGroupType::monster:
    return GroupOptionKind::monster;
  case DnDFeatureGroupType::toolProficiency:
    return GroupOptionKind::tool;
  case DnDFeatureGroupType::deity:
    return GroupOptionKind::deity;
  case DnDFeatureGroupType::terrain:
    return GroupOptionKind::terrain;
  case DnDFeatureGroupType::favoredEnemy:
    return GroupOptionKind::favoredEnemy;
  case DnDFeatureGroupType::simple:
    return GroupOptionKind::simple;
  case DnDFeatureGroupType::spell:
  case DnDFeatureGroupType::freeFeature:
  case DnDFeatureGroupType::abilityScore:
  case DnDFeatureGroupType::skillProficiency:
  case DnDFeatureGroupType::skillHalfProficiency:
  case DnDFeatureGroupType::skillExpertise:
  case DnDFeatureGroupType::variant:
  case DnDFeatureGroupType::savingThrowProficiency:
    return GroupOptionKind::none;
  }
  return GroupOptionKind::none;
}

// The child creator that makes a new option of the group type; none for the types without one.
std::optional<DnDSegue> groupChildSegue(DnDFeatureGroupType type) {
  struct Row {
    DnDFeatureGroupType::Case type;
    DnDSegue::Case segue;
  };
  // Terrain, favoured enemies and plain options have no row: the first two come from fixed lists
  // and the last is typed into a prompt.
  static constexpr std::array<Row, 10> kRows{{
      {DnDFeatureGroupType::custom, DnDSegue::toCreateFeatureFromCreateSelectionGroup},
      {DnDFeatureGroupType::fightingStyle, DnDSegue::toCreateFightingStyleFromCreateSelectionGroup},
      {DnDFeatureGroupType::metamagicAugment, DnDSegue::toCreateMetamagicAugmentFromCreateSelectionGroup},
      {DnDFeatureGroupType::pactBoon, DnDSegue::toCreatePactBoonFromCreateSelectionGroup},
      {DnDFeatureGroupType::feat, DnDSegue::toCreateFeatFromCreateSelectionGroup},
      {DnDFeatureGroupType::eldritchInvocation, DnDSegue::toCreateEldritchInvocationFromCreateSelectionGroup},
      {DnDFeatureGroupType::language, DnDSegue::toCreateLanguageFromCreateSelectionGroup},
      {DnDFeatureGroupType::monster, DnDSegue::toCreateMonsterFromCreateSelectionGroup},
      {DnDFeatureGroupType::toolProficiency, DnDSegue::toCreateItemFromCreateSelectionGroup},
      {DnDFeatureGroupType::deity, DnDSegue::toCreateDeityFromCreateSelectionGroup},
  }};
  for (const Row& row : kRows)
    if (row.type == type.value()) return DnDSegue(row.segue);
  // Callers test for this and open nothing.
  return std::nullopt;
}

// The feature creator of the container's own kind, for editing it.
DnDSegue groupFeatureEditSegue(const UVLFeatureContainer& feature) {
  // Goes by the container's type and not the group's, because a custom group may hold several
  // kinds: a pact boon in a custom group opens the pact boon creator.
  if (feature.type == DnDFeatureType::feat) return DnDSegue::toCreateFeatFromCreateSelectionGroup;
  if (feature.type == DnDFeatureType::fightingStyle)
    return DnDSegue::toCreateFightingStyleFromCreateSelectionGroup;
  if (feature.type == DnDFeatureType::metamagicAugment)
    return DnDSegue::toCreateMetamagicAugmentFromCreateSelectionGroup;
  if (feature.type == DnDFeatureType::pactBoon) return DnDSegue::toCreatePactBoonFromCreateSelectionGroup;
  // Every other container type is edited in the general feature creator.
  return DnDSegue::toCreateFeatureFromCreateSelectionGroup;
}

// Whether a feature a child made belongs in a group of the type.
bool groupAcceptsFeature(DnDFeatureGroupType group, DnDFeatureType made) {
  // A custom group takes every kind of feature but feats, while the four types below take just
  // their own: a pact boon fits a custom group and a pact boon group, but not a feat group.
  if (group == DnDFeatureGroupType::custom) return made != DnDFeatureType::feat;
  if (group == DnDFeatureGroupType::fightingStyle) return made == DnDFeatureType::fightingStyle;
  if (group == DnDFeatureGroupType::metamagicAugment) return made == DnDFeatureType::metamagicAugment;
  if (group == DnDFeatureGroupType::pactBoon) return made == DnDFeatureType::pactBoon;
  if (group == DnDFeatureGroupType::feat) return made == DnDFeatureType::feat;
  return false;
}

// The container in whichever feature slot the option fills.
std::shared_ptr<UVLFeatureContainer> groupOptionFeature(const VLFeatureGroupItem& option) {
  // The first filled slot wins, and the result is null when none of the four is filled, which
  // callers use as the test for a feature option.
  if (option.feature) return option.feature;
  if (option.fightingStyle) return option.fightingStyle;
  if (option.metamagicAugment) return option.metamagicAugment;
  return option.pactBoon;
}

// Candidates, chosen tools, tools made by a child and tools found again from kept names all pass
// through here, so their equipment is built the same way.
UVLEquipment groupToolEquipment(const UVLItem& item) {
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::item;
  equipment.item = item;
  return equipment;
}

// The content object the option stands for; none for options without one.
UVLObjectPtr groupOptionObject(const VLFeatureGroupItem& option) {
  // Plain, terrain and favoured-enemy options end at the null below. `showObjectChooser` skips
  // such options and `editOption` stops at them.
  if (auto feature = groupOptionFeature(option)) return UVLObject::make(feature);
  if (option.eldritchInvocation) return option.eldritchInvocation->asObject();
  if (option.language) return option.language->asObject();
  if (option.monster) return option.monster->asObject();
  if (option.equipment) return UVLObject::make(*option.equipment);
  if (option.deity) return option.deity->asObject();
  return nullptr;
}

// The option of the group type that a chosen object gives; none when the object holds no payload
// of the type's kind.
std::optional<VLFeatureGroupItem> groupOptionFrom(DnDFeatureGroupType type, const UVLObject& object) {
  // Starts with the type set and the payload empty; the cases for non-feature kinds fill exactly
  // one slot.
  VLFeatureGroupItem option{type};
  switch (groupOptionKind(type)) {
  case GroupOptionKind::feature:
    // The payload is tested before use, so an object of another kind gives none and is left out by
    // the caller.
    if (!object.feature) return std::nullopt;
    // Takes the group type as well, since it has to choose among the feature slots.
    return VLFeatureGroupItem::withFeature(type, object.feature);
  case GroupOptionKind::invocation:
    if (!object.invocation) return std::nullopt;
    option.eldritchInvocation = object.invocation;
    return option;
  case GroupOptionKind::language:
    if (!object.language) return std::nullopt;
    option.language = object.language;
    return option;
  case GroupOptionKind::monster:
    if (!object.monster) return std::nullopt;
    option.monster = object.monster;
    return option;
  case GroupOptionKind::tool:
    if (!object.item) return std::nullopt;
    option.equipment = groupToolEquipment(*object.item);
    return option;
  case GroupOptionKind::deity:
    if (!object.deity) return std::nullopt;
    option.deity = object.deity;
    return option;
  case GroupOptionKind::terrain:
  case GroupOptionKind::favoredEnemy:
  case GroupOptionKind::simple:
  case GroupOptionKind::none:
    // Terrain and favoured-enemy options are made by `showListChooser` and plain ones by the name
    // prompt, so no object stands for them.
    return std::nullopt;
  }
  return std::nullopt;
}

// Every object a group of the type can offer, built-in and home-made, on a later turn.
void fetchGroupCandidates(DnDFeatureGroupType type, std::function<void(UVLObjectList)> delivered) {
  // One converter for two shapes of list. The `requires` test is settled at compile time: elements
  // that are pointers are wrapped with `make`, plain values convert themselves.
  const auto asObjects = [](const auto& list) {
    UVLObjectList objects;
    for (const auto& value : list) {
      if constexpr (requires { value->asObject(); }) {
        objects.push_back(UVLObject::make(value));
      } else {
        objects.push_back(value.asObject());
      }
    }
    return objects;
  };
  // Copies `delivered` and the converter, because the fetch may call back after this function has
  // returned.
  const auto features = [delivered, asObjects](const UVLFeatureContainerList& list) {
    delivered(asObjects(list));
  };
  switch (type.value()) {
  case DnDFeatureGroupType::custom:
    return UVLFeatureContainer::getAllFeatures(false, features);
  case DnDFeatureGroupType::fightingStyle:
    return getFightingStyles(features);
  case DnDFeatureGroupType::metamagicAugment:
    return getMetamagicAugments(features);
  case DnDFeatureGroupType::pactBoon:
    return getPactBoons(features);
  case DnDFeatureGroupType::feat:
    return getFeats(features);
  case DnDFeatureGroupType::eldritchInvocation:
    return getCustomEldritchInvocations(
        [delivered, asObjects](const std::vector<UVLEldritchInvocation>& list) {
          delivered(asObjects(list));
        });
  case DnDFeatureGroupType::language:
    return UVLLanguage::getAllLanguages(
        [delivered, asObjects](const std::vector<UVLLanguage>& list) { delivered(asObjects(list)); });
  case DnDFeatureGroupType::deity:
    return getCustomDeities(
        [delivered, asObjects](const std::vector<UVLDeity>& list) { delivered(asObjects(list)); });
  case DnDFeatureGroupType::monster: {
    UVLObjectList objects;
    for (const auto& monster : allMonsters())
      objects.push_back(monster->asObject());
    // The monsters are at hand already, yet the answer is still put off to a later turn, so the
    // caller sees the same order of events as with a real fetch. The same holds for tools.
    return later([delivered, objects] { delivered(objects); });
  }
  case DnDFeatureGroupType::toolProficiency: {
    UVLObjectList objects;
    // Built from the full item list and narrowed to tools, since the group takes no other item.
    for (const UVLItem& item : UVLItem::allItems())
      if (item.isTool()) objects.push_back(UVLObject::make(groupToolEquipment(item)));
    return later([delivered, objects] { delivered(objects); });
  }
  case DnDFeatureGroupType::terrain:
  case DnDFeatureGroupType::favoredEnemy:
  case DnDFeatureGroupType::simple:
  case DnDFeatureGroupType::spell:
  case DnDFeatureGroupType::freeFeature:
  case DnDFeatureGroupType::abilityScore:
  case DnDFeatureGroupType::skillProficiency:
  case DnDFeatureGroupType::skillHalfProficiency:
  case DnDFeatureGroupType::skillExpertise:
  case DnDFeatureGroupType::variant:
  case DnDFeatureGroupType::savingThrowProficiency:
    // Answers with an empty list instead of staying silent, so that a waiting caller still gets
    // its call. `chooseItems` does not come this far for these types.
    return later([delivered] { delivered({}); });
  }
}

// The list chooser's values of the terrain and favoured-enemy groups, in case order.
std::vector<VLFeatureGroupItem> groupListValues(DnDFeatureGroupType type) {
  // For a type other than these two the result is empty. Each value carries the group type and one
  // enum value, so a ticked row can be copied straight into the options.
  std::vector<VLFeatureGroupItem> values;
  if (type == DnDFeatureGroupType::terrain)
    for (const quorin::DnDTerrain terrain : quorin::DnDTerrain::allCases()) {
      values.emplace_back(type);
      values.back().terrain = terrain;
    }
  if (type == DnDFeatureGroupType::favoredEnemy)
    for (const quorin::DnDFavoredEnemies enemy : quorin::DnDFavoredEnemies::allCases()) {
      values.emplace_back(type);
      values.back().favoredEnemy = enemy;
    }
  return values;
}

bool groupSameListValue(const VLFeatureGroupItem& left, const VLFeatureGroupItem& right) {
  // The slot that a value does not use is empty on both sides and so compares equal. Two forest
  // terrains match, while a terrain and a favoured enemy differ in both slots.
  return left.terrain == right.terrain && left.favoredEnemy == right.favoredEnemy;
}

bool groupHasListValue(const VLFeatureGroupItem& option) {
  return option.terrain || option.favoredEnemy;
}

// The objects of a kind whose names, lower-cased and trimmed, are among `names`: once each, in the
// kind's list order.
template <class Wrapper, class Make>
std::vector<VLFeatureGroupItem> groupOptionsNamed(const std::vector<Wrapper>& all,
                                                  const std::vector<std::string>& names, Make make) {
  // Both sides are trimmed and lower-cased, so a kept " Goblin " finds "goblin". A name with no
  // match is dropped silently, and two objects that share a name are both returned.
  std::vector<std::string> wanted;
  for (const std::string& name : names)
    wanted.push_back(
        platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name)));
  std::vector<VLFeatureGroupItem> options;
  for (const Wrapper& wrapper : all) {
    // Monsters come as shared pointers and the other kinds as plain values; the compile-time test
    // picks the matching call.
    const std::string name = [&] {
      if constexpr (requires { wrapper->name(); }) {
        return wrapper->name();
      } else {
        return wrapper.name();
      }
    }();
    const std::string plain =
        platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
    if (std::ranges::find(wanted, plain) != wanted.end()) options.push_back(make(wrapper));
  }
  return options;
}

const std::map<CFGPages::Case, const char*>& groupPageQuestions() {
  // `makePages` looks questions up with `at`, which throws for a missing key, so a new page needs
  // a row here too. The map is built once, on first use.
  static const std::map<CFGPages::Case, const char*> questions{
      {CFGPages::name, "What is the name of your selection group?"},
      {CFGPages::groupType, "What kind of group are you trying to create? Or are you looking for a standard "
                            "feature group (fighting styles, terrain)?"},
      {CFGPages::groupSelection, "What subset of items does this group let you choose from?"},
      {CFGPages::additionalInformation,
       "Do you have any additional notes you want to make about this group?"},
      {CFGPages::source, "Where does this custom creation come from, for reference? (Optional)"},
      {CFGPages::tags,
       "What tags would you like to add? Tags are used to help with filtering your compendium."},
      {CFGPages::review, "How does everything look?"},
  };
  return questions;
}

CreatorKind selectionGroupCreatorKind() {
  // The settings that the shared creator frame needs to name and colour this kind of creation.
  CreatorKind kind;
  kind.creationName = "selection group";
  kind.creationColor = CustomFeatureGroupCreationVC::kCreationColor;
  kind.unnamedTitle = "❌ None";
  return kind;
}

} // namespace

CustomFeatureGroupCreationVC::CustomFeatureGroupCreationVC() : CreatorScreenOf(selectionGroupCreatorKind()) {
  setRestorationIdentifier(std::string(scene::selectionGroupCreator.name));
}

const std::vector<DnDFeatureGroupType>& CustomFeatureGroupCreationVC::offeredGroupTypes() {
  // The type picker fills its rows from this list and turns the pressed row back into a type
  // through it, so both must use the same order.
  return DnDFeatureGroupType::constants::alphaCustomLast();
}

void CustomFeatureGroupCreationVC::viewDidLoad() {
  CreatorScreenOf::viewDidLoad();
  // A feature made on the way arrives through the child's report before it unwinds.
  addUnwindAction(std::string(segue::unwindFromCreateFeatureToCreateSelectionGroup.name),
                  [](platform::ui::Segue&) {});
}

// Pages.

std::vector<CreatorPage> CustomFeatureGroupCreationVC::makePages() {
  // Built in the order of `CFGPages::allCases()`, on which the look-ups by `index()` further down
  // rely. The rows hold pointers to members and closures over `this`, so they must not outlive the
  // screen.
  std::vector<CreatorPage> pages;
  for (const CFGPages page : CFGPages::allCases()) {
    CreatorPage row;
    row.key = std::string(page.rawValue());
    row.title = quorin::camelCaseToWords(page.rawValue());
    row.question = groupPageQuestions().at(page.value());
    row.pane = page.pane();
    switch (page.value()) {
    case CFGPages::name:
      // The frame edits the member through this pointer, so the name needs no handler here.
      row.text = &tempName;
      row.restorationField = "name";
      row.buttons = {"Start from..."};
      row.pressed = [this](VLOPageButton) {
        // The fetch may answer after the user has left, so the weak pointer is passed on and
        // tested before `this` is used.
        UVLSelectionGroup::getAllSelectionGroups(
            true, true, [self = weak_from_this(), this](const UVLSelectionGroup::List& groups) {
              laterWhileAlive(self, [this, groups] { showTemplateChooser(groups); });
            });
      };
      break;
    case CFGPages::groupType:
      row.light = true;
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOCardPane>();
        pane->delegate = this;
        // Filled when the pane is made, because `updateGroupTypeCard` finds no card before then
        // and leaves it alone.
        fillGroupTypeCard(*pane);
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Select"};
      row.pressed = [this](VLOPageButton) { chooseGroupType(); };
      // Asked through a closure and not fixed here, so a type forced by `takeOpening` hides the
      // page even if the pages were made earlier.
      row.isShown = [this] { return !isForcedGroupType; };
      row.reviewTitle = "Type";
      row.reviewText = [this] { return tempGroupType.proper(); };
      break;
    case CFGPages::groupSelection:
      row.makePane = [this] { return creatorListPane(kind().creationColor, this); };
      row.buttons = {"Select"};
      row.pressed = [this](VLOPageButton) {
        // Plain options are typed one at a time, so the press opens an empty prompt; the other
        // types go to a chooser for the whole set.
        if (tempGroupType == DnDFeatureGroupType::simple) return askSimpleOption(std::nullopt);
        chooseItems();
      };
      row.reviewTitle = "Options";
      // With no options the text is blank and the review shows "❌ None" instead.
      row.reviewText = [this] { return quorin::nonBlank(optionsText(), "❌ None"); };
      break;
    case CFGPages::additionalInformation:
      row.text = &tempContent;
      row.restorationField = "additionalInformation";
      row.reviewTitle = "Additional Information";
      break;
    case CFGPages::source:
      // The review heading is the only thing set here; the value itself lives in `sourceWrapper`,
      // as the tags live in `tagsWrapper`.
      row.reviewTitle = "Source";
      break;
    case CFGPages::tags:
      row.reviewTitle = "Tags";
      break;
    case CFGPages::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

std::optional<CFGPages> CustomFeatureGroupCreationVC::pageOf(const platform::ui::View& pane) const {
  // Gives none for a pane that belongs to no page of this creator, which the list callbacks below
  // rely on to ignore foreign panes.
  return creatorPageOf<CFGPages>(pane);
}

void CustomFeatureGroupCreationVC::reloadOptions() {
  // Called after `tempGroupItems` has its new value, because the pane then asks this screen for
  // the count and the rows.
  reloadListPane(std::string(CFGPages(CFGPages::groupSelection).rawValue()), true);
}

void CustomFeatureGroupCreationVC::fillOwnPanes() {
  // Brings the parts that depend on the group type and the options up to date together, after
  // values were replaced from outside the pages.
  updateSelectionButton();
  updateGroupTypeCard();
  reloadListPane(std::string(CFGPages(CFGPages::groupSelection).rawValue()), false);
}

void CustomFeatureGroupCreationVC::updateGroupTypeCard() {
  vlo::VLOPage* page =
      vloPages != nullptr ? vloPages->getPageAt(CFGPages(CFGPages::groupType).index()) : nullptr;
  // Two things may be absent: the page, while the pages are not built, and the card within it,
  // while its pane is not made. In both cases nothing is drawn.
  if (auto* card = page != nullptr ? platform::ui::findSubview<vlo::VLOCardPane>(*page) : nullptr)
    fillGroupTypeCard(*card);
}

void CustomFeatureGroupCreationVC::fillGroupTypeCard(vlo::VLOCardPane& card) const {
  card.setCard(tempGroupType.proper(), "Group Type", std::nullopt,
               quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon(), kind().creationColor,
               std::nullopt);
}

// The selection page's button says what a press does for the group type shown.
void CustomFeatureGroupCreationVC::updateSelectionButton() {
  vlo::VLOPage* page =
      vloPages != nullptr ? vloPages->getPageAt(CFGPages(CFGPages::groupSelection).index()) : nullptr;
  if (page == nullptr) return;
  // A press adds one option to a plain group, hence "New", but opens the whole selection of any
  // other type, hence "Edit".
  const std::string title = tempGroupType == DnDFeatureGroupType::simple ? "New" : "Edit";
  page->setButtonType(VLOPageButtonType::singleText, std::vector<std::string>{title}, std::nullopt,
                      Color::white(), std::nullopt, true);
  vloPages->updateColor();
}

void CustomFeatureGroupCreationVC::VLOCardPanePressed(vlo::VLOCardPane& pane) {
  platform::foundation::log("pane " + std::to_string(pane.tag()) + " card pressed");
  // Pressing the card does the same as the page's "Select" button.
  chooseGroupType();
}

// The group type.

void CustomFeatureGroupCreationVC::chooseGroupType() {
  // Names, states and short labels run in parallel, one entry per offered type, so they must stay
  // equally long.
  std::vector<std::string> names;
  std::vector<std::string> shorts;
  for (const DnDFeatureGroupType type : offeredGroupTypes()) {
    names.push_back(type.proper());
    // The first character of the name serves as the row's label, "L" for a name such as
    // "Language". The test for an empty name gives "F" instead of a blank label.
    shorts.push_back(names.back().empty() ? "F" : names.back().substr(0, 1));
  }
  // `present` takes ownership and returns a reference, so the picker is set up through a pointer
  // it owns itself.
  auto* picker = &quorin::VLSearchAlert::present(
      std::make_unique<quorin::VLSearchAlert>(names, quorin::VLSearchAlert::States(names.size(), true),
                                              shorts, std::nullopt),
      navigationController());
  picker->setBaseColor(kind().creationColor);
  picker->setIndexCompletion([self = weak_from_this(), this](std::int64_t index) {
    // Handles the choice on a later turn, after the picker's own callback has ended, and not at
    // all if the screen has gone.
    laterWhileAlive(self, [this, index] {
      platform::foundation::log("index completion/toggle : " + std::to_string(index));
      // A negative row or one past the end chooses nothing. `std::ssize` keeps the comparison
      // signed, so -1 is not taken for a huge number.
      if (index < 0 || index >= std::ssize(offeredGroupTypes())) return;
      selectGroupType(offeredGroupTypes()[static_cast<std::size_t>(index)]);
    });
  });
  picker->set("Selection Group");
  picker->setCanSelectMultiple(false);
}

void CustomFeatureGroupCreationVC::selectGroupType(DnDFeatureGroupType type) {
  tempGroupType = type;
  updateGroupTypeCard();
  // The old options fill a slot that belongs to the old type, so they cannot stay. Picking the
  // current type again empties the list as well, since the types are not compared.
  tempGroupItems.clear();
  reloadOptions();
}

// The options' choosers.

void CustomFeatureGroupCreationVC::chooseItems() {
  // The fixed lists and the plain prompt open at once; the object kinds leave the switch and wait
  // for their candidates.
  switch (groupOptionKind(tempGroupType)) {
  case GroupOptionKind::terrain:
  case GroupOptionKind::favoredEnemy:
    return showListChooser();
  case GroupOptionKind::simple:
    return askSimpleOption(std::nullopt);
  case GroupOptionKind::none:
    return;
  case GroupOptionKind::feature:
  case GroupOptionKind::invocation:
  case GroupOptionKind::language:
  case GroupOptionKind::monster:
  case GroupOptionKind::tool:
  case GroupOptionKind::deity:
    break;
  }
  // The candidates are copied into the inner closure, because the list passed by the fetch need
  // not live until the later turn.
  fetchGroupCandidates(tempGroupType, [self = weak_from_this(), this](UVLObjectList candidates) {
    laterWhileAlive(self, [this, candidates] { showObjectChooser(candidates); });
  });
}

void CustomFeatureGroupCreationVC::showObjectChooser(const UVLObjectList& candidates) {
  // These rows start switched on. Options without a content object are left out, as they have no
  // row to match.
  UVLObjectList selected;
  for (const VLFeatureGroupItem& option : tempGroupItems)
    if (auto object = groupOptionObject(option)) selected.push_back(object);
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  // Stays empty when the screen has no navigation controller; otherwise it is a weak hold, so the
  // chooser does not keep the controller alive.
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  auto alert = VLSearchUVLObjectAlert::make(
      presenter, selected, candidates, [self = weak_from_this(), this](std::optional<UVLObjectList> chosen) {
        laterWhileAlive(
            self, [this, chosen = std::move(chosen)] { useChosenObjects(chosen.value_or(UVLObjectList{})); });
      });
  alert->setOption({"Create New"},
                   [self = weak_from_this(), this, alert = alert.get(), candidates](std::int64_t) {
                     // The rows switched on so far stay the group's options while the new one is made.
                     const auto states = alert->getStates();
                     // States and candidates are matched by row, and a row without a state counts
                     // as off: on, off and unset over A, B and C keep just A.
                     UVLObjectList ticked;
                     for (std::size_t row = 0; row < states.size() && row < candidates.size(); ++row)
                       if (states[row].value_or(false)) ticked.push_back(candidates[row]);
                     // Comes after the states are read, since the alert may not be there to ask
                     // once it is dismissed.
                     alert->cleanDismiss();
                     laterWhileAlive(self, [this, ticked] {
                       // The ticked rows are stored first, so the new option can be added to them
                       // when the child creator reports back.
                       useChosenObjects(ticked);
                       // A null target makes `prepare` open the child for a new object; one left
                       // from an earlier edit would be handed over for editing instead.
                       targetObject = nullptr;
                       if (const auto child = groupChildSegue(tempGroupType)) performDeclaredSegue(*child);
                     });
                   });
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

void CustomFeatureGroupCreationVC::useChosenObjects(const UVLObjectList& chosen) {
  // Kinds other than features keep the order in which the chooser returned them.
  UVLObjectList ordered = chosen;
  if (groupOptionKind(tempGroupType) == GroupOptionKind::feature) {
    UVLFeatureContainerList features;
    // Drops null entries and objects without a feature before sorting.
    for (const UVLObjectPtr& object : chosen)
      if (object && object->feature) features.push_back(object->feature);
    // Features read best by level, so "Zeal" of level 1 stands before "Alert" of level 2; the name
    // decides within a level.
    sortFeaturesByLevelThenName(features);
    ordered.clear();
    for (const auto& feature : features)
      ordered.push_back(UVLObject::make(feature));
  }
  // The choice replaces the whole list and is not added to it, so a row switched off in the
  // chooser disappears from the group. Objects that give no option of this type are skipped.
  tempGroupItems.clear();
  for (const UVLObjectPtr& object : ordered)
    if (object)
      if (auto option = groupOptionFrom(tempGroupType, *object)) tempGroupItems.push_back(std::move(*option));
  reloadOptions();
}

void CustomFeatureGroupCreationVC::showListChooser() {
  // The same values are captured by the completion below, so a row means the same value when the
  // picker opens and when it answers. An empty group passes the check that follows and gets a list
  // with nothing ticked.
  const std::vector<VLFeatureGroupItem> values = groupListValues(tempGroupType);
  // An option of another kind cannot be ticked in this list: the list is not offered over it.
  if (!std::ranges::all_of(tempGroupItems, groupHasListValue)) return;
  std::vector<std::string> names;
  quorin::VLSearchAlert::States states;
  for (const VLFeatureGroupItem& value : values) {
    names.push_back(value.name());
    // A row starts ticked when some option of the group has the same terrain or favoured enemy.
    states.emplace_back(std::ranges::any_of(tempGroupItems, [&value](const VLFeatureGroupItem& option) {
      return groupSameListValue(option, value);
    }));
  }
  // Two types reach this chooser; this one flag picks the row labels and the heading for both.
  const bool terrain = tempGroupType == DnDFeatureGroupType::terrain;
  auto* picker = &quorin::VLSearchAlert::present(
      std::make_unique<quorin::VLSearchAlert>(
          names, states, std::vector<std::string>(names.size(), terrain ? "T" : "FE"), std::nullopt),
      navigationController());
  picker->setBaseColor(kind().creationColor);
  picker->setStatesCompletion([self = weak_from_this(), this, values](const std::vector<bool>& on) {
    laterWhileAlive(self, [this, values, on] {
      // An answer of another length cannot be matched row by row, so it is ignored whole and the
      // options stay as they were.
      if (on.size() != values.size()) return;
      tempGroupItems.clear();
      // Options are rebuilt in list order, whatever the order of ticking: with the first and third
      // rows on, those two values remain, first before third.
      for (std::size_t row = 0; row < on.size(); ++row)
        if (on[row]) tempGroupItems.push_back(values[row]);
      reloadOptions();
    });
  });
  picker->set(terrain ? "Terrain" : "Favored Enemies");
  picker->setCanSelectMultiple(true);
}

// Plain options.

void CustomFeatureGroupCreationVC::askSimpleOption(std::optional<std::size_t> index) {
  std::optional<std::string> name;
  std::optional<std::string> content;
  // Without an index, or when the index no longer leads to a plain option, the fields start empty.
  if (index && *index < tempGroupItems.size() && tempGroupItems[*index].simple) {
    name = tempGroupItems[*index].simple->name;
    content = tempGroupItems[*index].simple->content;
  }
  auto prompt = NVLNameDescriptionAlert::make(
      name, content, index ? "Edit Simple Option" : "New Simple Option", "Name", "Content",
      [self = weak_from_this(), this, index](std::optional<std::pair<std::string, std::string>> entered) {
        // None means that the prompt closed without an entry, and nothing changes.
        if (!entered) return;
        laterWhileAlive(self, [this, index, entered] {
          // The index captured when the prompt opened decides between replacing and adding.
          if (index) return replaceSimpleOption(*index, entered->first, entered->second);
          addSimpleOption(entered->first, entered->second);
        });
      });
  vle::VLESheetAlert::present(std::move(prompt), navigationController());
}

void CustomFeatureGroupCreationVC::addSimpleOption(const std::string& name, const std::string& content) {
  // A name of blanks alone adds nothing. Trimming serves the test only: " Rope " is stored with
  // its spaces.
  if (platform::foundation::trimmingWhitespaceAndNewlines(name).empty()) return;
  VLFeatureGroupItem option{DnDFeatureGroupType::simple};
  option.simple = quorin::VLSimpleSelectionGroupItem(name, content);
  // Plain options are appended in the order they are typed; sorting happens elsewhere, for
  // instance when a stored group is loaded.
  tempGroupItems.push_back(std::move(option));
  reloadOptions();
}

void CustomFeatureGroupCreationVC::replaceSimpleOption(std::size_t index, const std::string& name,
                                                       const std::string& content) {
  // Tested again here, because the list may have become shorter while the prompt was open.
  if (index >= tempGroupItems.size()) return;
  VLFeatureGroupItem option{DnDFeatureGroupType::simple};
  option.simple = quorin::VLSimpleSelectionGroupItem(name, content);
  // Takes the old option's place, so its position in the list does not change.
  tempGroupItems[index] = std::move(option);
  reloadOptions();
}

// The option list.

std::optional<std::int64_t> CustomFeatureGroupCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // None, unlike 0, leaves a pane of another page to whoever else may answer for it.
  if (pageOf(pane) != CFGPages::groupSelection) return std::nullopt;
  return std::ssize(tempGroupItems);
}

std::optional<vlo::VLOListPaneItem> CustomFeatureGroupCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                                     std::int64_t index) {
  // The order of these tests matters: the index is known to be in range before it is cast and
  // used.
  if (pageOf(pane) != CFGPages::groupSelection || index < 0 || index >= std::ssize(tempGroupItems))
    return std::nullopt;
  const VLFeatureGroupItem& option = tempGroupItems[static_cast<std::size_t>(index)];
  vlo::VLOListPaneItem item = creatorListRow();
  item.title = option.displayName();
  item.subtitle = option.type.proper();
  // The icon stands for removal, which is what a press on the row's detail does; a press on the
  // row itself shows the option.
  item.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  return item;
}

void CustomFeatureGroupCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  // A negative index is refused before the cast, which would turn -1 into a huge number.
  // `showOption` tests the upper end, and `removeOption` does so for the detail press.
  if (pageOf(pane) != CFGPages::groupSelection || index < 0) return;
  showOption(static_cast<std::size_t>(index));
}

void CustomFeatureGroupCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  if (pageOf(pane) != CFGPages::groupSelection || index < 0) return;
  removeOption(static_cast<std::size_t>(index));
}

void CustomFeatureGroupCreationVC::removeOption(std::size_t index) {
  // Erasing past the end is undefined, and a confirmation may answer after the list has changed,
  // so the index is tested at the moment of removal.
  if (index >= tempGroupItems.size()) return;
  tempGroupItems.erase(tempGroupItems.begin() + static_cast<std::ptrdiff_t>(index));
  reloadOptions();
}

void CustomFeatureGroupCreationVC::showOption(std::size_t index) {
  if (index >= tempGroupItems.size()) return;
  // The reference is used within this call alone; what runs later gets the index, since a change
  // to the vector could leave a reference dangling.
  const VLFeatureGroupItem& option = tempGroupItems[index];
  // The option's own type decides here, not the group's.
  switch (groupOptionKind(option.type)) {
  case GroupOptionKind::simple:
    return askSimpleOption(index);
  case GroupOptionKind::terrain:
  case GroupOptionKind::favoredEnemy:
    // These values have no card to show, so a press leads directly to the question of removal.
    return confirmRemoval(index, "Are you sure you want to remove this item?", {});
  case GroupOptionKind::none:
    return;
  case GroupOptionKind::feature:
    // An empty slot shows nothing; the same test guards each of the cards below.
    if (auto feature = groupOptionFeature(option)) showOptionCard(index, makeCardAlert(*feature));
    return;
  case GroupOptionKind::invocation:
    if (option.eldritchInvocation) showOptionCard(index, makeCardAlert(*option.eldritchInvocation));
    return;
  case GroupOptionKind::language:
    if (option.language) showOptionCard(index, makeCardAlert(*option.language));
    return;
  case GroupOptionKind::monster:
    if (option.monster) showOptionCard(index, makeCardAlert(*option.monster));
    return;
  case GroupOptionKind::tool:
    if (option.equipment) showOptionCard(index, makeCardAlert(*option.equipment));
    return;
  case GroupOptionKind::deity:
    if (option.deity) showOptionCard(index, makeCardAlert(*option.deity));
    return;
  }
}

void CustomFeatureGroupCreationVC::showOptionCard(std::size_t index,
                                                  std::unique_ptr<quorin::QuorinCardAlert> card) {
  std::vector<QuorinCardActions> actions{QuorinCardActions::dismiss, QuorinCardActions::trash};
  // Built-in content can be looked at and taken out of the list, but "Edit" is offered for custom
  // content alone.
  if (tempGroupItems[index].isCustom()) actions.push_back(QuorinCardActions::titled("Edit"));
  // Becomes null when the card is destroyed, so the later turns can test it. It must be taken
  // before ownership is passed to `present`.
  const QPointer<quorin::QuorinCardAlert> shown(card.get());
  card->setButton(actions, [self = weak_from_this(), this, index, shown](const QuorinCardActions& action) {
    laterWhileAlive(self, [this, index, shown, action] {
      // The card is dismissed from within the confirmation, so answering "No" leaves it open with
      // the option still in the list.
      if (action.value() == QuorinCardActions::trash)
        return confirmRemoval(index, "Are you sure you want to remove this item from your list?", [shown] {
          if (shown) shown->dismiss();
        });
      // "Edit" is the one titled action; the others need no work from this screen.
      if (action.value() != QuorinCardActions::text) return;
      // Started while the card is still there; the card goes once the child creator has been asked
      // for.
      editOption(index);
      if (shown) shown->dismiss();
    });
  });
  quorin::QuorinCardAlert::present(std::move(card), navigationController());
}

void CustomFeatureGroupCreationVC::confirmRemoval(std::size_t index, const std::string& question,
                                                  std::function<void()> removed) {
  askCreator(navigationController(), "Delete", question, "No", "Yes",
             [self = weak_from_this(), this, index, removed](QuorinAlertButton button) {
               // "Yes" is the right-hand button. Another answer leaves the option alone, and
               // `removed` does not run.
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this, index, removed] {
                 // The option goes first and the follow-up second. The follow-up may be empty, as
                 // for terrain, and calling an empty function would throw.
                 removeOption(index);
                 if (removed) removed();
               });
             });
}

void CustomFeatureGroupCreationVC::editOption(std::size_t index) {
  if (index >= tempGroupItems.size()) return;
  const VLFeatureGroupItem& option = tempGroupItems[index];
  // Remembered for `prepare`, which hands it to the child as the object to edit. It must be set
  // before the segue is performed.
  targetObject = groupOptionObject(option);
  // Plain, terrain and favoured-enemy options have no content object and so no creator to open.
  if (targetObject == nullptr) return;
  // A feature is tested for first, because its creator depends on the container's own kind; other
  // options take the creator of their group type.
  if (auto feature = groupOptionFeature(option)) return performDeclaredSegue(groupFeatureEditSegue(*feature));
  if (const auto child = groupChildSegue(option.type)) performDeclaredSegue(*child);
}

// Child creators.

void CustomFeatureGroupCreationVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  CreatorScreenOf::prepare(transition, sender);
  // Transitions to other screens need nothing more than the base class does.
  if (!opensChildCreator(transition)) return;
  // A null target opens an empty creator, a set one opens that object for editing.
  ChildOpening opening{targetObject};
  // An item option is a tool: the group offers no other item.
  opening.toolOnly = transition.is(segue::toCreateItemFromCreateSelectionGroup);
  handToChildCreator(transition, *this, std::move(opening));
}

void CustomFeatureGroupCreationVC::appendChildOption(VLFeatureGroupItem option, bool sorted) {
  // New options from children come in at the end. `sorted` then orders the whole list by name,
  // including options that were there before.
  tempGroupItems.push_back(std::move(option));
  if (sorted) sortByName(tempGroupItems);
  reloadOptions();
}

void CustomFeatureGroupCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  // Set before the checks, so it holds even for a feature that this group does not take. The other
  // child reports do the same.
  didCreateChildObject = true;
  // The pointers are tested left to right before the type is read. A feat reported to a custom
  // group, for example, ends here without an option.
  if (!feature || !feature->feature || !groupAcceptsFeature(tempGroupType, feature->feature->type)) return;
  // Passes false, so a new feature stays at the end and the level order of the chosen ones is not
  // replaced by name order.
  if (auto option = VLFeatureGroupItem::withFeature(tempGroupType, feature->feature))
    appendChildOption(std::move(*option), false);
}

void CustomFeatureGroupCreationVC::didCreateEquipment(const UVLObjectPtr& equipment) {
  didCreateChildObject = true;
  // A report without an item gets the same message as an item that is not a tool.
  if (!equipment || !equipment->item || !equipment->item->isTool()) {
    informCreator(navigationController(), "Non-Tool",
                  "The item that you created has been saved to your compendium but is not a valid item for "
                  "this selection group because it is not a tool.");
    return;
  }
  VLFeatureGroupItem option{DnDFeatureGroupType::toolProficiency};
  option.equipment = groupToolEquipment(*equipment->item);
  appendChildOption(std::move(option), true);
}

void CustomFeatureGroupCreationVC::didCreateLanguage(const UVLObjectPtr& language) {
  didCreateChildObject = true;
  if (!language || !language->language) return;
  VLFeatureGroupItem option{DnDFeatureGroupType::language};
  option.language = language->language;
  appendChildOption(std::move(option), true);
}

void CustomFeatureGroupCreationVC::didCreateMonster(const UVLObjectPtr& monster) {
  didCreateChildObject = true;
  if (!monster || !monster->monster) return;
  VLFeatureGroupItem option{DnDFeatureGroupType::monster};
  option.monster = monster->monster;
  appendChildOption(std::move(option), true);
}

void CustomFeatureGroupCreationVC::didCreate(const UVLEldritchInvocation& invocation) {
  // The invocation arrives by reference and not as an object pointer, so it needs no test for
  // null, unlike its neighbours.
  didCreateChildObject = true;
  VLFeatureGroupItem option{DnDFeatureGroupType::eldritchInvocation};
  option.eldritchInvocation = invocation;
  appendChildOption(std::move(option), true);
}

void CustomFeatureGroupCreationVC::didCreateDeity(const UVLObjectPtr& deity) {
  didCreateChildObject = true;
  if (!deity || !deity->deity) return;
  VLFeatureGroupItem option{DnDFeatureGroupType::deity};
  option.deity = deity->deity;
  appendChildOption(std::move(option), true);
}

void CustomFeatureGroupCreationVC::didUpdateChildObject() {
  didCreateChildObject = true;
  // An edited option already points at the object the child rewrote: only its name may move it.
  sortByName(tempGroupItems);
  reloadOptions();
}

// Templates.

void CustomFeatureGroupCreationVC::showTemplateChooser(const UVLSelectionGroup::List& groups) {
  // The chooser works on content objects, so each group is wrapped in one; the group itself is
  // shared and not copied.
  UVLObjectList objects;
  for (const auto& group : groups) {
    auto object = std::make_shared<UVLObject>(UVLType::selectionGroup);
    object->selectionGroup = group;
    objects.push_back(std::move(object));
  }
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  auto alert = VLSearchUVLObjectAlert::make(
      presenter, nullptr, objects,
      [self = weak_from_this(), this](const UVLObjectPtr& chosen) {
        laterWhileAlive(self, [this, chosen] {
          // Closing without a choice gives null and leaves the working values alone.
          if (chosen && chosen->selectionGroup) applyTemplate(*chosen->selectionGroup);
        });
      },
      true);
  alert->set("Template");
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

void CustomFeatureGroupCreationVC::applyTemplate(const UVLSelectionGroup& group) {
  // The notes are in the stored record, which a custom group alone has; for a built-in group they
  // are emptied, so notes typed earlier do not stay with the template's options.
  tempContent = group.isCustom && group.customSelectionGroup != nullptr
                    ? group.customSelectionGroup->additionalInformation().value_or("")
                    : "";
  // A group whose type cannot be told is treated as custom. The type is set together with the
  // options, since each is read in the light of the other.
  tempGroupType = group.groupType().value_or(DnDFeatureGroupType::custom);
  // Replaces the current options entirely. The group's name is not copied into `tempName` here.
  tempGroupItems = group.items();
  sortByName(tempGroupItems);
  tagsWrapper->tags = templateTags(group.tags());
  tellUsingTemplate(group.name());
  // Comes last, so the panes are filled from the complete set of new values.
  fillPanes();
}

// The review and the checks.

std::string CustomFeatureGroupCreationVC::optionsText() const {
  std::vector<std::string> lines;
  for (const VLFeatureGroupItem& option : tempGroupItems)
    lines.push_back(option.displayName());
  // The options are numbered and set apart by a blank line. An empty list gives the blank text for
  // which the review page has its own words.
  return quorin::numberedText(lines, "\r\n\r\n");
}

std::optional<std::string> CustomFeatureGroupCreationVC::circularFeatureName() const {
  // Other group types cannot form this loop, so their options are not searched.
  if (tempGroupType != DnDFeatureGroupType::custom) return std::nullopt;
  for (const VLFeatureGroupItem& option : tempGroupItems) {
    // `getSelectionEffects` is called through this pointer, so an option without a feature must be
    // passed over first.
    if (!option.feature) continue;
    // A feature that itself grants a custom group could lead back to this one. A feature granting,
    // say, a language group is accepted. The first offender is enough, because one name is shown.
    for (const auto& effect : option.feature->getSelectionEffects())
      if (effect && effect->type == DnDFeatureGroupType::custom) return option.name();
  }
  return std::nullopt;
}

std::optional<CreatorProblem> CustomFeatureGroupCreationVC::problem() {
  // The frame's own checks come first, and one problem is reported at a time.
  if (auto refused = CreatorScreen::problem()) return refused;
  // Names the page that both problems below belong to.
  const std::string selection(CFGPages(CFGPages::groupSelection).rawValue());
  // Tested before the circular check, which has nothing to look at in an empty list.
  if (tempGroupItems.empty())
    return CreatorProblem{"Come on!", "You haven't selected any items to be in this group!", selection};
  if (const auto circular = circularFeatureName())
    return CreatorProblem{
        "Come on!",
        "You cannot have a feature in your selection group that also has a custom selection "
        "special effect. (\U0001F937\u200D\u2642\uFE0F Circular loops and all)\r\n\r\nOffending "
        ": " +
            *circular,
        selection};
  return std::nullopt;
}

void CustomFeatureGroupCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  // The closure holds `delivered` and nothing of the screen, so it needs no test that the screen
  // is alive.
  UVLSelectionGroup::getAllSelectionGroups(true, true, [delivered](const UVLSelectionGroup::List& groups) {
    std::vector<NameCandidate> names;
    for (const auto& group : groups)
      names.push_back({group->name(), group->isCustom ? group->customSelectionGroup : nullptr});
    delivered(names);
  });
}

// Editing and the write.

void CustomFeatureGroupCreationVC::takeRecord(const UVLObject& record) {
  // A built-in group has no stored record to edit, so `previous` stays as it was.
  if (record.selectionGroup && record.selectionGroup->isCustom)
    previous = record.selectionGroup->customSelectionGroup;
}

void CustomFeatureGroupCreationVC::takeOpening(const ChildOpening& opening) {
  // A group made for a parent's effect is of the effect's group type, which it cannot change.
  if (!opening.groupType) return;
  // Both lines belong together: the flag hides the type page, so the type must already be the one
  // the parent needs.
  tempGroupType = *opening.groupType;
  isForcedGroupType = true;
}

void CustomFeatureGroupCreationVC::loadEdited() {
  // Requires `previous` to be set, which `takeRecord` does for a custom group; the pointer is not
  // tested here.
  const CustomPSelectionGroup& stored = *previous;
  tempName = stored.name().value_or("");
  tempContent = stored.additionalInformation().value_or("");
  // The type is stored as text, the raw value that `write` puts there. A missing or unknown text
  // falls back to custom.
  tempGroupType = DnDFeatureGroupType::actions{}
                      .getFeatureGroupTypeFrom(stored.type().value_or(""))
                      .value_or(DnDFeatureGroupType::custom);
  // A temporary wrapper round the stored record, so that its options and tags are read by the same
  // code as for any other group.
  UVLSelectionGroup group;
  group.isCustom = true;
  group.customSelectionGroup = previous;
  tempGroupItems = group.items();
  // The list is shown by name, whatever order the store returns.
  sortByName(tempGroupItems);
  sourceWrapper->source = getSourceFrom(stored.source());
  tagsWrapper->tags = group.tags();
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomFeatureGroupCreationVC::write() {
  SelectionGroupValues written;
  written.name = tempName;
  written.additionalInformation = tempContent;
  // Written as the raw value, because `loadEdited` turns exactly this text back into a type; the
  // display name would not do.
  written.groupType = std::string(tempGroupType.rawValue());
  written.items = tempGroupItems;
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  // On failure the error goes to the caller and the cache below is left as it is.
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  // Features that grant a group read it through the cache.
  DnDCache::shared().clearFeatureCache("group creation");
  // Gives the stored group the general type that the caller expects.
  platform::store::ManagedObject* object = *stored;
  return object;
}

void CustomFeatureGroupCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  // The parent is held weakly. Without one, as for a group made on its own, there is nobody to
  // tell.
  auto parent = delegate.lock();
  if (!parent) return;
  auto* group = asEntity<CustomPSelectionGroup>(stored);
  // After an edit the parent already has an option or effect for this record, so it is told to
  // refresh and not to add another one. A record of another kind takes the same path.
  if (group == nullptr || wasEdit) return parent->didUpdateChildObject();
  // A new group is wrapped as the parent's choosers would wrap it, marked custom and pointing at
  // the stored record.
  auto object = std::make_shared<UVLObject>(UVLType::selectionGroup);
  object->selectionGroup = std::make_shared<UVLSelectionGroup>();
  object->selectionGroup->isCustom = true;
  object->selectionGroup->customSelectionGroup = group;
  parent->didCreateSelectionGroup(object);
}

// Kept state: the texts, source and tags are the frame's; the options go by name and are found
// again on the way back.

std::vector<KeptField> CustomFeatureGroupCreationVC::keptFields() {
  // The group type stands before the options, because reading "coder_object" picks its list by
  // `tempGroupType`.
  return {
      keptValue(
          "groupType",
          [this](KeyedCoder& coder, const std::string& key) {
            coder.encodeString(key, std::string(tempGroupType.rawValue()));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            // An unknown or missing text leaves the type as it is, which keeps a type forced by
            // the parent.
            if (const auto type =
                    DnDFeatureGroupType::actions{}.getFeatureGroupTypeFrom(coder.decodeString(key)))
              tempGroupType = *type;
          }),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            coder.encodeData(key, CreateSelectionGroupCoderObject::from(tempGroupItems).restorationData());
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            // Missing data and a damaged record come to the same: the options are left unchanged.
            const auto record = data ? CreateSelectionGroupCoderObject::parse(*data) : std::nullopt;
            if (!record) return;
            // Plain options are complete in the record, name and content, so they are restored at
            // once without looking anything up.
            if (tempGroupType == DnDFeatureGroupType::simple) {
              tempGroupItems.clear();
              for (const quorin::VLSimpleSelectionGroupItem& plain : record->simple) {
                tempGroupItems.emplace_back(DnDFeatureGroupType::simple);
                tempGroupItems.back().simple = plain;
              }
              return;
            }
            const std::vector<std::string>* names = record->namesFor(tempGroupType);
            // Null means that this type keeps no names, so there is nothing to rebuild.
            if (names == nullptr) return;
            rebuildOptions(*names);
          }),
  };
}

void CustomFeatureGroupCreationVC::rebuildOptions(const std::vector<std::string>& names) {
  // Copied now, because the feature fetch may answer later and its options must be made for the
  // type whose names were kept.
  const DnDFeatureGroupType type = tempGroupType;
  // The one way out for the branches below, whether they answer at once or after a fetch. It
  // replaces the options on a later turn, if the screen is still there.
  const auto deliver = [self = weak_from_this(), this](std::vector<VLFeatureGroupItem> options) {
    laterWhileAlive(self, [this, options = std::move(options)] {
      tempGroupItems = options;
      reloadOptions();
    });
  };
  // Turns a setter into a builder: given the setter for languages, it returns a function that
  // makes an option of this type and puts the found language in its slot.
  const auto make = [type](auto set) {
    return [type, set](const auto& wrapper) {
      VLFeatureGroupItem option{type};
      set(option, wrapper);
      return option;
    };
  };
  switch (groupOptionKind(type)) {
  case GroupOptionKind::feature:
    // Feature names are kept exactly: each finds the first feature of that very name.
    if (names.empty()) return deliver({});
    return UVLFeatureContainer::getAllFeatures(
        true, [type, names, deliver](const UVLFeatureContainerList& all) {
          std::vector<VLFeatureGroupItem> options;
          for (const std::string& name : names) {
            // Works differently from `groupOptionsNamed`: upper and lower case count, the kept
            // order is preserved, and a name kept twice gives two options. A feature that no
            // longer exists under its name is dropped.
            const auto found = std::ranges::find_if(
                all, [&name](const auto& feature) { return feature && feature->name() == name; });
            if (found != all.end())
              if (auto option = VLFeatureGroupItem::withFeature(type, *found))
                options.push_back(std::move(*option));
          }
          deliver(std::move(options));
        });
  case GroupOptionKind::invocation:
    return deliver(groupOptionsNamed(allEldritchInvocations(), names,
                                     make([](VLFeatureGroupItem& option, const UVLEldritchInvocation& found) {
                                       option.eldritchInvocation = found;
                                     })));
  case GroupOptionKind::language:
    return deliver(groupOptionsNamed(
        UVLLanguage::allLanguages(), names,
        make([](VLFeatureGroupItem& option, const UVLLanguage& found) { option.language = found; })));
  case GroupOptionKind::monster:
    return deliver(groupOptionsNamed(
        allMonsters(), names, make([](VLFeatureGroupItem& option, const std::shared_ptr<UVLMonster>& found) {
          option.monster = found;
        })));
  case GroupOptionKind::tool: {
    // Narrowed before the search, so an item that shares a tool's name but is no tool cannot be
    // found.
    std::vector<UVLItem> tools;
    for (const UVLItem& item : UVLItem::allItems())
      if (item.isTool()) tools.push_back(item);
    return deliver(groupOptionsNamed(tools, names, make([](VLFeatureGroupItem& option, const UVLItem& found) {
                                       option.equipment = groupToolEquipment(found);
                                     })));
  }
  case GroupOptionKind::deity:
    return deliver(groupOptionsNamed(
        allDeities(), names,
        make([](VLFeatureGroupItem& option, const UVLDeity& found) { option.deity = found; })));
  case GroupOptionKind::terrain:
  case GroupOptionKind::favoredEnemy: {
    // The kept order is preserved here as well, since the loop runs over the names.
    std::vector<VLFeatureGroupItem> options;
    for (const std::string& name : names) {
      VLFeatureGroupItem option{type};
      if (type == DnDFeatureGroupType::terrain)
        option.terrain = quorin::DnDTerrain::actions{}.getTerrainFrom(name);
      if (type == DnDFeatureGroupType::favoredEnemy)
        option.favoredEnemy = quorin::DnDFavoredEnemies::actions{}.getFavoredEnemyFrom(name);
      // A name that matches no terrain or favoured enemy leaves both slots empty, and the option
      // is dropped here.
      if (groupHasListValue(option)) options.push_back(std::move(option));
    }
    return deliver(std::move(options));
  }
  case GroupOptionKind::simple:
  case GroupOptionKind::none:
    // Plain options were already restored by the caller, and the remaining types have nothing to
    // find, so the result is an empty list.
    return deliver({});
  }
}

} // namespace velmora
