#pragma once

// The built-in classes of the open rules. Stores and content files keep a class by its raw value.
// The cases and their order come from tools/catalogues/dnd_classes.txt.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDFeatures;
class DnDSubclasses;

class DnDClasses : public CaseTable<DnDClasses> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/classes/dnd_classes_cases.inc"
  };

  constexpr DnDClasses(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDClasses, DnDClasses) = default;

  /// Display name, also the name by which the class owns features ("Barbarian").
  std::string proper() const;
  /// Short label ("Barb", "Rng").
  std::string short_() const;
  /// The subclasses whose parent is this class (include dnd_subclasses.h to use the result).
  std::vector<DnDSubclasses> subclasses() const;
  /// The features the class owns, those without a level first, then by level (include
  /// dnd_features.h to use the result).
  std::vector<DnDFeatures> features() const;

  struct actions {
    /// The first class, in case order, whose display name or raw value equals the text once both
    /// are lower-cased; nothing is trimmed.
    std::optional<DnDClasses> getClassFrom(const std::optional<std::string>& string) const;
    /// Display names of `constants::ogl()`, alphabetical.
    std::vector<std::string> allNames() const;
  };

  struct constants {
    /// The twelve classes in case order.
    static const std::vector<DnDClasses>& all();
    /// The open-content classes (all twelve) in alphabetical order of raw value.
    static const std::vector<DnDClasses>& ogl();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
