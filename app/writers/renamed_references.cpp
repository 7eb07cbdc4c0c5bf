/*
 * Carries a new name over to the stored connectors and subclass spell references that still hold
 * the old one. The old name is normalised once, the kind selects the connector type to fetch, and
 * matching records are renamed in place; spells take a second pass over the subclass references.
 * Changes are reported to the caller's `WriteCheck` and nothing is saved here, so they stand or
 * fall with the caller's write.
 */
#include "app/writers/renamed_references.h"

#include "app/store/velmora_model.h"
#include "framework/data/spells/dnd_spells.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/store/object_context.h"

#include <string_view>
#include <vector>

namespace velmora {

namespace {

using platform::store::FetchRequest;
using platform::store::Predicate;

/// The kind text connectors of each kind keep; a feature's variants are connectors of features.
constexpr std::string_view kConnectorTypes[] = {"spell",    "class",     "race",   "subrace",
                                                "language", "equipment", "feature"};

// Both sides of a comparison go through this: " Ember Lance " and "ember lance" both become "ember
// lance".
std::string renamedReferencesMatchable(std::string_view name) {
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
}

// A fetch that fails is logged and gives an empty list, so the callers simply loop over nothing.
template <class Entity>
std::vector<Entity*> fetched(const char* entity, Predicate predicate) {
  FetchRequest request(entity);
  request.predicate = std::move(predicate);
  auto found = writerContext().fetch<Entity>(request);
  if (!found) {
    platform::foundation::log("error renaming references");
    return {};
  }
  return std::move(*found);
}

// `oldName` must already be normalised. The fetch narrows by type alone; the custom flag and the
// name are tested here, record by record.
void renameConnectors(std::string_view type, const std::string& oldName, const std::string& newName,
                      WriteCheck& check) {
  const auto connectors = fetched<VLCDConnector>(
      "VLCDConnector",
      Predicate::compare(VLCDConnector::Key::type, Predicate::Comparison::equal, std::string(type)));
  for (VLCDConnector* connector : connectors)
    if (connector->isCustom() && renamedReferencesMatchable(connector->name().value_or("")) == oldName)
      check.stored(connector->setName(newName));
}

// A subclass's own spells are references by name alone, and a name that is a built-in spell's
// reads as that spell; only names that are not are the home-made spell's.
void renameSubclassSpells(const std::string& oldName, const std::string& newName, WriteCheck& check) {
  if (quorin::DnDSpells::actions().getSpellFrom(oldName)) return;
  const auto references = fetched<QuorinObject>(
      "QuorinObject",
      Predicate::compare(QuorinObject::Key::type, Predicate::Comparison::equal, std::string("spell")));
  for (QuorinObject* reference : references)
    if (reference->subclassSpell() != nullptr &&
        renamedReferencesMatchable(reference->name().value_or("")) == oldName)
      check.stored(reference->setName(newName));
}

} // namespace

void renameReferences(NamedKind kind, const std::optional<std::string>& oldName, const std::string& newName,
                      WriteCheck& check) {
  // Compared exactly, not normalised, so a change of case or spacing alone still reaches the
  // references.
  if (!oldName || *oldName == newName) return;
  const std::string wanted = renamedReferencesMatchable(*oldName);
  // The enum value is the index into the table, so both must keep the same order: `equipment` is 5
  // and picks "equipment".
  renameConnectors(kConnectorTypes[static_cast<std::size_t>(kind)], wanted, newName, check);
  if (kind == NamedKind::spell) renameSubclassSpells(wanted, newName, check);
}

} // namespace velmora
