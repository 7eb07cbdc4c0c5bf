#pragma once

// The built-in subclasses of the open rules, one for each built-in class. Stores and content
// files keep a subclass by its raw value. The cases and their order come from
// tools/catalogues/dnd_subclasses.txt.

#include "framework/support/case_table.h"

#include "framework/data/classes/dnd_classes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDFeatures;
class DnDTags;

class DnDSubclasses : public CaseTable<DnDSubclasses> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/classes/dnd_subclasses_cases.inc"
  };

  constexpr DnDSubclasses(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDSubclasses, DnDSubclasses) = default;

  /// Short name, also the name by which the subclass owns features ("Open Hand", "Lore").
  std::string proper() const;
  /// Full title ("Way of the Open Hand", "College of Lore"); the short name for some.
  std::string fullName() const;
  /// The class the subclass belongs to.
  DnDClasses parent() const;
  /// The features the subclass owns, in catalogue order (include dnd_features.h to use the result).
  std::vector<DnDFeatures> features() const;
  /// The class level at which the subclass is chosen: the parent's `subclassUnlockLevel`.
  std::int64_t unlockLevel() const;
  /// Always empty.
  std::vector<DnDTags> tags() const;

  struct actions {
    /// The first subclass, in case order, whose short name or full title equals the text once
    /// both are lower-cased and trimmed. The raw value is not tried ("openHand" finds nothing).
    std::optional<DnDSubclasses> getSubclassFrom(const std::optional<std::string>& string) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
