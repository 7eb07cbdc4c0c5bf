/*
 * Routes a finished effect to one of the feature's lists and reports the outcome as a
 * FeatureIntake. A visit over the effect model picks the class at compile time, and small lookups
 * turn class and target kind into a list and a page. Every route that changes a list ends in one
 * shared routine, which removes the edited row, runs the check passed to it and then stores the
 * effect or restores the old one. Equipment proficiencies, granted features and prerequisites
 * bring their own checks; the other classes use their own isValidWith where they have one. Granted
 * features are also kept sorted, so their positions can shift after a call.
 */
#include "app/creators/feature/feature_effect_intake.h"

#include "platform/foundation/text.h"

#include <algorithm>
#include <variant>

namespace velmora {

namespace {

using Kind = quorin::DnDSpecialEffectType;
using FeaturePage = CFPages;

// The requires test is settled per class at compile time, so a class takes part in validation
// simply by offering an isValidWith that accepts the list of its own kind.
template <class Effect>
quorin::VLSEValidity featureEffectValidity(const Effect& effect, const SharedEffects<Effect>& others) {
  if constexpr (requires { effect.isValidWith(others); }) {
    return effect.isValidWith(others);
  } else {
    // A class without that method counts as valid, which lets duplicates of it pass.
    return {true, std::nullopt};
  }
}

// An empty optional means no objection; a value is the refusal handed back to the caller.
template <class Effect>
using FeatureCheck = std::function<std::optional<FeatureIntake>(const Effect&, const SharedEffects<Effect>&)>;

/// The common path: the check runs against the list without the edited effect; a refused edit
/// puts the old effect back at its place.
template <class Effect>
FeatureIntake takeIntoFeatureList(SharedEffects<Effect>& list, FeaturePage page,
                                  std::optional<std::size_t> index, std::shared_ptr<Effect> effect,
                                  const FeatureCheck<Effect>& check) {
  // A null effect gives the default result: not accepted, no page and no message. It must come
  // before the check, which dereferences the effect.
  if (effect == nullptr) return {};
  // The position is tested before anything is erased. With one entry, index 0 passes and index 1
  // is refused.
  if (index && *index >= list.size())
    return {false, std::nullopt, "Error",
            "The special effect you edited is no longer in this list. Nothing was changed."};
  // Holds the old effect alive across the erase, and doubles as the sign that this is an edit.
  std::shared_ptr<Effect> replaced;
  if (index) {
    replaced = list[*index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*index));
  }
  // An edited effect is already out of the list here, so it can keep its own level or type without
  // clashing with its former self.
  const auto refusal = check(*effect, list);
  if (refusal) {
    // For a new effect nothing has been touched yet, so the refusal goes back without a changed
    // page.
    if (!replaced) return *refusal;
    // Erasing left one entry fewer, so the index is at most the current size and the insert is
    // valid even for the last row: of three rows, index 2 goes in at the end of the remaining two.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(*index), replaced);
    FeatureIntake refused = *refusal;
    refused.changedPage = page;
    return refused;
  }
  // The list stores the caller's own object, not a copy of it, so later changes through either
  // pointer are seen by both.
  if (index) {
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(*index), effect);
  } else {
    list.push_back(effect);
  }
  return {true, page, "Error", std::nullopt};
}

// Wraps an effect's own validity answer as a check.
template <class Effect>
FeatureCheck<Effect> byFeatureValidity() {
  return [](const Effect& effect, const SharedEffects<Effect>& others) -> std::optional<FeatureIntake> {
    const auto [valid, message] = featureEffectValidity(effect, others);
    if (valid) return std::nullopt;
    // The message may be empty; the page is left out because only the shared routine knows whether
    // a row was put back.
    return FeatureIntake{false, std::nullopt, "Error", message};
  };
}

// The form in which names are compared: " Rage " and "rage" both become "rage". A missing feature
// gives an empty name, which callers must tell apart from a real feature whose name is blank.
std::string grantedFeatureName(const VLSEFeatures& effect) {
  if (effect.feature == nullptr) return "";
  return platform::foundation::lowercased(
      platform::foundation::trimmingWhitespaceAndNewlines(effect.feature->name()));
}

// The returned check captures the parent pointer by value, so it keeps the parent alive for as
// long as the check exists.
FeatureCheck<VLSEFeatures> grantedFeatureCheck(std::shared_ptr<UVLFeatureContainer> parent) {
  return [parent](const VLSEFeatures& effect,
                  const SharedEffects<VLSEFeatures>& others) -> std::optional<FeatureIntake> {
    // Compares names, not objects, so a different feature that shares the parent's name is refused
    // too. Without a parent, or without a granted feature, the test is skipped.
    if (parent != nullptr && effect.feature != nullptr &&
        grantedFeatureName(effect) ==
            platform::foundation::lowercased(
                platform::foundation::trimmingWhitespaceAndNewlines(parent->name())))
      return FeatureIntake{false, std::nullopt, "Inception",
                           "You can't add the parent feature as a child of itself!"};
    const bool duplicate = std::any_of(others.begin(), others.end(), [&effect](const auto& other) {
      // An effect with no feature never matches one that has a feature, even if that feature's
      // name trims to nothing. Two effects with no feature go on to compare equal empty names and
      // count as duplicates.
      if ((other->feature == nullptr) != (effect.feature == nullptr)) return false;
      return grantedFeatureName(*other) == grantedFeatureName(effect);
    });
    if (!duplicate) return std::nullopt;
    return FeatureIntake{
        false, std::nullopt, "Error",
        "You already have a special effect with that feature. Try adjusting the one you have."};
  };
}

/// By level (none counts as 0), then by the granted feature's name in plain text order.
void sortGrantedFeatures(SharedEffects<VLSEFeatures>& list) {
  // The stable sort leaves entries with the same level and name in the order they had before.
  std::stable_sort(list.begin(), list.end(), [](const auto& left, const auto& right) {
    const auto leftLevel = left->level.value_or(0);
    const auto rightLevel = right->level.value_or(0);
    if (leftLevel != rightLevel) return leftLevel < rightLevel;
    // Uses the raw name, unlike the duplicate check, so case matters: "Zeal" sorts before "aid".
    const std::string leftName = left->feature ? left->feature->name() : "";
    const std::string rightName = right->feature ? right->feature->name() : "";
    return leftName < rightName;
  });
}

// Leaves the changed page empty; the shared routine fills it in when the refusal concerns an edit.
FeatureIntake prerequisiteConflict(const std::string& message) {
  return FeatureIntake{false, std::nullopt, "Error", message};
}

// The first conflicting entry decides the message. The two unarmored kinds exclude each other in
// both directions, and any type may appear once.
std::optional<FeatureIntake> checkPrerequisite(const VLSEPrerequisite& effect,
                                               const SharedEffects<VLSEPrerequisite>& others) {
  for (const auto& other : others) {
    if (effect.type == Kind(Kind::unarmoredBesidesShield) && other->type == Kind(Kind::unarmored))
      return prerequisiteConflict(
          "You already have the completely Unarmored special effect. You cannot have the "
          "unarmored and unarmored besides shield special effect at the same time.");
    if (effect.type == Kind(Kind::unarmored) && other->type == Kind(Kind::unarmoredBesidesShield))
      return prerequisiteConflict(
          "You already have the Unarmored besides shield special effect. You cannot have "
          "the unarmored and unarmored besides shield special effect at the same time.");
    if (effect.type == other->type)
      return prerequisiteConflict(
          "You already have this prerequisite type. Please edit the one you already have.");
  }
  return std::nullopt;
}

// Empty for a type that is not weapon, armor or tool, which takeProficiency uses as its test for
// an unusable effect.
std::optional<FeaturePage> proficiencyPage(Kind type) {
  if (type == Kind(Kind::weapon)) return FeaturePage::weaponProficiency;
  if (type == Kind(Kind::armor)) return FeaturePage::armorProficiency;
  if (type == Kind(Kind::tool)) return FeaturePage::toolProficiency;
  return std::nullopt;
}

// Weapon is the fallback, so the page has to be one of the three proficiency pages;
// takeProficiency passes no other.
SharedEffects<VLSEEquipmentProficiency>& proficiencyList(FeatureEffectBlock& effects, FeaturePage page) {
  if (page == FeaturePage::armorProficiency) return effects.armorProficiencies;
  if (page == FeaturePage::toolProficiency) return effects.toolProficiencies;
  return effects.weaponProficiencies;
}

FeatureIntake takeProficiency(FeatureCreationValues& values, const FeatureIntakeTarget& target,
                              const std::shared_ptr<VLSEEquipmentProficiency>& effect) {
  // The type is read on the next line, so null has to be caught here and not left to the shared
  // routine.
  if (effect == nullptr) return {};
  const auto byType = proficiencyPage(effect->type);
  // An edit stays in the row it came from; a new effect goes to the list of its type.
  const bool editsProficiencyRow = target.index && (target.kind == FeaturePage::weaponProficiency ||
                                                    target.kind == FeaturePage::armorProficiency ||
                                                    target.kind == FeaturePage::toolProficiency);
  // An effect of type weapon that edits row 0 of the armor page therefore stays in the armor list.
  const auto page = editsProficiencyRow ? std::optional<FeaturePage>(target.kind) : byType;
  // The type must be an equipment type even when the page comes from the edited row. No list is
  // touched on this path.
  if (!byType || !page) {
    if (!target.index) return {};
    return FeatureIntake{false, std::nullopt, "Error", std::nullopt};
  }
  // Accepts everything, so several proficiencies of one type can stand side by side. The declared
  // type matters: template deduction would fail on a bare lambda.
  const FeatureCheck<VLSEEquipmentProficiency> none =
      [](const auto&, const auto&) -> std::optional<FeatureIntake> { return std::nullopt; };
  return takeIntoFeatureList(proficiencyList(values.effects, *page), *page, target.index, effect, none);
}

/// The list of the effect's class for the kind; to-hit and damage share one class.
template <class Effect>
SharedEffects<Effect>* featureListFor(FeatureCreationValues& values, FeaturePage kind) {
  auto& e = values.effects;
  // These have to be compile-time branches: the lists have different types, and only the matching
  // return fits the function's return type.
  if constexpr (std::is_same_v<Effect, quorin::VLSEAbilityScore>) return &e.abilityScores;
  if constexpr (std::is_same_v<Effect, quorin::VLSEArmorClass>) return &e.armorClasses;
  if constexpr (std::is_same_v<Effect, quorin::VLSECharges>) return &e.charges;
  if constexpr (std::is_same_v<Effect, quorin::VLSEConcentration>) return &e.concentrations;
  if constexpr (std::is_same_v<Effect, quorin::VLSEConditions>) return &e.conditions;
  // Any kind other than damage means to-hit here; featurePageOf makes the same choice, and the two
  // must agree or the wrong page is reported.
  if constexpr (std::is_same_v<Effect, VLSEAttack>) return kind == FeaturePage::damage ? &e.damage : &e.toHit;
  if constexpr (std::is_same_v<Effect, quorin::VLSEDeathSavingThrows>) return &e.deathSavingThrows;
  if constexpr (std::is_same_v<Effect, quorin::VLSEEquation>) return &e.equations;
  if constexpr (std::is_same_v<Effect, VLSEFeatures>) return &e.freeFeatures;
  if constexpr (std::is_same_v<Effect, quorin::VLSEHitpoints>) return &e.hitpoints;
  if constexpr (std::is_same_v<Effect, quorin::VLSEInitiative>) return &e.initiatives;
  if constexpr (std::is_same_v<Effect, VLSELanguage>) return &e.languages;
  if constexpr (std::is_same_v<Effect, quorin::VLSEPassiveInsight>) return &e.passiveInsights;
  if constexpr (std::is_same_v<Effect, quorin::VLSEPassiveInvestigation>) return &e.passiveInvestigations;
  if constexpr (std::is_same_v<Effect, quorin::VLSEPassivePerception>) return &e.passivePerceptions;
  if constexpr (std::is_same_v<Effect, VLSEPrerequisite>) return &e.prerequisites;
  if constexpr (std::is_same_v<Effect, quorin::VLSESavingThrow>) return &e.savingThrows;
  if constexpr (std::is_same_v<Effect, VLSESelectionGroup>) return &e.selectionGroups;
  if constexpr (std::is_same_v<Effect, quorin::VLSESkill>) return &e.skills;
  if constexpr (std::is_same_v<Effect, quorin::VLSESpeed>) return &e.speeds;
  if constexpr (std::is_same_v<Effect, VLSESpells>) return &e.spells;
  if constexpr (std::is_same_v<Effect, quorin::VLSESpellAttackBonus>) return &e.spellAttackBonuses;
  if constexpr (std::is_same_v<Effect, quorin::VLSESpellSaveDC>) return &e.spellSaveDCs;
  if constexpr (std::is_same_v<Effect, VLSEFeatSelection>) return &values.effects.featSelections;
  // Reached only by a class with no line above. takeFeatureEffect dereferences the result, so a
  // class that joins the effect model and has no branch of its own there needs a line here and in
  // featurePageOf.
  return nullptr;
}

// Names the page from the effect's class, so the reported page matches the list that changed even
// if the target's kind says otherwise.
template <class Effect>
FeaturePage featurePageOf(FeaturePage kind) {
  if constexpr (std::is_same_v<Effect, VLSEAttack>)
    return kind == FeaturePage::damage ? FeaturePage::damage : FeaturePage::toHit;
  if constexpr (std::is_same_v<Effect, quorin::VLSEAbilityScore>) return FeaturePage::abilityScores;
  if constexpr (std::is_same_v<Effect, quorin::VLSEArmorClass>) return FeaturePage::armorClass;
  if constexpr (std::is_same_v<Effect, quorin::VLSECharges>) return FeaturePage::charges;
  if constexpr (std::is_same_v<Effect, quorin::VLSEConcentration>) return FeaturePage::concentration;
  if constexpr (std::is_same_v<Effect, quorin::VLSEConditions>) return FeaturePage::conditions;
  if constexpr (std::is_same_v<Effect, quorin::VLSEDeathSavingThrows>) return FeaturePage::deathSavingThrows;
  if constexpr (std::is_same_v<Effect, quorin::VLSEEquation>) return FeaturePage::equations;
  if constexpr (std::is_same_v<Effect, VLSEFeatures>) return FeaturePage::features;
  if constexpr (std::is_same_v<Effect, quorin::VLSEHitpoints>) return FeaturePage::hitpoints;
  if constexpr (std::is_same_v<Effect, quorin::VLSEInitiative>) return FeaturePage::initiative;
  if constexpr (std::is_same_v<Effect, VLSELanguage>) return FeaturePage::languages;
  if constexpr (std::is_same_v<Effect, quorin::VLSEPassiveInsight>) return FeaturePage::passiveInsight;
  if constexpr (std::is_same_v<Effect, quorin::VLSEPassiveInvestigation>)
    return FeaturePage::passiveInvestigation;
  if constexpr (std::is_same_v<Effect, quorin::VLSEPassivePerception>) return FeaturePage::passivePerception;
  if constexpr (std::is_same_v<Effect, VLSEPrerequisite>) return FeaturePage::prerequisite;
  if constexpr (std::is_same_v<Effect, quorin::VLSESavingThrow>) return FeaturePage::savingThrows;
  if constexpr (std::is_same_v<Effect, VLSESelectionGroup>) return FeaturePage::selectionGroup;
  if constexpr (std::is_same_v<Effect, quorin::VLSESkill>) return FeaturePage::skills;
  if constexpr (std::is_same_v<Effect, quorin::VLSESpeed>) return FeaturePage::speed;
  if constexpr (std::is_same_v<Effect, VLSESpells>) return FeaturePage::spells;
  if constexpr (std::is_same_v<Effect, quorin::VLSESpellAttackBonus>) return FeaturePage::spellAttackBonus;
  if constexpr (std::is_same_v<Effect, quorin::VLSESpellSaveDC>) return FeaturePage::spellSaveDC;
  if constexpr (std::is_same_v<Effect, VLSEFeatSelection>) return FeaturePage::featSelection;
  return kind;
}

} // namespace

FeatureIntake takeFeatureEffect(FeatureCreationValues& values, const FeatureIntakeTarget& target,
                                const SpecialEffectModel& effect) {
  // The model holds shared pointers, and element_type yields the effect class each branch is
  // chosen by.
  return std::visit(
      [&values, &target](const auto& shared) -> FeatureIntake {
        using Effect = typename std::decay_t<decltype(shared)>::element_type;
        if constexpr (std::is_same_v<Effect, VLSEEquipmentProficiency>) {
          return takeProficiency(values, target, shared);
        } else if constexpr (std::is_same_v<Effect, VLSEFeatures>) {
          auto& list = values.effects.freeFeatures;
          auto taken = takeIntoFeatureList(list, FeaturePage::features, target.index, shared,
                                           grantedFeatureCheck(target.parent));
          // An accepted effect lands at the end or at its old index, which may be out of order, so
          // the list is sorted again. Positions a caller read before this call may now point at
          // other effects.
          if (taken.accepted || target.index) sortGrantedFeatures(list);
          return taken;
        } else if constexpr (std::is_same_v<Effect, VLSEPrerequisite>) {
          // Gives the function the std::function type that deduction of the shared routine's
          // parameters needs.
          const FeatureCheck<VLSEPrerequisite> check = checkPrerequisite;
          return takeIntoFeatureList(values.effects.prerequisites, FeaturePage::prerequisite, target.index,
                                     shared, check);
        } else {
          return takeIntoFeatureList(*featureListFor<Effect>(values, target.kind),
                                     featurePageOf<Effect>(target.kind), target.index, shared,
                                     byFeatureValidity<Effect>());
        }
      },
      effect);
}

// Tables have a single list and page, so a position is enough and no target is taken. Without one
// the table is appended.
FeatureIntake takeFeatureTable(FeatureCreationValues& values, std::optional<std::size_t> index,
                               std::shared_ptr<quorin::VLSETable> table) {
  return takeIntoFeatureList(values.effects.tables, FeaturePage::table, index, std::move(table),
                             byFeatureValidity<quorin::VLSETable>());
}

} // namespace velmora
