#pragma once

// The conditions tracked on creatures: those of the rules plus ablaze, asleep, bloodied, diseased,
// madness and stressed. Stored effects keep conditions by display name and read them back with
// `actions::getConditionFrom`.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/image.h"

namespace quorin {

class DnDConditions : public CaseTable<DnDConditions> {
public:
  // Declaration order is the order of every list; the condition order of `actions` is by raw value.
  enum Case : std::uint8_t {
#define DND_CONDITIONS_CASE(name, ...) name,
#include "framework/rules/dnd_conditions.def"
  };

  constexpr DnDConditions(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDConditions, DnDConditions) = default;

  /// The raw value with a capital first letter ("Blinded").
  std::string name() const;
  /// The condition's symbol among the framework's icons (`flame` for ablaze).
  platform::graphics::Image icon() const;
  /// The rules text as paragraphs in reading order.
  std::vector<std::string> description() const;

  struct actions {
    /// The condition whose raw value equals `text` ignoring letter case; nothing is trimmed.
    std::optional<DnDConditions> getConditionFrom(const std::optional<std::string>& text) const;
    /// All conditions in the condition order (ascending by raw value).
    std::vector<DnDConditions> ordered() const;
    /// The display names in the condition order.
    std::vector<std::string> names() const;
    /// The descriptions in the condition order, each with its paragraphs joined by a blank line;
    /// parallel to `names()`.
    std::vector<std::string> descriptions() const;
    /// The raw values of `conditions` in the condition order, duplicates kept, joined by ", ".
    std::string stringFrom(const std::vector<DnDConditions>& conditions) const;
    /// The display names of `conditions` in the given order, duplicates kept.
    std::vector<std::string> stringArrayFrom(const std::vector<DnDConditions>& conditions) const;
    /// `from` without every occurrence of `condition`, order kept.
    std::vector<DnDConditions> remove(DnDConditions condition, const std::vector<DnDConditions>& from) const;
  };

  struct constants {
    /// The 21 conditions in declaration order.
    static const std::vector<DnDConditions>& all();
    /// The 19 conditions an effect can apply: all but bloodied and exhaustion, in declaration order.
    static const std::vector<DnDConditions>& canApply();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
