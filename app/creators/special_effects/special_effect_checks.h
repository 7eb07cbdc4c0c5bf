/*
 * Gives the checks one common signature, so a kind's row can store its check as a plain function
 * pointer and callers need not know which kind they are testing. An empty optional means accepted.
 * Since every function has to match the alias exactly, changing one signature means changing them
 * all.
 */
#pragma once

// The checks that refuse a kind's working values before its effect is handed over, each with the
// message and the page where the fix belongs.

#include "app/creators/special_effects/special_effect_kinds.h"

namespace velmora::effect_checks {

using Check = std::optional<EffectRefusal> (*)(const SpecialEffectValues&);

std::optional<EffectRefusal> none(const SpecialEffectValues& values);
std::optional<EffectRefusal> abilityScores(const SpecialEffectValues& values);
std::optional<EffectRefusal> equipmentProficiency(const SpecialEffectValues& values);
// Covers damage and to-hit effects, which share one model class.
std::optional<EffectRefusal> attack(const SpecialEffectValues& values);
std::optional<EffectRefusal> concentration(const SpecialEffectValues& values);
std::optional<EffectRefusal> conditions(const SpecialEffectValues& values);
std::optional<EffectRefusal> equation(const SpecialEffectValues& values);
std::optional<EffectRefusal> feature(const SpecialEffectValues& values);
std::optional<EffectRefusal> languages(const SpecialEffectValues& values);
// A race or subrace prerequisite is judged from the values alone; other sub-kinds must also
// produce a model from the builder.
std::optional<EffectRefusal> prerequisite(const SpecialEffectValues& values);
std::optional<EffectRefusal> savingThrows(const SpecialEffectValues& values);
std::optional<EffectRefusal> selectionGroup(const SpecialEffectValues& values);
std::optional<EffectRefusal> skills(const SpecialEffectValues& values);
std::optional<EffectRefusal> speed(const SpecialEffectValues& values);
std::optional<EffectRefusal> spells(const SpecialEffectValues& values);
std::optional<EffectRefusal> featSelection(const SpecialEffectValues& values);

} // namespace velmora::effect_checks
