#pragma once

// The create menu of the compendium list: every kind of content a creator makes, the four kinds of
// feature that open the feature creator ready for them, the segue of each, and the kind created
// last, which the menu offers again in its first row.

#include "app/ui/dnd_segue.h"
#include "app/universal/content_kind/uvl_type.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreationChoice {
  /// The menu row: an emoji and the kind's name ("⚔️ Weapon").
  std::string title;
  /// Feature for the four feature variants.
  UVLType kind;
  /// "Feat", "Fighting Style", "Pact Boon" or "Metamagic Augment"; none for a plain kind.
  std::optional<std::string> variant;
  DnDSegue segue;

  /// What the list remembers: the variant, else the kind's display name.
  std::string remembered() const;
};

/// The rows of the create menu, in menu order: every kind, the feature variants after the
/// selection group.
const std::vector<CreationChoice>& creationChoices();
/// The creator segue of a kind (the plain feature creator for features).
DnDSegue creatorSegue(UVLType kind);

/// The kind remembered as created last, read again on every call; none when nothing is stored or
/// the stored text names neither a kind nor a feature variant.
std::optional<CreationChoice> lastCreationKind();
/// The first row of the menu for the remembered kind: "Last: " + its emoji + " " + its name.
std::string lastCreationTitle(const CreationChoice& choice);
/// Remembers `choice` as created last.
void rememberCreation(const CreationChoice& choice);

} // namespace velmora
