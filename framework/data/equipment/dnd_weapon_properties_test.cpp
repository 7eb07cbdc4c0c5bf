/*
 * Checks the weapon properties in four steps: declaration order and names, exact descriptions, the
 * openings of the mastery descriptions, and the pairing of the sorted lists. Two small helpers
 * compare the start and end of a text. Descriptions are partly compared in full and partly by
 * opening and ending, and the last test ties every description to its name through the position in
 * names().
 */
#include "framework/data/equipment/dnd_weapon_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorin {
namespace {

using Property = DnDWeaponProperties;

// A text shorter than the prefix is handled without a size check: compare then takes only the
// characters there are, and the result is unequal.
bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The size check must come first: for a shorter text the unsigned subtraction would wrap to a huge
// position, and compare would throw std::out_of_range.
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(DnDWeaponPropertiesTest, PropertiesKeepTheirOrderAndDisplayNames) {
  // The thirteen classic properties come first, at positions 0 to 12, and the eight masteries
  // follow from cleave at 13. A later test relies on this split.
  const std::vector<std::pair<Property, const char*>> expected{{Property::ammunition, "Ammunition"},
                                                               {Property::finesse, "Finesse"},
                                                               {Property::heavy, "Heavy"},
                                                               {Property::light, "Light"},
                                                               {Property::loading, "Loading"},
                                                               {Property::misfire, "Misfire"},
                                                               {Property::range, "Range"},
                                                               {Property::reach, "Reach"},
                                                               {Property::reload, "Reload"},
                                                               {Property::special, "Special"},
                                                               {Property::thrown, "Thrown"},
                                                               {Property::twoHanded, "Two-Handed"},
                                                               {Property::versatile, "Versatile"},
                                                               {Property::cleave, "Cleave"},
                                                               {Property::graze, "Graze"},
                                                               {Property::nick, "Nick"},
                                                               {Property::push, "Push"},
                                                               {Property::sap, "Sap"},
                                                               {Property::slow, "Slow"},
                                                               {Property::topple, "Topple"},
                                                               {Property::vex, "Vex"}};
  // Ends the test on a size mismatch, before the loop uses positions from one list in the other.
  ASSERT_EQ(Property::allCases().size(), expected.size());
  for (std::size_t position = 0; position < expected.size(); ++position) {
    EXPECT_EQ(Property::allCases()[position], expected[position].first);
    EXPECT_EQ(expected[position].first.proper(), expected[position].second);
  }
  EXPECT_EQ(Property::constants::all(), Property::allCases());
  // The raw value is the camel-case form "twoHanded". The display name with its hyphen is not
  // accepted by the exact lookup.
  EXPECT_EQ(Property::fromRawValue("twoHanded"), Property::twoHanded);
  EXPECT_EQ(Property::fromRawValue("Two-Handed"), std::nullopt);
}

TEST(DnDWeaponPropertiesTest, DescriptionsGiveTheShortRules) {
  // Only the properties listed here are compared word for word; misfire, reload and thrown, for
  // example, are not among them.
  const std::vector<std::pair<Property, const char*>> fixed{
      {Property::ammunition, "This weapon requires ammunition to attack."},
      {Property::finesse, "You can choose Strength or Dexterity for attack and damage rolls."},
      {Property::heavy, "Small creatures have disadvantage on attack rolls with heavy weapons."},
      {Property::light, "Can be used for two-weapon fighting."},
      // The open rules limit a loading weapon per action, bonus action or reaction, not per round.
      {Property::loading,
       "You can fire only one piece of ammunition from this weapon when you use an action, bonus "
       "action, or reaction to fire it."},
      {Property::range,
       "(Normal range/Maximum range)\r\nYou have disadvantage on attack rolls beyond normal range."},
      {Property::reach, "This weapon adds 5 ft. to your reach."},
      {Property::special, "This weapon has unusual rules associated with it."},
      {Property::twoHanded, "Requires two hands to use."},
      {Property::versatile, "Can be used with one or with two hands for increased damage."},
      {Property::sap,
       "On a hit, the creature makes its next attack roll with Disadvantage if that attack comes "
       "before your next turn begins. (2024 Edition)"}};
  // The description is a std::string, so comparing it with the literal compares characters, not
  // addresses. The raw value is printed on failure to name the property.
  for (const auto& [property, description] : fixed) {
    EXPECT_EQ(property.description(), description) << property.rawValue();
  }
  // Counts the line break as two characters: 28 for the first line, 2 for "\r\n" and 58 for the
  // second make 88. A break of "\n" alone would give 87.
  EXPECT_EQ(Property(Property::range).description().size(), 88U);
}

TEST(DnDWeaponPropertiesTest, MasteryDescriptionsOpenWithTheirTriggerAndNameTheEdition) {
  // One entry for each mastery, holding just the opening of its text, so wording between the
  // opening and the edition note can change without failing this test.
  const std::vector<std::pair<Property, const char*>> openings{
      {Property::cleave,
       "If you hit a creature with a melee attack roll using this weapon, you can make a melee "
       "attack roll with the weapon against a second creature"},
      {Property::graze, "If your attack roll with this weapon misses a creature, you can deal damage to that "
                        "creature equal to the ability modifier"},
      {Property::nick, "The extra attack that the Light property grants"},
      {Property::push, "On a hit, you can shove a Large or smaller creature"},
      {Property::sap, "On a hit, the creature makes its next attack roll with Disadvantage"},
      {Property::slow,
       "If you hit a creature with this weapon and deal damage to it, you can reduce its Speed by "
       "10 feet"},
      {Property::topple, "If you hit a creature with this weapon, you can force the creature to make a "
                         "Constitution saving throw"},
      {Property::vex, "When a hit with this weapon deals damage, your next attack roll"}};
  for (const auto& [property, opening] : openings) {
    // Kept in a local because description() builds a new string on each call and the checks below
    // use it several times.
    const std::string description = property.description();
    EXPECT_TRUE(startsWith(description, opening)) << description;
    EXPECT_TRUE(endsWith(description, " (2024 Edition)")) << description;
    // Mastery texts must stay on one line, unlike the range property's text.
    EXPECT_EQ(description.find("\r\n"), std::string::npos) << description;
  }
  // Positions 0 to 12 are the classic properties, ammunition to versatile, which must not carry
  // the edition note. The bound 13 is the position of cleave, so adding a classic property means
  // raising it.
  for (std::size_t position = 0; position < 13; ++position) {
    EXPECT_FALSE(endsWith(Property::allCases()[position].description(), "(2024 Edition)"));
  }
}

TEST(DnDWeaponPropertiesTest, NamesAndDescriptionsAreSortedTogether) {
  // Masteries mix with classic properties here: Cleave moves from declaration position 13 to 1.
  // "Two-Handed" follows "Topple" because 'w' comes after 'o'.
  const std::vector<std::string> expectedNames{
      "Ammunition", "Cleave",  "Finesse", "Graze",  "Heavy",      "Light",     "Loading",
      "Misfire",    "Nick",    "Push",    "Range",  "Reach",      "Reload",    "Sap",
      "Slow",       "Special", "Thrown",  "Topple", "Two-Handed", "Versatile", "Vex"};
  const std::vector<std::string> names = Property::actions().names();
  const std::vector<std::string> descriptions = Property::actions().descriptions();
  EXPECT_EQ(names, expectedNames);
  // Must hold before positions found in names are used to index descriptions.
  ASSERT_EQ(descriptions.size(), names.size());
  // Walks the declaration order and looks up where each name landed, so the check proves the
  // pairing for every property whatever its sorted place. Display names are distinct, so the first
  // hit is the right one.
  for (Property property : Property::allCases()) {
    const auto position = std::find(names.begin(), names.end(), property.proper()) - names.begin();
    EXPECT_EQ(descriptions[static_cast<std::size_t>(position)], property.description())
        << property.rawValue();
  }
  // Spot checks with fixed positions: Cleave is second by name, and Vex is last of the 21, both by
  // name and by declaration.
  EXPECT_EQ(descriptions[1], Property(Property::cleave).description());
  EXPECT_EQ(descriptions[20], Property(Property::vex).description());
}

} // namespace
} // namespace quorin
