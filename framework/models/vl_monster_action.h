#pragma once

// One entry of a monster's actions, legendary actions or reactions: a name, a description and,
// for an attack, the attack line in structured form.

#include "framework/models/vl_monster_attack.h"
#include "framework/models/vl_monster_attribute.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// A plain value; every field is fixed at creation.
class VLMonsterAction {
public:
  VLMonsterAction(std::string name, std::string description, std::optional<VLMonsterAttack> attack);

  /// Reads one stat-block entry ("Bite. Melee Weapon Attack: ..."); none for a blank text. An entry
  /// holding both "Hit:" and "to hit" is an attack: its description is empty and the attack is read
  /// from the text after the name (and is absent when that text is no attack wording).
  static std::optional<VLMonsterAction> fromString(std::string_view string);

  /// "Bite", "Multiattack", "Spellcasting".
  const std::string& name() const { return name_; }
  /// Empty when the attack carries the whole text.
  const std::string& description() const { return description_; }
  const std::optional<VLMonsterAttack>& attack() const { return attack_; }

  /// The name and the description; the attack is dropped.
  VLMonsterAttribute trait() const;
  /// "<medium>name</medium> - description, attack".
  std::string readable() const;
  /// "name - description, attack"; the name alone without description and attack.
  std::string cleanReadable() const;
  /// The entry without its name: "description, attack", the attack alone, or empty.
  std::string cleanContentReadable() const;
  /// For an entry whose name mentions spellcasting: the description without its frequency and
  /// level labels ("At will:", "1/day each:", "1st level:" ...); otherwise empty.
  std::string cleanSpellcastingDescription() const;
  /// The spell names listed after the first line of a spellcasting entry, as written (letter case,
  /// asterisks and duplicates kept).
  std::vector<std::string> possibleSpellNames() const;

private:
  /// Description and attack after the name, as all three readable forms share them.
  std::string contentAfterName(std::string_view firstSeparator) const;

  std::string name_;
  std::string description_;
  std::optional<VLMonsterAttack> attack_;
};

} // namespace quorin
