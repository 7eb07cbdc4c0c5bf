#pragma once

// The fixed and choosable ability bonuses of a race or subrace as their list page shows and
// changes them: six fixed rows, one per ability, then one row per choosable bonus; the number
// prompt of a fixed bonus (refusing what the store cannot keep), the sheet of a choosable one,
// removal by the row's icon, the review text and the effects the writers store.

#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/universal/races/vl_ability_boost.h"
#include "pages/vlo_list_pane.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class ViewController;
}

namespace quorin {
class VLSEAbilityScore;
}

namespace velmora {

class RaceAbilityBonusList {
public:
  /// The row of the first choosable bonus.
  static constexpr std::int64_t kFirstBoostRow = 6;
  /// The largest fixed bonus the store keeps (16 bits).
  static constexpr std::int64_t kMostStoredBonus = 32'767;
  /// Strength, dexterity, constitution, intelligence, wisdom, charisma.
  using FixedBonuses = std::array<std::int64_t, 6>;

  /// Works on the creator's own values, which outlive it.
  RaceAbilityBonusList(FixedBonuses& fixed, std::vector<VLAbilityBoost>& boosts)
      : fixed_(fixed), boosts_(boosts) {}

  std::int64_t rowCount() const;
  /// A placeholder row past the end.
  vlo::VLOListPaneItem row(std::int64_t index) const;
  /// The prompt of a fixed bonus or the sheet of a choosable one, over `owner`'s navigation;
  /// `changed` runs after a change, on a later turn, while `owner` lives.
  void press(platform::ui::ViewController& owner, std::int64_t index, std::function<void()> changed);
  /// The sheet of a new choosable bonus.
  void add(platform::ui::ViewController& owner, std::function<void()> changed);
  /// A fixed bonus goes back to 0, a choosable one is removed.
  void remove(std::int64_t index);
  /// Sets a fixed bonus (none: 0); one the store cannot keep is refused with a message: false.
  bool setFixed(platform::ui::ViewController& owner, std::int64_t ability, std::optional<std::int64_t> bonus);
  /// The fixed bonuses, then each choosable one; "None" without any.
  std::string reviewText() const;
  /// The choosable bonuses as the writers store them, leaving out those that are no bonus.
  std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> effects() const;

  /// A stored race's or subrace's bonuses: fixed ones it lacks are 0; the choosable ones replace
  /// those held.
  void take(const std::vector<std::int64_t>& fixed,
            const std::vector<std::shared_ptr<VLAbilityBoost>>& boosts);
  /// The bonuses as a creator's kept state holds them.
  void keep(std::vector<std::int64_t>& fixed, std::vector<DnDImportEffectsObject>& boosts) const;
  /// Back from kept state; fixed bonuses of another count leave those held.
  void restore(const std::vector<std::int64_t>& fixed, const std::vector<DnDImportEffectsObject>& boosts);

private:
  void askFixed(platform::ui::ViewController& owner, std::int64_t ability, std::function<void()> changed);
  void editBoost(platform::ui::ViewController& owner, std::int64_t index, std::function<void()> changed);

  FixedBonuses& fixed_;
  std::vector<VLAbilityBoost>& boosts_;
};

} // namespace velmora
