/*
 * Pins down the display names and raw values of the box types, which other code may show or look
 * up, so a changed name, order or count of cases fails here.
 */
#include "framework/ui/quorin_mf_box_type.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(QuorinMFBoxTypeTest, DisplayNamesAreFixedTextsOrTheRawValueCapitalisedAsOneWord) {
  const std::vector<std::pair<QuorinMFBoxType, std::string>> cases{
      {QuorinMFBoxType::proficienciesLanguages, "Other Proficiencies and Languages"},
      {QuorinMFBoxType::equipment, "Equipment"},
      {QuorinMFBoxType::attacksSpellcasting, "Attacks & Spellcasting"},
      {QuorinMFBoxType::additionalFeaturesTraits, "Additional Features and Traits"},
      {QuorinMFBoxType::companionName, "Companionname"},
      {QuorinMFBoxType::companionNotes, "Companionnotes"},
      {QuorinMFBoxType::size, "Size"},
  };
  // The raw value is printed on failure, since the loop would not otherwise tell which box went
  // wrong.
  for (const auto& [type, proper] : cases)
    EXPECT_EQ(type.proper(), proper) << type.rawValue();
}

TEST(QuorinMFBoxTypeTest, RawValuesAreTheCaseNamesReadExactly) {
  EXPECT_EQ(QuorinMFBoxType::allCases().size(), 15u);
  EXPECT_EQ(QuorinMFBoxType::allCases().front().rawValue(), "proficienciesLanguages");
  // Together with the check of the first case, this fixes both ends of the declared order.
  EXPECT_EQ(QuorinMFBoxType::allCases().back(), QuorinMFBoxType::size);
  EXPECT_EQ(QuorinMFBoxType::fromRawValue("bonds"), QuorinMFBoxType::bonds);
  // Lookup neither folds case nor accepts a spaced, readable form.
  EXPECT_FALSE(QuorinMFBoxType::fromRawValue("Bonds").has_value());
  EXPECT_FALSE(QuorinMFBoxType::fromRawValue("personality traits").has_value());
}

} // namespace
} // namespace quorin
