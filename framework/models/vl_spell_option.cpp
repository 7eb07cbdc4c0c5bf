/*
 * Stores the two kinds of spell choice, a pick from a fixed list or from class spell lists.
 * Neither constructor checks its values.
 */
#include "framework/models/vl_spell_option.h"

#include <utility>

namespace quorin {

// Chosen by passing five arguments; `casters` and `levels` stay absent.
VLSpellOption::VLSpellOption(std::optional<std::int64_t> level, std::optional<std::vector<DnDSpells>> free,
                             std::optional<std::int64_t> numSpells,
                             std::optional<std::vector<DnDSpells>> select,
                             std::optional<DnDStats> castingAbility)
    : level(level), free(std::move(free)), numSpells(numSpells), select(std::move(select)),
      castingAbility(castingAbility) {}

// Chosen by passing six arguments; `select` stays absent, so the fields that are present tell a
// reader which kind of choice it is.
VLSpellOption::VLSpellOption(std::optional<std::int64_t> level, std::optional<std::vector<DnDSpells>> free,
                             std::optional<std::int64_t> numSpells,
                             std::optional<std::vector<DnDClasses>> casters,
                             std::optional<std::vector<std::int64_t>> levels,
                             std::optional<DnDStats> castingAbility)
    : level(level), free(std::move(free)), numSpells(numSpells), castingAbility(castingAbility),
      casters(std::move(casters)), levels(std::move(levels)) {}

} // namespace quorin
