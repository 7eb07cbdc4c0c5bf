/*
 * Runs the detail screen of one creation: a review pane above a strip of connections, with a menu
 * to export, edit or delete. receive stores the creation, and createViews redraws title, pane and
 * strip from customObject after loading, a refresh, the return from a creator or a switch to a
 * connection. Taps come back as indices, into the pane's boxes or into tempConnections, while menu
 * choices come back as the entry's text. Editing runs through editSegue and prepare, which hands
 * the creation to the creator. The opener is held weakly and told of changes just before the
 * screen unwinds.
 */
#include "app/compendium/detail/custom_creator_detail_vc.h"

#include "platform/ui/segue.h"

#include "alert/quorin_alert.h"
#include "app/compendium/detail/creation_data_dumps.h"
#include "app/content-file/export/creation_export.h"
#include "app/content-file/export/shared_export.h"
#include "app/services/self_test/creation_test_report.h"
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/creation_review/creation_reviews.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/object_deletion.h"
#include "app/universal/settings/settings_key.h"
#include "app/universal/stored_effects/stored_table_rows.h"
#include "framework/data/equipment/dnd_equipment_type.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_spell_table.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "framework/ui/vl_loading.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

// Fixed height of the strip; the pane above takes whatever is left, so a root view 800 high gives
// the pane 720.
constexpr double kConnectionsHeight = 80;

// These texts serve both as the menu's labels and as its keys: detailMenuChosen compares the
// chosen entry with them, so two entries must not share a text.
const std::string kExport = "☁️ Export File";
const std::string kEdit = "✏️ Edit";
const std::string kDelete = "🗑 Delete";
const std::string kRunTest = "🏎 Run Test";
const std::string kFeatureData = "📊 Feature Data";
const std::string kSubData = "📊 Sub Data";
const std::string kEffectData = "📊 Special Effect Data";

// Per kind, in the kinds' order: the console line its building starts with (empty for none),
// whether it lists connections, and the segue that edits it (features choose by feature type).
struct KindRow {
  const char* consoleLine;
  bool listsConnections;
  DnDSegue editSegue;
};
// creatorDetailRowOf indexes this table by the kind's value without a range check, so the rows
// must stay in that order, from 0 for the class to 22 for the compendium group. A new kind needs
// both a row and a larger size; a size raised without its row still compiles, but leaves
// consoleLine null, which createViews dereferences.
constexpr std::array<KindRow, 23> kKinds{{
    {"createClassViews", true, DnDSegue::toCreateClassFromCreatorDetail},
    {"createRaceViews", true, DnDSegue::toCreateRaceFromCreatorDetail},
    {"createBackgroundViews", true, DnDSegue::toCreateBackgroundFromCreatorDetail},
    {"", false, DnDSegue::toCreateWeaponFromCreatorDetail},
    {"", false, DnDSegue::toCreateArmorFromCreatorDetail},
    {"", false, DnDSegue::toCreateItemFromCreatorDetail},
    {"create spell view", false, DnDSegue::toCreateSpellFromCreatorDetail},
    {"", true, DnDSegue::toCreateFeatureFromCreatorDetail},
    {"subclass views", true, DnDSegue::toCreateSubclassFromCreatorDetail},
    {"subrace views", true, DnDSegue::toCreateSubraceFromCreatorDetail},
    {"", true, DnDSegue::toCreateSelectionGroupFromCreatorDetail},
    {"", true, DnDSegue::toCreateMagicItemFromCreatorDetail},
    {"create Eldritch Invocation views", true, DnDSegue::toCreateEldritchInvocationFromCreatorDetail},
    {"", false, DnDSegue::toCreateMonsterFromCreatorDetail},
    {"create language views", false, DnDSegue::toCreateLanguageFromCreatorDetail},
    {"create deity view", false, DnDSegue::toCreateDeityFromCreatorDetail},
    {"", false, DnDSegue::toCreateDropdownGlossaryFromCreatorDetail},
    {"", false, DnDSegue::toCreateRollTableFromCreatorDetail},
    {"", false, DnDSegue::toCreateInformationTableFromCreatorDetail},
    {"", false, DnDSegue::toCreateScrollableImageFromCreatorDetail},
    {"", false, DnDSegue::toCreateSimpleTextFromCreatorDetail},
    {"", false, DnDSegue::toCreatePDFLocationFromCreatorDetail},
    {"", false, DnDSegue::toCreateCompendiumGroupFromCreatorDetail},
}};

const KindRow& creatorDetailRowOf(UVLType kind) {
  return kKinds[static_cast<std::size_t>(kind.value())];
}

DnDSegue featureEditSegue(quorin::DnDFeatureType type) {
  using Type = quorin::DnDFeatureType;
  if (type == Type::feat) return DnDSegue::toCreateFeatFromCreatorDetail;
  if (type == Type::fightingStyle) return DnDSegue::toCreateFightingStyleFromCreatorDetail;
  if (type == Type::metamagicAugment) return DnDSegue::toCreateMetamagicAugmentFromCreatorDetail;
  if (type == Type::pactBoon) return DnDSegue::toCreatePactBoonFromCreatorDetail;
  return DnDSegue::toCreateFeatureFromCreatorDetail;
}

// The kinds whose connections switch the screen to a home-made connection.
bool switchesTo(UVLType kind) {
  // Each kind is listed and there is no default, so a new kind has to be placed on one side by
  // hand; until then it ends in unreachable.
  switch (kind.value()) {
  case UVLType::classObject:
  case UVLType::race:
  case UVLType::background:
  case UVLType::subclass:
  case UVLType::subrace:
  case UVLType::selectionGroup:
  case UVLType::spell:
  case UVLType::feature:
  case UVLType::magicItem:
    return true;
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::eldritchInvocation:
  case UVLType::monster:
  case UVLType::language:
  case UVLType::deity:
  case UVLType::dropdownGlossary:
  case UVLType::rollTable:
  case UVLType::informationTable:
  case UVLType::scrollableImage:
  case UVLType::simpleText:
  case UVLType::pdfLocation:
  case UVLType::compendiumGroup:
    return false;
  }
  platform::foundation::unreachable("a kind of content without its case");
}

// Whether the object carries the payload of its own kind.
bool hasPayload(const UVLObject& object) {
  // Payloads are pointers for some kinds and optionals for others. The last seven kinds share
  // dmScreen, so a roll table counts as filled whichever tile dmScreen holds.
  switch (object.type.value()) {
  case UVLType::classObject:
    return object.uvlClass != nullptr;
  case UVLType::race:
    return object.race != nullptr;
  case UVLType::background:
    return object.background != nullptr;
  case UVLType::weapon:
    return object.weapon.has_value();
  case UVLType::armor:
    return object.armor.has_value();
  case UVLType::item:
    return object.item.has_value();
  case UVLType::spell:
    return object.spell.has_value();
  case UVLType::feature:
    return object.feature != nullptr;
  case UVLType::subclass:
    return object.subclass != nullptr;
  case UVLType::subrace:
    return object.subrace != nullptr;
  case UVLType::selectionGroup:
    return object.selectionGroup != nullptr;
  case UVLType::magicItem:
    return object.magicItem.has_value();
  case UVLType::eldritchInvocation:
    return object.invocation.has_value();
  case UVLType::monster:
    return object.monster != nullptr;
  case UVLType::language:
    return object.language.has_value();
  case UVLType::deity:
    return object.deity.has_value();
  case UVLType::dropdownGlossary:
  case UVLType::rollTable:
  case UVLType::informationTable:
  case UVLType::scrollableImage:
  case UVLType::simpleText:
  case UVLType::pdfLocation:
  case UVLType::compendiumGroup:
    return object.dmScreen.has_value();
  }
  platform::foundation::unreachable("a kind of content without its case");
}

// The class pane's fixed boxes before its features.
constexpr std::int64_t kClassBoxesBeforeFeatures = 10;

} // namespace

// The default exporter does its work on the spot and calls done before it returns, so
// exportCreation must not count on the callback coming later. The unwind action redraws the screen
// when the user comes back from a creator, since the creation may have changed there.
CustomCreatorDetailVC::CustomCreatorDetailVC()
    : exporter(
          [](const UVLObjectPtr& object, std::function<void(std::optional<std::filesystem::path>)> done) {
            done(velmora::exportCreation(object));
          }) {
  addUnwindAction(std::string(segue::unwindFromCreationProcessToCreatorDetail.name),
                  [this](platform::ui::Segue&) { createViews(); });
}

// Has to run before the view loads: createViews returns at once without a creation, which would
// leave title, pane and strip unfilled.
void CustomCreatorDetailVC::receive(std::weak_ptr<CompendiumDelegate> opener, UVLObjectPtr record) {
  delegate = std::move(opener);
  customObject = std::move(record);
}

// buildLayout comes first because it creates the pane and the strip. The pane gets its delegate
// next, and setUpScreen, which fills both through createViews, comes last.
void CustomCreatorDetailVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  buildLayout();
  pane->delegate = this;
  setUpScreen();
}

// A navigation bar is shared by the screens on its stack, so the colours are set again at each
// appearance in case another screen changed them.
void CustomCreatorDetailVC::viewWillAppear(bool animated) {
  ScreenController::viewWillAppear(animated);
  applyBarAppearance();
}

void CustomCreatorDetailVC::buildLayout() {
  platform::ui::View& root = *view();
  pane = &root.add<vlo::VLOReviewPane>();
  connections = &root.add<CreatorDetailConnectionsView>();
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{pane, connections})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      pane->topAnchor().constraintEqualTo(root.topAnchor()),
      pane->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      pane->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      pane->bottomAnchor().constraintEqualTo(connections->topAnchor()),
      connections->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      connections->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      connections->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
      connections->heightAnchor().constraintEqualToConstant(kConnectionsHeight),
  });
  menuButton = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::menu).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { showDetailMenu(); });
  backButton = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::back).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { returnToList(); });
  navigationItem().setRightBarButtonItem(menuButton);
  navigationItem().setLeftBarButtonItem(backButton);
}

void CustomCreatorDetailVC::setUpScreen() {
  view()->setBackgroundColor(quorin::Quorin::actions().isDarkMode() ? screen_colors::kDarkSurface
                                                                    : Color::white());
  applyBarAppearance();
  loader = &view()->add<quorin::VLLoading>();
  loader->centerOn(*view());
  createViews();
}

void CustomCreatorDetailVC::applyBarAppearance() {
  if (platform::ui::NavigationController* navigation = navigationController())
    quorin::setAppearance(navigation->navigationBar(),
                          quorin::Quorin::actions().isDarkMode() ? screen_colors::kDarkSurface
                                                                 : Color::white(),
                          screen_colors::kAppPurple);
  if (menuButton) menuButton->setTintColor(screen_colors::kAppPurple);
  if (backButton) backButton->setTintColor(screen_colors::kAppPurple);
}

// didEditCreation becomes true when a creator is opened, so the opener may be told of a change
// although nothing was saved. The opener is told before the unwind, and one that is already gone
// is skipped.
void CustomCreatorDetailVC::returnToList() {
  if (const auto opener = delegate.lock()) opener->compendiumContentChanged(didEditCreation);
  performSegue(segue::unwindFromCreatorDetailToCreator);
}

// Each redraw of the screen goes through here. A refresh can be asked for before the view has
// loaded, so a missing pane ends it early, as does a missing creation.
void CustomCreatorDetailVC::createViews() {
  if (!customObject || pane == nullptr) return;
  const KindRow& row = creatorDetailRowOf(customObject->type);
  if (*row.consoleLine != '\0') log(row.consoleLine);
  setTitleAndReview();
  loadConnections(customObject->type);
}

// Rules content without its payload keeps the title and pane it had; a tile always names itself
// and shows a review only while its stored tile exists.
void CustomCreatorDetailVC::setTitleAndReview() {
  if (customObject->type.isContentKind() && !hasPayload(*customObject)) return;
  setTitle(customObject->name());
  setUpDetail(*pane, *customObject);
}

// Keeps in tempConnections the same list, in the same order, that the strip shows, because
// connectionSelected looks up the tapped index there. A weapon's row says false, so its list is
// empty and the strip shows its placeholder.
void CustomCreatorDetailVC::loadConnections(UVLType kind) {
  connections->delegate = this;
  tempConnections = customObject && creatorDetailRowOf(kind).listsConnections ? customObject->connections()
                                                                              : UVLObjectList{};
  connections->setConnections(tempConnections);
}

void CustomCreatorDetailVC::connectionSelected(std::int64_t index) {
  if (!customObject || index < 0 || index >= std::ssize(tempConnections)) return;
  // A copy of the pointer, not a reference into the list: switchTo ends in loadConnections, which
  // replaces tempConnections while the connection is still in use.
  const UVLObjectPtr connection = tempConnections[static_cast<std::size_t>(index)];
  log("currently : " + std::string(customObject->type.rawValue()) +
      ", want to switch to : " + connection->type.proper());
  // From here a tap has four outcomes: a kind outside switchesTo does nothing more, a stored
  // connection replaces the creation on screen, a standard one opens as a card, and a custom one
  // without a stored entity is only logged.
  if (!switchesTo(connection->type)) return;
  if (hasStoredEntity(*connection)) return switchTo(connection);
  const bool featureLike = connection->type == UVLType::feature || connection->type == UVLType::magicItem;
  log(featureLike ? "not a custom feature, show card" : "failed change, or standard");
  if (!connection->isCustom()) showCard(connection);
}

// The earlier creation is not remembered: from now on menu, export and delete act on the
// connection, and the back button still leads to the list.
void CustomCreatorDetailVC::switchTo(const UVLObjectPtr& connection) {
  customObject = connection;
  createViews();
}

void CustomCreatorDetailVC::showCard(const UVLObjectPtr& object) {
  quorin::QuorinCardAlert::present(presentContentDetail(object, weak_from_this(), false), this);
}

void CustomCreatorDetailVC::compendiumRefresh() {
  createViews();
}

void CustomCreatorDetailVC::VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane&, std::int64_t index) {
  contentBoxPressed(index);
}

// An index is a box's position in the pane, counted from 0, so the numbers below must agree with
// the order in which setUpDetail places that kind's boxes. Presses on other boxes do nothing.
void CustomCreatorDetailVC::contentBoxPressed(std::int64_t index) {
  if (!customObject) return;
  const auto& tile = customObject->dmScreen;
  switch (customObject->type.value()) {
  case UVLType::classObject:
    return classBoxPressed(index);
  case UVLType::subclass:
    // The spell table's box comes at the number of features plus 2: with 3 features it is box 5. A
    // subclass without a spell table shows nothing.
    if (customObject->subclass && index == std::ssize(customObject->subclass->features()) + 2)
      if (const auto table = customObject->subclass->spellTable())
        showSpellTable(customObject->subclass->name(), table);
    return;
  case UVLType::magicItem: {
    if (index != 0 || !customObject->magicItem) return;
    // Wraps the first base weapon or armor in temporary equipment so that it can be shown as an
    // ordinary card. With another base type, or no such base, both stay empty and no card opens.
    const auto baseType = customObject->magicItem->baseType();
    UVLEquipment base;
    if (baseType == quorin::DnDMagicItemType::weapon) {
      base.type = quorin::DnDEquipmentType::weapon;
      base.weapon = customObject->magicItem->firstBaseWeapon();
    } else if (baseType == quorin::DnDMagicItemType::armor) {
      base.type = quorin::DnDEquipmentType::armor;
      base.armor = customObject->magicItem->firstBaseArmor();
    }
    if (base.weapon || base.armor) showCard(UVLObject::make(base));
    return;
  }
  case UVLType::rollTable: {
    // The stored table may be gone by the time its box is pressed, so liveEntity is asked before
    // the pointer is dereferenced. The tile kinds below follow the same pattern.
    if (index != 1 || !tile || liveEntity(tile->customRollTable) == nullptr) return;
    const CDMSRollTable& table = *tile->customRollTable;
    // The rows shown start with the table's header, so the stored rows tell whether it has any.
    if (table.rows().empty()) return showMessage("No rows", "Please add some rows to your table");
    vle::VLESheetAlert::present(NVLTableAlert::make(table.name().value_or("Table"),
                                                    table.tableDescription().value_or(""),
                                                    tile->rollTableRows()),
                                this);
    return;
  }
  case UVLType::informationTable: {
    if (index != 1 || !tile || liveEntity(tile->customInformationTable) == nullptr) return;
    const CDMSInformationTable& table = *tile->customInformationTable;
    const auto rows = getEntryRows(&table);
    if (rows.empty()) return showMessage("No rows", "Please add some rows to your table");
    vle::VLESheetAlert::present(NVLTableAlert::make(quorin::nonBlank(table.name().value_or(""), "None"),
                                                    table.tableDescription(), rows),
                                this);
    return;
  }
  case UVLType::scrollableImage: {
    if (index != 0 || !tile || liveEntity(tile->customScrollableImage) == nullptr) return;
    if (const auto image = quorin::Quorin::actions().getImageFrom(tile->customScrollableImage->imageData())) {
      auto viewer = std::make_unique<quorin::VLImageViewerAlert>(*image, std::nullopt);
      quorin::VLImageViewerAlert::present(std::move(viewer), this);
    }
    return;
  }
  case UVLType::pdfLocation:
    if (index == 1 && tile && liveEntity(tile->customPDFLocation) != nullptr &&
        tile->customPDFLocation->file() != nullptr)
      performSegue(segue::toPDFLocationViewerFromCreatorDetail);
    return;
  case UVLType::race:
  case UVLType::background:
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::spell:
  case UVLType::feature:
  case UVLType::subrace:
  case UVLType::selectionGroup:
  case UVLType::eldritchInvocation:
  case UVLType::monster:
  case UVLType::language:
  case UVLType::deity:
  case UVLType::dropdownGlossary:
  case UVLType::simpleText:
  case UVLType::compendiumGroup:
    return;
  }
}

void CustomCreatorDetailVC::classBoxPressed(std::int64_t index) {
  if (!customObject->uvlClass) return;
  jumpToClassPage.reset();
  const UVLClass& uvlClass = *customObject->uvlClass;
  // The fixed boxes, then one box per feature, then one more before the spells: with 4 features
  // this is 10 + 4 + 1 = 15. It is counted anew at each press, since editing can change the number
  // of features.
  const std::int64_t spellsBox = kClassBoxesBeforeFeatures + std::ssize(uvlClass.features()) + 1;
  if (index == spellsBox) {
    if (const auto table = uvlClass.spellTable()) showSpellTable(uvlClass.name(), table);
    return;
  }
  if (index == 0) showDescriptionPrompt();
}

void CustomCreatorDetailVC::showDescriptionPrompt() {
  auto alert =
      QuorinAlert::message("Edit", "Would you like to edit the " + customObject->name() + " description?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [this](QuorinAlertButton button) {
    if (button != QuorinAlertButton::doubleTextRight) return;
    later([this] {
      // Set before editCreation, because the segue performed there runs prepare, which reads the
      // page and passes it to the creator.
      jumpToClassPage = "description";
      editCreation();
    });
  });
  showAlert(std::move(alert));
}

void CustomCreatorDetailVC::showSpellTable(const std::string& title,
                                           const std::shared_ptr<quorin::VLSpellTable>& table) {
  vle::VLESheetAlert::present(NVLTableAlert::make(title, table->characteristicsString(), table->rows()),
                              this);
}

void CustomCreatorDetailVC::showMessage(const std::string& title, const std::string& subtitle) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

std::vector<std::string> CustomCreatorDetailVC::menuEntries() const {
  std::vector<std::string> entries{kExport};
  // Built-in content has nothing stored to edit: a creator opened on it would only make a copy.
  if (customObject && hasStoredEntity(*customObject)) entries.push_back(kEdit);
  entries.push_back(kDelete);
  if (isAdmin()) entries.insert(entries.end(), {kRunTest, kFeatureData, kSubData, kEffectData});
  return entries;
}

void CustomCreatorDetailVC::showDetailMenu() {
  // The handler below resolves the index against its own copy of this list, so a change in the
  // stored entity or in isAdmin while the menu is open cannot shift the choice.
  const std::vector<std::string> entries = menuEntries();
  auto alert = QuorinAlert::choice("Options", "What would you like to do?");
  alert->setButtonList(entries, std::nullopt);
  std::vector<Color> colors;
  const auto& standard = quorin::Quorin::constants::stdColors();
  // One colour per entry, going round the palette again when it runs out: with a palette of 5,
  // entry 5 takes colour 0. The palette must not be empty, as a remainder by zero is undefined.
  for (std::size_t i = 0; i < entries.size(); ++i)
    colors.push_back(standard[i % standard.size()]);
  alert->setButtonList(colors, std::nullopt);
  alert->setButtonList(std::vector<bool>(entries.size(), true));
  alert->setButtonListIsCounting(false);
  alert->setButtonListAutomaticallyTogglesState(false);
  // Only an administrator's menu gets here: it has 6 or 7 entries, depending on whether the
  // creation can be edited, while other users see 2 or 3.
  if (entries.size() > 3) alert->set(QuorinAlertShape::padded);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  alert->dismissOnButtonPressed = true;
  alert->setButtonList([this, entries](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index >= std::ssize(entries)) return;
    // Copied because the deferred call can run after this handler and its list are gone.
    const std::string entry = entries[static_cast<std::size_t>(*index)];
    later([this, entry] { detailMenuChosen(entry); });
  });
  showAlert(std::move(alert));
}

void CustomCreatorDetailVC::detailMenuChosen(const std::string& entry) {
  // The reports and dumps called further down use customObject without a test of their own and
  // rely on this one.
  if (!customObject) return;
  if (entry == kExport) return exportCreation();
  if (entry == kEdit) {
    log("edit");
    return editCreation();
  }
  if (entry == kDelete) return confirmDelete(customObject);
  // The entries above are open to everyone; for the rest the administrator's right is asked again
  // when the choice is made, not just when the menu was built.
  if (!isAdmin()) return;
  if (entry == kRunTest) return showTestReport();
  if (entry == kFeatureData) return dumpFeatureData();
  if (entry == kSubData) return dumpSubData();
  if (entry == kEffectData) showSpecialEffectCount();
}

// Both editCreation and prepare ask this method, so the segue performed and the segue recognised
// agree as long as the creation stays the same. A feature without its payload falls back to the
// segue of its row, the general feature creator; content without a stored entity has none.
std::optional<DnDSegue> CustomCreatorDetailVC::editSegue() const {
  if (!customObject || !hasStoredEntity(*customObject)) return std::nullopt;
  if (customObject->type == UVLType::feature && customObject->feature)
    return featureEditSegue(customObject->feature->type);
  return creatorDetailRowOf(customObject->type).editSegue;
}

void CustomCreatorDetailVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  ScreenController::prepare(transition, sender);
  const auto segue = editSegue();
  // prepare also runs for segues that do not edit, such as the one to the PDF viewer; those stop
  // here and get nothing handed over.
  if (!segue || !transition.is(segue->id())) return;
  // The creator holds this screen weakly: it lives while the creator is over it.
  const std::shared_ptr<CompendiumDelegate> opener(weak_from_this().lock(), this);
  // Each creator reached by an edit segue must be a CreationReceiver. The opener shares ownership
  // with this controller but points at its CompendiumDelegate part, which the aliasing constructor
  // of shared_ptr allows without a cast.
  auto& creator = transition.destinationAs<CreationReceiver>();
  creator.receive(opener, customObject);
  if (jumpToClassPage) creator.openOnPage(*jumpToClassPage);
}

void CustomCreatorDetailVC::editCreation() {
  const auto segue = editSegue();
  if (!segue) return;
  if (customObject->type == UVLType::feature) log("feature");
  // Stays true once set, even after a switch to a connection, so an edit of either creation is
  // reported when the user goes back.
  didEditCreation = true;
  performDeclaredSegue(*segue);
}

void CustomCreatorDetailVC::exportCreation() {
  if (!customObject || !exporter) return;
  // Queued before the exporter is called. The default exporter answers at once, but its answer is
  // queued as well, so the loader starts before it is stopped.
  later([this] { startLoading(); });
  // The answer may come after the screen has gone. The steps that follow it are therefore tied to
  // this weak pointer, as the captured this alone would dangle.
  std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  exporter(customObject, [this, self](std::optional<std::filesystem::path> file) {
    laterWhileAlive(self, [this, self, file] {
      if (!file) {
        stopLoading();
        return showMessage("Export Failed",
                           "This " + customObject->type.proper() + " could not be exported to a file.");
      }
      shareExportedFileOnce(*file, [this, self](const platform::services::ShareResult&) {
        laterWhileAlive(self, [this] {
          stopLoading();
          if (const auto note = leftBehindNote({customObject})) showMessage(note->title, note->text);
        });
      });
    });
  });
}

void CustomCreatorDetailVC::confirmDelete(const UVLObjectPtr& object) {
  if (!object) return;
  auto alert =
      QuorinAlert::message("Delete", "Are you sure you want to delete this " + object->type.proper() + "?");
  // The handler keeps the object the question was about, so the answer applies to it even if
  // customObject has changed meanwhile.
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [this, object](QuorinAlertButton button) { deleteCreation(button, object); });
  showAlert(std::move(alert));
}

void CustomCreatorDetailVC::deleteCreation(QuorinAlertButton button, const UVLObjectPtr& object) {
  if (button != QuorinAlertButton::doubleTextRight || !object) return;
  later([this, object] {
    // Only a completed deletion leaves the screen, and it reports a change whatever
    // didEditCreation says, because the list has lost an entry. The other two results keep the
    // user here with the creation still shown.
    switch (deleteStoredEntity(*object)) {
    case Deletion::nothing:
      return;
    case Deletion::notSaved:
      // The store's reporter has told the user; the deletion stays pending for the next save.
      return;
    case Deletion::deleted:
      if (const auto opener = delegate.lock()) opener->compendiumContentChanged(true);
      performSegue(segue::unwindFromCreatorDetailToCreator);
      return;
    }
  });
}

void CustomCreatorDetailVC::showTestReport() {
  showMessage("🏎 Testing", runCreationTest(*customObject));
}

// The clipboard gets the bare snippet, without the heading that goes to the log, and its former
// content is replaced. A creation that yields no data leaves the clipboard as it was.
void CustomCreatorDetailVC::dumpFeatureData() {
  const auto data = customObject->testFeatureData();
  if (!data) return;
  const std::string snippet = featureDataSnippet(data->second);
  log("Feature Data\r\n" + snippet);
  platform::services::Pasteboard::general().setString(snippet);
}

void CustomCreatorDetailVC::dumpSubData() {
  const auto data = customObject->testSubData();
  if (!data) return;
  const std::string snippet = subDataSnippet(data->second);
  log("Sub Data\r\n" + snippet);
  platform::services::Pasteboard::general().setString(snippet);
}

// The count becomes the alert's title, so 3 effects show "3" above the creation's name. A creation
// without a count shows no alert, while a count of 0 does.
void CustomCreatorDetailVC::showSpecialEffectCount() {
  const auto count = customObject->specialEffectsCount();
  if (!count) return;
  showMessage(std::to_string(*count), "Special effects count for : " + customObject->name());
}

// Blocks touches on the view's own content, the pane and the strip, until stopLoading runs. Each
// way out of an export, failed or shared, therefore has to call stopLoading.
void CustomCreatorDetailVC::startLoading() {
  if (loader != nullptr) loader->startAnimating("Loading...", "One moment please...");
  view()->setUserInteractionEnabled(false);
}

void CustomCreatorDetailVC::stopLoading() {
  if (loader != nullptr) loader->stopAnimating();
  view()->setUserInteractionEnabled(true);
}

} // namespace velmora
