// The records of the built-in backgrounds. The personality tables come from the open rules data
// through tools/generate_records.py.

#include "framework/data/backgrounds/dnd_backgrounds.h"

#include "framework/models/vl_background.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/random_source.h"

#include <array>
#include <string_view>

namespace quorin {

namespace {

using platform::foundation::RandomSource;

#include "framework/data/backgrounds/dnd_background_texts.inc"

// Turns a table of string views into owned strings. Works for any table length, since Count is
// deduced from the argument.
template <std::size_t Count>
std::vector<std::string> textsOf(const std::array<std::string_view, Count>& table) {
  // The range constructor builds each string explicitly from its view; a string_view does not
  // convert to std::string implicitly.
  return std::vector<std::string>(table.begin(), table.end());
}

using Option = VLStartingEquipmentOption;

// Each entry is one line of the equipment, and the inner lists of an Alternatives value are the
// choices within that line. Arguments are positional: the first holds equipment, the fifth the
// currency, the sixth the counts and the seventh free text. Counts pair with the choices by
// position, so three holy symbols need three counts. The incense has its number in the text and so
// carries no count. Every call makes new Option objects.
std::vector<std::shared_ptr<Option>> acolyteEquipment() {
  return {
      std::make_shared<Option>(
          Option::Alternatives<std::optional<DnDEquipment>>{{{DnDEquipment::holySymbolEmblem},
                                                             {DnDEquipment::holySymbolAmulet},
                                                             {DnDEquipment::holySymbolReliquary}}},
          std::nullopt, std::nullopt, std::nullopt, std::nullopt,
          Option::Alternatives<std::optional<std::int64_t>>{{{1}, {1}, {1}}}, std::nullopt),
      std::make_shared<Option>(
          std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
          Option::Alternatives<std::optional<std::int64_t>>{{{1}, {1}}},
          Option::Alternatives<std::optional<std::string>>{{{"Prayer book"}, {"Prayer wheel"}}}),
      std::make_shared<Option>(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                               std::nullopt,
                               Option::Alternatives<std::optional<std::string>>{{{"5 sticks of incense"}}}),
      std::make_shared<Option>(Option::Alternatives<std::optional<DnDEquipment>>{{{DnDEquipment::vestments}}},
                               std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                               Option::Alternatives<std::optional<std::int64_t>>{{{1}}}, std::nullopt),
      std::make_shared<Option>(
          Option::Alternatives<std::optional<DnDEquipment>>{{{DnDEquipment::commonClothes}}}, std::nullopt,
          std::nullopt, std::nullopt, std::nullopt, Option::Alternatives<std::optional<std::int64_t>>{{{1}}},
          std::nullopt),
      std::make_shared<Option>(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                               Option::Alternatives<std::optional<DnDCurrency>>{{{DnDCurrency::gold}}},
                               Option::Alternatives<std::optional<std::int64_t>>{{{15}}}, std::nullopt),
  };
}

std::string randomEntryOf(const std::vector<std::string>& table, RandomSource& random) {
  // An empty table has no index to draw, so it gives this fixed text and leaves the random source
  // untouched.
  if (table.empty()) return "error";
  // The draw is used directly as an index, so uniform must return a value from 0 to size - 1.
  return table[random.uniform(table.size())];
}

} // namespace

// Builds a complete new record on each call; the getters below take their lists from it.
VLBackground DnDBackgrounds::object() const {
  switch (value()) {
  case acolyte:
    // The two skills are granted outright, which is why the number of choices is 0 and the list to
    // select from is empty.
    return VLBackground(proper(), "", {DnDSkills::religion, DnDSkills::insight}, 0, {},
                        textsOf(kPersonalityTraits), textsOf(kIdeals), textsOf(kBonds), textsOf(kFlaws),
                        {DnDFeatures::shelterOfTheFaithful}, acolyteEquipment());
  }
  // Reached only by a value that the switch does not name: the record then keeps its name but has
  // no skills, texts, features or equipment.
  return VLBackground(proper(), "", {}, 0, {}, {}, {}, {}, {}, {}, {});
}

// The record is a temporary that ends with this statement, so the list has to leave by value. The
// same holds for the other getters that read from object().
std::vector<std::string> DnDBackgrounds::personalityTraits() const {
  return object().personalityTraits();
}

std::vector<std::string> DnDBackgrounds::ideals() const {
  return object().ideals();
}

std::vector<std::string> DnDBackgrounds::bonds() const {
  return object().bonds();
}

std::vector<std::string> DnDBackgrounds::flaws() const {
  return object().flaws();
}

// The pointers are new on each call, so compare options by content and not by address.
std::vector<std::shared_ptr<VLStartingEquipmentOption>> DnDBackgrounds::startingEquipment() const {
  return object().startingEquipment();
}

// Does not depend on value(). The same 15 is written separately as the gold entry in
// acolyteEquipment, so a change to one needs the same change in the other.
std::int64_t DnDBackgrounds::startingGold() const {
  return 15;
}

std::vector<DnDTags> DnDBackgrounds::tags() const {
  return {};
}

// The caller's source decides the draw, so a seeded one makes the result repeatable. The overload
// without an argument passes the standard source to this one, and the ideal, bond and flaw pairs
// follow the same pattern.
std::string DnDBackgrounds::randomPersonalityTrait(RandomSource& random) const {
  return randomEntryOf(personalityTraits(), random);
}

std::string DnDBackgrounds::randomPersonalityTrait() const {
  return randomPersonalityTrait(RandomSource::standard());
}

std::string DnDBackgrounds::randomIdeal(RandomSource& random) const {
  return randomEntryOf(ideals(), random);
}

std::string DnDBackgrounds::randomIdeal() const {
  return randomIdeal(RandomSource::standard());
}

std::string DnDBackgrounds::randomBond(RandomSource& random) const {
  return randomEntryOf(bonds(), random);
}

std::string DnDBackgrounds::randomBond() const {
  return randomBond(RandomSource::standard());
}

std::string DnDBackgrounds::randomFlaw(RandomSource& random) const {
  return randomEntryOf(flaws(), random);
}

std::string DnDBackgrounds::randomFlaw() const {
  return randomFlaw(RandomSource::standard());
}

} // namespace quorin
