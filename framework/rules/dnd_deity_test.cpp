/*
 * Pins the built-in deity table from the outside: its count and order, the texts of sampled
 * deities, rules that hold for the whole list, and the lookup by name. The list tests walk
 * allCases(), whose order also decides the pantheon, so moving a deity can fail several tests at
 * once. Expected values are written out here rather than read from the .def, so changing a pinned
 * entry in the table means changing it here too.
 */
#include "framework/rules/dnd_deity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace quorin {
namespace {

using Deity = DnDDeity;
using Texts = std::vector<std::string>;

// Positions 0, 14, 33, 47 and 67 are the first deity of each pantheon and 100 is the last of the
// list. Inserting or removing a deity shifts those that follow, so these anchors catch it.
TEST(DnDDeityTest, CountOrderAndRawValues) {
  const auto& all = Deity::allCases();
  // Fatal on purpose: with a shorter list, all[100] below would read past the end.
  ASSERT_EQ(all.size(), 101u);
  EXPECT_EQ(Deity::constants::all(), all);
  EXPECT_EQ(all[0], Deity::theDaghdha);
  EXPECT_EQ(all[14], Deity::zeus);
  EXPECT_EQ(all[33], Deity::rehorakhty);
  EXPECT_EQ(all[47], Deity::odin);
  EXPECT_EQ(all[67], Deity::auril);
  EXPECT_EQ(all[100], Deity::waukeen);

  // A set drops duplicates, so its final size of 101 proves that no two deities share a raw value.
  std::set<std::string> raws;
  for (DnDDeity deity : all) {
    raws.insert(deity.rawValue());
    EXPECT_EQ(Deity::fromRawValue(deity.rawValue()), deity);
  }
  EXPECT_EQ(raws.size(), 101u);
  // Raw values match exactly, including case. The raw value is "zeus", so the display name "Zeus"
  // finds nothing here, although getDeityFrom accepts it.
  EXPECT_EQ(Deity::fromRawValue("Zeus"), std::nullopt);
  EXPECT_EQ(Deity::fromRawValue("The Daghdha"), std::nullopt);
}

TEST(DnDDeityTest, Facts) {
  struct Row {
    DnDDeity deity;
    std::string proper;
    bool goddess;
    DnDAlignment alignment;
    // Compared as vectors, so the order of the entries counts as well as their text; the same goes
    // for domains.
    Texts godOf;
    Texts domains;
    std::string pantheon;
  };
  // A sample, not the full table. It takes in the first deity of each pantheon and the last deity
  // of the list.
  const std::vector<Row> rows{
      {Deity::theDaghdha,
       "The Daghdha",
       false,
       DnDAlignment::chaoticGood,
       {"weather", "crops"},
       {"Nature", "Trickery"},
       "Celtic"},
      {Deity::dunatis,
       "Dunatis",
       false,
       DnDAlignment::neutralNeutral,
       {"moutains", "peaks"},
       {"Nature"},
       "Celtic"},
      {Deity::manannanMacLir,
       "Manannan mac Lir",
       false,
       DnDAlignment::lawfulNeutral,
       {"oceans", "sea creatures"},
       {"Nature", "Tempest"},
       "Celtic"},
      {Deity::mathMathonwy,
       "Math Mathonwy",
       false,
       DnDAlignment::neutralEvil,
       {"magic"},
       {"Knowledge"},
       "Celtic"},
      {Deity::silvanus,
       "Silvanus",
       false,
       DnDAlignment::neutralNeutral,
       {"nature", "forest"},
       {"Nature"},
       "Celtic"},
      {Deity::zeus, "Zeus", false, DnDAlignment::neutralNeutral, {"sky"}, {"Tempest"}, "Greek"},
      {Deity::apollo,
       "Apollo",
       false,
       DnDAlignment::chaoticGood,
       {"light", "music", "healing"},
       {"Knowledge", "Life", "Light"},
       "Greek"},
      {Deity::hephaestus,
       "Hephaestus",
       false,
       DnDAlignment::neutralGood,
       {"smithing", "crafting"},
       {"Knowledge"},
       "Greek"},
      {Deity::tyche, "Tyche", true, DnDAlignment::neutralNeutral, {"good fortune"}, {"Trickery"}, "Greek"},
      {Deity::rehorakhty,
       "Re-Horakhty",
       false,
       DnDAlignment::lawfulGood,
       {"sun"},
       {"Life", "Light"},
       "Egyptian"},
      {Deity::set,
       "Set",
       false,
       DnDAlignment::chaoticEvil,
       {"darkness", "desert storms"},
       {"Death", "Tempest", "Trickery"},
       "Egyptian"},
      {Deity::thoth,
       "Thoth",
       false,
       DnDAlignment::neutralNeutral,
       {"knowledge", "wisdom"},
       {"Knowledge"},
       "Egyptian"},
      {Deity::odin,
       "Odin",
       false,
       DnDAlignment::neutralGood,
       {"knowledge", "war"},
       {"Knowledge", "War"},
       "Norse"},
      {Deity::skadi,
       "Skadi",
       false,
       DnDAlignment::neutralNeutral,
       {"earth", "mountains"},
       {"Nature"},
       "Norse"},
      {Deity::uller,
       "Uller",
       false,
       DnDAlignment::chaoticNeutral,
       {"hunting", "winter"},
       {"Nature"},
       "Norse"},
      {Deity::auril,
       "Auril",
       true,
       DnDAlignment::neutralEvil,
       {"winter"},
       {"Nature", "Tempest"},
       "Forgotten Realms"},
      {Deity::selune,
       "Sel\u00FBne",
       true,
       DnDAlignment::chaoticGood,
       {"the moon"},
       {"Knowledge", "Life"},
       "Forgotten Realms"},
      {Deity::torm,
       "Torm",
       false,
       DnDAlignment::lawfulGood,
       {"courage", "self-sacrifice"},
       {"War"},
       "Forgotten Realms"},
      {Deity::waukeen,
       "Waukeen",
       true,
       DnDAlignment::neutralNeutral,
       {"trade"},
       {"Knowledge", "Trickery"},
       "Forgotten Realms"},
  };
  for (const Row& row : rows) {
    // Adds the raw value to any failure in this pass; the checks themselves would not say which
    // row failed.
    SCOPED_TRACE(row.deity.rawValue());
    EXPECT_EQ(row.deity.proper(), row.proper);
    EXPECT_EQ(row.deity.isGoddess(), row.goddess);
    EXPECT_EQ(row.deity.alignment(), row.alignment);
    EXPECT_EQ(row.deity.godOf(), row.godOf);
    EXPECT_EQ(row.deity.domains(), row.domains);
    EXPECT_EQ(row.deity.pantheon(), row.pantheon);
  }
}

TEST(DnDDeityTest, PantheonsFollowPositions) {
  // Each entry gives the position where a pantheon starts, and it runs up to the next entry. That
  // makes 14 Celtic, 19 Greek, 14 Egyptian, 20 Norse and 34 Forgotten Realms deities, 101
  // together.
  const std::vector<std::pair<std::size_t, std::string>> firstPositions{
      {0, "Celtic"}, {14, "Greek"}, {33, "Egyptian"}, {47, "Norse"}, {67, "Forgotten Realms"}};
  const auto& all = Deity::allCases();
  for (std::size_t position = 0; position < all.size(); ++position) {
    std::string expected;
    // There is no break, so the last start not beyond the position wins and the entries must stay
    // in ascending order. Position 40 passes 0, 14 and 33 but not 47, which leaves "Egyptian".
    for (const auto& [first, name] : firstPositions) {
      if (position >= first) expected = name;
    }
    EXPECT_EQ(all[position].pantheon(), expected) << position;
  }
}

TEST(DnDDeityTest, WholeListInvariants) {
  // A deity with a domain outside these eight fails, so a new domain has to be added here as well.
  const std::set<std::string> allowedDomains{"Death",  "Knowledge", "Life",     "Light",
                                             "Nature", "Tempest",   "Trickery", "War"};
  // Filled in declaration order, so the comparison after the loop checks the order of the rulers
  // as well as who they are.
  std::vector<std::string> rulers;
  std::size_t goddesses = 0;
  std::size_t longestSymbol = 0;
  // DnDDeity has no default constructor, so some deity has to stand here. The first pass replaces
  // it, since a non-empty symbol is longer than 0.
  DnDDeity longest = Deity::theDaghdha;
  std::map<std::string, std::vector<std::string>> bySymbol;
  for (DnDDeity deity : Deity::allCases()) {
    SCOPED_TRACE(deity.rawValue());
    if (deity.isGoddess()) ++goddesses;
    if (deity.isRuler()) rulers.push_back(deity.rawValue());
    EXPECT_TRUE(deity.tags().empty());

    const DnDAlignment alignment = deity.alignment();
    EXPECT_NE(alignment, DnDAlignment::unaligned);
    EXPECT_NE(alignment, DnDAlignment::any);

    const Texts godOf = deity.godOf();
    EXPECT_GE(godOf.size(), 1u);
    EXPECT_LE(godOf.size(), 3u);
    for (const std::string& text : godOf)
      EXPECT_FALSE(text.empty());

    const Texts domains = deity.domains();
    EXPECT_GE(domains.size(), 1u);
    EXPECT_LE(domains.size(), 3u);
    for (const std::string& domain : domains)
      EXPECT_TRUE(allowedDomains.contains(domain)) << domain;

    const std::string symbol = deity.symbol();
    // Fatal because front() and back() below are undefined on an empty string.
    ASSERT_FALSE(symbol.empty());
    // Only an ASCII capital passes; an accented first letter would fail, as its first UTF-8 byte
    // lies outside A to Z.
    EXPECT_TRUE(symbol.front() >= 'A' && symbol.front() <= 'Z') << symbol;
    EXPECT_NE(symbol.back(), '.') << symbol;
    EXPECT_LE(symbol.size(), 90u) << symbol;
    // Strictly greater, so on a tie the earlier deity is kept.
    if (symbol.size() > longestSymbol) {
      longestSymbol = symbol.size();
      longest = deity;
    }
    bySymbol[symbol].push_back(deity.rawValue());
  }
  EXPECT_EQ(goddesses, 35u);
  EXPECT_EQ(rulers, (Texts{"theDaghdha", "zeus", "rehorakhty"}));
  EXPECT_FALSE(Deity(Deity::skadi).isGoddess());
  // Mystra's symbol is 84 bytes long, within the limit of 90 checked in the loop.
  EXPECT_EQ(longest, Deity::mystra);
  // "Cat" is the one symbol that two deities may share. Its owners are listed in declaration
  // order, so the Egyptian bast comes before the Norse frigga.
  for (const auto& [symbol, owners] : bySymbol) {
    if (symbol == "Cat") {
      EXPECT_EQ(owners, (Texts{"bast", "frigga"}));
    } else {
      EXPECT_EQ(owners.size(), 1u) << symbol;
    }
  }
}

TEST(DnDDeityTest, QuotedSymbols) {
  // The enumerator is wrapped in Deity(...) because a plain enum value has no member functions.
  EXPECT_EQ(Deity(Deity::theDaghdha).symbol(), "Bubbling cauldron or shield");
  EXPECT_EQ(Deity(Deity::waukeen).symbol(), "Upright coin with Waukeen's profile facing left");
  EXPECT_EQ(Deity(Deity::mystra).symbol(),
            "Circle of seven stars, or nine stars encircling a flowing red mist, or a single star");
  EXPECT_EQ(Deity(Deity::frigga).symbol(), "Cat");
  EXPECT_EQ(Deity(Deity::bast).symbol(), "Cat");
}

TEST(DnDDeityTest, ReadableTexts) {
  struct Case {
    DnDDeity deity;
    std::string readableGodOf;
    std::string fullName;
  };
  // Covers the ways of joining: one entry stands alone, two are joined by "and", and three take
  // commas with "and" before the last. Goddesses and rulers are included because both change the
  // wording.
  const std::vector<Case> cases{
      {Deity::theDaghdha, "god of weather and crops, ruler ofthe gods",
       "The Daghdha, god of weather and crops, ruler ofthe gods"},
      {Deity::belenus, "god of sun, light, and warmth", "Belenus, god of sun, light, and warmth"},
      {Deity::apollo, "god of light, music, and healing", "Apollo, god of light, music, and healing"},
      {Deity::mystra, "goddess of magic", "Mystra, goddess of magic"},
      {Deity::zeus, "god of sky, ruler ofthe gods", "Zeus, god of sky, ruler ofthe gods"},
      {Deity::rehorakhty, "god of sun, ruler ofthe gods", "Re-Horakhty, god of sun, ruler ofthe gods"},
      {Deity::selune, "goddess of the moon", "Sel\u00FBne, goddess of the moon"},
      {Deity::isis, "goddess of fertility and magic", "Isis, goddess of fertility and magic"},
      {Deity::hercules, "god of strength and adventure", "Hercules, god of strength and adventure"},
      {Deity::manannanMacLir, "god of oceans and sea creatures",
       "Manannan mac Lir, god of oceans and sea creatures"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.deity.readableGodOf(), c.readableGodOf) << c.deity.rawValue();
    EXPECT_EQ(c.deity.fullName(), c.fullName) << c.deity.rawValue();
  }
  // Checks both directions over the whole list: a ruler without the suffix fails, and so does any
  // other deity that has it.
  for (DnDDeity deity : Deity::allCases()) {
    const bool saysRuler = deity.fullName().find(", ruler ofthe gods") != std::string::npos;
    EXPECT_EQ(saysRuler, deity.isRuler()) << deity.rawValue();
  }
}

TEST(DnDDeityTest, GetDeityFromIgnoresCaseOnly) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDDeity> expected;
  };
  const std::vector<Case> cases{
      {"Selune", Deity::selune},
      {"sel\u00FBne", Deity::selune},
      {"SEL\u00DBNE", Deity::selune},
      {"re-horakhty", Deity::rehorakhty},
      {"rehorakhty", Deity::rehorakhty},
      {"The Daghdha", Deity::theDaghdha},
      {"thedaghdha", Deity::theDaghdha},
      {"Manannan Mac Lir", Deity::manannanMacLir},
      {"manannanmaclir", Deity::manannanMacLir},
      {"WAUKEEN", Deity::waukeen},
      {"Daghdha", std::nullopt},
      {" Zeus", std::nullopt},
      {"Zeus ", std::nullopt},
      {"manannan", std::nullopt},
      {"Zeus, god of sky, ruler ofthe gods", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  const Deity::actions actions;
  for (const Case& c : cases) {
    EXPECT_EQ(actions.getDeityFrom(c.text), c.expected) << c.text.value_or("<none>");
  }
  // The first match wins, so this fails if an earlier deity's raw value or name equals a later
  // deity's name when case is ignored.
  for (DnDDeity deity : Deity::allCases())
    EXPECT_EQ(actions.getDeityFrom(deity.proper()), deity);
}

} // namespace
} // namespace quorin
