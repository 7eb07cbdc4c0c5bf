#include "framework/effects/vlse_formula_setters.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Number = std::optional<std::int64_t>;
using Multiplier = std::optional<double>;

TEST(VLSEFormulaSettersTest, BaseForms) {
  struct BaseCase {
    std::string what;
    bool keepsMultiplier; // form of charges and equations
    std::int64_t base;
    Multiplier multiplier;
    Number expectedBase;
    Multiplier expectedMultiplier;
  };
  // Every case starts from base 4 with multiplier 2.0.
  const std::vector<BaseCase> cases{
      {"keeping: negative base changes nothing", true, -1, 3.0, 4, 2.0},
      {"keeping: base and multiplier", true, 6, 0.5, 6, 0.5},
      {"keeping: no multiplier keeps the old one", true, 6, std::nullopt, 6, 2.0},
      {"keeping: multiplier 0 keeps the old one", true, 0, 0.0, 0, 2.0},
      {"replacing: negative base changes nothing", false, -1, 3.0, 4, 2.0},
      {"replacing: no multiplier clears it", false, 6, std::nullopt, 6, std::nullopt},
      {"replacing: multiplier 0 is stored", false, 6, 0.0, 6, 0.0},
  };
  for (const BaseCase& example : cases) {
    SCOPED_TRACE(example.what);
    Number base = 4;
    Multiplier multiplier = 2.0;
    if (example.keepsMultiplier) {
      formula::setBaseKeepingMultiplier(base, multiplier, example.base, example.multiplier);
    } else {
      formula::setBaseAndMultiplier(base, multiplier, example.base, example.multiplier);
    }
    EXPECT_EQ(base, example.expectedBase);
    EXPECT_EQ(multiplier, example.expectedMultiplier);
  }
}

TEST(VLSEFormulaSettersTest, TermMinimumAndModifiers) {
  bool flag = false;
  Multiplier multiplier;
  formula::setTerm(flag, multiplier, true, 0.5);
  EXPECT_TRUE(flag);
  EXPECT_EQ(multiplier, 0.5);
  formula::setTerm(flag, multiplier, false, 3.0);
  EXPECT_FALSE(flag);
  EXPECT_EQ(multiplier, std::nullopt);

  Number minimum = 2;
  formula::setMinimumIfNotNegative(minimum, -1);
  EXPECT_EQ(minimum, 2);
  formula::setMinimumIfNotNegative(minimum, 0);
  EXPECT_EQ(minimum, 0);

  std::vector<DnDStats> stats{DnDStats::wisdom};
  std::vector<double> multipliers{1.0};
  formula::setModifiers(stats, multipliers, {DnDStats::strength, DnDStats::dexterity}, {1.0});
  EXPECT_EQ(stats, std::vector<DnDStats>{DnDStats::wisdom});
  EXPECT_EQ(multipliers, std::vector<double>{1.0});
  formula::setModifiers(stats, multipliers, {DnDStats::strength, DnDStats::dexterity}, {1.0, 0.5});
  EXPECT_EQ(stats, (std::vector<DnDStats>{DnDStats::strength, DnDStats::dexterity}));
  EXPECT_EQ(multipliers, (std::vector<double>{1.0, 0.5}));
}

} // namespace
} // namespace quorin
