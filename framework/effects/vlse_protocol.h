#pragma once

// What every special effect shares: a level at which it applies and a sentence for the user, so
// that effects of any class can be kept in one list and grouped by level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {

/// The answer of an effect's checks: (true, none) when valid; (false, message) with the message to
/// show; (false, none) for a kind the class does not support.
using VLSEValidity = std::pair<bool, std::optional<std::string>>;

/// Base of every special-effect class. Effects are shared reference objects: hold them by
/// `std::shared_ptr`; they cannot be copied (a copy would slice and lose identity).
class VLSEProtocol {
public:
  virtual ~VLSEProtocol() = default;
  VLSEProtocol(const VLSEProtocol&) = delete;
  VLSEProtocol& operator=(const VLSEProtocol&) = delete;

  /// The character or class level at which the effect applies; none when not tied to a level.
  std::optional<std::int64_t> level;

  /// The effect as a sentence for the user.
  virtual std::string readable() const = 0;

protected:
  explicit VLSEProtocol(std::optional<std::int64_t> level = std::nullopt) : level(level) {}
};

/// " @ level 3" for a level, the empty text without one: the ending of every levelled effect text.
std::string levelSuffix(std::optional<std::int64_t> level);

/// One level with its effects in input order.
template <typename Effect>
using VLSELevelGroup = std::pair<std::int64_t, std::vector<std::shared_ptr<Effect>>>;

/// The effects grouped by level (no level counts as 0), groups sorted by ascending level, effects
/// in input order within a group. A null entry counts as an effect without a level.
std::vector<VLSELevelGroup<VLSEProtocol>>
groupSpecialEffectsByLevel(const std::vector<std::shared_ptr<VLSEProtocol>>& effects);

/// The same grouping on a list of one effect class, the class kept in the result.
template <typename Effect>
std::vector<VLSELevelGroup<Effect>>
groupSpecialEffectsByLevel(const std::vector<std::shared_ptr<Effect>>& effects) {
  const std::vector<std::shared_ptr<VLSEProtocol>> generic(effects.begin(), effects.end());
  std::vector<VLSELevelGroup<Effect>> typed;
  for (const auto& [groupLevel, members] : groupSpecialEffectsByLevel(generic)) {
    std::vector<std::shared_ptr<Effect>> concrete;
    concrete.reserve(members.size());
    for (const auto& member : members)
      concrete.push_back(std::static_pointer_cast<Effect>(member));
    typed.emplace_back(groupLevel, std::move(concrete));
  }
  return typed;
}

} // namespace quorin
