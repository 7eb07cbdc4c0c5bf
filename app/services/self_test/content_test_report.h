#pragma once

// The developer self-test of the home-made content in the store: does every object carry a
// source, does every home-made leveled or no-level feature belong to something, are there as
// many spells, fighting styles, armour, metamagic augments, pact boons, invocations, feats, magic
// items and weapons as the makers' own content holds, and does each home-made class, subclass,
// race, subrace and background match its fixture. It reads the store and changes nothing.

#include "app/universal/forward.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// The counted kinds, in the order the report lists them.
enum class ContentCount : std::uint8_t {
  spells,
  fightingStyles,
  armor,
  metamagicAugments,
  pactBoons,
  invocations,
  feats,
  magicItems,
  weapons
};
inline constexpr std::size_t kContentCountKinds = 9;

/// What one run found, before it is written as lines.
struct ContentTestFindings {
  /// "<name> (<kind>)" of every object without a source, in gathering order.
  std::vector<std::string> unsourced;
  std::vector<std::string> unparentedFeatures;
  /// One count per `ContentCount`, in its order.
  std::array<std::int64_t, kContentCountKinds> counts{};
  /// The texts of the fixture comparisons that did not pass, in order.
  std::vector<std::string> failedFixtures;
};

/// The number the makers' own content holds of a counted kind.
std::int64_t expectedContentCount(ContentCount kind);

/// True for a home-made leveled or no-level feature that nothing links to: no variant connector,
/// in no selection group, granted by no free-feature effect and with no connection.
bool isUnparentedCustomFeature(const UVLFeatureContainer& feature);

/// Gathers the home-made content of the store and compares it.
ContentTestFindings findContentTestFindings();
/// The report's lines: unsourced objects, unparented features, the nine counts, failed fixtures.
std::vector<std::string> contentTestLines(const ContentTestFindings& findings);
/// The whole test: the lines joined with blank lines between them.
std::string runContentCountTests();

/// A failure line that the program's own content gives for a known reason.
struct KnownContentDifference {
  std::string line;
  std::string reason;
};
/// The known differences of a store that holds none of the makers' own home-made content.
const std::vector<KnownContentDifference>& knownContentDifferences();
/// The "❌" lines that no known difference explains.
std::vector<std::string> unexplainedContentFailures(const std::vector<std::string>& lines);

} // namespace velmora
