/*
 * Turns a selection effect into its display text: a count, then either every option of a kind or
 * the named options of a group. A constant table gives each supported kind its wording and the one
 * variant alternative its options must hold. `readable` gathers the options of the effect's own
 * group and hands them to `readableWithOptions`, which finds the row, checks count and group, and
 * builds the text or a message saying what is missing.
 */
#include "framework/effects/vlse_selection_std.h"

#include "framework/models/vl_feat.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace quorin {

namespace {

/// The position of `Option` among the alternatives of `VLSESelectionOption`.
template <typename Option, typename... Alternatives>
constexpr std::size_t alternativeIndex(std::type_identity<std::variant<Alternatives...>>) {
  constexpr std::array<bool, sizeof...(Alternatives)> matches{std::is_same_v<Option, Alternatives>...};
  for (std::size_t position = 0; position < matches.size(); ++position) {
    if (matches[position]) return position;
  }
  // A type that is not an alternative yields the number of alternatives, which no held option's
  // index can equal; a row using it would refuse every non-empty group instead of failing to
  // compile.
  return matches.size();
}

template <typename Option>
constexpr std::size_t kOptionIndex = alternativeIndex<Option>(std::type_identity<VLSESelectionOption>{});

// The views point at string literals, so a row owns nothing and the table can be built at compile
// time.
struct SelectionEffectRow {
  DnDFeatureGroupType::Case kind;
  /// After the count when choosing from every option; empty where the kind always uses its group.
  std::string_view fromAll;
  /// The alternative every option of the group must be.
  std::size_t optionIndex;
  /// After the count, before the names of the group's options.
  std::string_view fromList;
};

// Several kinds share `DnDFeatures`, so the index check cannot tell a fighting style from a pact
// boon. The array size is written out: raise it along with a new row, or the extra row does not
// compile.
constexpr std::array<SelectionEffectRow, 11> kSelectionEffectRows{{
    {DnDFeatureGroupType::fightingStyle, " from all fighting styles", kOptionIndex<DnDFeatures>,
     " from the following fighting styles : "},
    {DnDFeatureGroupType::metamagicAugment, " from all metamagic augments", kOptionIndex<DnDFeatures>,
     " from the following metamagic augments : "},
    {DnDFeatureGroupType::eldritchInvocation, " from any eldritch invocation",
     kOptionIndex<DnDEldritchInvocations>, " from the following eldritch invocations : "},
    {DnDFeatureGroupType::terrain, " from any terrain", kOptionIndex<DnDTerrain>,
     " from the following terrains : "},
    {DnDFeatureGroupType::favoredEnemy, " from any favored enemy", kOptionIndex<DnDFavoredEnemies>,
     " from the following favored enemies : "},
    {DnDFeatureGroupType::pactBoon, " from any pact boon", kOptionIndex<DnDFeatures>,
     " from the following pact boons : "},
    {DnDFeatureGroupType::feat, " from all feats", kOptionIndex<DnDFeats>, " from the following feats : "},
    {DnDFeatureGroupType::monster, " from all monsters", kOptionIndex<DnDMonster>,
     " from the following monsters : "},
    {DnDFeatureGroupType::toolProficiency, " from all tools", kOptionIndex<DnDEquipment>,
     " from the following tools : "},
    {DnDFeatureGroupType::simple, "", kOptionIndex<VLSimpleSelectionGroupItem>,
     " from the following options : "},
    {DnDFeatureGroupType::deity, " from all deities", kOptionIndex<DnDDeity>,
     " from the following deities : "},
}};

// Null means the kind has no row. Otherwise the pointer leads into the constant table and stays
// valid for the whole run.
const SelectionEffectRow* selectionEffectRowOf(DnDFeatureGroupType kind) {
  const auto found = std::find_if(kSelectionEffectRows.begin(), kSelectionEffectRows.end(),
                                  [kind](const SelectionEffectRow& row) { return row.kind == kind.value(); });
  return found == kSelectionEffectRows.end() ? nullptr : &*found;
}

std::string invocationName(const DnDEldritchInvocations& invocation) {
  const std::string raw = invocation.rawValue();
  // The key has no apostrophe to carry over, so this one name is written out.
  return raw == "devilsSight" ? "Devil's Sight" : readableFromKey(raw);
}

// Merges several lambdas into one callable for `std::visit`. The visit compiles only if each
// alternative is handled, so a new option type needs a lambda in `optionName`.
template <typename... Namers>
struct Overloaded : Namers... {
  using Namers::operator()...;
};
template <typename... Namers>
Overloaded(Namers...) -> Overloaded<Namers...>;

std::string optionName(const VLSESelectionOption& option) {
  return std::visit(Overloaded{
                        [](const DnDFeatures& feature) { return feature.proper(); },
                        [](const DnDEldritchInvocations& invocation) { return invocationName(invocation); },
                        [](const DnDTerrain& terrain) { return terrain.proper(); },
                        [](const DnDFavoredEnemies& enemy) { return enemy.proper(); },
                        [](const DnDFeats& feat) { return feat.object().name(); },
                        [](const DnDMonster& monster) { return monster.name(); },
                        [](const DnDEquipment& item) { return item.proper(); },
                        [](const VLSimpleSelectionGroupItem& item) { return item.name; },
                        [](const DnDDeity& deity) { return deity.proper(); },
                    },
                    option);
}

/// Joined exactly, empty names keeping their separators.
std::string joinedNames(const std::vector<VLSESelectionOption>& options) {
  std::string joined;
  for (std::size_t position = 0; position < options.size(); ++position) {
    // The separator depends on position and not on the text so far: the names A, empty and C give
    // "A, , C".
    if (position > 0) joined += ", ";
    joined += optionName(options[position]);
  }
  return joined;
}

// Rewraps each option of the group in the variant used by the text code, keeping the order.
std::vector<VLSESelectionOption> builtInOptions(DnDSelectionGroup group) {
  std::vector<VLSESelectionOption> options;
  for (const DnDSelectionGroupOption& option : group.options())
    options.push_back(std::visit([](const auto& item) { return VLSESelectionOption(item); }, option));
  return options;
}

} // namespace

VLSESelectionSTD::VLSESelectionSTD(DnDFeatureGroupType type) : type(type) {}

std::string VLSESelectionSTD::readable() const {
  // No group is passed on as none and not as an empty list, because the two lead to different
  // messages.
  if (!selectionGroup) return readableWithOptions(std::nullopt);
  return readableWithOptions(builtInOptions(*selectionGroup));
}

std::string VLSESelectionSTD::readableWithOptions(
    const std::optional<std::vector<VLSESelectionOption>>& groupOptions) const {
  const SelectionEffectRow* row = selectionEffectRowOf(type);
  if (!row) return "error";
  if (!i1) return "Please select a non-zero number of choices";
  const std::string count = "Select " + std::to_string(*i1);
  // A kind with an empty `fromAll` falls through to its group even when `b1` is set. With a count
  // of 2, feats give "Select 2 from all feats" plus the level suffix, and no group is needed.
  if (b1 && !row->fromAll.empty()) return count + std::string(row->fromAll) + levelSuffix(level);

  // The list is taken whole or not at all.
  const bool readableGroup =
      selectionGroup && groupOptions &&
      std::all_of(groupOptions->begin(), groupOptions->end(),
                  [row](const auto& option) { return option.index() == row->optionIndex; });
  // One option of another type refuses the whole group. An empty list passes the type check, since
  // `all_of` is true for no elements, and is caught by the next line instead.
  if (!readableGroup) return "❌ Please pick a " + type.proper() + " selection group.";
  if (groupOptions->empty()) return "❌ This selection group has no valid options!";
  return count + std::string(row->fromList) + joinedNames(*groupOptions) + levelSuffix(level);
}

} // namespace quorin
