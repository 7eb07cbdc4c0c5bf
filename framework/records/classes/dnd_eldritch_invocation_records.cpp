// The records of the built-in eldritch invocations, and what is read from them: the readable
// text, the list sorted by name and the filter by a character's prerequisites. The rules texts
// come from the open rules data through tools/generate_invocation_texts.py.

#include "framework/data/classes/dnd_eldritch_invocations.h"

#include "framework/models/vl_eldritch_invocation.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quorin {

namespace {

// The included list must give one text per invocation in the order of the enum, since object()
// uses the same index for texts and facts.
constexpr auto kInvocationDescriptions = std::to_array<std::string_view>({
#include "framework/data/classes/dnd_eldritch_invocation_texts.inc"
});

// Marks a missing level inside the table only; object() turns it into an absent value. The real
// level prerequisites in the table start at 5.
constexpr std::int64_t kNoInvocationLevel = 0;

// A row of constant data. It stores plain enum cases, which object() wraps into DnDFeatures and
// DnDSpells values.
struct InvocationFacts {
  std::string_view name;
  /// kNoInvocationLevel when there is no level prerequisite.
  std::int64_t level;
  // Reaches the record as true or as absent, never as false.
  bool requiresEldritchBlast;
  std::optional<DnDFeatures::Case> pact;
  // The spell the invocation is tied to, not a prerequisite: the filter ignores it, so Armor of
  // Shadows is offered whether or not the character has mageArmor.
  std::optional<DnDSpells::Case> spell;
  bool longRest;
};

using F = DnDFeatures;
using Sp = DnDSpells;
constexpr bool kBlast = true;
constexpr bool kLongRest = true;

// Indexed by DnDEldritchInvocations::Case.
constexpr auto kInvocationFacts = std::to_array<InvocationFacts>({
    {"Agonizing Blast", kNoInvocationLevel, kBlast, {}, Sp::eldritchBlast, false},
    {"Armor of Shadows", kNoInvocationLevel, false, {}, Sp::mageArmor, false},
    {"Ascendant Step", 9, false, {}, Sp::levitate, false},
    {"Beast Speech", kNoInvocationLevel, false, {}, Sp::speakWithAnimals, false},
    {"Beguiling Influence", kNoInvocationLevel, false, {}, {}, false},
    {"Bewitching Whispers", 7, false, {}, Sp::compulsion, kLongRest},
    {"Book of Ancient Secrets", kNoInvocationLevel, false, F::pactOfTheTome, {}, false},
    {"Chains of Carceri", 15, false, F::pactOfTheChain, Sp::holdMonster, kLongRest},
    {"Devil's Sight", kNoInvocationLevel, false, {}, {}, false},
    {"Dreadful Word", 7, false, {}, Sp::confusion, kLongRest},
    {"Eldritch Sight", kNoInvocationLevel, false, {}, {}, false},
    {"Eldritch Spear", kNoInvocationLevel, kBlast, {}, Sp::eldritchBlast, false},
    {"Eyes of The Rune Keeper", kNoInvocationLevel, false, {}, {}, false},
    {"Fiendish Vigor", kNoInvocationLevel, false, {}, Sp::falseLife, false},
    {"Gaze of Two Minds", kNoInvocationLevel, false, {}, {}, false},
    {"Lifedrinker", 12, false, F::pactOfTheBlade, {}, false},
    {"Mask of Many Faces", kNoInvocationLevel, false, {}, Sp::disguiseSelf, false},
    {"Master of Myriad Forms", 15, false, {}, Sp::alterSelf, false},
    {"Minions of Chaos", 9, false, {}, Sp::conjureElemental, kLongRest},
    {"Mire The Mind", 5, false, {}, Sp::slow, kLongRest},
    {"Misty Visions", kNoInvocationLevel, false, {}, {}, false},
    {"One With Shadows", 5, false, {}, {}, false},
    {"Otherworldly Leap", 9, false, {}, Sp::jump, false},
    {"Repelling Blast", kNoInvocationLevel, kBlast, {}, Sp::eldritchBlast, false},
    {"Sculpter Of Flesh", 7, false, {}, Sp::polymorph, kLongRest},
    {"Sign of Ill Omen", 5, false, {}, Sp::bestowCurse, kLongRest},
    {"Thief of Five Fates", kNoInvocationLevel, false, {}, Sp::bane, kLongRest},
    {"Thirsting Blade", 5, false, F::pactOfTheBlade, {}, false},
    {"Visions of Distant Realms", 15, false, {}, Sp::arcaneEye, false},
    {"Voice Of The Chain Master", kNoInvocationLevel, false, F::pactOfTheChain, {}, false},
    {"Whispers Of The Grave", 9, false, {}, Sp::speakWithDead, false},
    {"Witch Sight", 15, false, {}, {}, false},
});
// Relies on witchSight being the last case. Only the number of rows is checked, so a new row must
// also be put at the position of its case.
static_assert(kInvocationFacts.size() == static_cast<std::size_t>(DnDEldritchInvocations::witchSight) + 1,
              "one row per case");
static_assert(kInvocationDescriptions.size() == kInvocationFacts.size(), "one text per case");

// Turns a marker or flag into an optional: level 9 stays 9, while kNoInvocationLevel with a false
// condition becomes absent.
template <typename Value>
std::optional<Value> presentWhen(bool present, Value value) {
  return present ? std::optional<Value>(value) : std::nullopt;
}

/// The prerequisites in words; empty when there are none.
std::string prerequisites(const VLEldritchInvocation& record) {
  std::string text;
  if (record.prereqLevel()) text = "Level " + std::to_string(*record.prereqLevel());
  // The parentheses matter: without them + would bind to the ", " branch alone, and a pact that
  // comes first would lose its name.
  if (record.prereqPact()) text += (text.empty() ? "" : ", ") + record.prereqPact()->proper();
  // An absent optional is not equal to true, so absent and false both add nothing. For Agonizing
  // Blast the text is still empty here and gets no leading comma.
  if (record.requiresEldritchBlast() == true)
    text += text.empty() ? "Requires the Eldritch Blast spell" : ", Requires the Eldritch Blast spell";
  return text;
}

bool meetsLevel(const VLEldritchInvocation& record, std::int64_t maxLevel) {
  // The limit is inclusive: a level 5 prerequisite is met by maxLevel 5. No prerequisite passes at
  // any level.
  if (!record.prereqLevel() || *record.prereqLevel() <= maxLevel) return true;
  platform::foundation::log("invocation has level requirement and user doesnt have that requirement");
  return false;
}

bool meetsEldritchBlast(const VLEldritchInvocation& record, bool hasEldritchBlast) {
  // Tests whether the requirement is present, not its value.
  if (!record.requiresEldritchBlast()) {
    platform::foundation::log("has no eldritch blast requirement, check for pact");
    return true;
  }
  // Records made by object() hold only true here, so this passes exactly when the character has
  // the spell.
  if (*record.requiresEldritchBlast() == hasEldritchBlast) return true;
  platform::foundation::log("does not have eldritch blast favorited, doesnt have requirement");
  return false;
}

bool meetsPact(const VLEldritchInvocation& record, std::optional<DnDFeatures> pact) {
  if (!record.prereqPact()) return true;
  // Must come before the comparison, which reads the character's pact.
  if (!pact) {
    platform::foundation::log("user doesnt have a pact and it does have a pact requirement, unavailable");
    return false;
  }
  // Only an exact match counts, compared by raw value; a pact of another kind is as good as none.
  if (pact->rawValue() != record.prereqPact()->rawValue()) {
    platform::foundation::log("pacts dont match");
    return false;
  }
  platform::foundation::log("user has the pact and all the other requirements");
  return true;
}

} // namespace

VLEldritchInvocation DnDEldritchInvocations::object() const {
  // One index for both tables. The size checks above keep it in range for every case.
  const auto position = static_cast<std::size_t>(value());
  const InvocationFacts& facts = kInvocationFacts[position];
  // Designated initializers have to follow the order in which the fields are declared. No
  // invocation sets a short rest; that value is absent for all.
  return VLEldritchInvocation({
      .name = std::string(facts.name),
      .description = std::string(kInvocationDescriptions[position]),
      .prereqLevel = presentWhen(facts.level != kNoInvocationLevel, facts.level),
      .requiresEldritchBlast = presentWhen(facts.requiresEldritchBlast, true),
      .prereqPact = facts.pact ? std::optional<DnDFeatures>(*facts.pact) : std::nullopt,
      .relevantSpell = facts.spell ? std::optional<DnDSpells>(*facts.spell) : std::nullopt,
      .shortRest = std::nullopt,
      .longRest = presentWhen(facts.longRest, true),
  });
}

std::string DnDEldritchInvocations::readable() const {
  const VLEldritchInvocation record = object();
  // The two parts are separated by a blank line with carriage returns, and "None" is the fallback
  // for empty prerequisites.
  return "Prerequisites : " + nonBlank(prerequisites(record), "None") +
         "\r\n\r\nDescription : " + record.description();
}

std::vector<DnDEldritchInvocations>
DnDEldritchInvocations::actions::getInvocationsFromRequirements(std::int64_t maxLevel, bool hasEldritchBlast,
                                                                std::optional<DnDFeatures> pact) const {
  std::vector<DnDEldritchInvocations> available;
  // Starts from the sorted list, so the result is in name order without sorting again.
  for (DnDEldritchInvocations invocation : constants::ogl()) {
    const VLEldritchInvocation record = invocation.object();
    // The checks stop at the first failure, which also decides what is logged. The pact goes last
    // because its success message claims that all other requirements are met. At level 5 without
    // the spell or a pact, Mire The Mind passes, Agonizing Blast fails the second check and
    // Thirsting Blade the third.
    if (meetsLevel(record, maxLevel) && meetsEldritchBlast(record, hasEldritchBlast) &&
        meetsPact(record, pact))
      available.push_back(invocation);
  }
  return available;
}

const std::vector<DnDEldritchInvocations>& DnDEldritchInvocations::constants::ogl() {
  // Sorted once, on the first call; later calls return a reference to the same list, which lives
  // until the program ends.
  static const std::vector<DnDEldritchInvocations> sorted = [] {
    std::vector<DnDEldritchInvocations> invocations = allCases();
    std::stable_sort(invocations.begin(), invocations.end(),
                     [](DnDEldritchInvocations left, DnDEldritchInvocations right) {
                       // Names are compared character by character, so an upper-case letter sorts
                       // before any lower-case one.
                       return kInvocationFacts[left.value()].name < kInvocationFacts[right.value()].name;
                     });
    return invocations;
  }();
  return sorted;
}

} // namespace quorin
