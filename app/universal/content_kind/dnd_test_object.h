#pragma once

// The class fixtures of the developer self-test: for four home-made classes the makers prepare,
// what each is expected to hold (features by level, subclasses, spellcasting, special effects).
// A home-made class, subclass, race or subrace is compared with the fixture its name finds.

#include "app/universal/content_kind/content_summary.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class DnDTestObject : public quorin::CaseTable<DnDTestObject> {
public:
  enum Case : std::uint8_t { artificer, bloodHunter, mystic, rangerRevised };

  constexpr DnDTestObject(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  friend constexpr bool operator==(DnDTestObject, DnDTestObject) = default;

  /// What a fixture expects.
  struct Fixture {
    std::int64_t featureCount = 0;
    /// (level, name) in order.
    std::vector<std::pair<std::int64_t, std::string>> expectedFeatures;
    std::vector<std::string> subItemNames;
    bool expectsSpellTable = false;
    /// Only for a class with a list of its own: the names, letter for letter.
    std::optional<std::vector<std::string>> expectedSpellListNames;
    std::int64_t specialEffectTotal = 0;
    std::int64_t spellOptionsCount = 0;
    std::int64_t expandedSpellCount = 0;
  };

  /// "Artificer", "Blood Hunter", "Mystic", "Ranger, Revised".
  const std::string& displayName() const { return CaseTable::displayName(); }
  const Fixture& fixture() const;

  /// The first fixture whose display name equals the name once both are lower-cased; none for
  /// no name or no match.
  static std::optional<DnDTestObject> matching(const std::optional<std::string>& name);

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

using FixtureResult = std::pair<bool, std::string>;

/// The feature checks every fixture shares, with `display` the fixture's display name: the count,
/// then the list's length (which ends the checks), then each position whose level differs or
/// whose name differs once apostrophes, commas, parentheses, hyphens, colons and full stops are
/// dropped.
std::vector<std::string>
fixtureFeatureMismatches(std::int64_t expectedCount,
                         const std::vector<std::pair<std::int64_t, std::string>>& expected,
                         const ContentSummary& summary, const std::string& display);

/// For classes and races: features, then the subclasses or subraces, then spellcasting, then the
/// special-effect and expanded-spell counts. "✅ <name> Pass", or "❌ <name> Errors" and the
/// lines, each after CR LF.
FixtureResult compareWithFixtureIncludingSubItems(DnDTestObject fixture, const ContentSummary& summary);
/// The same without the subclasses or subraces: for subclasses, subraces and backgrounds.
FixtureResult compareWithFixture(DnDTestObject fixture, const ContentSummary& summary);

} // namespace velmora
