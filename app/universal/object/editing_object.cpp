/*
 * Finds, sets and clears the `isEditing` mark on stored home-made content. One table ties each
 * editable kind to its entity name: a lookup by kind uses a single row, while the clean-up walks
 * them all. Both fetch through the shared view context, and only the clean-up saves, so a caller
 * that sets a mark has to save it itself.
 */
#include "app/universal/object/editing_object.h"

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/store/view_context.h"
#include "platform/foundation/log.h"
#include "platform/store/fetch_request.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

using platform::store::FetchRequest;
using platform::store::ManagedObject;
using platform::store::Predicate;

constexpr std::string_view kMark = "isEditing";

struct EditedKindRow {
  UVLType::Case kind;
  std::string_view entity;
};

// The kinds of home-made content a creator edits, with their stored entity; the DM-screen tile
// kinds have none.
const std::array<EditedKindRow, 16>& editedKinds() {
  // The size is fixed at 16: a surplus row does not compile, but a missing one leaves an empty row
  // that `clearEditingMarks()` would still fetch for. Change the number together with the rows.
  static const std::array<EditedKindRow, 16> rows{{
      {UVLType::classObject, CustomPClass::entityName()},
      {UVLType::race, CustomPRace::entityName()},
      {UVLType::background, CustomPBackground::entityName()},
      {UVLType::weapon, CustomPWeapon::entityName()},
      {UVLType::armor, CustomPArmor::entityName()},
      {UVLType::item, CustomPItem::entityName()},
      {UVLType::spell, CustomPSpell::entityName()},
      {UVLType::feature, CustomPFeature::entityName()},
      {UVLType::subclass, CustomPSubclass::entityName()},
      {UVLType::subrace, CustomPSubrace::entityName()},
      {UVLType::selectionGroup, CustomPSelectionGroup::entityName()},
      {UVLType::magicItem, CustomPMagicItem::entityName()},
      {UVLType::eldritchInvocation, CustomPEldritchInvocation::entityName()},
      {UVLType::monster, CustomPMonster::entityName()},
      {UVLType::language, CustomPLanguage::entityName()},
      {UVLType::deity, CustomPDeity::entityName()},
  }};
  return rows;
}

std::optional<std::string_view> entityOf(UVLType type) {
  for (const EditedKindRow& row : editedKinds())
    if (row.kind == type.value()) return row.entity;
  return std::nullopt;
}

platform::foundation::Expected<std::vector<ManagedObject*>> markedObjects(std::string_view entity) {
  FetchRequest request{std::string(entity)};
  // `%K` takes the property name and `%@` the value, so the filter reads `isEditing == true`.
  request.predicate = Predicate::format("%K == %@", {std::string(kMark), true});
  return viewContext().fetch(request);
}

} // namespace

void getEditingObject(UVLType type, const std::function<void(ManagedObject*)>& completion) {
  const auto entity = entityOf(type);
  if (!entity) return completion(nullptr);
  auto marked = markedObjects(*entity);
  if (!marked) {
    platform::foundation::log("error getting editing " + type.proper());
    return completion(nullptr);
  }
  // The fetch sets no sort order, so when several objects are marked, which one comes first is not
  // determined here.
  completion(marked->empty() ? nullptr : marked->front());
}

bool setEditingMark(ManagedObject& object, bool isEditing) {
  const auto property = object.entity().propertyIndex(kMark);
  if (!property) return false;
  return object.setColumnValue(*property, std::int64_t{isEditing ? 1 : 0}).ok();
}

bool clearEditingMarks() {
  bool cleared = true;
  for (const EditedKindRow& row : editedKinds()) {
    auto marked = markedObjects(row.entity);
    // A failed fetch is remembered but does not stop the loop, so the remaining kinds still lose
    // their marks.
    cleared = cleared && marked.ok();
    if (!marked) continue;
    // The setter stands left of `&&` so that it runs for each object even after an earlier
    // failure; swapped, the first failure would leave all later marks set.
    for (ManagedObject* object : *marked)
      cleared = setEditingMark(*object, false) && cleared;
  }
  // The save also comes first, so marks that were cleared are saved even when the result is
  // already false.
  return CoreDataStack::saveContext() && cleared;
}

} // namespace velmora
