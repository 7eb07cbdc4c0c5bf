#include "app/creators/tiles/custom_glossary_dropdown_vc.h"

#include "alert/quorin_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/screen_colors.h"
#include "app/universal/creator_pages/dmsgd_pages.h"
#include "app/universal/dm_tiles/stored_roll_table.h"
#include "app/universal/object/uvl_object.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_pages.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"

#include <QPointer>
#include <memory>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

std::string key(DMSGDPages page) {
  return std::string(page.rawValue());
}

// An entry is taken only with a title and a content of at least one character each.
bool isComplete(const std::string& title, const std::string& content) {
  return !title.empty() && !content.empty();
}

std::string shownTitle(const std::string& title) {
  return quorin::nonBlank(title, "No Title");
}

std::string shownContent(const std::string& content) {
  return quorin::nonBlank(content, "No Content");
}

} // namespace

CustomGlossaryDropdownVC::CustomGlossaryDropdownVC()
    : TileCreatorScreenOf({"Glossary Dropdown", kCreationColor, quorin::DuDIvozar::warlockPurple}) {}

std::vector<CreatorPage> CustomGlossaryDropdownVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const DMSGDPages page : DMSGDPages::allCases()) {
    switch (page.value()) {
    case DMSGDPages::name:
      pages.push_back(namePage(key(page), page.title(), page.question()));
      break;
    case DMSGDPages::additionalInformation: {
      CreatorPage row{.key = key(page), .title = page.title(), .question = page.question()};
      row.pane = page.pane();
      row.text = &basics.description;
      pages.push_back(std::move(row));
      break;
    }
    case DMSGDPages::entries: {
      CreatorPage row{.key = key(page), .title = page.title(), .question = page.question()};
      row.makePane = [this] {
        auto pane = std::make_unique<vlo::VLOListPane>(
            screen_colors::isDark() ? screen_colors::kDarkSurface : kCreationColor, false);
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Reset", "Add"};
      row.pressed = [this](vlo::VLOPageButton button) {
        if (button == vlo::VLOPageButton::doubleTextLeft) confirmReset();
        if (button == vlo::VLOPageButton::doubleTextRight) addEntry();
      };
      pages.push_back(std::move(row));
      break;
    }
    case DMSGDPages::icon:
      pages.push_back(iconPage(key(page), page.title(), page.question()));
      break;
    case DMSGDPages::color:
      pages.push_back(colorPage(key(page), page.title(), page.question()));
      break;
    case DMSGDPages::review:
      pages.push_back(reviewPage(key(page), page.title(), page.question()));
      break;
    }
  }
  return pages;
}

void CustomGlossaryDropdownVC::takeRecord(const UVLObject& record) {
  if (record.dmScreen) previous = record.dmScreen->customGlossaryDropdown;
}

void CustomGlossaryDropdownVC::loadEdited() {
  log("need to set up previous");
  basics.name = previous->name().value_or("");
  basics.description = previous->glossaryDescription().value_or("");
  basics.colorIndex = previous->colorIndex();
  basics.iconIndex = previous->iconIndex();
  tempEntries.clear();
  for (CDMSTableRow* row : getTableRows(*previous)) {
    const auto cells = sortEntriesByOrder(row->entries());
    // A row of outside data with fewer than two cells reads the missing ones as errors.
    tempEntries.emplace_back(
        cells.size() > 0 ? cells[0]->content().value_or("error - title") : "error - title",
        cells.size() > 1 ? cells[1]->content().value_or("error - content") : "error - content");
  }
}

void CustomGlossaryDropdownVC::fillOwnPanes() {
  TileCreatorScreenOf::fillOwnPanes();
  refreshEntryList(false);
}

void CustomGlossaryDropdownVC::refreshEntryList(bool updatingReview) {
  if (updatingReview) refreshReview();
  vlo::VLOPage* page =
      vloPages != nullptr ? vloPages->getPageAt(DMSGDPages(DMSGDPages::entries).index()) : nullptr;
  if (auto* list = page != nullptr ? platform::ui::findSubview<vlo::VLOListPane>(*page) : nullptr)
    list->refreshList();
}

std::pair<std::vector<std::string>, std::vector<std::string>> CustomGlossaryDropdownVC::reviewRows() {
  std::vector<std::string> titles{"Additional Information"};
  std::vector<std::string> content{quorin::nonBlank(basics.description, "None")};
  for (const auto& [title, text] : tempEntries) {
    titles.push_back(title);
    content.push_back(text);
  }
  if (tempEntries.empty()) {
    titles.emplace_back("Entries");
    content.emplace_back("❌ None");
  }
  return {std::move(titles), std::move(content)};
}

std::optional<std::int64_t> CustomGlossaryDropdownVC::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return std::ssize(tempEntries);
}

std::optional<vlo::VLOListPaneItem> CustomGlossaryDropdownVC::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                                 std::int64_t index) {
  if (index < 0 || index >= std::ssize(tempEntries)) return vlo::VLOListPaneItem{};
  const auto& [title, content] = tempEntries[static_cast<std::size_t>(index)];
  return vlo::VLOListPaneItem{.title = quorin::nonBlank(title, "None"),
                              .subtitle = quorin::nonBlank(content, "None"),
                              .detail = std::nullopt,
                              .icon = std::nullopt,
                              .textColor = platform::graphics::Color::black(),
                              .backerColor = platform::graphics::Color::white(),
                              .alpha = 1.0};
}

void CustomGlossaryDropdownVC::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  log("edit");
  editEntry(index);
}

void CustomGlossaryDropdownVC::confirmReset() {
  log("reset");
  askCreator(navigationController(), "Reset", "Are you sure you would like to reset all your entries?", "No",
             "Yes", [this, self = weak_from_this()](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this] {
                 tempEntries.clear();
                 refreshEntryList(true);
               });
             });
}

void CustomGlossaryDropdownVC::addEntry() {
  log("add");
  auto draft = std::make_shared<Draft>();
  auto& alert = makeAlert<QuorinAlert>(shownTitle(""), shownContent(""), QuorinAlertType::message,
                                       QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert.set(QuorinAlertShape::padded);
  alert.dismissOnButtonPressed = false;
  alert.setButton(QuorinAlertButtonStyle::threeIcon, {},
                  {ZiVUzeri(ZiVUzeri::pencil).icon(), ZiVUzeri(ZiVUzeri::information).icon(),
                   ZiVUzeri(ZiVUzeri::checkmark).icon()},
                  [this, self = weak_from_this(), draft,
                   shown = QPointer<QuorinAlert>(&alert)](QuorinAlertButton button) {
                    laterWhileAlive(self, [this, draft, shown, button] {
                      if (!shown) return;
                      if (button == QuorinAlertButton::threeIconsLeft) return askTitle(draft, *shown);
                      if (button == QuorinAlertButton::threeIconsCenter) return askContent(draft, *shown);
                      if (button != QuorinAlertButton::threeIconsRight ||
                          !isComplete(draft->title, draft->content))
                        return;
                      tempEntries.emplace_back(draft->title, draft->content);
                      refreshEntryList(true);
                      shown->dismiss();
                    });
                  });
  alert.show();
}

void CustomGlossaryDropdownVC::editEntry(std::int64_t position) {
  if (position < 0 || position >= std::ssize(tempEntries)) return;
  const auto& [title, content] = tempEntries[static_cast<std::size_t>(position)];
  auto draft = std::make_shared<Draft>(Draft{title, content, position});
  auto& alert = makeAlert<QuorinAlert>(shownTitle(title), shownContent(content), QuorinAlertType::message,
                                       QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert.set(QuorinAlertShape::padded);
  alert.dismissOnButtonPressed = false;
  alert.performDismissActions = true;
  // The write-back runs when the alert closes.
  alert.set([this, self = weak_from_this(), draft] {
    laterWhileAlive(self, [this, draft] {
      if (!isComplete(draft->title, draft->content) || !draft->position) return;
      const auto at = static_cast<std::size_t>(*draft->position);
      if (at >= tempEntries.size()) return;
      tempEntries[at] = {draft->title, draft->content};
      refreshEntryList(true);
    });
  });
  alert.setButton(QuorinAlertButtonStyle::fourIcon, {},
                  {ZiVUzeri(ZiVUzeri::pencil).icon(), ZiVUzeri(ZiVUzeri::information).icon(),
                   ZiVUzeri(ZiVUzeri::downArrow).icon(), ZiVUzeri(ZiVUzeri::upArrow).icon()},
                  [this, self = weak_from_this(), draft,
                   shown = QPointer<QuorinAlert>(&alert)](QuorinAlertButton button) {
                    laterWhileAlive(self, [this, draft, shown, button] {
                      if (!shown) return;
                      if (button == QuorinAlertButton::fourIconOne) return askTitle(draft, *shown);
                      if (button == QuorinAlertButton::fourIconTwo) return askContent(draft, *shown);
                      if (button == QuorinAlertButton::fourIconThree) return move(*draft, 1);
                      if (button == QuorinAlertButton::fourIconFour) return move(*draft, -1);
                    });
                  });
  alert.show();
}

void CustomGlossaryDropdownVC::move(Draft& draft, std::int64_t by) {
  if (!draft.position) return;
  const std::int64_t to = *draft.position + by;
  if (to < 0 || to >= std::ssize(tempEntries)) return;
  std::swap(tempEntries[static_cast<std::size_t>(*draft.position)],
            tempEntries[static_cast<std::size_t>(to)]);
  draft.position = to;
  log("moved");
  refreshEntryList(false);
}

void CustomGlossaryDropdownVC::askTitle(std::shared_ptr<Draft> draft, QuorinAlert& entryAlert) {
  log("right");
  promptCreator(navigationController(), "Title",
                "What would you like the title of this dropdown entry to be?", draft->title,
                [draft, shown = QPointer<QuorinAlert>(&entryAlert)](const std::string& text) {
                  log("new : " + text);
                  draft->title = text;
                  if (shown) shown->update(shownTitle(draft->title), shownContent(draft->content));
                });
}

void CustomGlossaryDropdownVC::askContent(std::shared_ptr<Draft> draft, QuorinAlert& entryAlert) {
  log("content");
  promptCreator(navigationController(), "Content",
                "What would you like this content of this dropdown entry to say?", draft->content,
                [draft, shown = QPointer<QuorinAlert>(&entryAlert)](const std::string& text) {
                  log("new : " + text);
                  draft->content = text;
                  if (shown) shown->update(shownTitle(draft->title), shownContent(draft->content));
                });
}

std::optional<CreatorProblem> CustomGlossaryDropdownVC::contentProblem() {
  if (!tempEntries.empty()) return std::nullopt;
  return CreatorProblem{"Hey!", "Please give your DM screen tile some content!", key(DMSGDPages::entries)};
}

platform::foundation::Expected<UVLDMScreenOption> CustomGlossaryDropdownVC::writeTile() {
  auto stored = saveGlossaryDropdownTile(previous, basics, tempEntries);
  if (!stored) return std::move(stored).error();
  return UVLDMScreenOption{.isCustom = true, .customGlossaryDropdown = *stored};
}

} // namespace velmora
