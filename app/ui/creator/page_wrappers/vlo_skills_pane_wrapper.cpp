/*
 * Keeps the list of chosen skills in step with a pane of toggle buttons. A single press edits
 * `skills` directly, whereas the quick selection and clearing go through `select`, which sets the
 * buttons itself and then replaces the list. Both ways end in `changed`, which tells the host. The
 * pane is not stored but looked up through the host for each use.
 */
#include "app/ui/creator/page_wrappers/vlo_skills_pane_wrapper.h"

#include "alert/quorin_alert.h"
#include "app/ui/later.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "pages/kit/wrapping_list_buttons.h"
#include "pages/vlo_page.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using quorin::DnDSkills;
using quorin::DnDStats;

// The abilities of the quick-selection rows after "All"; constitution governs no skill.
constexpr std::array<DnDStats::Case, 5> kQuickSelectionStats{
    DnDStats::strength, DnDStats::dexterity, DnDStats::intelligence, DnDStats::wisdom, DnDStats::charisma};

} // namespace

const std::vector<std::string>& VLOSkillsPaneWrapper::quickSelectionRows() {
  static const std::vector<std::string> rows{"All", "STR", "DEX", "INT", "WIS", "CHR"};
  return rows;
}

std::vector<DnDSkills> VLOSkillsPaneWrapper::quickSelection(std::optional<std::int64_t> row) const {
  // Row 0 is "All" and the abilities follow from row 1, so the last valid row equals the size of
  // the ability array, hence `>` and not `>=`. Row 3, "INT", reads entry 2, intelligence. The
  // order of the array must match `quickSelectionRows`.
  if (!row || *row < 0 || *row > std::ssize(kQuickSelectionStats)) return {};
  if (*row == 0) return allSkills;
  const DnDStats stat = kQuickSelectionStats[static_cast<std::size_t>(*row - 1)];
  std::vector<DnDSkills> chosen;
  for (const DnDSkills skill : allSkills)
    if (skill.relatedStat() == stat) chosen.push_back(skill);
  return chosen;
}

void VLOSkillsPaneWrapper::showSelectOptions() {
  auto list = quorin_alert::QuorinAlert::choice("Select", "What skills do you want to select?");
  list->setButtonList(quickSelectionRows(), std::nullopt);
  list->set(quorin_alert::QuorinAlertShape::padded);
  list->setButtonList(
      quorin_alert::QuorinAlert::NumCompletion([self = weak_from_this()](std::optional<std::int64_t> row) {
        // The pick is applied after the alert's callback has returned, and the wrapper is looked
        // up again then, as it may be gone by that time.
        later([self, row] {
          if (auto wrapper = self.lock()) wrapper->select(wrapper->quickSelection(row));
        });
      }));
  list->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  quorin_alert::QuorinAlert::present(
      std::move(list),
      delegate != nullptr ? delegate->VLOWrappingListSubclassNavigationController() : nullptr);
}

void VLOSkillsPaneWrapper::select(std::vector<DnDSkills> chosen) {
  if (vlo::VLOWrappingListPane* shown = pane()) {
    // Switching every button off first removes the marks of the earlier choice; then the chosen
    // ones are switched on by their position in `allSkills`, which is also the button's index.
    // Without a pane on show, only the list is replaced.
    shown->wrappingList->toggleAll(false);
    for (const DnDSkills skill : chosen) {
      const auto at = std::ranges::find(allSkills, skill);
      if (at != allSkills.end()) shown->wrappingList->toggle(at - allSkills.begin(), true);
    }
  }
  skills = std::move(chosen);
  changed();
}

void VLOSkillsPaneWrapper::clearSelection() {
  select({});
}

std::string VLOSkillsPaneWrapper::reviewText() const {
  std::vector<std::string> names;
  for (const DnDSkills skill : skills)
    names.push_back(skill.proper());
  return quorin::nonBlank(quorin::joinedText(names, ", "), "None");
}

void VLOSkillsPaneWrapper::VLOWrappingListPanePressed(vlo::VLOWrappingListPane&, std::int64_t index) {
  if (index < 0 || index >= std::ssize(allSkills)) return;
  const DnDSkills skill = allSkills[static_cast<std::size_t>(index)];
  // A button press changes the list alone and does not set the button, unlike `select`. A skill
  // chosen again goes to the end of the list.
  if (std::ranges::find(skills, skill) != skills.end()) {
    std::erase(skills, skill);
  } else {
    skills.push_back(skill);
  }
  changed();
}

vlo::VLOWrappingListPane* VLOSkillsPaneWrapper::pane() const {
  vlo::VLOPage* page = delegate != nullptr ? delegate->VLOWrappingListSubclassPageFor(pageName) : nullptr;
  // Null without a host, without a page of that name, or when the page holds no such pane;
  // `select` copes with null.
  return page != nullptr ? platform::ui::findSubview<vlo::VLOWrappingListPane>(*page) : nullptr;
}

void VLOSkillsPaneWrapper::changed() {
  if (delegate != nullptr) delegate->VLOWrappingListSubclassDidUpdate();
}

} // namespace velmora
