/*
 * Exercises the shared formula setters on plain local variables, without an effect class around
 * them. The checks start from fields that already hold values where it matters, so that keeping,
 * replacing and clearing can be told apart. Tables cover the two base setters and the ability
 * table, while the short setters are called in sequence on the same variables. For the ability
 * variant the logged error is checked along with the lists.
 */
#include "framework/effects/vlse_formula_setters.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Number = std::optional<std::int64_t>;
using Multiplier = std::optional<double>;

TEST(VLSEFormulaSettersTest, BaseForms) {
  struct BaseCase {
    std::string what;
    // Selects which of the two base setters the row runs, so both forms share one table and one
    // starting state.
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
    // Declared inside the loop, so a row never sees what an earlier one stored.
    Number base = 4;
    // A starting value is needed to tell "kept" from "cleared": given base 6 and no multiplier,
    // the keeping form ends with 2.0 and the replacing form with none.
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
  // The offered 3.0 must be dropped along with the flag; expecting none shows that neither it nor
  // the earlier 0.5 survives.
  formula::setTerm(flag, multiplier, false, 3.0);
  EXPECT_FALSE(flag);
  EXPECT_EQ(multiplier, std::nullopt);

  Number minimum = 2;
  formula::setMinimumIfNotNegative(minimum, -1);
  EXPECT_EQ(minimum, 2);
  // Zero is the lowest accepted minimum: -1 left the 2 in place, while 0 replaces it.
  formula::setMinimumIfNotNegative(minimum, 0);
  EXPECT_EQ(minimum, 0);

  std::vector<DnDStats> stats{DnDStats::wisdom};
  std::vector<double> multipliers{1.0};
  // Two abilities against one multiplier differ in count, so neither list may change, not even the
  // one that could be stored by itself.
  formula::setModifiers(stats, multipliers, {DnDStats::strength, DnDStats::dexterity}, {1.0});
  EXPECT_EQ(stats, std::vector<DnDStats>{DnDStats::wisdom});
  EXPECT_EQ(multipliers, std::vector<double>{1.0});
  formula::setModifiers(stats, multipliers, {DnDStats::strength, DnDStats::dexterity}, {1.0, 0.5});
  // The extra parentheses keep the commas inside the braces from being read as separators between
  // macro arguments.
  EXPECT_EQ(stats, (std::vector<DnDStats>{DnDStats::strength, DnDStats::dexterity}));
  EXPECT_EQ(multipliers, (std::vector<double>{1.0, 0.5}));
}

TEST(VLSEFormulaSettersTest, ModifiersByAbility) {
  using Stats = std::vector<DnDStats>;
  using Multipliers = std::vector<double>;
  // Traced example: modifiers wisdom and strength with the table 0.5, 0, 0, 0, 2, 0. Wisdom reads
  // position 4 and gets 2.0, strength reads position 0 and gets 0.5, so the result is 2.0, 0.5 in
  // the order of the modifiers. With six modifiers listed from charisma down to strength, the
  // table 1 to 6 comes back as 6 to 1.
  struct ByAbilityCase {
    std::string what;
    Stats stats;
    Multipliers multipliers;
    Stats expectedStats;
    Multipliers expectedMultipliers;
    // True just for the row with different counts; clearing both lists with six values and no
    // modifiers is valid input and logs nothing.
    bool logsError;
  };
  // Every case starts from [WIS] with [1.0].
  const std::vector<ByAbilityCase> cases{
      {"six values are a table by ability",
       {DnDStats::charisma},
       {0, 0, 0, 0, 0, 1},
       {DnDStats::charisma},
       {1.0},
       false},
      {"each modifier picks its own position",
       {DnDStats::wisdom, DnDStats::strength},
       {0.5, 0, 0, 0, 2, 0},
       {DnDStats::wisdom, DnDStats::strength},
       {2.0, 0.5},
       false},
      {"six values with six modifiers still read as a table",
       {DnDStats::charisma, DnDStats::wisdom, DnDStats::intelligence, DnDStats::constitution,
        DnDStats::dexterity, DnDStats::strength},
       {1, 2, 3, 4, 5, 6},
       {DnDStats::charisma, DnDStats::wisdom, DnDStats::intelligence, DnDStats::constitution,
        DnDStats::dexterity, DnDStats::strength},
       {6, 5, 4, 3, 2, 1},
       false},
      {"any takes nothing from the table",
       {DnDStats::any},
       {1, 1, 1, 1, 1, 1},
       {DnDStats::any},
       {0.0},
       false},
      {"six values and no modifiers clear both", {}, {1, 1, 1, 1, 1, 1}, {}, {}, false},
      {"same counts are stored as given",
       {DnDStats::strength, DnDStats::dexterity},
       {0.5, 2},
       {DnDStats::strength, DnDStats::dexterity},
       {0.5, 2.0},
       false},
      {"different counts change nothing",
       {DnDStats::strength, DnDStats::wisdom},
       {1},
       {DnDStats::wisdom},
       {1.0},
       true},
  };
  for (const ByAbilityCase& example : cases) {
    SCOPED_TRACE(example.what);
    // Has to exist before the setter runs, since it is asked afterwards whether the call logged
    // the error line.
    platform::foundation::LogCapture console;
    Stats stats{DnDStats::wisdom};
    Multipliers multipliers{1.0};
    formula::setModifiersByAbility(stats, multipliers, example.stats, example.multipliers);
    EXPECT_EQ(stats, example.expectedStats);
    EXPECT_EQ(multipliers, example.expectedMultipliers);
    // Compared in both directions, so an unexpected error line fails a valid row just as a missing
    // one fails the invalid row.
    EXPECT_EQ(console.contains("set(modifiers:) error"), example.logsError);
  }
}

} // namespace
} // namespace quorin
