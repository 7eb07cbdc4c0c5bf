// The kind of each built-in feature and the small usage attributes the feature container reads:
// the action a feature takes, and whether it toggles or keeps a free text.

#include "framework/data/classes/dnd_features.h"

#include "framework/rules/dnd_duration.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

// Ties one feature to the kind of option it is. Both members are plain enum values, which lets the
// table be a compile-time constant. The wrapper object is made only when a row is returned.
struct OptionKind {
  DnDFeatures::Case feature;
  DnDFeatureType::Case type;
};

// The fighting styles, pact boons and metamagic options: the features a class picks as options.
constexpr std::array<OptionKind, 17> kOptionKinds{{
    {DnDFeatures::archery, DnDFeatureType::fightingStyle},
    {DnDFeatures::defense, DnDFeatureType::fightingStyle},
    {DnDFeatures::dueling, DnDFeatureType::fightingStyle},
    {DnDFeatures::greatWeaponFighting, DnDFeatureType::fightingStyle},
    {DnDFeatures::protection, DnDFeatureType::fightingStyle},
    {DnDFeatures::twoWeaponFighting, DnDFeatureType::fightingStyle},
    {DnDFeatures::pactOfTheChain, DnDFeatureType::pactBoon},
    {DnDFeatures::pactOfTheBlade, DnDFeatureType::pactBoon},
    {DnDFeatures::pactOfTheTome, DnDFeatureType::pactBoon},
    {DnDFeatures::careful, DnDFeatureType::metamagicAugment},
    {DnDFeatures::distant, DnDFeatureType::metamagicAugment},
    {DnDFeatures::empowered, DnDFeatureType::metamagicAugment},
    {DnDFeatures::extended, DnDFeatureType::metamagicAugment},
    {DnDFeatures::heightened, DnDFeatureType::metamagicAugment},
    {DnDFeatures::quickened, DnDFeatureType::metamagicAugment},
    {DnDFeatures::subtle, DnDFeatureType::metamagicAugment},
    {DnDFeatures::twinned, DnDFeatureType::metamagicAugment},
}};

struct FeatureDuration {
  DnDFeatures::Case feature;
  DnDDuration::Case duration;
};

// Features without a row have no duration. The stated size must match the number of rows: too
// small fails to compile, but too large fills the rest with zeroed rows that would match whichever
// feature has the value 0.
constexpr std::array<FeatureDuration, 14> kDurations{{
    {DnDFeatures::level5ExtraAttack, DnDDuration::action},
    {DnDFeatures::wildShape, DnDDuration::action},
    {DnDFeatures::layOnHands, DnDDuration::action},
    {DnDFeatures::stillnessOfMind, DnDDuration::action},
    {DnDFeatures::emptyBody, DnDDuration::action},
    {DnDFeatures::tridentOfFishCommandProperties, DnDDuration::action},
    {DnDFeatures::rage, DnDDuration::bonusAction},
    {DnDFeatures::flurryOfBlows, DnDDuration::bonusAction},
    {DnDFeatures::patientDefense, DnDDuration::bonusAction},
    {DnDFeatures::stepOfTheWind, DnDDuration::bonusAction},
    {DnDFeatures::deflectMissiles, DnDDuration::reaction},
    {DnDFeatures::slowFall, DnDDuration::reaction},
    {DnDFeatures::fastMovement, DnDDuration::movement},
    {DnDFeatures::unarmoredMovement, DnDDuration::movement},
}};

// Independent of the tables above: rage also has a duration and defense is also a fighting style,
// but neither fact makes a feature toggleable.
constexpr std::array<DnDFeatures::Case, 3> kToggleable{DnDFeatures::rage, DnDFeatures::fastMovement,
                                                       DnDFeatures::defense};
constexpr std::array<DnDFeatures::Case, 2> kWithTextbox{DnDFeatures::wildShape, DnDFeatures::wizardSpellbook};

// Finds the row of a feature, or null when there is none. Row cannot be deduced from the
// arguments, so callers name it. The first match wins, so a second row for the same feature would
// never be read.
template <typename Row>
const Row* rowFor(const auto& rows, DnDFeatures feature) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.feature == feature.value(); });
  // The pointer leads into the table passed by reference. It outlives this call because the tables
  // are constants at namespace scope; a temporary table would leave it dangling.
  return found == rows.end() ? nullptr : &*found;
}

bool isListed(const auto& features, DnDFeatures feature) {
  return std::find(features.begin(), features.end(), feature.value()) != features.end();
}

} // namespace

// The option table is asked first, so archery is a fightingStyle whatever level() says. Rage has
// no row there, so level() decides between the leveled and the no-level kind.
DnDFeatureType DnDFeatures::featureType() const {
  if (const std::optional<DnDFeatureType> special = specialType()) return *special;
  return level() ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature;
}

// Empty for a feature that is not a listed option, which featureType() takes as the sign to go by
// level and specialColor() as the sign that there is no colour.
std::optional<DnDFeatureType> DnDFeatures::specialType() const {
  const OptionKind* option = rowFor<OptionKind>(kOptionKinds, *this);
  if (!option) return std::nullopt;
  return DnDFeatureType(option->type);
}

// The colour belongs to the kind, not the feature, so careful and twinned both take theirs from
// metamagicAugment.
std::optional<platform::graphics::Color> DnDFeatures::specialColor() const {
  const std::optional<DnDFeatureType> special = specialType();
  if (!special) return std::nullopt;
  return special->color();
}

// Gives bonusAction for rage and an empty result for archery, which has no row. Callers must
// handle the empty case.
std::optional<DnDDuration> DnDFeatures::duration() const {
  const FeatureDuration* row = rowFor<FeatureDuration>(kDurations, *this);
  if (!row) return std::nullopt;
  return DnDDuration(row->duration);
}

bool DnDFeatures::toggleable() const {
  return isListed(kToggleable, *this);
}

bool DnDFeatures::textbox() const {
  return isListed(kWithTextbox, *this);
}

} // namespace quorin
