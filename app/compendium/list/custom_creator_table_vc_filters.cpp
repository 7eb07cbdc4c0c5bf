// The compendium list's filter sheet: its blocks for the list's kind, the answer written into the
// kind's stored filter, and the books picked for the general compendium.

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/compendium/list/list_filter_blocks.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "framework/ui/vl_loading.h"
#include "platform/foundation/log.h"
#include "platform/ui/main_queue.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <memory>

namespace velmora {

namespace {

using platform::foundation::log;

// The sheet's number for each kind; every answer carries it.
constexpr std::int64_t kCompendiumSheet = 0;
constexpr std::int64_t kFeatureSheet = 2;
constexpr std::int64_t kEquipmentSheet = 6;
constexpr std::int64_t kBooksBlock = 4;
constexpr std::int64_t kTagsBlock = 5;

} // namespace

void CustomCreatorTableVC::filterButtonPressed() {
  if (isViewingFolders) return;
  searchBar->setText("");
  hasReloadedContent = false;
  (void)view()->endEditing();
  platform::ui::NavigationController* navigation = navigationController();
  if (navigation == nullptr) return;
  std::vector<FilterBlock> blocks;
  std::int64_t sheetTag = kCompendiumSheet;
  switch (type.value()) {
  case DnDCompendiumTypes::compendium:
    blocks = compendiumFilterBlocks(compendiumFilter);
    break;
  case DnDCompendiumTypes::equipment:
    if (equipmentFilter.saved == nullptr) return log("failed to get simplied filters");
    blocks = equipmentFilterBlocks(equipmentFilter);
    sheetTag = kEquipmentSheet;
    break;
  case DnDCompendiumTypes::features:
    blocks = featureFilterBlocks(featureFilter);
    sheetTag = kFeatureSheet;
    break;
  default:
    // The sheets of spells and monsters come with their own blocks.
    return log("No filter sheet for " + type.rawValue() + " yet");
  }
  auto sheet = std::make_shared<quorin::VLFilterAlert>(quorin::VLFilterAlert::nibName,
                                                       quorin::VLFilterAlert::nibBundle());
  sheet->tag = sheetTag;
  sheet->delegate = this;
  navigation->present(sheet, true);
  sheet->setActionButton("Filter", std::nullopt);
  addFilterBlocks(*sheet, blocks, this);
}

void CustomCreatorTableVC::VLFilterAlertFinishedWith(std::int64_t /*index*/,
                                                     const std::vector<std::vector<bool>>& selectedStates,
                                                     const std::vector<std::vector<std::string>>&) {
  startLoading("Updating filters...");
  platform::ui::MainQueue::main().asyncAfter(kFilterDelay, [self = weak_from_this(), this, selectedStates] {
    if (self.expired()) return;
    applyFilterAnswers(selectedStates);
    getData();
  });
}

void CustomCreatorTableVC::applyFilterAnswers(const std::vector<std::vector<bool>>& states) {
  if (type == DnDCompendiumTypes::compendium) {
    if (const auto choices = compendiumFilterChoices(states)) compendiumFilter.saveCompendiumFilter(*choices);
  } else if (type == DnDCompendiumTypes::equipment) {
    if (const auto choices = equipmentFilterChoices(states)) equipmentFilter.saveEquipmentFilter(*choices);
  } else if (type == DnDCompendiumTypes::features) {
    if (const auto choices = featureFilterChoices(states)) featureFilter.save(*choices);
  }
}

void CustomCreatorTableVC::VLFilterAlertResetPressed(quorin::VLFilterAlert& alert) {
  if (type != DnDCompendiumTypes::compendium) return;
  compendiumFilter.setTags({});
  compendiumFilter.setBooks({});
  for (const auto& [index, name] : {std::pair{kTagsBlock, "Tags"}, std::pair{kBooksBlock, "Books"}}) {
    const FilterBlock none = pickerBlock(name, {});
    alert.updateFilter(index, none.name, none.options, none.options, std::nullopt, std::nullopt,
                       std::vector<bool>{true}, false, false, false, false, false, this, true, false);
  }
}

void CustomCreatorTableVC::VLFilterBlockAddPressed(quorin::VLFilterBlockView& block) {
  if (block.tag() == kTagsBlock) return log("The tag picker is not built yet");
  if (block.tag() != kBooksBlock) return;
  const QPointer<quorin::VLFilterBlockView> shown(&block);
  VLSearchSourceBookAlert* picker = VLSearchSourceBookAlert::make(
      compendiumFilter.books(),
      [self = weak_from_this(), this, shown](std::optional<std::vector<quorin::DnDBooks>> books) {
        later([self, this, shown, books] {
          if (self.expired()) return;
          compendiumFilter.setBooks(books.value_or(std::vector<quorin::DnDBooks>{}));
          std::vector<std::string> titles;
          for (const quorin::DnDBooks book : compendiumFilter.books())
            titles.push_back(book.proper());
          if (!shown) return;
          const FilterBlock chosen = pickerBlock("Books", titles);
          shown->setUpBlock(chosen.name, chosen.options, std::nullopt, std::nullopt,
                            std::vector<bool>(chosen.options.size(), true), chosen.options, false, false,
                            true, false, false, false, true, false);
        });
      });
  picker->show();
}

} // namespace velmora
