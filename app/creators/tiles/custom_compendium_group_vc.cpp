#include "app/creators/tiles/custom_compendium_group_vc.h"

#include "app/content-file/compendium_groups.h"
#include "app/ui/content_alerts/content_card_opening.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/dmscg_pages.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_pages.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"

#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;

std::string compendiumGroupKey(DMSCGPages page) {
  return std::string(page.rawValue());
}

// "Spell - D&D"; the kind alone for content of no recorded origin.
std::string compendiumGroupItemSubtitle(const UVLObject& item) {
  const auto source = item.sourceType();
  return item.type.proper() + (source ? " - " + source->short_() : std::string());
}

std::string missingItemKind(const StoredCompendiumGroupItem& item) {
  const std::optional<UVLType> kind = UVLType::getTypeFrom(item.type);
  return kind ? kind->proper() : quorin::nonBlank(item.type, "Unknown kind");
}

} // namespace

CustomCompendiumGroupVC::CustomCompendiumGroupVC()
    : TileCreatorScreenOf({"Compendium Group", kCreationColor, quorin::DuDIvozar::bardMaroon, "Custom"}) {}

std::vector<CreatorPage> CustomCompendiumGroupVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const DMSCGPages page : DMSCGPages::allCases()) {
    switch (page.value()) {
    case DMSCGPages::name:
      pages.push_back(namePage(compendiumGroupKey(page), page.title(), page.question()));
      break;
    case DMSCGPages::additionalInformation: {
      CreatorPage row{.key = compendiumGroupKey(page), .title = page.title(), .question = page.question()};
      row.pane = page.pane();
      row.text = &basics.description;
      pages.push_back(std::move(row));
      break;
    }
    case DMSCGPages::items: {
      CreatorPage row{.key = compendiumGroupKey(page), .title = page.title(), .question = page.question()};
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOListPane>(
            screen_colors::isDark() ? screen_colors::kDarkSurface : kCreationColor, false);
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Select"};
      row.pressed = [this](vlo::VLOPageButton) { showItemPicker(); };
      pages.push_back(std::move(row));
      break;
    }
    case DMSCGPages::icon:
      pages.push_back(iconPage(compendiumGroupKey(page), page.title(), page.question()));
      break;
    case DMSCGPages::color: {
      // The colour page is coloured like the content pages here; only the review is light.
      CreatorPage row = colorPage(compendiumGroupKey(page), page.title(), page.question());
      row.light = false;
      pages.push_back(std::move(row));
      break;
    }
    case DMSCGPages::review:
      pages.push_back(reviewPage(compendiumGroupKey(page), page.title(), page.question()));
      break;
    }
  }
  return pages;
}

void CustomCompendiumGroupVC::takeRecord(const UVLObject& record) {
  if (record.dmScreen) previous = record.dmScreen->customCompendiumGroup;
}

void CustomCompendiumGroupVC::loadEdited() {
  log("need to set up previous " + kind().creationName + " tile");
  basics.name = previous->name().value_or("");
  basics.description = previous->additionalInformatino().value_or("");
  basics.colorIndex = previous->colorIndex();
  basics.iconIndex = previous->iconIndex();
  tempItems.clear();
  missingItems.clear();
  // The items are found again in the whole compendium on a later turn; the list fills then.
  resolveCompendiumGroupItems(previous->items(), allObjects(),
                              [self = weak_from_this(), this](const ResolvedCompendiumGroupItems& resolved) {
                                if (self.expired()) return;
                                tempItems = resolved.found;
                                missingItems = resolved.missing;
                                refreshItemList(true);
                              });
}

void CustomCompendiumGroupVC::fillOwnPanes() {
  TileCreatorScreenOf::fillOwnPanes();
  refreshItemList(false);
}

void CustomCompendiumGroupVC::refreshItemList(bool updatingReview) {
  if (updatingReview) refreshReview();
  vlo::VLOPage* page =
      vloPages != nullptr ? vloPages->getPageAt(DMSCGPages(DMSCGPages::items).index()) : nullptr;
  if (auto* list = page != nullptr ? platform::ui::findSubview<vlo::VLOListPane>(*page) : nullptr)
    list->refreshList();
}

void CustomCompendiumGroupVC::showItemPicker() {
  getAllObjects([this, self = weak_from_this()](const UVLObjectList& objects) {
    laterWhileAlive(self, [this, self, objects] {
      auto picker = VLSearchUVLObjectAlert::make(self, std::optional(tempItems), objects,
                                                 [this, self](std::optional<UVLObjectList> picked) {
                                                   laterWhileAlive(self, [this, picked = std::move(picked)] {
                                                     tempItems = picked.value_or(UVLObjectList{});
                                                     refreshItemList(true);
                                                   });
                                                 });
      quorin::VLSearchAlert::present(std::move(picker), navigationController());
    });
  });
}

std::optional<std::int64_t> CustomCompendiumGroupVC::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return std::ssize(tempItems) + std::ssize(missingItems);
}

std::optional<vlo::VLOListPaneItem> CustomCompendiumGroupVC::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                                std::int64_t index) {
  vlo::VLOListPaneItem row{.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon(),
                           .textColor = platform::graphics::Color::black(),
                           .backerColor = platform::graphics::Color::white(),
                           .alpha = 1.0};
  if (index >= 0 && index < std::ssize(tempItems)) {
    const UVLObjectPtr& item = tempItems[static_cast<std::size_t>(index)];
    row.title = item ? item->name() : std::string();
    row.subtitle = item ? compendiumGroupItemSubtitle(*item) : std::string();
    return row;
  }
  const std::int64_t missing = index - std::ssize(tempItems);
  if (missing < 0 || missing >= std::ssize(missingItems)) return vlo::VLOListPaneItem{};
  const StoredCompendiumGroupItem& item = missingItems[static_cast<std::size_t>(missing)];
  row.title = item.name;
  row.subtitle = missingItemKind(item) + " - missing from the compendium";
  row.alpha = 0.6;
  return row;
}

void CustomCompendiumGroupVC::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  if (index < 0 || index >= std::ssize(tempItems)) return;
  showContentCard(tempItems[static_cast<std::size_t>(index)], weak_from_this());
}

void CustomCompendiumGroupVC::VLOListPaneDetailPressedFor(vlo::VLOListPane&, std::int64_t index) {
  if (index >= 0 && index < std::ssize(tempItems)) {
    tempItems.erase(tempItems.begin() + index);
  } else {
    const std::int64_t missing = index - std::ssize(tempItems);
    if (missing < 0 || missing >= std::ssize(missingItems)) return;
    missingItems.erase(missingItems.begin() + missing);
  }
  refreshItemList(true);
}

std::pair<std::vector<std::string>, std::vector<std::string>> CustomCompendiumGroupVC::reviewRows() {
  std::string names;
  for (const UVLObjectPtr& item : tempItems)
    names += (names.empty() ? "" : ", ") + (item ? item->name() : std::string());
  for (const StoredCompendiumGroupItem& item : missingItems)
    names += (names.empty() ? "" : ", ") + item.name + " (missing)";
  return {{"Items", "Additional Information"},
          {names.empty() ? "❌ No Items" : names, quorin::nonBlank(basics.description, "None")}};
}

std::optional<CreatorProblem> CustomCompendiumGroupVC::contentProblem() {
  if (!tempItems.empty() || !missingItems.empty()) return std::nullopt;
  return CreatorProblem{"Hey!", "You haven't selected any compendium items yet!",
                        compendiumGroupKey(DMSCGPages::items)};
}

platform::foundation::Expected<UVLDMScreenOption> CustomCompendiumGroupVC::writeTile() {
  auto stored = saveCompendiumGroupTile(previous, basics, tempItems, missingItems);
  if (!stored) return std::move(stored).error();
  return UVLDMScreenOption{.isCustom = true, .customCompendiumGroup = *stored};
}

} // namespace velmora
