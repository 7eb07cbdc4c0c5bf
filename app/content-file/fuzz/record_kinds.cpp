/*
 * Gives the fuzzer and the corpus one table row per record type, each holding plain function
 * pointers to templates instantiated for that type, so callers can loop over the rows without
 * knowing the types. One pointer checks that bytes survive a read, a write and a second read; the
 * others produce a blank file, a full file and the names of the records in the full one. The full
 * file comes from a recursive walk over the schema keys, steered by a depth and by a set of record
 * names that the whole walk shares.
 */
#include "app/content-file/fuzz/record_kinds.h"

#include "app/content-file/codec/codec.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_character.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_deity.h"
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/dnd_import_custom_magic_item.h"
#include "app/content-file/records/dnd_import_custom_monster.h"
#include "app/content-file/records/dnd_import_custom_race.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"
#include "app/content-file/records/dnd_import_information_table_dm_tile.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/content-file/records/dnd_import_scrollable_image_dm_tile.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_session.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/dnd_import_spell_filter.h"
#include "app/content-file/records/dnd_import_std_character.h"
#include "app/content-file/records/dnd_import_weapon.h"

#include <cxxabi.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace velmora::record {
namespace {

// Compares the two decoded records, not the input with the written text, so input that differs in
// spacing alone still passes. A written text that is refused on the second read counts as
// differing, not as refused: the first read had accepted the record.
template <class T>
ReadOutcome readAndWriteAgain(std::string_view bytes) {
  const auto first = decodeFile<T>(bytes);
  if (!first) return ReadOutcome::refused;
  const auto text = encodeFile(*first);
  const auto second = decodeFile<T>(text);
  if (second && equal(*first, *second)) return ReadOutcome::roundTrips;
  // Printed here because the caller sees just the outcome and can name no more than the kind.
  std::fprintf(stderr, "written as %s\nread back as %s\n", text.c_str(),
               second ? encodeFile(*second).c_str() : second.error().message.c_str());
  return ReadOutcome::differs;
}

template <class T>
std::string blankFile() {
  return encodeFile(T{});
}

/// Records nest records (a feature's effects carry features): past this depth optional values stay
/// empty and required records keep their defaults, so that a full file stays small and finite;
/// only a kind of record the file does not hold yet is filled deeper, so that every reader is seeded.
constexpr int fullDepth = 3;

// True when `Schema<T>::keys()` compiles, so a type with a schema is walked key by key without
// being registered here.
template <class T>
inline constexpr bool isRecord = requires {
  Schema<T>::keys();
};

/// The kinds of record a file being filled holds so far, by name.
using Filled = std::set<std::string>;

template <class T>
std::string recordName() {
  int status = 0;
  // The demangled name is allocated with malloc, hence `std::free` as the deleter. If demangling
  // fails, the mangled name serves as well, since the set needs no more than one stable name per
  // type.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? std::string(name.get()) : std::string(typeid(T).name());
}

/// Whether a value of type `T` one level further down is filled.
template <class T>
bool goesDeeper(int depth, const Filled& filled) {
  // The set is shared by the whole walk, so past the limit the first key to reach a new kind gets
  // it, and later keys of that kind stay empty. Key order therefore affects the file.
  if constexpr (isRecord<T>) return depth < fullDepth || !filled.contains(recordName<T>());
  return depth < fullDepth;
}

// Fills in place: records returned by value cost a move of every nested record to compile.
template <class T>
void fill(T& value, int depth, Filled& filled);

template <class T>
void fillRecord(T& record, int depth, Filled& filled) {
  // Matters for required records, which are reached at their owner's depth without asking
  // `goesDeeper`. At depth 3 they are still filled; at depth 4 a kind already held keeps its
  // defaults.
  if (depth > fullDepth && filled.contains(recordName<T>())) return;
  // Must come before the keys are walked, so that a record nested in itself counts as held. If a
  // record R has a list of R, the walk fills R at depths 0, 1, 2 and 3, then leaves the list at
  // depth 3 empty. Past the limit each further level needs a new name, which is what ends the
  // recursion.
  filled.insert(recordName<T>());
  forEachKey<T>([&](const auto& key) { fill(record.*key.member, depth, filled); });
}

// The order of the branches matters: `std::vector<bool>` has to be caught before the general list
// branch, because its `emplace_back` yields a proxy that cannot bind to `T&`. Depth grows by one
// through a list or an optional, and stays the same through a required record.
template <class T>
void fill(T& value, int depth, Filled& filled) {
  using platform::foundation::Data;
  using platform::foundation::Date;
  if constexpr (std::is_same_v<T, std::int64_t>) {
    value = 3;
  } else if constexpr (std::is_same_v<T, double>) {
    value = 2.5;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = "Full";
  } else if constexpr (std::is_same_v<T, Data>) {
    value = Data{'Q', 'R', 'N'};
  } else if constexpr (std::is_same_v<T, Date>) {
    value = Date(std::chrono::seconds(978307200 + 86400));
  } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    // Its elements are bits, not values to fill in place.
    value.assign(depth < fullDepth ? 1 : 0, true);
  } else if constexpr (isList<T>) {
    value.clear();
    // Asks before adding, so a list past the limit ends up empty and does not hold a blank
    // element.
    if (goesDeeper<typename T::value_type>(depth, filled)) fill(value.emplace_back(), depth + 1, filled);
  } else if constexpr (isOptional<T>) {
    using Element = std::remove_cvref_t<decltype(*std::declval<T>())>;
    // Clears any default first, so that stopping at the next line, or at a pointer to something
    // other than a record, leaves the value empty.
    value.reset();
    if (!goesDeeper<Element>(depth, filled)) return;
    if constexpr (std::is_same_v<T, std::shared_ptr<Element>>) {
      // Only records are shared; a value behind a pointer (dice) has a JSON form of its own.
      if constexpr (isRecord<Element>) {
        value = std::make_shared<Element>();
        fill(*value, depth + 1, filled);
      }
    } else {
      fill(value.emplace(), depth + 1, filled);
    }
  } else if constexpr (isRecord<T>) {
    fillRecord(value, depth, filled);
  } else {
    // A value with a JSON form of its own: its default is one it writes and reads.
    value = T{};
  }
}

template <class T>
std::string fullFile() {
  T record{};
  Filled filled;
  fill(record, 0, filled);
  return encodeFile(record);
}

// Repeats the walk of `fullFile` from the same start, depth 0 and an empty set, so the names match
// what that file holds, `T` itself included.
template <class T>
std::set<std::string> recordsInFullFile() {
  T record{};
  Filled filled;
  fill(record, 0, filled);
  return filled;
}

// The compiler does not check that `T` belongs to `type`; a wrong pair would compile and read
// files of that kind with another record's reader.
template <class T>
constexpr RecordKind kind(DnDImportType::Case type) {
  return {type, &readAndWriteAgain<T>, &blankFile<T>, &fullFile<T>, &recordsInFullFile<T>};
}

template <class T>
constexpr NestedRecordKind nestedKind(std::string_view name) {
  return {name, &readAndWriteAgain<T>, &blankFile<T>, &fullFile<T>, &recordsInFullFile<T>};
}

// One row per top-level record kind.
constexpr auto kinds = std::to_array<RecordKind>({
    kind<DnDImportCustomBackground>(DnDImportType::customBackground),
    kind<DnDImportWeapon>(DnDImportType::customWeapon),
    kind<DnDImportArmor>(DnDImportType::customArmor),
    kind<DnDImportItem>(DnDImportType::customItem),
    kind<DnDImportCustomFeature>(DnDImportType::customFeature),
    kind<DnDImportSelectionGroup>(DnDImportType::customSelectionGroup),
    kind<DnDImportCampaign>(DnDImportType::campaign),
    kind<DnDImportSession>(DnDImportType::session),
    kind<DnDImportDMCharacterInfo>(DnDImportType::characterInfo),
    kind<DnDImportCustomClass>(DnDImportType::customClass),
    kind<DnDImportCustomSubclass>(DnDImportType::customSubclass),
    kind<DnDImportCustomSpell>(DnDImportType::customSpell),
    kind<DnDImportCustomEldritchInvocation>(DnDImportType::customEldritchInvocation),
    kind<DnDImportCustomRace>(DnDImportType::customRace),
    kind<DnDImportCustomSubrace>(DnDImportType::customSubrace),
    kind<DnDImportCustomLanguage>(DnDImportType::customLanguage),
    kind<DnDImportCustomMonster>(DnDImportType::customMonster),
    kind<DnDImportCustomMagicItem>(DnDImportType::customMagicItem),
    kind<DnDImportCustomDeity>(DnDImportType::customDeity),
    kind<DnDImportBatch>(DnDImportType::batch),
    kind<DnDImportInformationTableDMTile>(DnDImportType::informationTableDMS),
    kind<DnDImportRollTableDMTile>(DnDImportType::rollTableDMS),
    kind<DnDImportScrollableImageDMTile>(DnDImportType::scrollableImageDMS),
    kind<DnDImportSimpleTextDMTile>(DnDImportType::simpleTextDMS),
    kind<DnDImportGlossaryDropdownDMTile>(DnDImportType::glossaryDropdownDMS),
    kind<DnDImportCompendiumGroupDMTile>(DnDImportType::compendiumGroupDMS),
});

constexpr auto nestedKinds = std::to_array<NestedRecordKind>({
    nestedKind<DnDImportSTDCharacter>("standardCharacter"),
    nestedKind<DnDImportCustomCharacter>("customCharacter"),
    nestedKind<DnDImportSpellFilter>("spellFilter"),
});

} // namespace

// The span points into a constant array with static storage, so it stays valid after the call. A
// kind that detection can return needs a row here, or the fuzzer stops on it.
std::span<const RecordKind> recordKinds() {
  return kinds;
}

std::span<const NestedRecordKind> nestedRecordKinds() {
  return nestedKinds;
}

} // namespace velmora::record
