/*
 * Tests the name generator through its public methods, with a fixed seed in place of the
 * process-wide random source so that a run can be repeated. The whole-list getters serve as the
 * reference: one test pins their sizes, and others draw names and look the parts up in those
 * lists. Race keys are tested for exact spelling and for whether they depend on gender. Where the
 * outcome is a matter of chance, a test draws hundreds or thousands of names and checks counts or
 * ranges with wide margins instead of expecting particular names.
 */
#include "framework/data/names/dnd_name_generator.h"

#include "platform/foundation/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace quorin {
namespace {

using platform::foundation::SeededRandomSource;

bool containsName(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Splits at every single blank and keeps empty parts: "Ann Lee" gives "Ann" and "Lee", two blanks
// in a row give an empty part between them, and an empty text gives one empty part. The result
// therefore has at least one element.
std::vector<std::string> words(const std::string& name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', start)) {
    parts.push_back(name.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(name.substr(start));
  return parts;
}

class DnDNameGeneratorTest : public ::testing::Test {
protected:
  // Must stay declared before the generator, which refers to it: members are built in this order
  // and destroyed in reverse, so the source outlives its user.
  SeededRandomSource random{42};
  DnDNameGenerator names{random};
};

TEST_F(DnDNameGeneratorTest, ListsHaveTheirSizes) {
  const auto male = DnDGender::male;
  const auto female = DnDGender::female;
  const std::pair<std::vector<std::string>, std::size_t> lists[] = {
      {names.allAarakocraNames(), 50},
      {names.allGenasiNames(DnDGenasiType::water), 23},
      {names.allGenasiNames(DnDGenasiType::fire), 23},
      {names.allGenasiNames(DnDGenasiType::earth), 28},
      {names.allGenasiNames(DnDGenasiType::air), 20},
      {names.allKenkuNames(), 50},
      {names.allTabaxiNames(), 50},
      {names.allLizardfolkNames(), 50},
      {names.allYuanTiNames(), 50},
      {names.allBugbearFirstNames(), 18},
      {names.allBugbearLastNames(), 20},
      {names.allKoboldNames(), 50},
      {names.allWarforgedNames(), 36},
      {names.allKalashtarNames(), 27},
      {names.allChangelingNames(), 40},
      {names.allViashinoNames(), 25},
      {names.allDwarfNames(male), 50},
      {names.allDwarfNames(female), 50},
      {names.allDragonbornFirstNames(male), 50},
      {names.allDragonbornFirstNames(female), 50},
      {names.allDragonbornLastNames(), 50},
      {names.allElfNames(female), 50},
      {names.allGnomeNames(male), 50},
      {names.allHalflingNames(female), 50},
      {names.allHalfElfNames(male), 50},
      {names.allHalfOrcNames(female), 50},
      {names.allHumanFirstNames(male), 50},
      {names.allHumanFirstNames(female), 50},
      {names.allHumanLastNames(), 50},
      {names.allTieflingNames(male), 50},
      {names.allAasimarNames(female), 50},
      {names.allFirbolgNames(male), 50},
      {names.allGoliathFirstNames(male), 49},
      {names.allGoliathFirstNames(female), 50},
      {names.allGoliathMiddleNames(), 50},
      {names.allGoliathLastNames(), 50},
      {names.allTritonFirstNames(male), 50},
      {names.allTritonFirstNames(female), 50},
      {names.allTritonLastNames(), 50},
      {names.allTortleNames(male), 10},
      {names.allTortleNames(female), 10},
      {names.allGithNames(male), 50},
      {names.allHobgoblinNames(female), 50},
      {names.allGoblinNames(male), 50},
      {names.allOrcFirstNames(female), 50},
      {names.allOrcLastNames(), 50},
      {names.allCentaurFirstNames(male), 40},
      {names.allCentaurFirstNames(female), 40},
      {names.alllCentaurMiddleNames(), 35},
      {names.getCentaurLastNames(), 42},
      {names.allMinotaurFirstNames(male), 40},
      {names.allMinotaurFirstNames(female), 40},
      {names.allMinotaurLastNames(), 42},
      {names.allShifterNames(male), 30},
      {names.allShifterNames(female), 30},
      {names.allLoxodonNames(male, true), 17},
      {names.allLoxodonNames(female, true), 21},
      {names.allLoxodonNames(male, false), 13},
      {names.allLoxodonNames(female, false), 12},
      {names.allVeldalkenNames(male, true), 24},
      {names.allVeldalkenNames(female, true), 24},
      {names.allVeldalkenNames(male, false), 21},
      {names.allVeldalkenNames(female, false), 19},
  };
  // The index is the only hint to which row failed, since the rows carry no label; it counts from
  // 0 in the order above.
  for (std::size_t i = 0; i < std::size(lists); ++i)
    EXPECT_EQ(lists[i].first.size(), lists[i].second) << "list " << i;
  // The two placeholders stand where a drawn name gets a number, so their positions matter as well
  // as their text. The last of the 36 entries has index 35.
  const auto warforged = names.allWarforgedNames();
  EXPECT_EQ(warforged[30], "Unit #Any Number#");
  EXPECT_EQ(warforged[31], "#Any Number#");
  EXPECT_EQ(warforged.back(), "Servant");
}

TEST_F(DnDNameGeneratorTest, RaceKeysAreExact) {
  EXPECT_FALSE(names.getNameFor("human", DnDGender::male).has_value());
  EXPECT_FALSE(names.getNameFor("Elf ", DnDGender::male).has_value());
  // Comparing the optional with a bool also fails when it is empty, so this checks both that the
  // key is known and what it answers.
  EXPECT_EQ(names.hasMaleFemaleGeneratorFor("Tortle"), true);
  EXPECT_EQ(names.hasMaleFemaleGeneratorFor("Air Genasi"), false);
  // An unknown key must give no value, which is different from the false of a known key without
  // gendered names.
  EXPECT_FALSE(names.hasMaleFemaleGeneratorFor("Genasi").has_value());
  int withGender = 0;
  int withoutGender = 0;
  for (const char* key : {"Aarakocra",    "Water Genasi", "Fire Genasi",
                          "Earth Genasi", "Air Genasi",   "Kenku",
                          "Tabaxi",       "Lizardfolk",   "Yuan-Ti Pureblood",
                          "Bugbear",      "Kobold",       "Warforged",
                          "Kalashtar",    "Changeling",   "Viashino",
                          "Dwarf",        "Dragonborn",   "Elf",
                          "Gnome",        "Halfling",     "Half-Elf",
                          "Half-Orc",     "Human",        "Human Variant",
                          "Tiefling",     "Aasimar",      "Firbolg",
                          "Goliath",      "Triton",       "Tortle",
                          "Gith",         "Hobgoblin",    "Goblin",
                          "Orc",          "Centaur",      "Minotaur",
                          "Shifter",      "Loxodon",      "Vedalken",
                          "Simic Hybrid"}) {
    // Adds the key to any failure message in this round of the loop.
    SCOPED_TRACE(key);
    const auto gendered = names.hasMaleFemaleGeneratorFor(key);
    ASSERT_TRUE(gendered.has_value());
    (*gendered ? withGender : withoutGender)++;
    // A missing gender has to work for both kinds of race, those that draw one and those that
    // ignore it.
    const auto name = names.getNameFor(key, std::nullopt);
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(name->empty());
  }
  EXPECT_EQ(withGender, 25);
  EXPECT_EQ(withoutGender, 15);
}

TEST_F(DnDNameGeneratorTest, ComposedNames) {
  // The variant key draws from the same lists as plain humans. Exactly two parts are expected, so
  // neither list may hold a name with a blank.
  const auto human = words(*names.getNameFor("Human Variant", DnDGender::female));
  ASSERT_EQ(human.size(), 2u);
  EXPECT_TRUE(containsName(names.allHumanFirstNames(DnDGender::female), human[0]));
  EXPECT_TRUE(containsName(names.allHumanLastNames(), human[1]));

  const auto goliath = names.getGoliathName(DnDGender::male);
  const auto firstEnd = goliath.find(' ');
  // If there is no blank at all, the first search gives npos, adding 1 wraps to 0 and this search
  // fails too, so the one assertion below covers both. For "A B C" the ends are 1 and 3, and the
  // last name starts at 4.
  const auto middleEnd = goliath.find(' ', firstEnd + 1);
  ASSERT_NE(middleEnd, std::string::npos);
  EXPECT_TRUE(containsName(names.allGoliathFirstNames(DnDGender::male), goliath.substr(0, firstEnd)));
  EXPECT_TRUE(containsName(names.allGoliathLastNames(), goliath.substr(middleEnd + 1)));

  const auto centaur = names.getCentaurName(DnDGender::female);
  const auto comma = centaur.find(", ");
  ASSERT_NE(comma, std::string::npos);
  EXPECT_TRUE(containsName(names.allCentaurFirstNames(DnDGender::female), centaur.substr(0, comma)));

  for (int draw = 0; draw < 200; ++draw) {
    const std::string loxodon = names.getLoxodonName(DnDGender::female);
    EXPECT_EQ(loxodon.find(' '), std::string::npos);
    // Kept in one variable because begin and end must come from the same vector, and each call
    // returns a new one. The reference keeps the temporary alive.
    const auto& endings = names.allLoxodonNames(DnDGender::female, false);
    EXPECT_TRUE(std::any_of(endings.begin(), endings.end(), [&loxodon](const std::string& ending) {
      // Strictly longer means that something precedes the ending, and it also keeps the unsigned
      // subtraction below from wrapping. With 8 letters and an ending of 3, the comparison starts
      // at position 5.
      return loxodon.size() > ending.size() &&
             loxodon.compare(loxodon.size() - ending.size(), ending.size(), ending) == 0;
    })) << loxodon;
  }
}

TEST_F(DnDNameGeneratorTest, GenderOnlyMattersWhereTheRaceHasIt) {
  // A set, so repeated draws count once. About 200 draws per gender from 50 names should reach
  // nearly all of them, which leaves the bound of 20 plenty of room.
  std::set<std::string> dwarves;
  for (int draw = 0; draw < 400; ++draw) {
    // A gender passed for a race without gendered names is accepted and has no effect on the list
    // used.
    EXPECT_TRUE(containsName(names.allKoboldNames(), *names.getNameFor("Kobold", DnDGender::female)));
    dwarves.insert(*names.getNameFor("Dwarf", std::nullopt));
  }
  const auto inList = [&dwarves](const std::vector<std::string>& list) {
    return std::count_if(dwarves.begin(), dwarves.end(),
                         [&list](const std::string& name) { return containsName(list, name); });
  };
  EXPECT_GT(inList(names.allDwarfNames(DnDGender::male)), 20);
  EXPECT_GT(inList(names.allDwarfNames(DnDGender::female)), 20);
}

TEST_F(DnDNameGeneratorTest, SimicHybridBorrowsThreeRaces) {
  int human = 0, elf = 0, vedalken = 0;
  for (int draw = 0; draw < 900; ++draw) {
    const std::string name = *names.getNameFor("Simic Hybrid", DnDGender::male);
    // The size test comes first so that index 1 exists. The order of the branches decides ties,
    // and whatever is neither human nor elf is counted as vedalken without being looked up.
    if (words(name).size() == 2 && containsName(names.allHumanLastNames(), words(name)[1])) {
      ++human;
    } else if (containsName(names.allElfNames(DnDGender::male), name)) {
      ++elf;
    } else {
      ++vedalken;
    }
  }
  // With equal chances each race expects 300 of 900 draws with a standard deviation of about 14,
  // so a margin of 60 is more than four deviations.
  EXPECT_NEAR(human, 300, 60);
  EXPECT_NEAR(elf, 300, 60);
  EXPECT_NEAR(vedalken, 300, 60);
}

TEST_F(DnDNameGeneratorTest, WarforgedNumbersStayBetweenOneAndAHundred) {
  // These flags prove that the loop met both numbered forms; without them a run that skipped every
  // name would pass. Equal sizes mean no prefix was cut: "57" sets the number flag, "Unit 57" (7
  // against 2) the unit flag.
  bool sawUnit = false;
  bool sawNumber = false;
  for (int draw = 0; draw < 3000; ++draw) {
    const std::string name = names.getWarforgedName();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; 5
    // is the length of "Unit " with its blank.
    const std::string digits = name.rfind("Unit ", 0) == 0 ? name.substr(5) : name;
    // Fixed words are skipped here. The empty case needs its own test because all_of is true for
    // an empty range and stoi would throw.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit)) continue;
    (name.size() == digits.size() ? sawNumber : sawUnit) = true;
    const int number = std::stoi(digits);
    EXPECT_TRUE(number >= 1 && number <= 100) << name;
  }
  EXPECT_TRUE(sawUnit);
  EXPECT_TRUE(sawNumber);
}

TEST_F(DnDNameGeneratorTest, RandomNamesAreNeverEmpty) {
  // Each draw picks its own race, so many are needed to reach a good share of them.
  for (int draw = 0; draw < 500; ++draw)
    EXPECT_FALSE(names.getRandomName().empty());
}

} // namespace
} // namespace quorin
