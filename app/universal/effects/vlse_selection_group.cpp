/*
 * Describes and checks a choice of i1 options of one kind. A table of phrases defines the kinds
 * that can draw on all their options or on a group, while custom and simple draw on a group alone.
 * The text and the option count both branch on that split and then on b1. isValidWith() compares
 * the effect with the feature's other selection effects by type and level.
 */
#include "app/universal/effects/vlse_selection_group.h"

#include "app/store/velmora_model.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

using quorin::DnDFeatureGroupType;

namespace {

/// The kinds whose options can be chosen from every option of the kind, with their phrases.
struct KindPhrases {
  DnDFeatureGroupType::Case kind;
  // Follows "Select 1" directly, so it starts with a space; `listing` also ends in " : " because
  // the joined names come right after it.
  std::string_view allOptions;
  std::string_view listing;
};

// A row here is what makes a kind handled: phraseRowOf() feeds choosesFromAllOrGroup(),
// hasEnoughOptions() and readable(). A kind added here also needs a count from allOptionsCount(),
// which is what i1 is measured against while b1 is set.
constexpr std::array kKindPhrases{
    KindPhrases{DnDFeatureGroupType::fightingStyle, " from all fighting styles",
                " from the following fighting styles : "},
    KindPhrases{DnDFeatureGroupType::metamagicAugment, " from all metamagic augments",
                " from the following metamagic augments : "},
    KindPhrases{DnDFeatureGroupType::eldritchInvocation, " from any eldritch invocation",
                " from the following eldritch invocations : "},
    KindPhrases{DnDFeatureGroupType::terrain, " from any terrain", " from the following terrains : "},
    KindPhrases{DnDFeatureGroupType::favoredEnemy, " from any favored enemy",
                " from the following favored enemies : "},
    KindPhrases{DnDFeatureGroupType::pactBoon, " from any pact boon", " from the following pact boons : "},
    KindPhrases{DnDFeatureGroupType::language, " from all languages", " from the following languages : "},
    KindPhrases{DnDFeatureGroupType::feat, " from all feats", " from the following feats : "},
    KindPhrases{DnDFeatureGroupType::monster, " from all monsters", " from the following monsters : "},
    KindPhrases{DnDFeatureGroupType::toolProficiency, " from all tools", " from the following tools : "},
    KindPhrases{DnDFeatureGroupType::deity, " from all deities", " from the following deities : "},
};

std::optional<std::size_t> phraseRowOf(DnDFeatureGroupType kind) {
  const auto row = std::find_if(kKindPhrases.begin(), kKindPhrases.end(),
                                [kind](const KindPhrases& phrases) { return phrases.kind == kind.value(); });
  if (row == kKindPhrases.end()) return std::nullopt;
  // The index is what readableOfKind() uses to look up the phrases again.
  return static_cast<std::size_t>(row - kKindPhrases.begin());
}

bool isGroupSubsetKind(DnDFeatureGroupType kind) {
  return kind == DnDFeatureGroupType::custom || kind == DnDFeatureGroupType::simple;
}

constexpr std::string_view kNoValidOptions = "❌ This selection group has no valid options!";

} // namespace

VLSESelectionGroup::VLSESelectionGroup(DnDFeatureGroupType type, std::optional<std::int64_t> level)
    : VLSEProtocol(level), type(type) {}

std::shared_ptr<VLSESelectionGroup> VLSESelectionGroup::makeCustom(std::shared_ptr<UVLSelectionGroup> group,
                                                                   std::optional<std::int64_t> i1,
                                                                   std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESelectionGroup>(DnDFeatureGroupType::custom, level);
  effect->group = std::move(group);
  effect->i1 = i1;
  // Has no effect on a custom or simple effect: hasEnoughOptions() tests the kind before b1, and
  // readableOfGroupSubset() does not read it.
  effect->b1 = true;
  return effect;
}

std::shared_ptr<VLSESelectionGroup> VLSESelectionGroup::makeSimple(std::shared_ptr<UVLSelectionGroup> group,
                                                                   std::optional<std::int64_t> i1,
                                                                   std::optional<std::int64_t> level) {
  auto effect = makeCustom(std::move(group), i1, level);
  // The type is the one difference from a custom effect, so whatever makeCustom() sets applies to
  // both.
  effect->type = DnDFeatureGroupType::simple;
  return effect;
}

bool VLSESelectionGroup::choosesFromAllOrGroup(DnDFeatureGroupType kind) {
  return phraseRowOf(kind).has_value();
}

std::size_t VLSESelectionGroup::groupItemCount() const {
  // Without a group the count is 0, so a request for one option or more fails in
  // hasEnoughOptions().
  return group ? group->items().size() : 0;
}

std::vector<std::string> VLSESelectionGroup::groupItemNames() const {
  std::vector<std::string> names;
  if (!group) return names;
  // Fighting styles of a home-made group are named by their stored items; a built-in group names
  // its options, as every other kind does.
  if (type == DnDFeatureGroupType::fightingStyle && group->isCustom) {
    // Items without a name are left out, so the result can be empty although the group has items;
    // the text is then kNoValidOptions.
    for (const CustomPSelectionItem* item : group->customItems())
      if (auto name = item->name()) names.push_back(std::move(*name));
    return names;
  }
  for (const VLFeatureGroupItem& item : group->items())
    names.push_back(item.name());
  return names;
}

bool VLSESelectionGroup::hasEnoughOptions() const {
  if (!i1) return false;
  const bool handled = isGroupSubsetKind(type) || phraseRowOf(type).has_value();
  if (!handled) return false;
  // The condition groups as (subset kind or not b1), so custom and simple count their group's
  // items whatever b1 says.
  const std::size_t count = isGroupSubsetKind(type) || !b1 ? groupItemCount() : allOptionsCount(type);
  // Casting the count keeps the comparison signed, like i1. With 5 options, i1 = 5 passes and i1 =
  // 6 fails.
  return static_cast<std::int64_t>(count) >= *i1;
}

std::string VLSESelectionGroup::readableOfGroupSubset() const {
  // Tested before the names, since groupItemNames() also returns an empty list for a null group
  // and the message would then be about missing options. i1 must be set by now; readable() sees to
  // that.
  if (!group) return "❌ Please pick a selection group.";
  const std::vector<std::string> names = groupItemNames();
  if (names.empty()) return std::string(kNoValidOptions);
  return "Select " + std::to_string(*i1) + " from the " + group->name() +
         " subset : " + quorin::joinedText(names, ", ") + quorin::levelSuffix(level);
}

// Expects a row from phraseRowOf() and a set i1, both of which readable() checks before calling.
std::string VLSESelectionGroup::readableOfKind(std::size_t row) const {
  const KindPhrases& phrases = kKindPhrases[row];
  const std::string select = "Select " + std::to_string(*i1);
  // Returns before the group is looked at, so a group that is still set does not affect the text.
  if (b1) return select + std::string(phrases.allOptions) + quorin::levelSuffix(level);
  if (!group) return "❌ Please pick a " + type.proper() + " selection group.";
  const std::vector<std::string> names = groupItemNames();
  if (names.empty()) return std::string(kNoValidOptions);
  return select + std::string(phrases.listing) + quorin::joinedText(names, ", ") + quorin::levelSuffix(level);
}

std::string VLSESelectionGroup::readable() const {
  const auto row = phraseRowOf(type);
  // The kind is judged before the count, so an unhandled kind such as spell reads "error" even
  // when i1 is unset too.
  if (!row && !isGroupSubsetKind(type)) return "error";
  if (!i1) return "Please select a non-zero number of choices";
  return row ? readableOfKind(*row) : readableOfGroupSubset();
}

quorin::VLSEValidity
VLSESelectionGroup::isValidWith(const std::vector<std::shared_ptr<VLSESelectionGroup>>& others) const {
  // Custom and simple effects may repeat freely, at the same level as well.
  if (isGroupSubsetKind(type)) return {true, std::nullopt};
  const auto clashes = [this](const std::shared_ptr<VLSESelectionGroup>& other) {
    if (!other || other->type.rawValue() != type.rawValue()) return false;
    // The rule is one-sided: an effect without a level clashes with any other of its type, while
    // one at level 3 clashes with another at level 3 but not with one that has no level. `others`
    // must leave out this effect, or it would clash with itself.
    return !level || other->level == level;
  };
  if (std::none_of(others.begin(), others.end(), clashes)) return {true, std::nullopt};
  return {false,
          level ? "You already have a special effect of that type and level. Try adjusting the one you have."
                : "You already have a special effect of that type. Try adjusting the one you have."};
}

} // namespace velmora
