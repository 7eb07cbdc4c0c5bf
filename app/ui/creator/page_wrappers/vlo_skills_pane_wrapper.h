#pragma once

// The skills page of the class, race, subrace, background, monster and special-effect creators: a
// pane of one toggle button per skill. A press toggles its skill (chosen skills keep the order they
// were chosen in); the quick selection picks every skill or those of one ability, in place of the
// earlier choice; clearing switches every button off.

#include "app/ui/creator/page_wrappers/vlo_wrapping_list_subclass_delegate.h"
#include "framework/rules/dnd_skills.h"
#include "pages/vlo_wrapping_list_pane.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLOSkillsPaneWrapper : public vlo::VLOWrappingListPaneDelegate,
                             public std::enable_shared_from_this<VLOSkillsPaneWrapper> {
public:
  /// The skills the buttons show, button i being skill i.
  const std::vector<quorin::DnDSkills> allSkills = quorin::DnDSkills::constants::all();
  /// The chosen skills, in the order chosen.
  std::vector<quorin::DnDSkills> skills;
  std::string pageName;
  std::string creationName;
  /// The host, which owns the wrapper.
  VLOWrappingListSubclassDelegate* delegate = nullptr;
  bool isSingleSelect = false;

  /// The rows of the quick selection: "All", then one per ability that governs skills.
  static const std::vector<std::string>& quickSelectionRows();
  /// The skills of a quick-selection row, in button order; none for a row that is not there.
  std::vector<quorin::DnDSkills> quickSelection(std::optional<std::int64_t> row) const;

  /// Asks which skills to select ("All", "STR", "DEX", "INT", "WIS", "CHR").
  void showSelectOptions();
  void clearSelection();
  /// The chosen skills' names joined by ", ", or "None".
  std::string reviewText() const;

  void VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) override;

private:
  void select(std::vector<quorin::DnDSkills> chosen);
  /// The host's pane of this page, when it is a pane of toggle buttons.
  vlo::VLOWrappingListPane* pane() const;
  void changed();
};

} // namespace velmora
