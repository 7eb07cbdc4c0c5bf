/*
 * Turns the options of an imported selection group into group items in two phases. resolveItems
 * walks the options one by one: resolve picks a look-up by the option's kind and answers with an
 * entry, a held-back option or a miss, and keepOutcome sorts that answer into the result.
 * applyDecision follows for a held-back option once the user has chosen, writing or reusing stored
 * content before it inserts the entry. The lists `entries` and `entryOptions` run in parallel, in
 * ascending option order, and both phases have to keep them so.
 */
#include "app/content-file/import/selection_items_resolution.h"

#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/monster_record.h"
#include "app/content-file/save/record_children.h"
#include "app/content-file/save/record_save.h"
#include "app/store/fetches/stored_content_fetches.h"

#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/data/spells/dnd_spells.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace velmora {

using quorin::DnDFeatureGroupType;
using Kind = DnDFeatureGroupType::Case;
using Entry = std::optional<VLFeatureGroupItem>;

namespace {

// Sets one field of a new item through a pointer to member, so that each look-up just names its
// target. An empty payload gives no entry, which lets a caller pass the optional result of a
// look-up straight in, as builtInTerrain does.
template <class Payload>
Entry itemWith(DnDFeatureGroupType type, std::optional<Payload> payload,
               std::optional<Payload> VLFeatureGroupItem::*field) {
  if (!payload) return std::nullopt;
  VLFeatureGroupItem item{type};
  item.*field = std::move(payload);
  return item;
}

/// What an option names; a copy, since look-ups answer after the call.
struct ItemsResolutionOption {
  DnDFeatureGroupType type;
  DnDImportSelectionItem record;
};

// Features are tried before feats, so a name found in both resolves to the feature.
Entry itemsResolutionBuiltInFeature(DnDFeatureGroupType type, const std::string& name) {
  if (const auto feature = quorin::DnDFeatures::actions{}.getFeatureFrom(name))
    return VLFeatureGroupItem::withFeature(type, UVLFeat::makeFeatureContainer(*feature));
  if (const auto feat = quorin::DnDFeats::actions{}.getFeatFrom(name))
    return VLFeatureGroupItem::withFeature(type, convert(UVLFeat{false, *feat, nullptr}));
  return std::nullopt;
}

// Has the signature the look-up table needs. The overload above also serves carriedFeature, which
// passes the name of the carried record instead of the option's own.
Entry itemsResolutionBuiltInFeature(const ItemsResolutionOption& option) {
  return itemsResolutionBuiltInFeature(option.type, option.record.name);
}

Entry builtInInvocation(DnDFeatureGroupType type, const std::string& name) {
  const auto invocation = quorin::DnDEldritchInvocations::actions{}.getInvocationFrom(name);
  if (!invocation) return std::nullopt;
  return itemWith(type, std::optional(UVLEldritchInvocation{false, invocation, nullptr}),
                  &VLFeatureGroupItem::eldritchInvocation);
}

Entry builtInInvocation(const ItemsResolutionOption& option) {
  return builtInInvocation(option.type, option.record.name);
}

Entry builtInTerrain(const ItemsResolutionOption& option) {
  return itemWith(option.type, quorin::DnDTerrain::actions{}.getTerrainFrom(option.record.name),
                  &VLFeatureGroupItem::terrain);
}

Entry builtInFavoredEnemy(const ItemsResolutionOption& option) {
  return itemWith(option.type, quorin::DnDFavoredEnemies::actions{}.getFavoredEnemyFrom(option.record.name),
                  &VLFeatureGroupItem::favoredEnemy);
}

Entry builtInSpell(const ItemsResolutionOption& option) {
  const auto spell = quorin::DnDSpells::actions{}.getSpellFrom(option.record.name);
  if (!spell) return std::nullopt;
  return itemWith(option.type, std::optional(UVLSpell{false, spell, nullptr}), &VLFeatureGroupItem::spell);
}

Entry builtInLanguage(const ItemsResolutionOption& option) {
  const auto language = quorin::DnDLanguages::actions{}.getLanguageFrom(option.record.name);
  if (!language) return std::nullopt;
  return itemWith(option.type, std::optional(UVLLanguage{false, language, nullptr}),
                  &VLFeatureGroupItem::language);
}

// The item takes its monster as a shared pointer, so the field is assigned here and not through
// itemWith.
Entry builtInMonster(const ItemsResolutionOption& option) {
  const auto monster = quorin::monster(option.record.name);
  if (!monster) return std::nullopt;
  VLFeatureGroupItem item{option.type};
  item.monster = std::make_shared<UVLMonster>(UVLMonster{false, monster, nullptr});
  return item;
}

// Both tool look-ups end here. Equipment of another type gives no entry, and storedTool then
// reports it as found with nothing in it, not as unresolved.
Entry toolEntry(DnDFeatureGroupType type, std::optional<UVLEquipment> equipment) {
  if (!equipment || equipment->type != quorin::DnDEquipmentType::item) return std::nullopt;
  return itemWith(type, std::move(equipment), &VLFeatureGroupItem::equipment);
}

Entry builtInTool(const ItemsResolutionOption& option) {
  const auto equipment = quorin::DnDEquipment::actions{}.getEquipmentFrom(option.record.name);
  // Checked before wrapping, because `tool.type` is set by hand below and the check in toolEntry
  // would then pass for any equipment.
  if (!equipment || equipment->type() != quorin::DnDEquipmentType::item) return std::nullopt;
  UVLEquipment tool;
  tool.type = quorin::DnDEquipmentType::item;
  tool.item = UVLItem{false, equipment, nullptr};
  return toolEntry(option.type, std::move(tool));
}

Entry builtInDeity(const ItemsResolutionOption& option) {
  const auto deity = quorin::DnDDeity::actions{}.getDeityFrom(option.record.name);
  if (!deity) return std::nullopt;
  return itemWith(option.type, std::optional(UVLDeity{false, deity, nullptr}), &VLFeatureGroupItem::deity);
}

// Needs no look-up, so each option of this kind gets an entry; absent content becomes an empty
// string.
Entry simpleEntry(const ItemsResolutionOption& option) {
  VLFeatureGroupItem item{option.type};
  item.simple = quorin::VLSimpleSelectionGroupItem(option.record.name, option.record.content.value_or(""));
  return item;
}

// Home-made look-ups: each loads its list now and answers on a later turn.

using OutcomeCompletion = std::function<void(SelectionItemOutcome outcome)>;

// Queues the answer even when the look-up has already finished, so a completion does not run
// inside the call that asked for it. This also keeps the stack flat: resolveNext calls resolve,
// whose answer calls resolveNext again, and with direct calls a group of 500 options could nest
// 500 levels deep. The lambda is mutable so that the outcome can be moved out of it.
void deliver(const OutcomeCompletion& completion, SelectionItemOutcome outcome) {
  platform::services::MainQueue::main().async(
      [completion, outcome = std::move(outcome)]() mutable { completion(std::move(outcome)); });
}

// The entry may be empty: the option then resolves to nothing without being reported, unlike with
// missing().
SelectionItemOutcome found(Entry entry) {
  return {.entry = std::move(entry)};
}

// The option's place stays 0 until keepOutcome sets it, and the namesake pointers stay null unless
// the caller fills them in.
SelectionItemOutcome heldBack(const ItemsResolutionOption& option) {
  return {.pending = PendingSelectionItem{.type = option.type, .record = option.record}};
}

SelectionItemOutcome missing() {
  return {.unresolved = true};
}

/// A carried feature named like a built-in one is that one; any other waits for a decision.
SelectionItemOutcome carriedFeature(const ItemsResolutionOption& option) {
  // The carried record's name decides, not the option's. The record must be present, which resolve
  // checks before calling.
  const std::string& name = option.record.customFeatures->name;
  if (Entry builtIn = itemsResolutionBuiltInFeature(option.type, name)) return found(std::move(builtIn));
  SelectionItemOutcome outcome = heldBack(option);
  outcome.pending->storedFeature = storedNamesake(storedFeatures(), name);
  return outcome;
}

SelectionItemOutcome carriedInvocation(const ItemsResolutionOption& option) {
  const std::string& name = option.record.customEldritchInvocations->name;
  if (Entry builtIn = builtInInvocation(option.type, name)) return found(std::move(builtIn));
  SelectionItemOutcome outcome = heldBack(option);
  outcome.pending->storedInvocation = storedNamesake(getCustomEldritchInvocations(), name);
  return outcome;
}

/// Content of the name that this device lacks: held back when the option carries its record,
/// otherwise unresolved.
SelectionItemOutcome notStored(const ItemsResolutionOption& option, bool carried) {
  return carried ? heldBack(option) : missing();
}

// A spell that is not found is reported as missing and not held back; accordingly decidedEntry has
// no branch for spells.
void itemsResolutionStoredSpell(const ItemsResolutionOption& option, OutcomeCompletion completion) {
  getSpell(option.record.name, allSpells(true, true),
           [type = option.type, completion](std::optional<UVLSpell> spell) {
             deliver(completion,
                     spell ? found(itemWith(type, std::move(spell), &VLFeatureGroupItem::spell)) : missing());
           });
}

// Captures the whole option, not just its type, because a language that is not found may be held
// back together with its record.
void itemsResolutionStoredLanguage(const ItemsResolutionOption& option, OutcomeCompletion completion) {
  UVLLanguage::getLanguage(option.record.name, [option, completion](std::optional<UVLLanguage> language) {
    deliver(completion, language
                            ? found(itemWith(option.type, std::move(language), &VLFeatureGroupItem::language))
                            : notStored(option, option.record.customLanguage.has_value()));
  });
}

void itemsResolutionStoredMonster(const ItemsResolutionOption& option, OutcomeCompletion completion) {
  findMonster(option.record.name, allMonsters(), [option, completion](std::shared_ptr<UVLMonster> monster) {
    if (!monster) return deliver(completion, notStored(option, option.record.customMonster.has_value()));
    VLFeatureGroupItem item{option.type};
    item.monster = std::move(monster);
    deliver(completion, found(std::move(item)));
  });
}

void storedTool(const ItemsResolutionOption& option, OutcomeCompletion completion) {
  getEquipment(option.record.name, [type = option.type, completion](std::optional<UVLEquipment> equipment) {
    if (!equipment) return deliver(completion, missing());
    deliver(completion, found(toolEntry(type, std::move(equipment))));
  });
}

/// A home-made deity this device does not have keeps its name rather than vanishing from the group.
void itemsResolutionStoredDeity(const ItemsResolutionOption& option, OutcomeCompletion completion) {
  getDeity(option.record.name,
           [type = option.type, name = option.record.name, completion](const UVLObjectPtr& object) {
             VLFeatureGroupItem item{type};
             // A null object and an object without a deity both count as not stored.
             const bool stored = object && object->deity;
             if (stored)
               item.deity = object->deity;
             else
               item.simple = quorin::VLSimpleSelectionGroupItem(name);
             // Without a stored deity this outcome has an entry and is unresolved at once, which
             // is why keepOutcome tests its cases separately and not as alternatives.
             SelectionItemOutcome outcome = found(std::move(item));
             outcome.unresolved = !stored;
             deliver(completion, std::move(outcome));
           });
}

using BuiltInLookup = Entry (*)(const ItemsResolutionOption&);
using StoredLookup = void (*)(const ItemsResolutionOption&, OutcomeCompletion);

/// How options of one kind are looked up: among the built-in content, or, for an option marked
/// home-made, among every built-in and stored item.
struct KindLookup {
  Kind kind;
  BuiltInLookup builtIn;
  // Null for kinds without a stored look-up; resolve then uses `builtIn` even for an option marked
  // home-made.
  StoredLookup stored;
};

// Overloaded names such as builtInInvocation are settled by the function pointer type of the
// field. A kind without a row here resolves to nothing, so a new kind needs a row before its
// options can give entries.
constexpr KindLookup lookups[] = {
    {Kind::custom, itemsResolutionBuiltInFeature, nullptr},
    {Kind::feat, itemsResolutionBuiltInFeature, nullptr},
    {Kind::freeFeature, itemsResolutionBuiltInFeature, nullptr},
    {Kind::fightingStyle, itemsResolutionBuiltInFeature, nullptr},
    {Kind::metamagicAugment, itemsResolutionBuiltInFeature, nullptr},
    {Kind::pactBoon, itemsResolutionBuiltInFeature, nullptr},
    {Kind::eldritchInvocation, builtInInvocation, nullptr},
    {Kind::terrain, builtInTerrain, nullptr},
    {Kind::favoredEnemy, builtInFavoredEnemy, nullptr},
    {Kind::spell, builtInSpell, itemsResolutionStoredSpell},
    {Kind::language, builtInLanguage, itemsResolutionStoredLanguage},
    {Kind::monster, builtInMonster, itemsResolutionStoredMonster},
    {Kind::toolProficiency, builtInTool, storedTool},
    {Kind::deity, builtInDeity, itemsResolutionStoredDeity},
    {Kind::simple, simpleEntry, nullptr},
};

// Null for a kind without a row, which resolve answers with an empty outcome.
const KindLookup* lookupOf(DnDFeatureGroupType type) {
  for (const KindLookup& lookup : lookups)
    if (lookup.kind == type.value()) return &lookup;
  return nullptr;
}

// Offers withFeature a null container just to see whether the type accepts one, so the set of such
// kinds does not have to be repeated here.
bool isFeatureLike(DnDFeatureGroupType type) {
  return VLFeatureGroupItem::withFeature(type, nullptr).has_value();
}

// The state of one walk over a group, kept alive by the callbacks that share it. The options are a
// copy, since the caller's group may be gone before the last look-up answers.
struct GroupResolution {
  std::vector<DnDImportSelectionItem> options;
  // The option being resolved; it moves on after that option's outcome is kept, and equals the
  // number of options at the end.
  std::size_t next = 0;
  SelectionItemsResolution result;
  std::function<void(SelectionItemsResolution)> completion;
};

void keepOutcome(SelectionItemsResolution& result, std::size_t option, const DnDImportSelectionItem& item,
                 SelectionItemOutcome outcome) {
  if (outcome.unresolved) {
    // The kind is noted as the raw value of the recognised type, or else as the text the record
    // holds.
    const auto type = DnDFeatureGroupType::actions{}.getFeatureGroupTypeFrom(item.type);
    result.unresolved.push_back({type ? std::string(type->rawValue()) : item.type.value_or(""), item.name});
  }
  if (outcome.entry) {
    // Both lists grow together, and in ascending order because options are kept in turn; the
    // binary search in applyDecision depends on this.
    result.entries.push_back(std::move(*outcome.entry));
    result.entryOptions.push_back(option);
  }
  if (outcome.pending) {
    // Filled in here because the look-ups are not told the option's place in the group.
    outcome.pending->option = option;
    result.pending.push_back(std::move(*outcome.pending));
  }
}

// Resolves one option and calls itself from the callback, so the next look-up starts after the
// previous outcome is stored. That is what keeps the result lists in option order. An empty group
// meets the end condition at once and still gets its answer through the queue.
void resolveNext(const std::shared_ptr<GroupResolution>& state) {
  if (state->next == state->options.size()) {
    platform::services::MainQueue::main().async([state] { state->completion(std::move(state->result)); });
    return;
  }
  resolve(state->options[state->next], [state](SelectionItemOutcome outcome) {
    keepOutcome(state->result, state->next, state->options[state->next], std::move(outcome));
    ++state->next;
    resolveNext(state);
  });
}

// Folds a name for comparison: " Fire Bolt " becomes "fire bolt".
std::string itemsResolutionMatchable(std::string_view name) {
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
}

/// The built-in spells an invocation names and the stored spells of its home-made ones' names.
std::vector<UVLSpell> invocationSpells(const DnDImportCustomEldritchInvocation& record) {
  std::vector<UVLSpell> spells;
  // Fetched once ahead of the loop, since each home-made spell searches the same list.
  const auto stored = getCustomSpells();
  for (const DnDImportSpell& spell : record.spells) {
    if (!spell.carriesCustomSpell()) {
      // A built-in name that is not recognised is left out, so the result can be shorter than the
      // record's list.
      if (auto builtIn = spell.builtInSpell()) spells.push_back(std::move(*builtIn));
      continue;
    }
    const std::string wanted = itemsResolutionMatchable(spell.customSpell->name);
    // Stored spells without a name are passed over; when several match, the first in the fetched
    // order is taken.
    const auto match = std::find_if(stored.begin(), stored.end(), [&](const CustomPSpell* candidate) {
      return candidate->name() && itemsResolutionMatchable(*candidate->name()) == wanted;
    });
    if (match != stored.end()) spells.push_back(UVLSpell{true, std::nullopt, *match});
  }
  return spells;
}

// Skipping returns the namesake, which may be null, without calling `write`. Overwriting hands the
// namesake to the writer, and the remaining decision hands it null. With no namesake stored,
// overwriting therefore passes null as well and does the same as keeping both.
template <class Stored, class Write>
platform::foundation::Expected<Stored*> itemsResolutionDecided(ImportDecision decision, Stored* namesake,
                                                               const Write& write) {
  if (decision == ImportDecision::skip) return namesake;
  return write(decision == ImportDecision::overwrite ? namesake : nullptr);
}

/// The entry of the content written or kept for a held-back option; none when there is none.
platform::foundation::Expected<Entry> decidedEntry(const PendingSelectionItem& pending,
                                                   ImportDecision decision) {
  // The result has two layers: an error means that a writer refused, while an empty entry means
  // success with nothing to add. Callers have to test them in that order.
  const DnDImportSelectionItem& item = pending.record;
  const DnDFeatureGroupType type = pending.type;
  // The same condition as in resolve, so what carriedFeature held back is decided in this branch.
  if (isFeatureLike(type) && item.customFeatures) {
    auto written = itemsResolutionDecided(decision, pending.storedFeature, [&](CustomPFeature* previous) {
      return writeOptionFeature(*item.customFeatures, previous);
    });
    if (!written) return std::move(written).error();
    // The pointer is null after skipping without a stored namesake, and then there is no entry.
    return *written ? VLFeatureGroupItem::withFeature(type, convert(*written)) : Entry{};
  }
  if (type == Kind::eldritchInvocation && item.customEldritchInvocations) {
    const auto& carried = *item.customEldritchInvocations;
    auto written =
        itemsResolutionDecided(decision, pending.storedInvocation, [&](CustomPEldritchInvocation* previous) {
          return writeEldritchInvocation(carried, invocationSpells(carried), previous);
        });
    if (!written) return std::move(written).error();
    if (!*written) return Entry{};
    // The flag is true and the built-in slot empty for stored content, the reverse of what
    // builtInInvocation fills in.
    return itemWith(type, std::optional(UVLEldritchInvocation{true, std::nullopt, *written}),
                    &VLFeatureGroupItem::eldritchInvocation);
  }
  // Has to stay below the feature and invocation branches, where skipping can still yield the
  // stored namesake. A monster or language is held back when nothing of its name was found, so
  // skipping has nothing to fall back on, and overwriting and keeping both run the same write.
  if (decision == ImportDecision::skip) return Entry{};
  if (type == Kind::monster && item.customMonster) {
    auto written = writeMonster(*item.customMonster, nullptr, noteLeftOutChild);
    if (!written) return std::move(written).error();
    VLFeatureGroupItem entry{type};
    entry.monster = std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, *written});
    return Entry{std::move(entry)};
  }
  if (type == Kind::language && item.customLanguage) {
    auto written = writeLanguage(*item.customLanguage);
    if (!written) return std::move(written).error();
    return itemWith(type, std::optional(UVLLanguage{true, std::nullopt, *written}),
                    &VLFeatureGroupItem::language);
  }
  // Reached when the pending type and its carried record do not fit together, for example a
  // monster without `customMonster`; nothing is written.
  return Entry{};
}

} // namespace

void resolve(const DnDImportSelectionItem& item, OutcomeCompletion completion) {
  const auto type = DnDFeatureGroupType::actions{}.getFeatureGroupTypeFrom(item.type);
  const KindLookup* lookup = type ? lookupOf(*type) : nullptr;
  // An unrecognised kind and a kind without a look-up both end here, with no entry and no
  // unresolved note.
  if (!lookup) return deliver(completion, {});
  const ItemsResolutionOption option{*type, item};
  // Carried records decide for features and invocations; the home-made flag for the rest.
  if (isFeatureLike(*type) && item.customFeatures) return deliver(completion, carriedFeature(option));
  if (*type == Kind::eldritchInvocation && item.customEldritchInvocations)
    return deliver(completion, carriedInvocation(option));
  // Comes after the carried records, so a feature or invocation that travels with its record is
  // settled before the home-made flag is looked at.
  if (lookup->stored && item.isCustom == true) {
    if (item.name.empty()) return deliver(completion, {});
    return lookup->stored(option, std::move(completion));
  }
  // Serves options not marked home-made, and marked ones whose kind has no stored look-up.
  deliver(completion, found(lookup->builtIn(option)));
}

void resolveItems(const DnDImportSelectionGroup& group,
                  std::function<void(SelectionItemsResolution resolution)> completion) {
  auto state = std::make_shared<GroupResolution>();
  state->options = group.items;
  state->completion = std::move(completion);
  resolveNext(state);
}

platform::foundation::Status applyDecision(const PendingSelectionItem& pending, ImportDecision decision,
                                           SelectionItemsResolution& into) {
  auto entry = decidedEntry(pending, decision);
  // An error or an empty entry returns before `into` is touched.
  if (!entry) return std::move(entry).error();
  if (!*entry) return {};
  // Finds the place by binary search: with entryOptions {0, 2, 5} and pending option 3 it points
  // at the 5, index 2, and the entry goes in before it, giving {0, 2, 3, 5}. Since each insert
  // keeps the order, decisions can be applied in any sequence.
  const auto place = std::upper_bound(into.entryOptions.begin(), into.entryOptions.end(), pending.option);
  // Taken before the insert below, which invalidates `place`; the index then puts the entry at the
  // same position in the other list.
  const auto index = place - into.entryOptions.begin();
  into.entryOptions.insert(place, pending.option);
  into.entries.insert(into.entries.begin() + index, std::move(**entry));
  return {};
}

} // namespace velmora
