/*
 * Turns a home-made class, subclass, race, subrace or background into a review: a card and a
 * series of titled texts. Each overload first looks for the live stored record and gives no review
 * without one. It then adds its entries one by one, some read from the record and some from the
 * object around it, and ends with the source. Most texts that come out blank are replaced by a
 * wording such as "None", so that the entry still says something.
 */
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/speed_summary.h"
#include "app/ui/creation_review/creation_reviews.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/class_texts.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored/stored_source.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <string>
#include <vector>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::nonBlank;
using quorin::ZiVUzeri;

constexpr int kDarkerBy = 20;

// The card every kind with features shares: "Custom", the kind word, one icon, the colour with its
// darker twin and the badge of the stored source.
ReviewCard cardOf(std::string title, std::string kind, platform::graphics::Image icon, Color color,
                  const VLCDSource* storedSource) {
  ReviewCard card;
  card.title = std::move(title);
  card.subtitle2 = std::move(kind);
  card.icon = std::move(icon);
  card.color = color;
  card.secondColor = color.darkened(kDarkerBy);
  card.badge = sourceBadge(getSourceFrom(storedSource));
  return card;
}

// Each feature becomes an entry of its own, titled with its name. Null features are skipped, and
// an empty list adds nothing at all, not even "None". Only the class review leaves the level out.
void addFeatures(CreationReview& review, const UVLFeatureContainerList& features, bool includeLevel) {
  for (const auto& feature : features)
    if (feature) review.add(feature->name(), feature->formattedDescription(includeLevel, true));
}

// Converts the stored source the same way as the card's badge does, so the two agree.
void addSource(CreationReview& review, const VLCDSource* storedSource) {
  review.add("Source", sourceText(getSourceFrom(storedSource)));
}

// The fallback applies to the whole text, so it appears once in place of the list and not per
// line.
std::string numberedOrNone(const std::vector<std::string>& lines) {
  return nonBlank(quorin::numberedText(lines, "\r\n"), "None");
}

std::string statsOrNone(const std::vector<quorin::DnDStats>& stats) {
  return nonBlank(quorin::stringFromStatsArray(stats), "None");
}

// Only the first size is shown, even when there are several. An empty list reads as tiny.
std::string sizeText(const std::vector<quorin::DnDSizes>& sizes) {
  const quorin::DnDSizes size = sizes.empty() ? quorin::DnDSizes(quorin::DnDSizes::tiny) : sizes.front();
  return firstLetterUpper(std::string(size.rawValue()));
}

std::string toolNames(const UVLClass& uvlClass) {
  std::vector<std::string> names;
  for (const auto& tool : uvlClass.freeToolProficiencies())
    names.push_back(tool.name());
  return nonBlank(quorin::joinedText(names, ", "), "None");
}

// A missing effect and an effect whose text is blank both read "None".
std::string weaponProficiencies(const UVLClass& uvlClass) {
  const auto effect = uvlClass.weaponProficiencyEffect();
  return effect ? nonBlank(effect->condensed(false), "None") : "None";
}

// The subclass's own table comes first: once it exists the parent is not asked, even if the
// table's text is blank. Without one, a parent that has a table gives a pointer to the class. No
// table on either side, or no parent, means no spells.
std::string subclassSpells(const UVLSubclass& subclass) {
  if (subclass.spellTable()) return nonBlank(subclass.spellTableText().value_or(""), "Cannot cast spells");
  const auto parent = subclass.parentClass();
  if (parent && parent->spellTable()) return "See the Class Spellcasting Table for more information";
  return "Cannot cast spells";
}

} // namespace

std::optional<CreationReview> reviewOf(const UVLClass& uvlClass) {
  const CustomPClass* stored = uvlClass.liveCustomClass();
  // The check has to stay ahead of the card, which already reads the source through `stored`. The
  // other overloads follow the same order.
  if (stored == nullptr) return std::nullopt;
  CreationReview review;
  review.card = cardOf(uvlClass.name(), "Class", uvlClass.icon(), uvlClass.color(), stored->source());
  review.add("Description", orFallback(stored->customDescription(), "None"));
  // Eight gives "d8"; a class with no hit dice set shows "d0".
  review.add("Hit Dice", "d" + std::to_string(uvlClass.hitDice().value_or(0)));
  review.add("Level Adjustments",
             nonBlank(quorin::DnDLevels::actions{}.readableFrom(uvlClass.levelIncreases()), "None"));
  // The arguments are the skills granted outright, how many may be chosen, and the skills to
  // choose from. The race and subrace reviews pass theirs in the same order.
  review.add("Skill Proficiencies",
             quorin::DnDSkills::actions{}.getReadableFrom(getSkillsFrom(stored->freeSkills()),
                                                          stored->numSkillProf(), uvlClass.selectSkills()));
  review.add("Saving Throws", statsOrNone(uvlClass.savingThrows()));
  // Each half falls back by itself, so a class with only primary stats shows them on the first
  // line and "Secondary : None" on the second.
  review.add("Recommended Stats", "Primary : " + statsOrNone(uvlClass.primaryStats()) +
                                      "\r\nSecondary : " + statsOrNone(uvlClass.secondaryStats()));
  review.add("Weapon Proficiencies", weaponProficiencies(uvlClass));
  review.add("Armor Proficiencies",
             nonBlank(quorin::DnDArmorType::actions{}.getStringFrom(uvlClass.armorProficiencies()), "None"));
  review.add("Tool Proficiencies", toolNames(uvlClass));
  review.add("Starting Equipment", numberedOrNone(uvlClass.startingEquipment()));
  addFeatures(review, uvlClass.features(), false);
  review.add("Subclass Unlock Level",
             "Unlock subclass at level " + std::to_string(uvlClass.subclassUnlockLevel()));
  // No text at all gives the same wording as a subclass without spells.
  review.add("Spells", spellcastingText(uvlClass).value_or("Cannot cast spells"));
  addSource(review, stored->source());
  return review;
}

std::optional<CreationReview> reviewOf(const UVLSubclass& subclass) {
  const CustomPSubclass* stored = subclass.liveCustomSubclass();
  if (stored == nullptr) return std::nullopt;
  // The parent can be missing. Each use below has its own fallback, so the review is still made.
  const auto parent = subclass.parentClass();
  CreationReview review;
  // A subclass borrows its parent's icon and takes the default character icon when there is no
  // parent. The colour is its own either way.
  review.card = cardOf(subclass.name(), "Subclass",
                       parent ? parent->icon() : ZiVUzeri(ZiVUzeri::defaultCharacter).icon(),
                       subclass.color(), stored->source());
  // A missing parent is logged, and the "Class" entry then asks the reader to pick one in place of
  // a name.
  if (!parent) platform::foundation::log("dm attempt reconnect subclass");
  review.add("Class", parent ? parent->name() : "Error - please edit this subclass and pick a parent class");
  review.add("Description", orFallback(stored->scDescription(), "None"));
  // Levels are included here, unlike in the class review.
  addFeatures(review, subclass.features(), true);
  review.add("Spells", subclassSpells(subclass));
  addSource(review, stored->source());
  return review;
}

std::optional<CreationReview> reviewOf(const UVLRace& race) {
  const CustomPRace* stored = liveEntity(race.customRace);
  if (stored == nullptr) return std::nullopt;
  // Worked out once, because the entry below both tests the text and shows it.
  const std::string movement = speedSummary(race.movementValues());
  CreationReview review;
  review.card = cardOf(race.name(), "Race", ZiVUzeri(ZiVUzeri::defaultCharacter).icon(), race.color(),
                       stored->source());
  review.add("Description", orFallback(stored->customDescription(), "None"));
  // The test runs on the text after its fallback, so a blank summary and one that already reads
  // "None" both get the cross mark. Other text is shown unchanged.
  review.add("Movement", nonBlank(movement, "None") == "None" ? "❌ None" : movement);
  review.add("Size", sizeText(race.sizes()));
  review.add("Ability Bonuses", nonBlank(race.abilityScoreIncreaseTexts(), "None"));
  review.add("Skill Proficiencies", quorin::DnDSkills::actions{}.getReadableFrom(
                                        race.freeSkills(), race.numberOfSkillChoices(), race.skillChoices()));
  review.add("Languages", orFallback(UVLLanguage::languageNamesText(race.languages()), "None"));
  addFeatures(review, race.features(), true);
  addSource(review, stored->source());
  return review;
}

std::optional<CreationReview> reviewOf(const UVLSubrace& subrace) {
  const CustomPSubrace* stored = liveEntity(subrace.customSubrace);
  if (stored == nullptr) return std::nullopt;
  // Needed only for the "Race" entry. Unlike a subclass, a subrace takes the default icon whether
  // or not its parent is found.
  const auto parent = subrace.parentRace();
  CreationReview review;
  review.card = cardOf(subrace.name(), "Subrace", ZiVUzeri(ZiVUzeri::defaultCharacter).icon(),
                       subrace.color(), stored->source());
  if (!parent) platform::foundation::log("dm attempt reconnect subrace");
  review.add("Race", parent ? parent->name() : "Error - please edit this subrace and pick a parent race");
  review.add("Description", orFallback(stored->subraceDescription(), "None"));
  // A blank summary gives plain "None" here, without the mark used for a race. Size and languages
  // have no entry in this review.
  review.add("Movement", nonBlank(speedSummary(subrace.movementValues()), "None"));
  review.add("Ability Bonuses", nonBlank(subrace.abilityScoreIncreaseTexts(), "None"));
  review.add("Skill Proficiencies",
             quorin::DnDSkills::actions{}.getReadableFrom(
                 subrace.freeSkills(), subrace.numberOfSkillChoices(), subrace.skillChoices()));
  addFeatures(review, subrace.features(), true);
  addSource(review, stored->source());
  return review;
}

std::optional<CreationReview> reviewOf(const UVLBackground& background) {
  const CustomPBackground* stored = liveEntity(background.customBackground);
  if (stored == nullptr) return std::nullopt;
  CreationReview review;
  // The colour is fixed here, while the other four kinds ask the object for theirs.
  review.card = cardOf(background.name(), "Background", ZiVUzeri(ZiVUzeri::defaultCharacter).icon(),
                       Color::fromRgb255(51, 119, 204), stored->source());
  review.add("Description", orFallback(stored->bgDescription(), "None"));
  review.add("Starting Equipment", numberedOrNone(background.startingEquipment()));
  // Shown exactly as `skillsText` returns it; no fallback is applied at this point.
  review.add("Skill Proficiencies", background.skillsText());
  // This list and the three after it are numbered separately and fall back separately, so one
  // empty list leaves the others as they are.
  review.add("Personality Traits", numberedOrNone(background.personalityTraits()));
  review.add("Ideals", numberedOrNone(background.ideals()));
  review.add("Bonds", numberedOrNone(background.bonds()));
  review.add("Flaws", numberedOrNone(background.flaws()));
  addFeatures(review, background.features(), true);
  addSource(review, stored->source());
  return review;
}

} // namespace velmora
