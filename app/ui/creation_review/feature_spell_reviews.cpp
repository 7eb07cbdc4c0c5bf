/*
 * Builds the reviews for custom features and custom spells, a card plus titled text rows in each
 * case. A feature uses its stored record only as proof that it still exists and reads its values
 * from the wrapper. A spell takes most rows straight from the record and asks the wrapper for
 * damage dice and caster classes. The local helpers format variants, levels, damage and casters,
 * and supply wording for empty lists.
 */
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/creation_review/creation_reviews.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/stored/stored_source.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_spell_schools.h"
#include "framework/support/text_helpers.h"

#include <string>
#include <vector>

namespace velmora {

namespace {

using platform::graphics::Color;

// Null variants are left out here, so the count and the numbering in variantText both refer to the
// names actually shown.
std::vector<std::string> variantNames(UVLFeatureContainer& feature) {
  std::vector<std::string> names;
  for (const auto& variant : feature.variants())
    if (variant) names.push_back(variant->name());
  return names;
}

std::string variantText(UVLFeatureContainer& feature) {
  const std::vector<std::string> names = variantNames(feature);
  if (names.empty()) return "This feature has no variants";
  return "This feature has " + std::to_string(names.size()) + " variant(s)\r\n" +
         quorin::numberedText(names, "\r\n");
}

// The badge comes from the feature's source type and keeps its default when there is none.
ReviewCard featureCard(const UVLFeatureContainer& feature) {
  ReviewCard card;
  card.state = vlo::VLOCardState::medium;
  card.title = feature.name();
  card.subtitle2 = feature.type.proper();
  card.color = feature.type.color();
  if (const auto type = feature.sourceType()) card.badge = type->icon();
  return card;
}

// Level 0 is the cantrip level; any other value is printed as a number, so 3 gives "Level 3".
std::string levelText(std::int64_t level) {
  return level == 0 ? "Cantrip" : "Level " + std::to_string(level);
}

// Cantrip damage is tied to the character's level, other spell damage to the slot used, so each
// reads a different field of the roll. A missing level is printed as -1.
std::string damageLine(const quorin::VLDiceRoll& roll, bool cantrip) {
  if (cantrip)
    return roll.readable() + " when cast at character level " + std::to_string(roll.level.value_or(-1));
  return roll.readable() + " when cast at level " + std::to_string(roll.slotLevel.value_or(-1));
}

// Whether the spell is a cantrip is decided by the stored level and applies to all rolls alike.
// Null rolls are skipped.
std::string damageText(const UVLSpell& spell, const CustomPSpell& stored) {
  std::vector<std::string> lines;
  for (const auto& roll : spell.damageDice())
    if (roll) lines.push_back(damageLine(*roll, stored.level() == 0));
  std::string text = quorin::joinedText(lines, "\r\n");
  // Index 1 and 2 put a sentence and a blank line before the rolls; any other index shows the
  // rolls alone. The caller's "None" therefore appears only when the index adds no sentence and
  // there are no rolls.
  switch (stored.appliedDamageIndex()) {
  case 1:
    return "Damage applied based on the results of the target(s) DC roll\r\n\r\n" + text;
  case 2:
    return "Damage applied after a successful attack roll\r\n\r\n" + text;
  default:
    return text;
  }
}

// A null caster is listed as "error" rather than skipped, so it stays visible in the list. An
// empty list means the spell is not tied to a class and reads "Any".
std::string castersText(const UVLSpell& spell) {
  std::vector<std::string> names;
  for (const auto& caster : spell.casterClasses())
    names.push_back(caster ? caster->name() : "error");
  return quorin::nonBlank(quorin::joinedText(names, ", "), "Any");
}

} // namespace

std::optional<CreationReview> reviewOf(UVLFeatureContainer& feature) {
  if (liveEntity(feature.customFeature) == nullptr) return std::nullopt;
  CreationReview review;
  review.card = featureCard(feature);
  // A missing level counts as 0 and adds no row. Dereferencing level in the body is valid because
  // only a present value can reach 1.
  if (const auto level = feature.level(); level.value_or(0) >= 1)
    review.add("Level", "Level " + std::to_string(*level));
  review.add("Description", quorin::nonBlank(feature.featureDescription(), "❌ None"));
  review.add("Special Effects",
             "This feature has " + std::to_string(feature.effectPages().size()) + " special effect(s)");
  if (const auto sections = feature.specialEffectSections()) {
    // Titles and texts arrive as two parallel lists. The shorter one sets the limit, so three
    // titles with two texts give two rows and neither list is read past its end.
    const std::size_t pairs = std::min(sections->first.size(), sections->second.size());
    for (std::size_t i = 0; i < pairs; ++i)
      review.add(sections->first[i], sections->second[i]);
  }
  review.add("Variant", variantText(feature));
  review.add("Source", sourceText(feature.source()));
  return review;
}

std::optional<CreationReview> reviewOf(const UVLSpell& spell) {
  const CustomPSpell* stored = liveEntity(spell.customSpell);
  if (stored == nullptr) return std::nullopt;
  // The stored school may match nothing, so the subtitle and color below each carry their own
  // fallback.
  const auto school = quorin::DnDSpellSchools::actions{}.getSpellSchoolFrom(stored->school());
  const auto source = getSourceFrom(stored->source());
  CreationReview review;
  review.card.title = stored->name().value_or("");
  review.card.subtitle1 = levelText(stored->level());
  review.card.subtitle2 = school ? school->proper() : "error";
  review.card.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::wizard).icon();
  review.card.color = school ? school->color() : Color::fromRgb255(241, 90, 37);
  review.card.badge = sourceBadge(source);
  review.add("Casting Time", orFallback(stored->castingTime(), "None"));
  review.add("Range", orFallback(stored->range(), "None"));
  review.add("Components", orFallback(stored->components(), "None"));
  review.add("Duration", orFallback(stored->duration(), "None"));
  review.add("Ritual", stored->isRitual() ? "CAN cast spell as ritual" : "CANNOT cast spell as ritual");
  review.add("Casters", castersText(spell));
  review.add("Damage", quorin::nonBlank(damageText(spell, *stored), "None"));
  const auto official = stored->officialDescription();
  // A description that is absent reads "None", while one that is present but blank gets the marked
  // "❌ None".
  review.add("Official Description", official ? quorin::nonBlank(*official, "❌ None") : "None");
  review.add("Additional Information", orFallback(stored->additionalInformation(), "None"));
  review.add("Source", sourceText(source));
  return review;
}

} // namespace velmora
