/*
 * Runs the paged creator for a home-made subclass. The draft lives in the temp fields and in the
 * spellcasting, source and tags wrappers; panes and review are drawn from them. Pickers, templates
 * and child creators write into that draft and then refresh the pages concerned, and results that
 * arrive late go through laterWhileAlive with a weak self, so a closed screen is not touched. For
 * an existing subclass loadEdited fills the draft; problem checks it, write passes it to the store
 * and didStore tells the delegate. The kept state holds lists by name and looks them up again.
 */
#include "app/creators/subclass/new_custom_subclass_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/class_creator/class_list_rows.h"
#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"
#include "app/creators/subclass/create_subclass_coder_object.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/race_content_orders.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_source.h"
#include "app/writers/subclass_writer.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin_alert::QuorinAlertButton;
using vlo::VLOPageButton;

// The name is also used in the messages of problem(), as in "If your subclass can cast spells",
// and the unnamed title stands on the review card while the draft's name is blank.
CreatorKind subclassCreatorKind() {
  CreatorKind kind;
  kind.creationName = "subclass";
  kind.creationColor = NewCustomSubclassCreationVC::kCreationColor;
  kind.unnamedTitle = "❌ None";
  return kind;
}

// Both sides of a comparison must go through this: " Wizard " and "WIZARD" both become "wizard"
// and so match, while a raw name on one side would miss.
std::string subclassMatchName(const std::string& name) {
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
}

// The type alone is not enough, as a feature of the leveled kind may still have no level.
// didCreateFeature turns away what fails this test, and didUpdateChildObject drops it from the
// list.
bool isLeveledSubclassFeature(const UVLFeatureContainer& feature) {
  return feature.type == quorin::DnDFeatureType::leveledFeature && feature.level().has_value();
}

// The feature as the store holds it now: its creator may have changed a home-made feature's kind.
// None when its stored feature is gone.
std::shared_ptr<UVLFeatureContainer>
currentSubclassFeature(const std::shared_ptr<UVLFeatureContainer>& feature) {
  // A feature that is not custom is handed back without a lookup, and a null pointer comes back as
  // null, so callers need just one null check on the result.
  if (!feature || !feature->isCustom) return feature;
  // This has to come before convert, which would otherwise be given a missing or deleted object
  // after the feature's own creator removed it.
  if (feature->customFeature == nullptr || feature->customFeature->isDeleted()) return nullptr;
  return convert(feature->customFeature);
}

// For each name in order, the first class whose name matches it lower-cased and trimmed; names
// without a match are left out.
std::vector<UVLClass> subclassClassesNamed(const std::vector<std::string>& names) {
  // The classes are fetched once and searched for each name, so the result follows the order of
  // the names. With a Wizard and a Bard on offer, {"bard", "nobody", "Wizard "} gives Bard,
  // Wizard; a name given twice gives its class twice.
  const UVLClass::List all = UVLClass::allClasses(true, true, false);
  std::vector<UVLClass> found;
  for (const std::string& name : names) {
    const auto match = std::ranges::find_if(all, [wanted = subclassMatchName(name)](const auto& candidate) {
      return candidate && subclassMatchName(candidate->name()) == wanted;
    });
    if (match != all.end()) found.push_back(**match);
  }
  return found;
}

// Works for item types with a name(), here spells and classes. The names are what the kept record
// stores of these lists, so restoring depends on finding the same names again.
template <class Item>
std::vector<std::string> subclassEntryNames(const std::vector<Item>& items) {
  std::vector<std::string> names;
  for (const Item& item : items)
    names.push_back(item.name());
  return names;
}

} // namespace

NewCustomSubclassCreationVC::NewCustomSubclassCreationVC() : CreatorScreenOf(subclassCreatorKind()) {
  setRestorationIdentifier(std::string(scene::subclassCreator.name));
}

void NewCustomSubclassCreationVC::viewDidLoad() {
  // creationName and pageName tell the wrapper which creator and page it serves. pageName must
  // stay equal to the name of the spells page: VLOListSubclassDidUpdate compares against it to
  // decide which pane to reload.
  spellcastingWrapper->creationName = kind().creationName;
  spellcastingWrapper->pageName = "spells";
  spellcastingWrapper->delegate = this;
  spellcastingWrapper->uniqueDelegate = this;
  CreatorScreenOf::viewDidLoad();
  // A spell or feature made on the way arrives through the delegate before its creator returns:
  // nothing to do here.
  for (const std::string_view unwind : {segue::unwindFromCreateSpellToCreateSubclass.name,
                                        segue::unwindFromCreateFeatureToCreateSubclass.name})
    addUnwindAction(std::string(unwind), [](platform::ui::Segue&) {});
  updateVisibility();
}

// Pages.

std::vector<CreatorPage> NewCustomSubclassCreationVC::makePages() {
  // Gives back a factory that captures the delegate as a plain pointer, so the delegate has to
  // live as long as the page rows do. Here it is this screen or its spellcasting wrapper.
  const auto list = [](vlo::VLOListPaneDelegate* delegate) {
    return [delegate] { return creatorListPane(kCreationColor, delegate); };
  };
  std::vector<CreatorPage> pages;
  // Each case gets a row, in the order of allCases. The switch adds only what a page needs beyond
  // pageRow, which is why source, tags and review have empty branches; a new case needs a branch
  // here if it has its own pane or buttons.
  for (const CustSCPage page : CustSCPage::allCases()) {
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CustSCPage::name:
      editsText(row, tempName, "name");
      row.buttons = {"Start from..."};
      row.pressed = [this](VLOPageButton) {
        // Touches are blocked while the subclasses load, so that a second press does not start
        // another picker. presentSinglePicker lifts the block, and it has to run after this step,
        // or the screen would stay blocked.
        later([this] { view()->setUserInteractionEnabled(false); });
        UVLSubclass::getCustomSubclasses([self = weak_from_this(), this](const UVLSubclass::List& all) {
          laterWhileAlive(self, [this, all] { presentSubclassTemplatePicker(all); });
        });
      };
      break;
    case CustSCPage::description:
      editsText(row, tempDescription, "additionalInformation");
      break;
    case CustSCPage::ofClass:
      row.light = true;
      row.makePane = [this] {
        // The card is filled from tempClass at the moment the pane is made. Later changes of the
        // parent reach it through updateParentClassCard, not by making the pane again.
        auto pane = std::make_unique<vlo::VLOCardPane>();
        pane->delegate = this;
        pane->setCard(tempClass ? tempClass->name() : "None", "", "Class", std::nullopt,
                      tempClass ? tempClass->color() : kCreationColor, std::nullopt);
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Select"};
      row.pressed = [this](VLOPageButton) { chooseParentClass(); };
      // The class being built in the class creator is the parent: there is nothing to choose.
      row.isShown = [this] { return !creatingFromClass; };
      break;
    case CustSCPage::features:
      row.makePane = list(this);
      row.buttons = {"Select"};
      row.pressed = [this](VLOPageButton) {
        later([this] { view()->setUserInteractionEnabled(false); });
        // Loading takes two steps: first the features, then the filter that leaves the leveled
        // ones, the kind a subclass can have. The weak self is carried through both and tested
        // once, just before the picker is shown.
        UVLFeatureContainer::getAllFeatures(false, [self = weak_from_this(), this](const auto& all) {
          UVLFeatureContainer::leveledFeatures(all, [self, this](const UVLFeatureContainerList& leveled) {
            laterWhileAlive(self, [this, leveled] { presentFeaturePicker(leveled); });
          });
        });
      };
      break;
    case CustSCPage::spells:
      row.makePane = list(spellcastingWrapper.get());
      row.buttons = {"Copy Other", "Reset"};
      row.pressed = [this](VLOPageButton button) {
        // The right-hand button is "Reset" and needs no class list, so it leaves before the block
        // and the load. The left one, "Copy Other", goes on to offer classes whose table can be
        // copied.
        if (button == VLOPageButton::doubleTextRight) return confirmSpellReset();
        later([this] { view()->setUserInteractionEnabled(false); });
        UVLClass::getAllClasses(
            true, true, false, [self = weak_from_this(), this](const UVLClass::List& all) {
              laterWhileAlive(self, [this, all] { presentSpellTableTemplatePicker(all); });
            });
      };
      break;
    case CustSCPage::customSpellList:
      row.makePane = list(this);
      row.buttons = {"Select"};
      // allSpells returns its list directly, so there is no waiting time here and no need to block
      // touches or hold a weak self as the loading pages do.
      row.pressed = [this](VLOPageButton) { presentSpellListPicker(allSpells(true, true)); };
      row.isShown = [this] { return spellcastingWrapper->isCustomSpellList; };
      break;
    case CustSCPage::source:
      break;
    case CustSCPage::tags:
      break;
    case CustSCPage::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// A pane is recognised by its tag, which is compared with the page's index. When the page has no
// index the optional is empty and equals no tag, so the answer is false.
bool NewCustomSubclassCreationVC::isPage(const vlo::VLOPane& pane, CustSCPage page) const {
  return pageIndex(std::string(page.rawValue())) == pane.tag();
}

template <class Pane>
Pane* NewCustomSubclassCreationVC::paneOfPage(CustSCPage page) const {
  // The result is null when the pages are not built yet, when the page has no index, or when no
  // pane of the asked type is on it. Callers must test it before use.
  const auto index = pageIndex(std::string(page.rawValue()));
  vlo::VLOPage* shown = vloPages != nullptr && index ? vloPages->getPageAt(*index) : nullptr;
  return shown != nullptr ? platform::ui::findSubview<Pane>(*shown) : nullptr;
}

void NewCustomSubclassCreationVC::refreshList(CustSCPage page, bool updateReview) {
  reloadListPane(std::string(page.rawValue()), updateReview);
}

void NewCustomSubclassCreationVC::fillOwnPanes() {
  // Review updates are switched off for these calls, so filling the panes does not rebuild the
  // review once per list.
  for (const CustSCPage page : {CustSCPage::features, CustSCPage::spells, CustSCPage::customSpellList})
    refreshList(page, false);
  updateParentClassCard(false);
  updateVisibility();
}

// The parent class.

void NewCustomSubclassCreationVC::updateParentClassCard(bool updateReview) {
  // The review comes first because the card lookup below may return early. The review has to show
  // the new parent even when the class page has no card to update.
  if (updateReview) refreshReview();
  auto* card = paneOfPage<vlo::VLOCardPane>(CustSCPage::ofClass);
  if (card == nullptr) return;
  card->setCard(tempClass ? tempClass->name() : "None", "Parent", "Class",
                tempClass ? tempClass->icon() : quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon(),
                tempClass ? tempClass->color() : kCreationColor, std::nullopt);
}

void NewCustomSubclassCreationVC::VLOCardPanePressed(vlo::VLOCardPane&) {
  chooseParentClass();
}

void NewCustomSubclassCreationVC::chooseParentClass() {
  later([this] { view()->setUserInteractionEnabled(false); });
  UVLClass::getAllClasses(true, true, false, [self = weak_from_this(), this](const UVLClass::List& all) {
    laterWhileAlive(self, [this, all] { presentParentClassPicker(all); });
  });
}

void NewCustomSubclassCreationVC::setParentClass(const UVLClass& parent) {
  tempClass = parent;
  updateParentClassCard(true);
}

// Lists.

std::optional<std::int64_t> NewCustomSubclassCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // Features and the custom spell list are the two lists this screen serves itself; another pane
  // gets nullopt. The methods below use this count as their guard, so once past it a pane that is
  // not the features pane must be the custom spell list.
  if (isPage(pane, CustSCPage::features)) return std::ssize(tempFeatures);
  if (isPage(pane, CustSCPage::customSpellList)) return std::ssize(tempCustomSpellList);
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem> NewCustomSubclassCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                                    std::int64_t index) {
  const auto count = VLOListPaneNumberOfItems(pane);
  // With three features, indices 0 to 2 pass, and -1 or 3 gives no row. The sign has to be tested
  // before the cast to size_t, which would turn -1 into a huge number.
  if (!count || index < 0 || index >= *count) return std::nullopt;
  const auto at = static_cast<std::size_t>(index);
  if (isPage(pane, CustSCPage::features)) return classFeatureRow(tempFeatures[at]);
  return classSpellRow(tempCustomSpellList[at]);
}

void NewCustomSubclassCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto count = VLOListPaneNumberOfItems(pane);
  if (!count || index < 0 || index >= *count) return;
  showEntryCard(isPage(pane, CustSCPage::features) ? CustSCPage::features : CustSCPage::customSpellList,
                index);
}

void NewCustomSubclassCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto count = VLOListPaneNumberOfItems(pane);
  if (!count || index < 0 || index >= *count) return;
  if (isPage(pane, CustSCPage::features)) {
    // Takes the entry out of the draft alone; the stored feature is not deleted. The guard above
    // keeps the iterator inside the vector.
    tempFeatures.erase(tempFeatures.begin() + index);
    return refreshList(CustSCPage::features, true);
  }
  tempCustomSpellList.erase(tempCustomSpellList.begin() + index);
  refreshList(CustSCPage::customSpellList, true);
  // The spells pane is redrawn without the review, which the call before has just updated.
  refreshList(CustSCPage::spells, false);
}

void NewCustomSubclassCreationVC::showEntryCard(CustSCPage page, std::int64_t index) {
  // The index is not checked here: the caller must have tested it against the list that belongs to
  // this page.
  const auto at = static_cast<std::size_t>(index);
  std::unique_ptr<quorin::QuorinCardAlert> card;
  UVLObjectPtr entry;
  bool homeMade = false;
  if (page == CustSCPage::features) {
    if (!tempFeatures[at]) return;
    card = makeCardAlert(*tempFeatures[at]);
    homeMade = tempFeatures[at]->isCustom;
    entry = tempFeatures[at]->asObject();
  } else {
    card = makeCardAlert(tempCustomSpellList[at]);
    homeMade = tempCustomSpellList[at].isCustom;
    entry = tempCustomSpellList[at].asObject();
  }
  // entry is captured by value, so the creator opens on the object whose card was shown even if
  // the list has changed in the meantime. The page is passed along to choose between the feature
  // and the spell creator.
  presentEntryCard(*this, std::move(card), homeMade, [this, page, entry] { openChildCreator(page, entry); });
}

// Pickers and templates.

void NewCustomSubclassCreationVC::presentSinglePicker(const UVLObjectList& offered,
                                                      const UVLObjectPtr& selected,
                                                      const std::optional<std::string>& title,
                                                      std::function<void(const UVLObjectPtr&)> take) {
  // Lifts the touch block that the page buttons set before loading their lists.
  view()->setUserInteractionEnabled(true);
  CardPresenter presenter;
  if (auto* navigation = navigationController()) presenter = navigation->weak_from_this();
  auto owned = VLSearchUVLObjectAlert::make(
      presenter, selected, offered,
      [self = weak_from_this(), take = std::move(take)](const UVLObjectPtr& chosen) {
        // take runs only for a real choice, which is why the callers' lambdas use chosen without a
        // null test. It also runs only while this screen is alive, so those lambdas may capture
        // this directly.
        laterWhileAlive(self, [take, chosen] {
          if (chosen) take(chosen);
        });
      },
      true);
  // Ownership moves into present below, so the title is set through this pointer beforehand; owned
  // is empty after the move.
  auto* picker = owned.get();
  if (title) picker->set(*title);
  quorin::VLSearchAlert::present(std::move(owned), navigationController());
}

void NewCustomSubclassCreationVC::presentListPicker(const UVLObjectList& offered,
                                                    const UVLObjectList& selected,
                                                    const std::vector<std::string>& options,
                                                    std::function<void(const UVLObjectList&)> take,
                                                    std::function<void(std::int64_t)> option) {
  view()->setUserInteractionEnabled(true);
  CardPresenter presenter;
  if (auto* navigation = navigationController()) presenter = navigation->weak_from_this();
  auto owned = VLSearchUVLObjectAlert::make(
      presenter, selected, offered, [self = weak_from_this(), take](std::optional<UVLObjectList> chosen) {
        laterWhileAlive(self, [take, chosen] { take(chosen.value_or(UVLObjectList{})); });
      });
  auto* picker = owned.get();
  picker->setOption(options, [self = weak_from_this(), picker, offered, take, option](std::int64_t pressed) {
    // What is switched on so far stays chosen while the new item is made.
    const auto states = picker->getStates();
    UVLObjectList chosen;
    // Row n of the states belongs to offered[n]. States of {on, unset, on} keep offered rows 0 and
    // 2, an unset one counting as off. Both sizes are tested, so lists of different length cannot
    // be read past their end.
    for (std::size_t row = 0; row < states.size() && row < offered.size(); ++row)
      if (states[row].value_or(false)) chosen.push_back(offered[row]);
    picker->cleanDismiss();
    laterWhileAlive(self, [take, option, chosen, pressed] {
      // take has to come first, as it replaces the whole list. Run after option, it could wipe out
      // an entry that the option had already added.
      take(chosen);
      option(pressed);
    });
  });
  quorin::VLSearchAlert::present(std::move(owned), navigationController());
}

void NewCustomSubclassCreationVC::presentParentClassPicker(const UVLClass::List& classes) {
  UVLObjectList offered;
  for (const auto& candidate : classes)
    if (candidate) offered.push_back(candidate->asObject());
  // The current parent is preselected; with none chosen yet the picker opens without a selection.
  presentSinglePicker(offered, tempClass ? tempClass->asObject() : nullptr, "Template",
                      [this](const UVLObjectPtr& chosen) {
                        if (chosen->uvlClass) setParentClass(*chosen->uvlClass);
                      });
}

void NewCustomSubclassCreationVC::presentSubclassTemplatePicker(const UVLSubclass::List& subclasses) {
  UVLObjectList offered;
  for (const auto& candidate : subclasses)
    if (candidate) offered.push_back(candidate->asObject());
  // Nothing is preselected, since a template is copied into the draft and not remembered as a
  // choice.
  presentSinglePicker(offered, nullptr, std::nullopt, [this](const UVLObjectPtr& chosen) {
    if (chosen->subclass) applySubclassTemplate(*chosen->subclass);
  });
}

void NewCustomSubclassCreationVC::presentSpellTableTemplatePicker(const UVLClass::List& classes) {
  UVLObjectList offered;
  // A class without a spell table has nothing to copy and is not offered.
  for (const auto& candidate : classes)
    if (candidate && candidate->spellTable()) offered.push_back(candidate->asObject());
  presentSinglePicker(offered, nullptr, "Template", [this](const UVLObjectPtr& chosen) {
    if (chosen->uvlClass) applySpellTableTemplate(*chosen->uvlClass);
  });
}

void NewCustomSubclassCreationVC::presentFeaturePicker(const UVLFeatureContainerList& features) {
  UVLObjectList offered;
  for (const auto& feature : features)
    if (feature) offered.push_back(feature->asObject());
  // The draft's features go in as already chosen because setFeatures replaces the list as a whole:
  // a feature not switched on when the picker closes drops out.
  UVLObjectList selected;
  for (const auto& feature : tempFeatures)
    if (feature) selected.push_back(feature->asObject());
  presentListPicker(
      offered, selected, {"Quick Create", "Create New"},
      [this](const UVLObjectList& chosen) { setFeatures(chosen); },
      [this](std::int64_t option) {
        // The numbers follow the order of the option titles: 0 is "Quick Create", 1 is "Create
        // New". Reordering the titles means changing these tests. The null target opens the
        // feature creator without an existing feature.
        if (option == 0) quickCreateFeature();
        if (option == 1) openChildCreator(CustSCPage::features, nullptr);
      });
}

void NewCustomSubclassCreationVC::presentSpellListPicker(const std::vector<UVLSpell>& spells) {
  UVLObjectList offered;
  for (const UVLSpell& spell : spells)
    offered.push_back(spell.asObject());
  UVLObjectList selected;
  for (const UVLSpell& spell : tempCustomSpellList)
    selected.push_back(spell.asObject());
  // There is a single option, so its number is ignored. As with features, the present list is
  // passed as selected because setCustomSpellList starts from an empty one.
  presentListPicker(
      offered, selected, {"Create New"}, [this](const UVLObjectList& chosen) { setCustomSpellList(chosen); },
      [this](std::int64_t) { openChildCreator(CustSCPage::customSpellList, nullptr); });
}

void NewCustomSubclassCreationVC::setFeatures(const UVLObjectList& chosen) {
  tempFeatures.clear();
  for (const UVLObjectPtr& object : chosen)
    if (object && object->feature) tempFeatures.push_back(object->feature);
  // The order of the picker is given up for level, then name. Each path that adds to the features
  // sorts in the same way, so the list looks alike however an entry came in.
  sortFeaturesByLevelThenName(tempFeatures);
  refreshList(CustSCPage::features, true);
}

void NewCustomSubclassCreationVC::setCustomSpellList(const UVLObjectList& chosen) {
  // Unlike the features, the spells are not sorted afterwards: they stay in the order the picker
  // delivers them.
  tempCustomSpellList.clear();
  for (const UVLObjectPtr& object : chosen)
    if (object && object->spell) tempCustomSpellList.push_back(*object->spell);
  refreshList(CustSCPage::customSpellList, true);
  refreshList(CustSCPage::spells, false);
}

void NewCustomSubclassCreationVC::quickCreateFeature() {
  auto sheet = vle::VLESheetVC::safeInit<VLEQuickCreateFeatureVC>();
  // A sheet still closing makes none: the choice is kept and nothing more happens.
  if (!sheet) return;
  // Set because the result goes straight to addQuickFeature, which does not test for a level as
  // didCreateFeature does.
  sheet->isLevelFeature = true;
  sheet->editCompletion = [self = weak_from_this(), this](const std::shared_ptr<UVLFeatureContainer>& made) {
    laterWhileAlive(self, [this, made] { addQuickFeature(made); });
  };
  sheet->presentOn(*this);
}

void NewCustomSubclassCreationVC::addQuickFeature(const std::shared_ptr<UVLFeatureContainer>& feature) {
  if (!feature) return;
  tempFeatures.push_back(feature);
  sortFeaturesByLevelThenName(tempFeatures);
  refreshList(CustSCPage::features, true);
}

void NewCustomSubclassCreationVC::setSpellcasting(const UVLObjectPtr& object) {
  auto& spells = *spellcastingWrapper;
  // A null object is the way to reset: it gives no table, so the caster flag goes off and the
  // caster classes stay empty.
  const auto table = object ? object->spellTable() : nullptr;
  spells.tempUVLSpellClasses.clear();
  spells.isCaster = table != nullptr;
  // A copy: the template's own table (a built-in class's) is never edited here.
  spells.spellTable = table ? copiedSpellTable(*table) : std::make_shared<quorin::VLSpellTable>();
  if (!table) return;
  // The classes whose lists are used come from whichever kind of template was given: a class names
  // its caster classes, a subclass its spellcasting classes. An object that is neither yields an
  // empty list.
  const auto casters = object->uvlClass   ? object->uvlClass->casterClasses()
                       : object->subclass ? object->subclass->spellcastingClasses()
                                          : UVLClass::List{};
  for (const auto& caster : casters)
    if (caster) spells.tempUVLSpellClasses.push_back(*caster);
}

void NewCustomSubclassCreationVC::applySubclassTemplate(const UVLSubclass& template_) {
  tempFeatures = template_.features();
  const CustomPSubclass* stored = template_.liveCustomSubclass();
  // A template without a live custom record empties the description instead of leaving the earlier
  // text, so the draft does not mix two sources. The name typed so far is not touched.
  tempDescription = stored != nullptr ? stored->scDescription().value_or("") : "";
  const auto parent = template_.parentClass();
  // A template with no parent class clears the draft's parent too, and problem() will then ask for
  // one unless the class is still being built.
  tempClass = parent ? std::optional(*parent) : std::nullopt;
  tagsWrapper->tags = templateTags(template_.tags());
  setSpellcasting(template_.asObject());
  // The panes read the draft, so they are filled only after the last field has been copied.
  fillPanes();
  showCopied(template_.name());
}

void NewCustomSubclassCreationVC::applySpellTableTemplate(const UVLClass& template_) {
  // Takes over the spell table and the caster classes alone; features, description and parent
  // class stay as they are.
  setSpellcasting(template_.asObject());
  fillPanes();
  showCopied(template_.name());
}

void NewCustomSubclassCreationVC::showCopied(const std::string& name) {
  tellUsingTemplate(name);
}

void NewCustomSubclassCreationVC::confirmSpellReset() {
  askCreator(navigationController(), "Reset", "Are you sure you want to reset your spells?", "No", "Yes",
             [self = weak_from_this(), this](QuorinAlertButton button) {
               // Only "Yes", the right-hand button, resets. The test stands outside
               // laterWhileAlive, so "No" queues nothing.
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this] {
                 setSpellcasting(nullptr);
                 // The review is rebuilt once here, and both lists are then redrawn without it.
                 refreshReview();
                 refreshList(CustSCPage::spells, false);
                 refreshList(CustSCPage::customSpellList, false);
               });
             });
}

// Child creators.

void NewCustomSubclassCreationVC::openChildCreator(CustSCPage page, UVLObjectPtr target) {
  // Must be set before performSegue, because prepare reads it to hand the target to the child
  // creator. It is overwritten on each opening, so a null target also clears the one from the time
  // before.
  targetObject = std::move(target);
  // Only the features page leads to the feature creator; whatever else is passed opens the spell
  // creator.
  if (page == CustSCPage::features) return performSegue(segue::toCreateFeatureFromCreateSubclass);
  performSegue(segue::toCreateSpellFromCreateSubclass);
}

void NewCustomSubclassCreationVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  // The frame prepares each transition first; the target is then handed over only if the
  // transition opens a child creator, so other segues do not receive a leftover target.
  CreatorScreenOf::prepare(transition, sender);
  if (opensChildCreator(transition)) handToChildCreator(transition, *this, {targetObject});
}

void NewCustomSubclassCreationVC::didCreate(const UVLSpell& spell) {
  tempCustomSpellList.push_back(spell);
  refreshList(CustSCPage::customSpellList, true);
  refreshList(CustSCPage::spells, false);
}

void NewCustomSubclassCreationVC::didCreateSpell(const UVLObjectPtr& spell) {
  // An object without a spell is ignored. A real one takes the same path as a spell delivered
  // directly.
  if (spell && spell->spell) didCreate(*spell->spell);
}

void NewCustomSubclassCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  if (!feature || !feature->feature) return;
  // The feature is already saved by its own creator at this point. Failing the test only keeps it
  // off this subclass's list, and the alert says so.
  if (!isLeveledSubclassFeature(*feature->feature)) {
    informCreator(
        navigationController(), "Error",
        "Your new feature was saved but this is an invalid feature for this creation type and was not "
        "added to your creation's feature list.\r\n\r\nSubclasses can only have leveled features. (❌ "
        "No-level features, ✅ Leveled features)");
    return;
  }
  tempFeatures.push_back(feature->feature);
  sortFeaturesByLevelThenName(tempFeatures);
  refreshList(CustSCPage::features, true);
}

void NewCustomSubclassCreationVC::didUpdateChildObject() {
  // No review update yet: the features refresh at the end does it once, after the list has
  // settled.
  refreshList(CustSCPage::customSpellList, false);
  refreshList(CustSCPage::spells, false);
  // An edited feature may have lost its level or become another kind: it leaves the list.
  UVLFeatureContainerList kept;
  // Each feature is read again from the store. One moved from level 3 to level 5 stays and is
  // sorted anew, one that lost its level is dropped, and so is one whose stored object is gone,
  // which comes back as null.
  for (const auto& feature : tempFeatures)
    if (auto current = currentSubclassFeature(feature); current && isLeveledSubclassFeature(*current))
      kept.push_back(std::move(current));
  tempFeatures = std::move(kept);
  sortFeaturesByLevelThenName(tempFeatures);
  refreshList(CustSCPage::features, true);
}

// Page wrappers.

void NewCustomSubclassCreationVC::VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) {
  // The spellcasting wrapper's page is reloaded here; updates under other page names are left to
  // the frame.
  if (pageName == spellcastingWrapper->pageName) return reloadListPane(pageName, updateReview);
  CreatorScreenOf::VLOListSubclassDidUpdate(pageName, updateReview);
}

// The review.

std::string NewCustomSubclassCreationVC::reviewClassName() const {
  // While the class is still being built its working name is read on each call, so a name typed
  // later shows up. A blank name and a missing class give the same fallback text.
  if (creatingFromClass)
    return quorin::nonBlank(tempInProcessClass ? tempInProcessClass->name : "", "No Class Name!");
  return tempClass ? tempClass->name() : "❌ None";
}

Color NewCustomSubclassCreationVC::reviewColor() const {
  if (creatingFromClass)
    return tempInProcessClass ? quorin::DuDIvozar::actions{}.colorFrom(tempInProcessClass->colorIndex)
                              : kCreationColor;
  return tempClass ? tempClass->color() : kCreationColor;
}

platform::graphics::Image NewCustomSubclassCreationVC::reviewIcon() const {
  const quorin::ZiVUzeri unknown(quorin::ZiVUzeri::defaultCharacter);
  // Two gaps end in the default icon: no class in progress, and an icon index for which no icon is
  // found.
  if (creatingFromClass) {
    const auto icon = tempInProcessClass
                          ? quorin::ZiVUzeri::actions{}.getIconFromClassIndex(tempInProcessClass->iconIndex)
                          : std::nullopt;
    return icon.value_or(unknown).icon();
  }
  return tempClass ? tempClass->icon() : unknown.icon();
}

std::string NewCustomSubclassCreationVC::featuresReviewText() const {
  return classFeaturesReviewText(tempFeatures);
}

std::string NewCustomSubclassCreationVC::spellsReviewText() const {
  // A subclass that does not cast by itself refers the reader to its parent's table. Without a
  // chosen parent, as when the class is still being built, there is no such table to point to and
  // the wrapper's own text is used.
  if (!spellcastingWrapper->isCaster && tempClass)
    return "See the Class Spellcasting Table for more information";
  return spellcastingWrapper->reviewText();
}

void NewCustomSubclassCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  const Color color = reviewColor();
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(tempName, kind().unnamedTitle), "Custom",
                   "Subclass", std::vector{reviewIcon()});
  // The review colour follows the parent class, so a change of parent recolours the card as well;
  // the second colour is derived from the first and needs no choice of its own.
  pane.card->set(color, color.darkened(20));
  const auto& type = sourceWrapper->source->sourceType;
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

std::pair<std::vector<std::string>, std::vector<std::string>> NewCustomSubclassCreationVC::reviewRows() {
  // Titles and texts are two parallel lists, matched by position: the third title, "Features",
  // belongs to the third text. A row added to one list must be added at the same place in the
  // other.
  return {{"Class", "Description", "Features", "Spells", "Source", "Tags"},
          {reviewClassName(), quorin::nonBlank(tempDescription, "None"),
           quorin::nonBlank(featuresReviewText(), "None"), spellsReviewText(),
           quorin::nonBlank(sourceWrapper->source->readable(), "None"), tagsWrapper->reviewText()}};
}

// The edited subclass, the checks and the write.

void NewCustomSubclassCreationVC::takeRecord(const UVLObject& record) {
  // Only a custom subclass has a stored record that can be edited. For another one previous stays
  // as it was.
  if (record.subclass && record.subclass->isCustom) previous = record.subclass->customSubclass;
}

void NewCustomSubclassCreationVC::takeOpening(const ChildOpening& opening) {
  // The class is still being built: the subclass shows its working name, colour and icon.
  if (!opening.parent) return;
  // This flag hides the class page, lets problem() pass without a chosen class, and makes the
  // review read name, colour and icon from the class in progress.
  creatingFromClass = true;
  tempInProcessClass = opening.parent;
}

void NewCustomSubclassCreationVC::loadEdited() {
  // Needs previous to be set, since it is dereferenced right below. Wrapping the record gives
  // access to the parent, features, table and tags through the same calls that templates use.
  const UVLSubclass stored{true, std::nullopt, previous, {}};
  tempName = previous->name().value_or("");
  tempDescription = previous->scDescription().value_or("");
  if (const auto parent = stored.parentClass()) tempClass = *parent;
  tempFeatures = stored.features();
  auto& spells = *spellcastingWrapper;
  spells.isCustomSpellList = previous->hasCustomSpellList();
  // Emptied first, so that loading replaces the classes and does not append to what the wrapper
  // held.
  spells.tempUVLSpellClasses.clear();
  for (const auto& caster : stored.spellcastingClasses())
    if (caster) spells.tempUVLSpellClasses.push_back(*caster);
  // The subclass's own list, read from its references: the spells its features add are theirs.
  if (spells.isCustomSpellList) {
    std::vector<std::string> names;
    // References that are null or have no name cannot be looked up and are skipped.
    for (QuorinObject* reference : previous->spells())
      if (reference != nullptr && reference->name()) names.push_back(*reference->name());
    tempCustomSpellList = velmora::spells(names);
  }
  const auto table = stored.spellTable();
  spells.isCaster = table != nullptr;
  // A subclass without a table still gets an empty one, so spellTable is never left null for the
  // code that dereferences it, such as problem() and the kept state.
  spells.spellTable = table ? table : std::make_shared<quorin::VLSpellTable>();
  sourceWrapper->source = getSourceFrom(previous->source());
  tagsWrapper->tags = stored.tags();
}

std::optional<CreatorProblem> NewCustomSubclassCreationVC::problem() {
  // The frame's own checks go first, and the first problem found is the only one returned. The
  // last text of each problem is the name of the page it belongs to.
  if (auto named = CreatorScreenOf::problem()) return named;
  if (!tempClass && !creatingFromClass)
    return CreatorProblem{
        "Come on!", "Your subclass isn't really a subclass without a class. \r\n\r\nPlease select a class",
        "ofClass"};
  const auto& spells = *spellcastingWrapper;
  // The remaining checks concern casting, so a subclass that does not cast passes here even with
  // an empty table and no spells.
  if (!spells.isCaster) return std::nullopt;
  const std::string word = kind().creationName;
  if (!spells.spellTable->castingAbility)
    return CreatorProblem{"Come on!",
                          "If your " + word +
                              " can cast spells, they need to have a spellcasting ability.\r\n\r\n"
                              "Please select a spellcasting ability.",
                          "spells"};
  // A caster draws either on class lists or on its own list, and the flag decides which of the two
  // is tested. With the flag on and no caster classes this check passes, and the next one then
  // asks for at least one spell.
  if (!spells.isCustomSpellList && spells.tempUVLSpellClasses.empty())
    return CreatorProblem{"Come on!",
                          "If your " + word +
                              " can cast spells, they need to have spells they can pick from.\r\n\r\n"
                              "Please add caster class lists to your spell table.",
                          "spells"};
  if (spells.isCustomSpellList && tempCustomSpellList.empty())
    return CreatorProblem{"Come on!",
                          "If your " + word +
                              " can cast spells, they need to have spells they can pick from.\r\n\r\n"
                              "Please add some spells.",
                          "customSpellList"};
  return std::nullopt;
}

void NewCustomSubclassCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  // The callback uses nothing of this screen and owns delivered, so it needs no weak self. Each
  // name travels with its stored record, or with null when the subclass is not custom.
  UVLSubclass::getCustomSubclasses([delivered = std::move(delivered)](const UVLSubclass::List& all) {
    std::vector<NameCandidate> names;
    for (const auto& candidate : all)
      if (candidate)
        names.push_back({candidate->name(), candidate->isCustom ? candidate->customSubclass : nullptr});
    delivered(names);
  });
}

platform::foundation::Expected<platform::store::ManagedObject*> NewCustomSubclassCreationVC::write() {
  SubclassValues written;
  written.name = tempName;
  written.description = tempDescription;
  // May be empty: problem() lets a missing parent through while the class itself is still being
  // built.
  written.parentClass = tempClass;
  const auto& spells = *spellcastingWrapper;
  written.spellcasting.isSpellCaster = spells.isCaster;
  written.spellcasting.spellTable = spells.spellTable;
  written.spellcasting.spellcastingClasses = spells.tempUVLSpellClasses;
  written.spellcasting.hasCustomSpellList = spells.isCustomSpellList;
  // Spells picked before the custom list was switched off stay in the draft, so they reappear if
  // it is switched on again, but they are not written.
  if (spells.isCustomSpellList) written.spellcasting.customSpellList = tempCustomSpellList;
  written.features = tempFeatures;
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  // Returned as the general object type; didStore turns it back into a subclass with asEntity.
  platform::store::ManagedObject* object = *stored;
  return object;
}

void NewCustomSubclassCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  // The delegate is held weakly. If the creator that opened this one is gone, there is nobody to
  // tell and the stored subclass simply remains.
  auto parent = delegate.lock();
  if (parent == nullptr) return;
  auto* subclass = asEntity<CustomPSubclass>(stored);
  // An edit reports only that something changed, so the receiver rereads what it holds. A new
  // subclass is passed on as an object that the receiver can add to its list.
  if (subclass == nullptr || wasEdit) return parent->didUpdateChildObject();
  parent->didCreateSubclass(UVLSubclass{true, std::nullopt, subclass, {}}.asObject());
}

// Kept state: the texts, source, tags and page are the frame's.

std::vector<KeptField> NewCustomSubclassCreationVC::keptFields() {
  return {
      keptFlag("isCaster", spellcastingWrapper->isCaster),
      keptFlag("isCustomSpellList", spellcastingWrapper->isCustomSpellList),
      keptValue(
          "class",
          [this](KeyedCoder& coder, const std::string& key) {
            // No parent is written as an empty string, which the restoring side takes as nothing
            // to restore.
            coder.encodeString(key, tempClass ? tempClass->name() : "");
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            if (const auto parent = coder.decodeString(key);
                parent && !platform::foundation::trimmingWhitespaceAndNewlines(*parent).empty()) {
              const auto found = subclassClassesNamed({*parent});
              // A blank name leaves tempClass alone, but a name that matches no class any more
              // clears it, so the user has to choose again.
              tempClass = found.empty() ? std::nullopt : std::optional(found.front());
            }
          }),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            CreateSubclassCoderObject record;
            for (const auto& feature : tempFeatures)
              if (feature) record.features.push_back(feature->name());
            record.customSpellList = subclassEntryNames(tempCustomSpellList);
            record.casterClasses = subclassEntryNames(spellcastingWrapper->tempUVLSpellClasses);
            // The table is kept only for a caster. Without one, restoring gives an empty table and
            // not a null pointer.
            if (spellcastingWrapper->isCaster)
              record.spellTable = CreateSubclassCoderObject::keepSpellTable(*spellcastingWrapper->spellTable);
            coder.encodeData(key, restorationData(record));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            const auto record = data ? parseCreateSubclassCoderObject(*data) : std::nullopt;
            // Data that is missing or cannot be read leaves the table and the lists as they are.
            // This must come before the first assignment, so that the draft is not half replaced.
            if (!record) return;
            spellcastingWrapper->spellTable = record->keptSpellTable();
            spellcastingWrapper->tempUVLSpellClasses = subclassClassesNamed(record->casterClasses);
            tempCustomSpellList = velmora::spells(record->customSpellList);
            // Features by exact name, in the kept order; a name kept twice comes back twice.
            const UVLFeatureContainerList all = UVLFeatureContainer::allFeatures(true);
            // Cleared only once the record is known to be readable. Names that no longer match a
            // feature are left out, so the restored list can be shorter than the kept one.
            tempFeatures.clear();
            for (const std::string& name : record->features) {
              const auto match = std::ranges::find_if(
                  all, [&name](const auto& feature) { return feature && feature->name() == name; });
              if (match != all.end()) tempFeatures.push_back(*match);
            }
          }),
  };
}

} // namespace velmora
