// Damaged files of every kind of record: cut short at every byte and mutated at random, each must
// be read as a record or refused with a message, never crash or throw.

#include "app/content-codec/codec.h"
#include "app/content-file/records/dnd_import_character_settings.h"
#include "app/content-file/records/dnd_import_note.h"
#include "app/content-file/records/dnd_import_saved_roll.h"
#include "app/content-file/records/dnd_import_spell_slots.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora {
namespace {

/// Reads `text` as a T; anything accepted must write and read back to the same record.
template <class T>
void expectReadOrRefused(const std::string& text) {
  const auto result = record::decodeFile<T>(text);
  if (!result.ok()) {
    EXPECT_FALSE(result.error().message.empty());
    return;
  }
  const auto again = record::decodeFile<T>(record::encodeFile(*result));
  ASSERT_TRUE(again.ok()) << text;
  EXPECT_TRUE(record::equal(*again, *result)) << text;
}

/// One random edit: a byte replaced by one that matters to JSON, inserted, or removed.
std::string mutated(std::string text, std::mt19937& random) {
  static constexpr std::string_view significant = "{}[]\",:0123456789-+.eEtrufalsn \\\xC3\xFF";
  std::uniform_int_distribution<std::size_t> position(0, text.size() - 1);
  std::uniform_int_distribution<std::size_t> pick(0, significant.size() - 1);
  switch (random() % 3) {
  case 0:
    text[position(random)] = significant[pick(random)];
    break;
  case 1:
    text.insert(position(random), 1, significant[pick(random)]);
    break;
  case 2:
    text.erase(position(random), 1);
    break;
  }
  return text;
}

template <class T>
void exerciseDamagedFiles(const T& record) {
  const auto text = record::encodeFile(record);
  SCOPED_TRACE(text);
  for (std::size_t length = 0; length < text.size(); ++length)
    expectReadOrRefused<T>(text.substr(0, length));
  std::mt19937 random(2001); // fixed, so a failure repeats
  for (int round = 0; round < 3000; ++round) {
    auto damaged = text;
    for (int edits = 1 + round % 4; edits > 0 && !damaged.empty(); --edits)
      damaged = mutated(std::move(damaged), random);
    expectReadOrRefused<T>(damaged);
  }
}

TEST(DamagedContentFiles, AreReadOrRefusedNeverCrash) {
  DnDImportSpellSlots slots;
  slots.level2P = "1/3";
  slots.spellcastingAbilities = std::make_shared<DnDImportStats>(DnDImportStats{.wisdom = true});
  slots.level5TSR = 1;
  exerciseDamagedFiles(slots);

  DnDImportCharacterSettings settings;
  settings.pages.features = 4;
  settings.spellCasters.druid = true;
  exerciseDamagedFiles(settings);

  exerciseDamagedFiles(DnDImportSavedRoll{
      .name = "Fire bolt",
      .color = 3,
      .dice = {DnDImportDice{.num = 2, .type = 10, .base = 1, .damageType = "Fire"}},
      .lines = std::vector<DnDImportSavedRollLine>{
          {.type = "condition", .m1 = 1.5, .stArr1 = std::vector<std::string>{"Prone"}, .objIndex = 1},
          {.d1 = std::make_shared<DnDImportDice>(DnDImportDice{.num = 1, .type = 4}), .objIndex = 0}}});

  exerciseDamagedFiles(DnDImportNote{.name = "Note",
                                     .type = "",
                                     .content = "Text \"quoted\"",
                                     .color = 2,
                                     .attributedString = platform::foundation::Data{'<', 'p', '>', 'x'}});
}

} // namespace
} // namespace velmora
