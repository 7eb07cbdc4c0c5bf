#pragma once

// An encounter while it is being built: its name and its monster rows, each a monster with a label
// and a count. Nothing here is stored; saving turns the rows into entries from which the stored
// participants are made.

#include "app/services/encounters/encounter_monster_values.h"
#include "app/services/initiative/participant_store.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class Session;

/// One row of the builder: the name the participant will get, its monster, how many it stands for.
struct EncounterRow {
  std::string label;
  std::shared_ptr<UVLMonster> monster;
  std::int64_t count = 1;
};

/// A monster and how many of it, as the monster picker answers.
using MonsterCount = std::pair<std::shared_ptr<UVLMonster>, std::int64_t>;

class EncounterDraft {
public:
  std::string name;
  std::vector<EncounterRow> rows;

  /// "Encounter " and the number of the session's encounters plus one (1 without a session).
  static std::string defaultName(const Session* session);

  /// Appends rows for the picker's answer: grouped, one row per monster labelled "(4) Bat" (the
  /// name alone for a count below 2); not grouped, one row of count 1 per creature, "Bat 1" … "Bat 4".
  void add(const std::vector<MonsterCount>& monsters, bool grouped);
  /// The counts the list shows now, read back into the rows in order.
  void setCounts(const std::vector<std::int64_t>& counts);
  /// A new label for the row at `index`; an empty one (or none) resets it: the monster's name and
  /// the row's position (from 1) for a count below 2, else "(count) name". False for no such row.
  bool rename(std::int64_t index, const std::optional<std::string>& label);
  /// False for no such row.
  bool remove(std::int64_t index);

  /// The message that refuses to save, as (title, text); none when the draft can be saved.
  std::optional<std::pair<std::string, std::string>> refusal() const;
  /// The question before saving: the name, then one line per row ("(4) Bat - (4) Bat").
  std::string saveQuestion() const;
  /// One entry per row, in order, grouped by its final count alone (one grouped participant when
  /// above 1).
  std::vector<EncounterEntry> entries() const;

  // The list's columns, row by row.
  std::vector<std::string> labels() const;
  std::vector<std::string> races() const;
  std::vector<std::string> challengeRatingTexts() const;
  std::vector<platform::graphics::Color> challengeRatingColors() const;
  std::vector<std::int64_t> counts() const;

private:
  static std::string monsterName(const EncounterRow& row);
};

} // namespace velmora
