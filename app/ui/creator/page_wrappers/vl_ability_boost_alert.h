#pragma once

// The sheet in which the race and subrace creators make or edit one ability-score bonus. It reads as
// one sentence: the points, "to", how many distinct abilities (or "Any" to spread the points),
// "stat(s) among", and the abilities to choose from. "Save" (or "Update") hands over a valid bonus
// and closes; an invalid one is refused with the sheet left open. An edited bonus can be deleted.

#include "app/universal/races/vl_ability_boost.h"
#include "sheets/vle_sheet_alert.h"
#include "sheets/vle_sheet_delegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class ViewController;
}

namespace velmora {

class VLAbilityBoostAlert : public vle::VLESheetAlert, public vle::VLESheetDelegate {
public:
  using Completion = std::function<void(const VLAbilityBoost&)>;

  /// Builds the sheet for `previous` (none: a new bonus of +1 to any stat) and shows it over
  /// `parent`, which also shows its prompts; the sheet belongs to its host.
  static VLAbilityBoostAlert& present(platform::ui::ViewController& parent,
                                      const std::optional<VLAbilityBoost>& previous, Completion completion,
                                      std::function<void()> deleteCompletion);

  explicit VLAbilityBoostAlert(platform::graphics::Rect frame);

  Completion completion;
  std::function<void()> deleteCompletion;
  std::weak_ptr<platform::ui::ViewController> parent;
  bool isPrevious = false;
  std::int64_t points = 1;
  /// 0 spreads the points freely ("Any").
  std::int64_t numStats = 1;
  std::vector<quorin::DnDStats> stats;

  /// The content of the points button (1), the unique/any pair (3) and the abilities box (5).
  vle::VLEKeyContent content(std::int64_t element) const;

  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;

private:
  void choosePoints();
  void chooseNumberOfStats();
  void chooseStats();
  void confirmDelete();
  void save();
  void refresh(const std::vector<std::int64_t>& elements);
  platform::ui::ViewController* presenter() const;
};

} // namespace velmora
