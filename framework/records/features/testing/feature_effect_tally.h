#pragma once

// Test helper: how many built-in features give effects of one kind, and how many records they
// give together. Fails the running test when a feature gives an empty list instead of none.

#include "framework/data/classes/dnd_features.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace quorin::testing {

struct EffectTally {
  std::size_t features = 0;
  std::size_t records = 0;
  friend bool operator==(const EffectTally&, const EffectTally&) = default;
  friend void PrintTo(const EffectTally& tally, std::ostream* out) {
    *out << tally.features << " features, " << tally.records << " records";
  }
};

template <typename Getter>
EffectTally tallyOverAllFeatures(Getter getter) {
  EffectTally tally;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    const auto effects = getter(feature);
    if (!effects) continue;
    EXPECT_FALSE(effects->empty()) << feature.rawValue() << " gives an empty list instead of none";
    ++tally.features;
    tally.records += effects->size();
  }
  return tally;
}

} // namespace quorin::testing
