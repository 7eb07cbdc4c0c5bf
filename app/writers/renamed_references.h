#pragma once

// Stored content names home-made content by name (effect connectors, a feature's variants, a
// subclass's own spell list),
// so renaming a home-made item would silently cut those links. A writer that renames one calls
// this inside its write, and the references take the new name in the same save. The stored form
// stays names, so files and peers see nothing new.

#include "app/writers/content_writer.h"

#include <optional>
#include <string>
#include <utility>

namespace velmora {

/// The kinds of home-made content that other content names.
enum class NamedKind { spell, characterClass, race, subrace, language, equipment, feature };

/// Every home-made reference of `kind` whose name matches `oldName` (trimmed, lower-cased, as
/// readers match it) takes `newName`. Nothing changes without an old name or when the name stays.
void renameReferences(NamedKind kind, const std::optional<std::string>& oldName, const std::string& newName,
                      WriteCheck& check);

/// Names the entity and renames the references to the name it had. The name is moved in, not
/// copied: a name from a file may be long.
template <class Entity>
void setNameKeepingReferences(Entity& entity, NamedKind kind, std::string name, WriteCheck& check) {
  const std::optional<std::string> oldName = entity.name();
  renameReferences(kind, oldName, name, check);
  check.stored(entity.setName(std::optional<std::string>(std::move(name))));
}

} // namespace velmora
