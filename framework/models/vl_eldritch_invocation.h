#pragma once

// One eldritch invocation: its name, rules text, prerequisites and the spell it grants or changes.
// The built-in invocations build these on demand.

#include "framework/data/classes/dnd_features.h"
#include "framework/data/spells/dnd_spells.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

/// A plain value; every field is fixed at creation.
class VLEldritchInvocation {
public:
  struct Fields {
    std::string name;
    std::string description;
    /// Warlock level required; none without a level prerequisite.
    std::optional<std::int64_t> prereqLevel;
    /// True when the eldritch blast cantrip is required; none otherwise.
    std::optional<bool> requiresEldritchBlast;
    /// The pact boon required.
    std::optional<DnDFeatures> prereqPact;
    /// The spell the invocation grants or changes.
    std::optional<DnDSpells> relevantSpell;
    std::optional<bool> shortRest;
    /// True when usable once until a long rest; none otherwise.
    std::optional<bool> longRest;
  };

  explicit VLEldritchInvocation(Fields fields);

  const std::string& name() const { return fields_.name; }
  const std::string& description() const { return fields_.description; }
  std::optional<std::int64_t> prereqLevel() const { return fields_.prereqLevel; }
  std::optional<bool> requiresEldritchBlast() const { return fields_.requiresEldritchBlast; }
  std::optional<DnDFeatures> prereqPact() const { return fields_.prereqPact; }
  std::optional<DnDSpells> relevantSpell() const { return fields_.relevantSpell; }
  std::optional<bool> shortRest() const { return fields_.shortRest; }
  std::optional<bool> longRest() const { return fields_.longRest; }

private:
  Fields fields_;
};

} // namespace quorin
