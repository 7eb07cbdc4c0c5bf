#pragma once

// Imported selection-group options made into the program's group items: each option by its kind,
// from the built-in content, from every built-in and stored item, or from the home-made record it
// carries, one option after another. Resolving writes nothing: a carried home-made feature or
// invocation that is no built-in one, and a carried monster or language this device lacks, is held
// back until the user decides (overwrite a stored namesake, keep both, skip), so that importing
// never saves over stored content as a side effect. Every result arrives on a later turn of the
// main queue.

#include "app/content-file/records/carried_effect_content.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/store/velmora_model.h"
#include "app/universal/selection_groups/vl_feature_group_item.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// An option held back for a decision; it owns a copy of its record.
struct PendingSelectionItem {
  /// The option's place among the group's options.
  std::size_t option = 0;
  quorin::DnDFeatureGroupType type = quorin::DnDFeatureGroupType::custom;
  DnDImportSelectionItem record{};
  /// The stored home-made namesake of a carried feature or invocation (names compared trimmed and
  /// lower-cased; the first by name in ascending order); null when there is none. A carried
  /// monster or language is held back only when nothing of its name is stored.
  CustomPFeature* storedFeature = nullptr;
  CustomPEldritchInvocation* storedInvocation = nullptr;
};

/// A home-made option naming content this device does not have, whose record the file does not
/// carry (deities and tools never travel whole).
struct UnresolvedSelectionItem {
  /// The option's kind, as its raw value.
  std::string kind{};
  std::string name{};

  friend bool operator==(const UnresolvedSelectionItem&, const UnresolvedSelectionItem&) = default;
};

struct SelectionItemsResolution {
  /// In option order; an option that resolves to nothing, or is held back, is left out.
  std::vector<VLFeatureGroupItem> entries;
  /// The option each entry came from, so that decided entries take their place among them.
  std::vector<std::size_t> entryOptions;
  /// In option order.
  std::vector<PendingSelectionItem> pending;
  /// In option order. An unresolved deity keeps an entry with its name in `simple`.
  std::vector<UnresolvedSelectionItem> unresolved;
};

/// What one option resolves to: an entry, an option held back, or neither (no kind, a kind
/// without items, nothing of that name, an empty name where a list would be searched, a tool that
/// is not an item). `unresolved` is set for a home-made option this device lacks.
struct SelectionItemOutcome {
  std::optional<VLFeatureGroupItem> entry{};
  std::optional<PendingSelectionItem> pending{};
  bool unresolved = false;
};

/// Resolves the group's options strictly one at a time, in order, and hands the result to
/// `completion` on the main queue (also for a group without options); never calls it inside.
void resolveItems(const DnDImportSelectionGroup& group,
                  std::function<void(SelectionItemsResolution resolution)> completion);

/// One option's outcome, always on a later turn of the main queue.
void resolve(const DnDImportSelectionItem& item,
             std::function<void(SelectionItemOutcome outcome)> completion);

/// Carries out the user's decision for one held-back option through the content writers and adds
/// its entry, at the option's place, to `into`; skipping adds the stored namesake, or nothing. An
/// invocation's spells are the built-in ones it names and the stored spells of the names of its
/// home-made ones; a home-made spell this device lacks is left out. A writer's refusal is passed
/// on and adds nothing.
platform::foundation::Status applyDecision(const PendingSelectionItem& pending, ImportDecision decision,
                                           SelectionItemsResolution& into);

} // namespace velmora
