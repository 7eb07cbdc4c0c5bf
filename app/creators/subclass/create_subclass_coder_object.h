#pragma once

// The lists of an unfinished subclass that the kept state holds as one JSON record: its features,
// its own spell list and the classes whose spell lists it uses, each by name and looked up again on
// restoring, and its spell table, which keeps its levels even before a casting ability is chosen.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_spell_table.h"
#include "platform/foundation/data.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateSubclassCoderObject {
  std::vector<std::string> features{};
  std::vector<std::string> customSpellList{};
  std::vector<std::string> casterClasses{};
  std::optional<DnDImportSpellTable> spellTable{};

  /// The table as the record keeps it, with or without a casting ability yet.
  static std::optional<DnDImportSpellTable> keepSpellTable(quorin::VLSpellTable& table);
  /// The kept table, or an empty one.
  std::shared_ptr<quorin::VLSpellTable> keptSpellTable() const;
};

/// A copy of `table` made the way the record keeps it, so that editing the copy leaves the
/// template's own table alone.
std::shared_ptr<quorin::VLSpellTable> copiedSpellTable(quorin::VLSpellTable& table);

/// The record's compact JSON.
platform::foundation::Data restorationData(const CreateSubclassCoderObject& record);
/// None (and one console line) when `data` is not the record's JSON, a list key missing.
std::optional<CreateSubclassCoderObject>
parseCreateSubclassCoderObject(const platform::foundation::Data& data);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::CreateSubclassCoderObject> {
  static constexpr auto keys() {
    using R = velmora::CreateSubclassCoderObject;
    return record::Keys{
        record::key("features", &R::features), record::key("customSpellList", &R::customSpellList),
        record::key("casterClasses", &R::casterClasses), record::key("spellTable", &R::spellTable)};
  }
};
