/*
 * Builds the reviews for languages, selection groups, eldritch invocations, monsters and deities.
 * All five start from the same two-tone card helper and then add titled rows, with fallback words
 * where a value is missing. Four of them need a live stored record and return nothing without it.
 * Deities always get a review, because they may also be built in, so their values are chosen from
 * the record, the built-in data or plain defaults.
 */
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/speed_summary.h"
#include "app/ui/creation_review/creation_reviews.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/selection_groups/vl_feature_group_item.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored/stored_source.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_monster_action.h"
#include "framework/models/vl_monster_attribute.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_deity.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::nonBlank;
using quorin::ZiVUzeri;

constexpr int kOtherReviewsDarkerBy = 20;
// Replaces the general amount for monsters, whose review overwrites the second color after the
// card is made.
constexpr int kMonsterDarkerBy = 30;

// Takes the icon as a ZiVUzeri so callers can pass the bare enumerator and have it converted here.
// The badge is left for the caller to set.
ReviewCard otherReviewsCardOf(std::string title, std::string kind, ZiVUzeri icon, Color color) {
  ReviewCard card;
  card.title = std::move(title);
  card.subtitle2 = std::move(kind);
  card.icon = icon.icon();
  card.color = color;
  card.secondColor = color.darkened(kOtherReviewsDarkerBy);
  return card;
}

std::string optionsText(const UVLSelectionGroup& group) {
  std::vector<std::string> names;
  for (const VLFeatureGroupItem& item : group.items())
    names.push_back(item.name());
  // Sorting comes before numbering so the numbers follow the displayed order. The comparison is by
  // character code, which puts "Zeal" ahead of "aim".
  std::stable_sort(names.begin(), names.end());
  return quorin::numberedText(names, "\r\n");
}

// Only -1 means no requirement; any other value is printed, so 5 gives "Warlock level 5 required".
std::string levelRequirement(std::int64_t level) {
  return level == -1 ? "No level required" : "Warlock level " + std::to_string(level) + " required";
}

// The short rest flag is tested first, so an invocation with both flags set shows the short or
// long rest text.
std::string resetText(const CustomPEldritchInvocation& stored) {
  if (stored.shortRest()) return "Requires a short or long rest between castings";
  if (stored.longRest()) return "Requires a long rest between castings";
  return "No resting requirements/unlimited casting";
}

// An empty list adds no row at all, rather than a row saying "None". Entry must offer
// cleanReadable(), and a blank line separates the entries.
template <class Entry>
void addEntries(CreationReview& review, const std::string& title, const std::vector<Entry>& entries) {
  if (entries.empty()) return;
  std::vector<std::string> texts;
  for (const Entry& entry : entries)
    texts.push_back(entry.cleanReadable());
  review.add(title, quorin::joinedText(texts, "\r\n\r\n"));
}

std::string challengeText(const CustomPMonster& stored) {
  return platform::foundation::decimalText(stored.challengeRating()) + " - " +
         std::to_string(stored.experiencePoints()) + " experience pts.";
}

// A stored deity keeps its domains in one string split at "#####", so "War#####Light" becomes
// "War, Light". A built-in deity already has a list. A custom deity without a record uses neither
// and ends up as "None".
std::string domainsText(const UVLDeity& deity, const CustomPDeity* stored) {
  std::vector<std::string> domains;
  if (stored != nullptr)
    domains = quorin::nonBlankComponents(stored->domains().value_or(""), "#####");
  else if (!deity.isCustom && deity.deity)
    domains = deity.deity->domains();
  return nonBlank(quorin::joinedText(domains, ", "), "None");
}

// A custom deity without a record and one without a name give the same error text. A name that is
// present but blank passes through and is replaced by the caller.
std::string otherReviewsDeityName(const UVLDeity& deity, const CustomPDeity* stored) {
  if (deity.isCustom)
    return stored != nullptr ? stored->name().value_or("error - custom deity") : "error - custom deity";
  return deity.deity ? deity.deity->proper() : "error - standard deity";
}

} // namespace

std::optional<CreationReview> reviewOf(const UVLLanguage& language) {
  const CustomPLanguage* stored = liveEntity(language.customLanguage);
  if (stored == nullptr) return std::nullopt;
  const auto source = getSourceFrom(stored->source());
  CreationReview review;
  // A missing name shows an error text on the card, while a name that is stored as empty is kept
  // as it is.
  review.card = otherReviewsCardOf(stored->name().value_or("error - custom language"), "Language",
                                   ZiVUzeri::warlock, Color::fromRgb255(244, 163, 58));
  review.card.badge = sourceBadge(source);
  review.add("Description", orFallback(stored->additionalInfo(), "None"));
  review.add("Source", sourceText(source));
  return review;
}

std::optional<CreationReview> reviewOf(const UVLSelectionGroup& group) {
  const CustomPSelectionGroup* stored = liveEntity(group.customSelectionGroup);
  if (stored == nullptr) return std::nullopt;
  const auto source = getSourceFrom(stored->source());
  // The stored type text may match no known group type, in which case the Type row reads "error".
  const auto type = quorin::DnDFeatureGroupType::actions{}.getFeatureGroupTypeFrom(stored->type());
  CreationReview review;
  review.card = otherReviewsCardOf(stored->name().value_or("error"), "Selection Group",
                                   ZiVUzeri::defaultCharacter, Color::fromRgb255(53, 65, 71));
  review.card.badge = sourceBadge(source);
  review.add("Type", type ? type->proper() : "error");
  // Options come from the wrapper's items, while the name, type and additional text come from the
  // stored record.
  review.add("Options", optionsText(group));
  review.add("Additional Information", orFallback(stored->additionalInformation(), "None"));
  review.add("Source", sourceText(source));
  return review;
}

std::optional<CreationReview> reviewOf(const UVLEldritchInvocation& invocation) {
  const CustomPEldritchInvocation* stored = liveEntity(invocation.customInvocation);
  if (stored == nullptr) return std::nullopt;
  const auto source = getSourceFrom(stored->source());
  // May be empty, which the pact row below reports as no requirement.
  const auto pact = invocation.pactFeature();
  CreationReview review;
  review.card = otherReviewsCardOf(stored->name().value_or("error"), "Eldritch Invocation", ZiVUzeri::warlock,
                                   Color::fromRgb255(112, 45, 158));
  review.card.badge = sourceBadge(source);
  review.add("Description", orFallback(stored->content(), "❌ None"));
  review.add("Level Requirement", levelRequirement(stored->level()));
  review.add("Pact Requirement", pact ? "Must have " + pact->name() : "No pact requirement");
  review.add("Eldritch Blast", stored->requiresEldritchBlast() ? "DOES requires Eldritch Blast"
                                                               : "DOES NOT require Eldritch Blast");
  review.add("Reset", resetText(*stored));
  review.add("Spells", nonBlank(spellNamesText(invocation.spells()), "None"));
  review.add("Source", sourceText(source));
  return review;
}

std::optional<CreationReview> reviewOf(const UVLMonster& monster) {
  const CustomPMonster* stored = liveEntity(monster.customMonster);
  if (stored == nullptr) return std::nullopt;
  // The card color follows the challenge rating, so editing the rating also changes the look of
  // the card.
  const Color color = quorin::DnDMonster::actions{}.colorFor(stored->challengeRating());
  const auto size = monster.size();
  const auto description = stored->monsterDescription();
  CreationReview review;
  review.card = otherReviewsCardOf(nonBlank(monster.name(), "None"), "Monster", ZiVUzeri::monster, color);
  // Must follow the card assignment, which has already set a second color with the smaller
  // darkening amount.
  review.card.secondColor = color.darkened(kMonsterDarkerBy);
  review.add("Stats", quorin::statString(monster.stats()));
  // A missing description is reported as an error, but one that is present and blank simply reads
  // "None".
  review.add("Description", description ? nonBlank(*description, "None") : "error - description");
  review.add("Size", size ? firstLetterUpper(std::string(size->rawValue())) : "size error");
  review.add("Race", monster.race());
  review.add("CR/Exp Pts.", challengeText(*stored));
  review.add("Alignment", quorin::DnDAlignment::actions{}.getReadableFrom(monster.alignments()));
  review.add("Armor Class", monster.armorClassText());
  review.add("Hitpoints", monster.hitPointsText());
  review.add("Movement", nonBlank(speedSummary(monster.movementValues()), "None"));
  review.add("Skill Proficiencies",
             nonBlank(quorin::stringFromSkillsArray(toSkills(stored->skills())), "None"));
  // These four lists are optional parts of a monster, so a creature without legendary actions, for
  // instance, gets no row for them.
  addEntries(review, "Monster Traits", monster.traits());
  addEntries(review, "Actions", monster.actions());
  addEntries(review, "Legendary Actions", monster.legendaryActions());
  addEntries(review, "Reactions", monster.reactions());
  return review;
}

std::optional<CreationReview> reviewOf(const UVLDeity& deity) {
  // Null both for a built-in deity and for a custom one whose record is not available, so the code
  // below also has to look at isCustom to tell them apart.
  const CustomPDeity* stored = deity.isCustom ? liveEntity(deity.customDeity) : nullptr;
  // Only a deity with a stored record has its own color; the others share this fixed one.
  const Color color = stored != nullptr ? quorin::DuDIvozar::actions{}.colorFrom(stored->color())
                                        : Color::fromRgb255(119, 5, 3);
  const auto alignment = deity.alignment();
  // These defaults remain for a custom deity without a record. A built-in deity replaces the
  // symbol and source but keeps "None" as its additional information.
  std::string symbol = "None";
  std::string additional = "None";
  std::string source = "None";
  if (stored != nullptr) {
    symbol = orFallback(stored->symbol(), "None");
    additional = orFallback(stored->additionalInfo(), "None");
    source = sourceText(getSourceFrom(stored->source()));
  } else if (!deity.isCustom) {
    if (deity.deity) symbol = nonBlank(deity.deity->symbol(), "None");
    source = sourceText(builtInSource());
  }
  CreationReview review;
  // The outer fallback catches names that are present but blank, since the helper handles only
  // missing ones.
  review.card = otherReviewsCardOf(nonBlank(otherReviewsDeityName(deity, stored), "❌ None"), "Deity",
                                   ZiVUzeri::defaultCharacter, color);
  review.add("God of...", deity.godOfDescription());
  review.add("Alignment", alignment ? alignment->proper() : "❌ None");
  review.add("Domains", domainsText(deity, stored));
  review.add("Symbol", symbol);
  review.add("Pantheon", nonBlank(deity.pantheon(), "None"));
  review.add("Additional Information", additional);
  review.add("Source", source);
  return review;
}

} // namespace velmora
