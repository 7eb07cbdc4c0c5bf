/*
 * Defines which column of an effect record holds which member of each effect model, as constant
 * tables that pair a key with a pointer to member. Four lookups choose a table by effect type and
 * return nothing for a type they do not list; the remaining functions hand out one fixed table
 * each. No record is read or written here. Different kinds reuse the same columns for different
 * members, so a record makes sense only through the tables of its own kind.
 */
#include "app/universal/stored_effects/stored_effect_slots.h"

#include <cstdint>

namespace velmora::effect_slots {

using quorin::DnDSpecialEffectType;
using K = EffectKey;
using EffectSlotsKind = DnDSpecialEffectType;

namespace {

// --- Ability scores: the value of the kind in i1, the group number in i3.
using AS = quorin::VLSEAbilityScore;
// A key may appear once per table, or two members would compete for one column. Moving a member to
// another key also changes where it is looked for in records that are already stored.
constexpr EffectSlot<AS> kAbilityValue[] = {{K::i1, &AS::i1}, {K::i3, &AS::i3}};
// A proficiency without a degree is a plain proficiency.
constexpr EffectSlot<AS> kAbilityProficiency[] = {{K::i1, &AS::i1, 1}, {K::i3, &AS::i3}};
// Point distribution is the one ability score layout that also carries `i2`.
constexpr EffectSlot<AS> kAbilityDistribution[] = {{K::i1, &AS::i1}, {K::i2, &AS::i2}, {K::i3, &AS::i3}};
// Advantage and disadvantage have no amount, so the group number is all that is kept.
constexpr EffectSlot<AS> kAbilityRoll[] = {{K::i3, &AS::i3}};

// --- Saving throws: the group number in i3. i4 is free in this list; it keeps the proficiency
// index, which would otherwise be lost on every save.
using ST = quorin::VLSESavingThrow;
constexpr EffectSlot<ST> kSavingThrowBonus[] = {
    {K::i1, &ST::i1}, {K::i2, &ST::i2}, {K::i3, &ST::i3}, {K::i4, &ST::proficiencyIndex},
    {K::d5, &ST::d5}, {K::b5, &ST::b5}, {K::b7, &ST::b7}};
// `i2` is left out here although the bonus layout uses it, so a value in that member is not
// carried for a selection.
constexpr EffectSlot<ST> kSavingThrowSelect[] = {
    {K::i1, &ST::i1}, {K::i3, &ST::i3}, {K::i4, &ST::proficiencyIndex}};
constexpr EffectSlot<ST> kSavingThrowPlain[] = {{K::i3, &ST::i3}, {K::i4, &ST::proficiencyIndex}};

// --- Skills: the group number in i2.
using SK = quorin::VLSESkill;
// `i3` holds the model's own `i3` in this layout but the proficiency index in the selection layout
// below. Reading a record with the wrong one of the two would put a number into the wrong member.
constexpr EffectSlot<SK> kSkillBonus[] = {{K::i1, &SK::i1}, {K::i2, &SK::i2}, {K::i3, &SK::i3},
                                          {K::d5, &SK::d5}, {K::b5, &SK::b5}, {K::b7, &SK::b7}};
constexpr EffectSlot<SK> kSkillSelect[] = {
    {K::i1, &SK::i1}, {K::i2, &SK::i2}, {K::i3, &SK::proficiencyIndex, 1}};
// For a proficiency the index itself is the value and takes `i1`, whereas a selection keeps it in
// `i3`.
constexpr EffectSlot<SK> kSkillProficiency[] = {{K::i1, &SK::proficiencyIndex}, {K::i2, &SK::i2}};
constexpr EffectSlot<SK> kSkillPlain[] = {{K::i2, &SK::i2}};

// --- Concentration and death saving throws. i3 and i4 are free in these lists; they keep the
// app's number and the proficiency index, which would otherwise be lost on every save.
using SS = quorin::VLSESpecialSavingThrow;
constexpr EffectSlot<SS> kSpecialBonus[] = {{K::i1, &SS::i1},
                                            {K::i2, &SS::i2},
                                            {K::d5, &SS::d5},
                                            {K::b5, &SS::b5},
                                            {K::b7, &SS::b7},
                                            {K::i3, &SS::i3},
                                            {K::i4, &SS::proficiencyIndex}};
// An advantage or disadvantage has no bonus members, but `i3` and `i4` stay at the same keys as in
// the bonus layout.
constexpr EffectSlot<SS> kSpecialRoll[] = {{K::i3, &SS::i3}, {K::i4, &SS::proficiencyIndex}};

// --- Formula kinds: the slots all of them share, then what each adds.
using FO = quorin::VLSEFormula;
// The formula's abilities, multipliers and dice are not columns of this table; `storeFormulaStats`
// and `storeDice` attach those as linked records. The additional tables from armor class to spell
// bonus avoid all seven keys used here, so one of them can be applied to the same record without
// overwriting a shared slot. A new entry must keep that separation.
constexpr EffectSlot<FO> kFormula[] = {{K::i1, &FO::i1}, {K::b2, &FO::b2}, {K::d2, &FO::d2}, {K::b3, &FO::b3},
                                       {K::d3, &FO::d3}, {K::i4, &FO::i4}, {K::b7, &FO::b7}};

using AC = quorin::VLSEArmorClass;
constexpr EffectSlot<AC> kArmorClass[] = {{K::b1, &AC::hasSpecialCircumstances},
                                          {K::s1, &AC::specialCircumstancesNote},
                                          {K::b6, &AC::b6},
                                          {K::d6, &AC::d6}};

using CH = quorin::VLSECharges;
// The unlimited flag has a table of its own and is absent from the formula table, so applying
// `kChargesFormula` alone leaves `b1` untouched.
constexpr EffectSlot<CH> kChargesUnlimited[] = {{K::b1, &CH::isUnlimited}};
constexpr EffectSlot<CH> kChargesFormula[] = {
    {K::d1, &CH::d1}, {K::i5, &CH::i5}, {K::b6, &CH::b6}, {K::d6, &CH::d6}};

using EQ = quorin::VLSEEquation;
// Equations are split in the same way as charges: `b1` belongs to this table only, and the formula
// members use other keys.
constexpr EffectSlot<EQ> kEquationUnlimited[] = {{K::b1, &EQ::isUnlimited}};
constexpr EffectSlot<EQ> kEquationFormula[] = {{K::d1, &EQ::d1}, {K::b5, &EQ::b5}, {K::d5, &EQ::d5}};

using HP = quorin::VLSEHitpoints;
// The keys equal those of equations, spell bonuses and attacks, yet the table cannot be shared,
// because a pointer to member is tied to its model class.
constexpr EffectSlot<HP> kHitpoints[] = {{K::d1, &HP::d1}, {K::b5, &HP::b5}, {K::d5, &HP::d5}};

using IN = quorin::VLSEInitiative;
// Initiative and passive scores have no `d1` slot, unlike hit points.
constexpr EffectSlot<IN> kInitiative[] = {{K::b5, &IN::b5}, {K::d5, &IN::d5}};

using PS = quorin::VLSEPassiveScore;
constexpr EffectSlot<PS> kPassiveScore[] = {{K::b5, &PS::b5}, {K::d5, &PS::d5}};

using SB = quorin::VLSESpellBonus;
constexpr EffectSlot<SB> kSpellBonus[] = {{K::d1, &SB::d1}, {K::b5, &SB::b5}, {K::d5, &SB::d5}};

// The note sits in s2, free in this list: s1 holds the same-as kind.
using SP = quorin::VLSESpeed;
constexpr EffectSlot<SP> kSpeed[] = {{K::i1, &SP::i1, 0, true},
                                     {K::i2, &SP::i2, 0, true},
                                     {K::b1, &SP::hasSpecialCircumstances},
                                     {K::s2, &SP::specialCircumstancesNote}};

using AT = VLSEAttack;
constexpr EffectSlot<AT> kAttack[] = {{K::d1, &AT::d1}, {K::b5, &AT::b5}, {K::d5, &AT::d5}};

using SL = VLSESpells;
// `isAlwaysPrepared` is not part of this table; a caller that has to keep it must apply
// `spellsAlwaysPrepared()` as well.
constexpr EffectSlot<SL> kSpells[] = {{K::i1, &SL::i1}, {K::i2, &SL::i2}};
// b2 is free in this list; without it a spell granted as always prepared would lose that on save.
constexpr EffectSlot<SL> kSpellsAlwaysPrepared[] = {{K::b2, &SL::isAlwaysPrepared}};

using FF = VLSEFeatures;
constexpr EffectSlot<FF> kFreeFeature[] = {{K::i2, &FF::i2}};

using Complexity = quorin::DnDWeaponComplexity;
using Range = quorin::DnDWeaponRange;
// Each pairing of the three complexities with the two ranges has one row, and its two keys share a
// number: martial ranged weapons use `b2` and `s2`. A further row needs a `b` and an `s` key that
// no other row uses.
const WeaponGroupSlot kWeaponGroups[] = {
    {{Complexity::martial, Range::melee}, K::b1, K::s1},
    {{Complexity::martial, Range::ranged}, K::b2, K::s2},
    {{Complexity::simple, Range::melee}, K::b3, K::s3},
    {{Complexity::simple, Range::ranged}, K::b4, K::s4},
    {{Complexity::firearm, Range::ranged}, K::b5, K::s5},
    // Free in both lists; a class's firearm melee weapons were lost on save.
    {{Complexity::firearm, Range::melee}, K::b6, K::s6}};

// These keys are also the first four `b` keys of the weapon groups, so one record cannot hold
// armor types and weapon groups at once.
constexpr ArmorTypeSlot kArmorTypes[] = {{quorin::DnDArmorType::light, K::b1},
                                         {quorin::DnDArmorType::medium, K::b2},
                                         {quorin::DnDArmorType::heavy, K::b3},
                                         {quorin::DnDArmorType::shield, K::b4}};

using LevelKey = VLCDSpellLevelObject::Key;
// These keys belong to the spell level record and not to the effect record. Level 0 is the cantrip
// column and 9 is the highest level with a row; a level outside that range matches nothing.
constexpr SpellLevelSlot kSpellLevels[] = {{0, LevelKey::cantrip}, {1, LevelKey::one},   {2, LevelKey::two},
                                           {3, LevelKey::three},   {4, LevelKey::four},  {5, LevelKey::five},
                                           {6, LevelKey::six},     {7, LevelKey::seven}, {8, LevelKey::eight},
                                           {9, LevelKey::nine}};

// Ties one effect type to the table used for it; several types may point to the same table.
template <class Model>
struct KindLayout {
  EffectSlotsKind kind;
  EffectSlots<Model> slots;
};

// Scans from the front and returns the first match, so a second row for the same type would never
// be reached. An unset result means that the model has no layout for the type, which differs from
// a layout without slots.
template <class Model>
std::optional<EffectSlots<Model>> layoutOf(EffectSlotsKind kind, std::span<const KindLayout<Model>> layouts) {
  for (const auto& layout : layouts)
    if (layout.kind == kind) return layout.slots;
  return std::nullopt;
}

} // namespace

// Flat bonus, check bonus, minimum and maximum share one layout, so the columns alone cannot tell
// them apart and the type must be known before reading. A type such as `select` has no row and
// gives an unset result.
std::optional<EffectSlots<AS>> abilityScore(EffectSlotsKind type) {
  static constexpr KindLayout<AS> kLayouts[] = {{EffectSlotsKind::flatBonus, kAbilityValue},
                                                {EffectSlotsKind::checkBonus, kAbilityValue},
                                                {EffectSlotsKind::minimum, kAbilityValue},
                                                {EffectSlotsKind::maximum, kAbilityValue},
                                                {EffectSlotsKind::proficiency, kAbilityProficiency},
                                                {EffectSlotsKind::distributePoints, kAbilityDistribution},
                                                {EffectSlotsKind::advantage, kAbilityRoll},
                                                {EffectSlotsKind::disadvantage, kAbilityRoll}};
  // The model is named explicitly because a template parameter inside a span cannot be deduced
  // from a plain array.
  return layoutOf<AS>(type, kLayouts);
}

// Proficiency, advantage and disadvantage share the plain layout, which still carries the
// proficiency index in `i4`.
std::optional<EffectSlots<ST>> savingThrow(EffectSlotsKind type) {
  static constexpr KindLayout<ST> kLayouts[] = {{EffectSlotsKind::flatBonus, kSavingThrowBonus},
                                                {EffectSlotsKind::select, kSavingThrowSelect},
                                                {EffectSlotsKind::proficiency, kSavingThrowPlain},
                                                {EffectSlotsKind::advantage, kSavingThrowPlain},
                                                {EffectSlotsKind::disadvantage, kSavingThrowPlain}};
  return layoutOf<ST>(type, kLayouts);
}

// Jack of all trades is listed for skills only, and like advantage it keeps just the group number.
std::optional<EffectSlots<SK>> skill(EffectSlotsKind type) {
  static constexpr KindLayout<SK> kLayouts[] = {
      {EffectSlotsKind::flatBonus, kSkillBonus},         {EffectSlotsKind::select, kSkillSelect},
      {EffectSlotsKind::proficiency, kSkillProficiency}, {EffectSlotsKind::advantage, kSkillPlain},
      {EffectSlotsKind::disadvantage, kSkillPlain},      {EffectSlotsKind::jackOfAllTrades, kSkillPlain}};
  return layoutOf<SK>(type, kLayouts);
}

// Neither `select` nor `proficiency` has a row here, so both give an unset result.
std::optional<EffectSlots<SS>> specialSavingThrow(EffectSlotsKind type) {
  static constexpr KindLayout<SS> kLayouts[] = {{EffectSlotsKind::flatBonus, kSpecialBonus},
                                                {EffectSlotsKind::advantage, kSpecialRoll},
                                                {EffectSlotsKind::disadvantage, kSpecialRoll}};
  return layoutOf<SS>(type, kLayouts);
}

// The table has static storage, as do those behind the functions below, so what is returned does
// not depend on anything local to the call.
EffectSlots<FO> formula() {
  return kFormula;
}
EffectSlots<AC> armorClass() {
  return kArmorClass;
}
EffectSlots<CH> chargesUnlimited() {
  return kChargesUnlimited;
}
EffectSlots<CH> chargesFormula() {
  return kChargesFormula;
}
EffectSlots<EQ> equationUnlimited() {
  return kEquationUnlimited;
}
EffectSlots<EQ> equationFormula() {
  return kEquationFormula;
}
EffectSlots<HP> hitpoints() {
  return kHitpoints;
}
EffectSlots<IN> initiative() {
  return kInitiative;
}
EffectSlots<PS> passiveScore() {
  return kPassiveScore;
}
EffectSlots<SB> spellBonus() {
  return kSpellBonus;
}
EffectSlots<SP> speed() {
  return kSpeed;
}
EffectSlots<AT> attack() {
  return kAttack;
}
EffectSlots<SL> spells() {
  return kSpells;
}
EffectSlots<SL> spellsAlwaysPrepared() {
  return kSpellsAlwaysPrepared;
}
EffectSlots<FF> freeFeature() {
  return kFreeFeature;
}
std::span<const WeaponGroupSlot> weaponGroups() {
  return kWeaponGroups;
}
std::span<const ArmorTypeSlot> armorTypes() {
  return kArmorTypes;
}
std::span<const SpellLevelSlot> spellLevels() {
  return kSpellLevels;
}

} // namespace velmora::effect_slots
