#include "app/creators/race/race_ability_bonus_list.h"

#include "alert/quorin_alert.h"
#include "app/creators/race/create_race_coder_object.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/page_wrappers/vl_ability_boost_alert.h"
#include "app/ui/screen.h"
#include "app/ui/screen_colors.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr Color kBonusRowDarkGrey = Color::fromRgb255(53, 65, 71);

vlo::VLOListPaneItem bonusRow(std::string title, std::string subtitle, bool withIcon, bool dimmed) {
  const bool dark = screen_colors::isDark();
  vlo::VLOListPaneItem item;
  item.title = std::move(title);
  item.subtitle = std::move(subtitle);
  if (withIcon) item.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  item.textColor = dark ? Color::white() : Color::black();
  item.backerColor = dark ? kBonusRowDarkGrey.lightened(30) : Color::white();
  item.alpha = dimmed ? 0.4 : 1.0;
  return item;
}

std::string abilityName(std::int64_t ability) {
  return quorin::DnDStats::allCases()[static_cast<std::size_t>(ability)].proper();
}

// The store keeps a bonus in 16 bits: a larger one is refused at entry rather than at the save.
WholeNumberRange bonusRange(std::int64_t ability) {
  return {platform::foundation::lowercased(abilityName(ability)) + " bonus",
          -RaceAbilityBonusList::kMostStoredBonus - 1, RaceAbilityBonusList::kMostStoredBonus};
}

} // namespace

std::int64_t RaceAbilityBonusList::rowCount() const {
  return kFirstBoostRow + std::ssize(boosts_);
}

vlo::VLOListPaneItem RaceAbilityBonusList::row(std::int64_t index) const {
  if (index >= 0 && index < kFirstBoostRow) {
    const std::int64_t bonus = fixed_[static_cast<std::size_t>(index)];
    return bonusRow(abilityName(index), quorin::signedText(bonus), bonus != 0, bonus == 0);
  }
  const std::int64_t boost = index - kFirstBoostRow;
  if (boost < 0 || boost >= std::ssize(boosts_)) return bonusRow("Title", "Subtitle", false, false);
  return bonusRow(boosts_[static_cast<std::size_t>(boost)].readableText(),
                  "added ability bonus " + std::to_string(boost + 1), true, false);
}

void RaceAbilityBonusList::press(platform::ui::ViewController& owner, std::int64_t index,
                                 std::function<void()> changed) {
  if (index >= 0 && index < kFirstBoostRow) return askFixed(owner, index, std::move(changed));
  editBoost(owner, index - kFirstBoostRow, std::move(changed));
}

void RaceAbilityBonusList::askFixed(platform::ui::ViewController& owner, std::int64_t ability,
                                    std::function<void()> changed) {
  const std::string name = abilityName(ability);
  const std::int64_t bonus = fixed_[static_cast<std::size_t>(ability)];
  auto& alert = promptCreatorNumber(
      owner.navigationController(), name + " Bonus", "Does this race get a stat bonus in " + name,
      bonus == 0 ? std::nullopt : std::optional(bonus), bonusRange(ability),
      [self = owner.weak_from_this(), this, &owner, ability, changed](std::optional<std::int64_t> entered) {
        laterWhileAlive(self, [this, &owner, ability, changed, entered] {
          if (setFixed(owner, ability, entered)) changed();
        });
      });
  alert.setNumberPad(false, true);
}

bool RaceAbilityBonusList::setFixed(platform::ui::ViewController&, std::int64_t ability,
                                    std::optional<std::int64_t> bonus) {
  if (ability < 0 || ability >= kFirstBoostRow) return false;
  if (bonus && refusedAsOutOfRange(*bonus, bonusRange(ability))) return false;
  fixed_[static_cast<std::size_t>(ability)] = bonus.value_or(0);
  return true;
}

void RaceAbilityBonusList::add(platform::ui::ViewController& owner, std::function<void()> changed) {
  platform::ui::NavigationController* navigation = owner.navigationController();
  if (navigation == nullptr) return;
  VLAbilityBoostAlert::present(
      *navigation, std::nullopt,
      [self = owner.weak_from_this(), this, changed](const VLAbilityBoost& boost) {
        laterWhileAlive(self, [this, changed, boost] {
          boosts_.push_back(boost);
          changed();
        });
      },
      nullptr);
}

void RaceAbilityBonusList::editBoost(platform::ui::ViewController& owner, std::int64_t index,
                                     std::function<void()> changed) {
  platform::ui::NavigationController* navigation = owner.navigationController();
  if (navigation == nullptr || index < 0 || index >= std::ssize(boosts_)) return;
  auto self = owner.weak_from_this();
  VLAbilityBoostAlert::present(
      *navigation, boosts_[static_cast<std::size_t>(index)],
      [self, this, index, changed](const VLAbilityBoost& boost) {
        laterWhileAlive(self, [this, index, changed, boost] {
          if (index < std::ssize(boosts_)) boosts_[static_cast<std::size_t>(index)] = boost;
          changed();
        });
      },
      [self, this, index, changed] {
        laterWhileAlive(self, [this, index, changed] {
          if (index < std::ssize(boosts_)) boosts_.erase(boosts_.begin() + index);
          changed();
        });
      });
}

void RaceAbilityBonusList::remove(std::int64_t index) {
  if (index >= 0 && index < kFirstBoostRow) {
    fixed_[static_cast<std::size_t>(index)] = 0;
  } else if (index - kFirstBoostRow < std::ssize(boosts_)) {
    boosts_.erase(boosts_.begin() + (index - kFirstBoostRow));
  }
}

std::string RaceAbilityBonusList::reviewText() const {
  std::vector<std::string> parts;
  const std::string fixed = quorin::DnDStats::actions{}.getReadableStatsFrom(
      std::vector<std::int64_t>(fixed_.begin(), fixed_.end()), 0, {});
  if (!fixed.empty()) parts.push_back(fixed);
  for (const VLAbilityBoost& boost : boosts_)
    parts.push_back(boost.readableText());
  return quorin::nonBlank(quorin::joinedText(parts, ", "), "None");
}

std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> RaceAbilityBonusList::effects() const {
  std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> effects;
  for (const VLAbilityBoost& boost : boosts_) {
    // A bonus without points, or asking for more distinct abilities than it offers, is no bonus.
    if (!boost.isValid()) continue;
    effects.push_back(quorin::VLSEAbilityScore::distributePoints(boost.points, boost.stats,
                                                                 boost.numberUniqueStats, std::nullopt));
  }
  return effects;
}

void RaceAbilityBonusList::take(const std::vector<std::int64_t>& fixed,
                                const std::vector<std::shared_ptr<VLAbilityBoost>>& boosts) {
  for (std::size_t index = 0; index < fixed_.size(); ++index)
    fixed_[index] = index < fixed.size() ? fixed[index] : 0;
  boosts_.clear();
  for (const auto& boost : boosts)
    if (boost) boosts_.push_back(*boost);
}

void RaceAbilityBonusList::keep(std::vector<std::int64_t>& fixed,
                                std::vector<DnDImportEffectsObject>& boosts) const {
  fixed.assign(fixed_.begin(), fixed_.end());
  for (const VLAbilityBoost& boost : boosts_)
    boosts.push_back(raceBoostRecord(boost));
}

void RaceAbilityBonusList::restore(const std::vector<std::int64_t>& fixed,
                                   const std::vector<DnDImportEffectsObject>& boosts) {
  if (fixed.size() == fixed_.size()) std::ranges::copy(fixed, fixed_.begin());
  boosts_.clear();
  for (const DnDImportEffectsObject& entry : boosts)
    boosts_.push_back(raceBoostFrom(entry));
}

} // namespace velmora
