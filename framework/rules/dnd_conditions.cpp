/*
 * Holds the rules texts and the table row of every condition, and answers lookups, sorted lists
 * and text conversions from that table. The paragraph arrays come first because the rows refer to
 * them by name. The methods reach a row through `caseRow`, and two orders exist side by side:
 * shared lists stay in declaration order, while `inConditionOrder` sorts a copy by raw value.
 * Methods that return text build new strings, so callers never hold views into the table.
 */
#include "framework/rules/dnd_conditions.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

namespace quorin {

namespace {

// The texts of the conditions of the rules come from the System Reference Document 5.1 by Wizards
// of the Coast LLC, available under the Creative Commons Attribution 4.0 International License
// (list bullets dropped). Ablaze, asleep, bloodied and stressed are not open content and have texts
// of our own; diseased and madness summarise the open rules sections on diseases and madness.

constexpr std::string_view kAblazeText[]{
    "A creature that is ablaze takes fire damage at the start of each of its turns until the flames are put "
    "out; putting them out takes an action, either its own or that of another creature within reach.",
};
constexpr std::string_view kAsleepText[]{
    "Snoring softly and dreaming of treasure; a good shake or a splash of cold water should sort this out.",
};
constexpr std::string_view kBlindedText[]{
    "A blinded creature can't see and automatically fails any ability check that requires sight.",
    "Attack rolls against the creature have advantage, and the creature's attack rolls have disadvantage.",
};
// Adjacent literals without a comma between them merge into one paragraph. A comma after the first
// literal here would cut the sentence in two, because `description()` returns one string per array
// element.
constexpr std::string_view kBloodiedText[]{
    "A combat keyword for a non-player character or monster whose hit points are at or below half of its hit "
    "point maximum.",
};
constexpr std::string_view kCharmedText[]{
    "A charmed creature can't attack the charmer or target the charmer with harmful abilities or magical "
    "effects.",
    "The charmer has advantage on any ability check to interact socially with the creature.",
};
constexpr std::string_view kDeafenedText[]{
    "A deafened creature can't hear and automatically fails any ability check that requires hearing.",
};
constexpr std::string_view kFrightenedText[]{
    "A frightened creature has disadvantage on ability checks and attack rolls while the source of its fear "
    "is within line of sight.",
    "The creature can't willingly move closer to the source of its fear.",
};
// Four literals make three paragraphs here, as the last two are joined. The space before a closing
// quote keeps the words on both sides of such a join apart.
constexpr std::string_view kGrappledText[]{
    "A grappled creature's speed becomes 0, and it can't benefit from any bonus to its speed.",
    "The condition ends if the grappler is incapacitated (see the condition).",
    "The condition also ends if an effect removes the grappled creature from the reach of the grappler or "
    "grappling effect, such as when a creature is hurled away by the thunderwave spell.",
};
constexpr std::string_view kIncapacitatedText[]{
    "An incapacitated creature can't take actions or reactions.",
};
constexpr std::string_view kInvisibleText[]{
    "An invisible creature is impossible to see without the aid of magic or a special sense. For the purpose "
    "of hiding, the creature is heavily obscured. The creature's location can be detected by any noise it "
    "makes or any tracks it leaves.",
    "Attack rolls against the creature have disadvantage, and the creature's attack rolls have advantage.",
};
constexpr std::string_view kParalyzedText[]{
    "A paralyzed creature is incapacitated (see the condition) and can't move or speak.",
    "The creature automatically fails Strength and Dexterity saving throws.",
    "Attack rolls against the creature have advantage.",
    "Any attack that hits the creature is a critical hit if the attacker is within 5 feet of the creature.",
};
constexpr std::string_view kPetrifiedText[]{
    "A petrified creature is transformed, along with any nonmagical object it is wearing or carrying, into a "
    "solid inanimate substance (usually stone). Its weight increases by a factor of ten, and it ceases "
    "aging.",
    "The creature is incapacitated (see the condition), can't move or speak, and is unaware of its "
    "surroundings.",
    "Attack rolls against the creature have advantage.",
    "The creature automatically fails Strength and Dexterity saving throws.",
    "The creature has resistance to all damage.",
    "The creature is immune to poison and disease, although a poison or disease already in its system is "
    "suspended, not neutralized.",
};
constexpr std::string_view kPoisonedText[]{
    "A poisoned creature has disadvantage on attack rolls and ability checks.",
};
constexpr std::string_view kProneText[]{
    "A prone creature's only movement option is to crawl, unless it stands up and thereby ends the "
    "condition.",
    "The creature has disadvantage on attack rolls.",
    "An attack roll against the creature has advantage if the attacker is within 5 feet of the creature. "
    "Otherwise, the attack roll has disadvantage.",
};
constexpr std::string_view kRestrainedText[]{
    "A restrained creature's speed becomes 0, and it can't benefit from any bonus to its speed.",
    "Attack rolls against the creature have advantage, and the creature's attack rolls have disadvantage.",
    "The creature has disadvantage on Dexterity saving throws.",
};
constexpr std::string_view kStunnedText[]{
    "A stunned creature is incapacitated (see the condition), can't move, and can speak only falteringly.",
    "The creature automatically fails Strength and Dexterity saving throws.",
    "Attack rolls against the creature have advantage.",
};
constexpr std::string_view kUnconsciousText[]{
    "An unconscious creature is incapacitated (see the condition), can't move or speak, and is unaware of "
    "its surroundings.",
    "The creature drops whatever it's holding and falls prone.",
    "The creature automatically fails Strength and Dexterity saving throws.",
    "Attack rolls against the creature have advantage.",
    "Any attack that hits the creature is a critical hit if the attacker is within 5 feet of the creature.",
};
// The position carries the level: element 0 is level 1 and element 5 is level 6. Nothing sorts
// these entries, so they have to be written in ascending order.
constexpr std::string_view kExhaustionText[]{
    "Level 1 - Disadvantage on ability checks",
    "Level 2 - Speed halved",
    "Level 3 - Disadvantage on attack rolls and saving throws",
    "Level 4 - Hit point maximum halved",
    "Level 5 - Speed reduced to 0",
    "Level 6 - Death",
};
constexpr std::string_view kDiseasedText[]{
    "The rules describe what a disease does and how it can be cured, but how each disease works is left to "
    "the GM and the setting; one that spreads beyond a few characters is mostly a plot device.",
    "Diseases can affect any creature, and a given illness might or might not pass from one race or kind of "
    "creature to another.",
    "For sample diseases and more detail, see the section on diseases in the GM's rule book.",
};
constexpr std::string_view kMadnessText[]{
    "Madness can be short-term, long-term, or indefinite. Most relatively mundane effects impose short-term "
    "madness, which lasts for just a few minutes. More horrific effects or cumulative effects can result in "
    "long-term or indefinite madness.",
    "A character afflicted with short-term madness is subjected to an effect from the Short-Term Madness "
    "table for 1d10 minutes.",
    "A character afflicted with long-term madness is subjected to an effect from the Long-Term Madness table "
    "for 1d10 × 10 hours.",
    "A character afflicted with indefinite madness gains a new character flaw from the Indefinite Madness "
    "table that lasts until cured.",
    "A calm emotions spell can suppress the effects of madness, while a lesser restoration spell can rid a "
    "character of a short-term or long-term madness. Depending on the source of the madness, remove curse or "
    "dispel evil might also prove effective. A greater restoration spell or more powerful magic is required "
    "to rid a character of indefinite madness.",
};
// The second element contains blank lines of its own. `description()` therefore returns two
// strings, while the joined text from `descriptions()` reads as four paragraphs: the penalty,
// rest, calming magic and restoration.
constexpr std::string_view kStressedText[]{
    "A stressed creature subtracts its current Stress Score from its attack rolls, ability checks and saving "
    "throws.",
    "Rest: each long rest finished somewhere safe lowers the Stress Score by 1.\r\n\r\n"
    "Calming magic: while a calm emotions spell affects the creature, its stress imposes no penalty.\r\n\r\n"
    "Restoration: a lesser restoration spell lowers the Stress Score by 1, and a greater restoration spell "
    "clears it.",
};

// Rows are filled by position from the macro arguments that follow the name, so the field order
// here and the argument order in the .def file must change together. The views and the span own
// nothing; they stay valid because literals and namespace-scope arrays live as long as the
// program.
struct ConditionRow {
  std::string_view rawValue;
  std::string_view displayName;
  // Stored as an enumerator, which keeps the row a compile-time constant; the image itself is
  // obtained when `icon()` is called.
  ZiVUzeri::Case icon;
  bool canApply;
  // A span lets arrays of different lengths share one field type: incapacitated has 1 paragraph,
  // petrified has 6.
  std::span<const std::string_view> description;
};

// The enum in the header is generated from the same .def file, so row n describes enumerator n. A
// condition added there gains both at once, and `to_array` takes the new length by itself.
constexpr auto kConditionRows = std::to_array<ConditionRow>({
#define DND_CONDITIONS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_conditions.def"
});

// The condition order: ascending by raw value, equal conditions keeping their given order.
std::vector<DnDConditions> inConditionOrder(std::vector<DnDConditions> conditions) {
  // The parameter is a copy, so the caller's list keeps its order. Duplicates survive and end up
  // side by side: stunned, blinded, stunned becomes blinded, stunned, stunned.
  std::stable_sort(conditions.begin(), conditions.end(), [](DnDConditions lhs, DnDConditions rhs) {
    // The test must be strictly less than zero. With "<= 0" two equal conditions would each come
    // before the other, which breaks the ordering `stable_sort` requires and makes its behavior
    // undefined.
    return platform::foundation::nfcCompare(caseRow(kConditionRows, lhs).rawValue,
                                            caseRow(kConditionRows, rhs).rawValue) < 0;
  });
  return conditions;
}

} // namespace

const DnDConditions::Index& DnDConditions::caseIndex() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; the language makes this initialization happen once even with several threads.
  static const Index index(kConditionRows);
  return index;
}

std::string DnDConditions::name() const {
  return displayName();
}

platform::graphics::Image DnDConditions::icon() const {
  return ZiVUzeri(caseRow(kConditionRows, *this).icon).icon();
}

std::vector<std::string> DnDConditions::description() const {
  const auto& paragraphs = caseRow(kConditionRows, *this).description;
  // The braces select the iterator-range constructor, since a span iterator does not convert to
  // `std::string`. Each view is copied into a string the caller owns.
  return {paragraphs.begin(), paragraphs.end()};
}

const std::vector<DnDConditions>& DnDConditions::constants::all() {
  return allCases();
}

const std::vector<DnDConditions>& DnDConditions::constants::canApply() {
  // The lambda runs once, on the first call, and later calls return the same list. Filtering
  // `allCases()` front to back is what preserves declaration order.
  static const std::vector<DnDConditions> applicable = [] {
    std::vector<DnDConditions> conditions;
    for (DnDConditions condition : allCases()) {
      if (caseRow(kConditionRows, condition).canApply) conditions.push_back(condition);
    }
    return conditions;
  }();
  return applicable;
}

// Display name and raw value differ only in the first letter, so comparing both lower-cased
// amounts to one comparison with the raw value.
std::optional<DnDConditions>
DnDConditions::actions::getConditionFrom(const std::optional<std::string>& text) const {
  // A stored display name such as "Blinded" matches the raw value "blinded" here. This relies on
  // the two differing in case alone; a display name with other wording would no longer be found.
  return firstMatch(constants::all(), text, MatchRule::caseInsensitive,
                    [](DnDConditions condition) { return condition.rawValue(); });
}

std::vector<DnDConditions> DnDConditions::actions::ordered() const {
  // Passing the shared list by value copies it, so sorting leaves `allCases()` in declaration
  // order. The sort is repeated on each call.
  return inConditionOrder(allCases());
}

std::vector<std::string> DnDConditions::actions::names() const {
  // `stringArrayFrom` keeps the order it is given, so position i here and in `descriptions()`
  // means the same condition; both start from `ordered()`.
  return stringArrayFrom(ordered());
}

std::vector<std::string> DnDConditions::actions::descriptions() const {
  std::vector<std::string> texts;
  // The separator matches the blank lines embedded in the stressed text, so its inner paragraphs
  // look the same as joined ones.
  for (DnDConditions condition : ordered())
    texts.push_back(joinedText(condition.description(), "\r\n\r\n"));
  return texts;
}

std::string DnDConditions::actions::stringFrom(const std::vector<DnDConditions>& conditions) const {
  std::vector<std::string> raws;
  // Raw values are used here, not display names, and the order of the input does not affect the
  // result: stunned, blinded, blinded gives "blinded, blinded, stunned".
  for (DnDConditions condition : inConditionOrder(conditions))
    raws.push_back(condition.rawValue());
  return joinedWithCommas(raws);
}

std::vector<std::string>
DnDConditions::actions::stringArrayFrom(const std::vector<DnDConditions>& conditions) const {
  std::vector<std::string> names;
  // One name is added per condition, so reserving that many slots up front avoids reallocation
  // while the list grows.
  names.reserve(conditions.size());
  for (DnDConditions condition : conditions)
    names.push_back(condition.name());
  return names;
}

std::vector<DnDConditions> DnDConditions::actions::remove(DnDConditions condition,
                                                          const std::vector<DnDConditions>& from) const {
  std::vector<DnDConditions> kept;
  // The input is left untouched and the survivors go into a new list: removing blinded from
  // blinded, prone, blinded leaves prone. If the condition does not occur, the result is a plain
  // copy.
  std::copy_if(from.begin(), from.end(), std::back_inserter(kept),
               [condition](DnDConditions element) { return element != condition; });
  return kept;
}

} // namespace quorin
