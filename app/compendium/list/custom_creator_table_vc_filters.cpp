// The compendium list's filter sheet: its blocks for the list's kind, the answer written into the
// kind's stored filter, and the books picked for the general compendium.

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/compendium/list/list_filter_blocks.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "app/ui/creator/vl_search_tag_alert.h"
#include "framework/ui/vl_loading.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <memory>

namespace velmora {

namespace {

using platform::foundation::log;

// The sheet's number for each kind; every answer carries it.
constexpr std::int64_t kCompendiumSheet = 0;
constexpr std::int64_t kMonsterSheet = 1;
constexpr std::int64_t kSpellSheet = 3;
// The block numbers below are places within one sheet, counted from zero, and are no sheet
// numbers: the rituals block is the eighth of the spell sheet, and its flags come back at index 7
// of that sheet's answer.
constexpr std::int64_t kRitualsBlock = 7;
constexpr std::int64_t kFeatureSheet = 2;
constexpr std::int64_t kEquipmentSheet = 6;
// Books and tags sit fifth and sixth in the compendium sheet. Their blocks carry these numbers as
// tags, which is how a press on one of them is told from the other.
constexpr std::int64_t kBooksBlock = 4;
constexpr std::int64_t kTagsBlock = 5;

} // namespace

// Builds the blocks from the stored filter of the list's current kind. Folders have no filter, so
// nothing is touched there, not even the search text.
void CustomCreatorTableVC::filterButtonPressed() {
  if (isViewingFolders) return;
  searchBar->setText("");
  // getData() skips its load while this flag is set, so it is cleared here for the load that
  // follows the sheet's answer.
  hasReloadedContent = false;
  (void)view()->endEditing();
  if (navigationController() == nullptr) return;
  switch (type.value()) {
  case DnDCompendiumTypes::compendium:
    return presentFilterSheet(kCompendiumSheet, compendiumFilterBlocks(compendiumFilter));
  case DnDCompendiumTypes::equipment:
    // The equipment blocks are read from the stored record, so without one no sheet opens.
    if (equipmentFilter.saved == nullptr) return log("failed to get simplied filters");
    return presentFilterSheet(kEquipmentSheet, equipmentFilterBlocks(equipmentFilter));
  case DnDCompendiumTypes::features:
    return presentFilterSheet(kFeatureSheet, featureFilterBlocks(featureFilter));
  case DnDCompendiumTypes::spells:
    return showSpellFilter(spellFilter.simplifiedFilters());
  case DnDCompendiumTypes::monsters:
    // The monster options arrive through a callback, which may outlive the screen; the weak
    // pointer is tested before the list is used.
    return monsterFilter.showFilterAlert(
        [self = weak_from_this(), this](const std::optional<MonsterFilterDisplayOptions>& shown) {
          if (!self.expired()) showMonsterFilter(shown);
        });
  case DnDCompendiumTypes::eldritchInvocations:
  case DnDCompendiumTypes::feats:
    return;
  }
}

void CustomCreatorTableVC::showSpellFilter(const std::optional<SpellFilterTexts>& selections) {
  // Without a stored filter there is nothing to show.
  if (!selections) return;
  // The blocks are built now and captured by value, so the postponed step does not depend on the
  // caller's selections.
  later([this, blocks = spellFilterBlocks(*selections)] { presentFilterSheet(kSpellSheet, blocks); });
}

void CustomCreatorTableVC::showMonsterFilter(const std::optional<MonsterFilterDisplayOptions>& selections) {
  if (!selections) return;
  later([this, blocks = monsterFilterBlocks(*selections)] { presentFilterSheet(kMonsterSheet, blocks); });
}

// Shared last step of every kind. It looks up the navigation controller again because the spell
// and monster sheets get here through later(), after the check made at the button press.
void CustomCreatorTableVC::presentFilterSheet(std::int64_t sheetTag, const std::vector<FilterBlock>& blocks) {
  platform::ui::NavigationController* navigation = navigationController();
  if (navigation == nullptr) return;
  auto sheet = std::make_shared<quorin::VLFilterAlert>(quorin::VLFilterAlert::nibName,
                                                       quorin::VLFilterAlert::nibBundle());
  // Tag and delegate are set before the sheet is presented, so they are in place by the time the
  // user can answer it.
  sheet->tag = sheetTag;
  sheet->delegate = this;
  navigation->present(sheet, true);
  sheet->setActionButton("Filter", std::nullopt);
  addFilterBlocks(*sheet, blocks, this);
}

// The sheet's number is ignored: the answer is read by the list's own type. States and strings are
// captured by value because the references end with this call, while the work runs only after
// kFilterDelay.
void CustomCreatorTableVC::VLFilterAlertFinishedWith(
    std::int64_t /*index*/, const std::vector<std::vector<bool>>& selectedStates,
    const std::vector<std::vector<std::string>>& selectedStrings) {
  startLoading("Updating filters...");
  platform::services::MainQueue::main().asyncAfter(
      kFilterDelay, [self = weak_from_this(), this, selectedStates, selectedStrings] {
        if (self.expired()) return;
        // The answer is stored before getData(), which narrows the list by the stored filter. A
        // refused answer still leads to the load, which also follows the loader started above.
        applyFilterAnswers(selectedStates, selectedStrings);
        getData();
      });
}

// Each reader gives no value for an answer it cannot use, and the stored filter then stays whole:
// a compendium answer of the single block {true, false} changes nothing. Only spells need the
// strings, since their casters come back as names such as "Wizard" and not as flags.
void CustomCreatorTableVC::applyFilterAnswers(const std::vector<std::vector<bool>>& states,
                                              const std::vector<std::vector<std::string>>& strings) {
  if (type == DnDCompendiumTypes::spells) {
    if (const auto choices = spellFilterChoices(states, strings)) spellFilter.saveSpellFilter(*choices);
  } else if (type == DnDCompendiumTypes::monsters) {
    if (const auto choices = monsterFilterChoices(states)) monsterFilter.save(*choices);
  } else if (type == DnDCompendiumTypes::compendium) {
    if (const auto choices = compendiumFilterChoices(states)) compendiumFilter.saveCompendiumFilter(*choices);
  } else if (type == DnDCompendiumTypes::equipment) {
    if (const auto choices = equipmentFilterChoices(states)) equipmentFilter.saveEquipmentFilter(*choices);
  } else if (type == DnDCompendiumTypes::features) {
    if (const auto choices = featureFilterChoices(states)) featureFilter.save(*choices);
  }
}

// Only what is listed here is reset by the list itself: rituals for spells, tags and books for the
// compendium. The stored filter is changed at once, without waiting for the sheet's answer, and
// the open sheet's blocks are then redrawn to match.
void CustomCreatorTableVC::VLFilterAlertResetPressed(quorin::VLFilterAlert& alert) {
  if (type == DnDCompendiumTypes::spells) {
    spellFilter.clearRitual();
    const FilterBlock rituals = ritualsOnlyBlock(false);
    alert.updateFilter(kRitualsBlock, rituals.name, rituals.options, std::vector<std::string>{"No"},
                       std::nullopt, std::nullopt, rituals.states, false, false, false, /*singleSelect=*/true,
                       false, nullptr, false, true);
    return;
  }
  if (type != DnDCompendiumTypes::compendium) return;
  compendiumFilter.setTags({});
  compendiumFilter.setBooks({});
  // Each pair joins a block's place to its heading, so both blocks are emptied by the same call.
  for (const auto& [index, name] : {std::pair{kTagsBlock, "Tags"}, std::pair{kBooksBlock, "Books"}}) {
    const FilterBlock none = pickerBlock(name, {});
    alert.updateFilter(index, none.name, none.options, none.options, std::nullopt, std::nullopt,
                       std::vector<bool>{true}, false, false, false, false, false, this, true, false);
  }
}

void CustomCreatorTableVC::VLFilterBlockAddPressed(quorin::VLFilterBlockView& block) {
  if (block.tag() == kTagsBlock) return showTagPicker(block);
  if (block.tag() != kBooksBlock) return;
  // The block may be destroyed while the picker is open; QPointer then turns null instead of
  // dangling.
  const QPointer<quorin::VLFilterBlockView> shown(&block);
  auto picker = VLSearchSourceBookAlert::make(
      compendiumFilter.books(),
      [self = weak_from_this(), this, shown](std::optional<std::vector<quorin::DnDBooks>> books) {
        later([self, this, shown, books] {
          if (self.expired()) return;
          // The choice is stored before the block is looked at, so it is kept even if the sheet
          // has gone. A missing answer counts as no books and clears the choice.
          compendiumFilter.setBooks(books.value_or(std::vector<quorin::DnDBooks>{}));
          std::vector<std::string> titles;
          // The titles are read back from the filter, so the block shows what is stored.
          for (const quorin::DnDBooks book : compendiumFilter.books())
            titles.push_back(book.proper());
          if (!shown) return;
          if (shown) showPicked(*shown, "Books", titles);
        });
      });
  quorin::VLSearchAlert::present(std::move(picker));
}

// Follows the same path as the books: store first, then redraw the block if it still exists. Tags
// can only be chosen here, neither added nor deleted.
void CustomCreatorTableVC::showTagPicker(quorin::VLFilterBlockView& block) {
  const QPointer<quorin::VLFilterBlockView> shown(&block);
  auto picker = VLSearchTagAlert::make(
      navigationController(), compendiumFilter.tags(), allTags(), /*canAdd=*/false, /*canDelete=*/false,
      /*canDeselectAll=*/true,
      [self = weak_from_this(), this, shown](std::optional<std::vector<UVLTag>> tags) {
        later([self, this, shown, tags] {
          if (self.expired()) return;
          compendiumFilter.setTags(tags.value_or(std::vector<UVLTag>{}));
          std::vector<std::string> names;
          for (const UVLTag& tag : compendiumFilter.tags())
            names.push_back(tag.name());
          if (shown) showPicked(*shown, "Tags", names);
        });
      });
  quorin::VLSearchAlert::present(std::move(picker));
}

void CustomCreatorTableVC::showPicked(quorin::VLFilterBlockView& block, const std::string& name,
                                      const std::vector<std::string>& picked) {
  const FilterBlock chosen = pickerBlock(name, picked);
  // The flags are counted from the block's options rather than from the picked names, because
  // pickerBlock decides which options there are; every one is shown as chosen.
  block.setUpBlock(chosen.name, chosen.options, std::nullopt, std::nullopt,
                   std::vector<bool>(chosen.options.size(), true), chosen.options, false, false, true, false,
                   false, false, true, false);
}

} // namespace velmora
