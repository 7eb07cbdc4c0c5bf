#pragma once

// The built-in eldritch invocations of the warlock. Stores and content files keep an invocation
// by its raw value or its record name. The cases and their order come from
// tools/catalogues/dnd_eldritch_invocations.txt. Raw values are the case names, misspellings
// included ("otherworldyLeap", "sculpterOfFlesh").

#include "framework/data/classes/dnd_features.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class VLEldritchInvocation;

class DnDEldritchInvocations : public CaseTable<DnDEldritchInvocations> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/classes/dnd_eldritch_invocations_cases.inc"
  };

  constexpr DnDEldritchInvocations(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDEldritchInvocations, DnDEldritchInvocations) = default;

  /// Display name: the words of the raw value ("Armor Of Shadows"), or "Devil's Sight" and
  /// "Otherworldly Leap".
  std::string proper() const;
  /// The invocation's record, built anew on every call.
  VLEldritchInvocation object() const;
  /// "Prerequisites : " and the prerequisites (or "None"), a blank line, then "Description : " and
  /// the rules text.
  std::string readable() const;
  /// The lower-cased words of the display name, or the display name itself when it is one word.
  std::vector<std::string> keywords() const;
  /// Always empty.
  std::vector<DnDTags> tags() const;

  struct actions {
    /// The first invocation whose display name or raw value equals the text once both are
    /// lower-cased; nothing is trimmed. The older "Theif of Five Fates" (or "theifOfFiveFates")
    /// still reads as `thiefOfFiveFates`.
    std::optional<DnDEldritchInvocations> getInvocationFrom(const std::optional<std::string>& string) const;
    /// The invocations of `constants::ogl()` a warlock of `maxLevel` may take: every level
    /// prerequisite met, an eldritch-blast prerequisite equal to `hasEldritchBlast`, and any pact
    /// boon prerequisite equal to `pact`. Logs a console line at each outcome of the checks.
    std::vector<DnDEldritchInvocations> getInvocationsFromRequirements(std::int64_t maxLevel,
                                                                       bool hasEldritchBlast,
                                                                       std::optional<DnDFeatures> pact) const;
  };

  struct constants {
    /// Every invocation, sorted by record name (code-point order).
    static const std::vector<DnDEldritchInvocations>& ogl();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
