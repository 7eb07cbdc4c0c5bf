#include "app/content-file/export/batch_export.h"

#include "app/content-file/compendium_groups.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/object/live_entity.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>

namespace velmora {
namespace {

/// How one kind of object becomes a record of the batch.
struct BatchKind {
  UVLType::Case type;
  /// The stored home-made entity behind the object; null for built-in content or none.
  const void* (*entity)(const UVLObject& object);
  /// Appends the object's record; false when none can be made.
  bool (*append)(const UVLObject& object, DnDImportBatch& batch);
};

CustomPClass* storedClass(const UVLObject& object) {
  return object.uvlClass ? object.uvlClass->liveCustomClass() : nullptr;
}

CustomPSubclass* storedSubclass(const UVLObject& object) {
  return object.subclass ? object.subclass->liveCustomSubclass() : nullptr;
}

CustomPSpell* storedSpell(const UVLObject& object) {
  return object.spell && object.spell->isCustom ? liveEntity(object.spell->customSpell) : nullptr;
}

CDMSCompendiumGroup* storedCompendiumGroup(const UVLObject& object) {
  return object.dmScreen ? liveEntity(object.dmScreen->customCompendiumGroup) : nullptr;
}

template <class Record>
bool appendTo(std::vector<Record>& list, std::optional<Record> record) {
  if (!record) return false;
  list.push_back(std::move(*record));
  return true;
}

template <class Record>
bool appendTo(std::optional<std::vector<Record>>& list, std::optional<Record> record) {
  if (!record) return false;
  if (!list) list.emplace();
  list->push_back(std::move(*record));
  return true;
}

/// The group's items come from a set: written by name, then kind, so that the same group always
/// gives the same file.
std::optional<DnDImportCompendiumGroupDMTile> compendiumGroupRecord(CDMSCompendiumGroup& group) {
  auto items = exportItems(group);
  const auto name = group.name();
  if (items.empty() || !name || name->empty()) return std::nullopt;
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return std::tie(a.name, a.type, a.isCustom) < std::tie(b.name, b.type, b.isCustom);
  });
  return DnDImportCompendiumGroupDMTile{.name = *name,
                                        .additionalInfo = group.additionalInformatino(),
                                        .icon = group.iconIndex(),
                                        .color = group.colorIndex(),
                                        .items = std::move(items)};
}

// The kinds whose records can be made from stored content; other kinds add nothing yet.
constexpr auto kBatchKinds = std::to_array<BatchKind>({
    {UVLType::classObject, [](const UVLObject& o) -> const void* { return storedClass(o); },
     [](const UVLObject& o, DnDImportBatch& batch) {
       return appendTo(batch.classes, DnDImportCustomClass::fromStored(
                                          *storedClass(o), DnDImportCustomClass::Parts::complete));
     }},
    {UVLType::subclass, [](const UVLObject& o) -> const void* { return storedSubclass(o); },
     [](const UVLObject& o, DnDImportBatch& batch) {
       return appendTo(batch.subclasses, DnDImportCustomSubclass::fromStored(*storedSubclass(o)));
     }},
    {UVLType::spell, [](const UVLObject& o) -> const void* { return storedSpell(o); },
     [](const UVLObject& o, DnDImportBatch& batch) {
       return appendTo(batch.spells, std::optional(DnDImportCustomSpell::fromStored(*storedSpell(o))));
     }},
    {UVLType::compendiumGroup, [](const UVLObject& o) -> const void* { return storedCompendiumGroup(o); },
     [](const UVLObject& o, DnDImportBatch& batch) {
       return appendTo(batch.compendiumGroups, compendiumGroupRecord(*storedCompendiumGroup(o)));
     }},
});

const BatchKind* batchKindOf(UVLType type) {
  const auto found = std::find_if(kBatchKinds.begin(), kBatchKinds.end(),
                                  [&](const BatchKind& kind) { return kind.type == type.value(); });
  return found == kBatchKinds.end() ? nullptr : &*found;
}

/// Only these kinds of dependency are carried along.
bool isCarriedDependency(UVLType type) {
  return type == UVLType::spell || type == UVLType::eldritchInvocation || type == UVLType::feature;
}

std::string quotedList(const UVLObjectList& objects) {
  std::string text = "[";
  for (const auto& object : objects)
    text += (text.size() > 1 ? ", \"" : "\"") + object->name() + "\"";
  return text + "]";
}

class BatchBuilder {
public:
  BatchBuilder() {
    batch_.languages.emplace();
    batch_.invocations.emplace();
  }

  /// True when the object's record was added now.
  bool add(const UVLObject& object) {
    const BatchKind* kind = batchKindOf(object.type);
    if (!kind) return false;
    const void* entity = kind->entity(object);
    if (!entity || written_.contains(entity)) return false;
    if (!kind->append(object, batch_)) return false;
    written_.insert(entity);
    return true;
  }

  void addDependencies(const UVLObject& object) {
    const auto dependencies = object.dependencies();
    if (!dependencies || dependencies->empty()) return;
    platform::foundation::log(object.name() + " Export Objects : " + quotedList(*dependencies));
    for (const auto& dependency : *dependencies)
      if (dependency && isCarriedDependency(dependency->type)) add(*dependency);
  }

  DnDImportBatch take() { return std::move(batch_); }
  std::size_t count() const { return batch_.totalCount(); }

private:
  DnDImportBatch batch_;
  std::set<const void*> written_;
};

} // namespace

DnDImportBatch makeExportBatch(const UVLObjectList& objects) {
  BatchBuilder builder;
  for (const auto& object : objects) {
    if (object && builder.add(*object)) builder.addDependencies(*object);
  }
  platform::foundation::log("Created Batch : batch count (" + std::to_string(builder.count()) +
                            "), original count (" + std::to_string(objects.size()) + ")");
  return builder.take();
}

} // namespace velmora
