#pragma once

// A spell picker that narrows its rows with the stored spell filter: it is the delegate of a
// spell filter modal, and every answer of the modal is saved as the spell filter (the homebrew
// list's spell view sees it too) and filters the whole starting pool again, with the spells chosen
// before marked. Drawing, search, selection and handing back the choice are the search alert's.

#include "app/universal/forward.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/ui/vl_filter_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/ui/view_controller.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class VLSearchSpellFilterAlert : public quorin::VLSearchAlert, public quorin::VLFilterAlertDelegate {
public:
  /// Over the top-most screen's frame, with empty pools.
  VLSearchSpellFilterAlert();
  explicit VLSearchSpellFilterAlert(platform::graphics::Rect frame);

  /// The spells on offer before any filtering.
  std::vector<UVLSpell> startingPool;
  /// The spells shown now, in row order; replaced by every refresh.
  std::vector<UVLSpell> currentPool;
  /// The spells chosen before the picker opened.
  std::vector<UVLSpell> previous;
  /// The presenting screen; kept for the caller, the picker never reads it.
  std::weak_ptr<platform::ui::ViewController> parent;
  /// How many spells the caller wants; exactly 1 shows every row on after a refresh.
  std::int64_t numberOfChoices = 0;

  using quorin::VLFilterAlertDelegate::VLFilterAlertFinishedWith;
  /// The modal's answer: saved as the spell filter, then the starting pool is filtered with it and
  /// the rows are refreshed on a later turn. An answer of another shape changes nothing.
  void VLFilterAlertFinishedWith(std::int64_t index, const std::vector<std::vector<bool>>& selectedStates,
                                 const std::vector<std::vector<std::string>>& selectedStrings) override;

  /// Shows `filtered` (spells among other objects) as the rows.
  void refresh(const UVLObjectList& filtered);
};

} // namespace velmora
