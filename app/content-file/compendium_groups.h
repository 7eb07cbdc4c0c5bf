#pragma once

// Compendium-group tiles as content: the tile as an object, the file records of its items, and
// its stored items resolved back into the content they name.

#include "app/content-file/records/dnd_import_compendium_group_item.h"
#include "app/universal/object/content_lists.h"
#include "app/writers/dm_screen_tile_writers.h"

#include <functional>

#include <vector>

namespace velmora {

class CDMSCompendiumGroup;
class CDMSCompendiumGroupItem;

/// The group as a user tile object of kind compendium group.
UVLObjectPtr makeCompendiumGroupObject(CDMSCompendiumGroup* group);

/// The file records of the group's items, in the order the store hands them out; items without a
/// name or with a kind that does not read are left out, and kinds are written as raw values.
std::vector<DnDImportCompendiumGroupItem> exportItems(const CDMSCompendiumGroup& group);

/// A group's stored items found again: the objects, sorted by name, and the items that name nothing
/// any more (an unknown kind, or content deleted or renamed), in stored order, kept so that a save
/// writes them back instead of dropping them unseen.
struct ResolvedCompendiumGroupItems {
  UVLObjectList found;
  std::vector<StoredCompendiumGroupItem> missing;
};

/// Stored items as values (a missing name or kind as an empty text).
std::vector<StoredCompendiumGroupItem>
storedCompendiumGroupItems(const std::vector<CDMSCompendiumGroupItem*>& items);

/// For each item in order, the first object of `allObjects` of its kind, home-made or built-in as
/// the item says, whose name matches (lower-cased, trimmed); a built-in and a home-made item of one
/// name stay two objects. Found objects keep the items' order. Items that resolve to nothing are
/// logged and handed back as missing (those without a name are only logged).
ResolvedCompendiumGroupItems findCompendiumGroupItems(const std::vector<StoredCompendiumGroupItem>& items,
                                                      const UVLObjectList& allObjects);

/// `findCompendiumGroupItems` of the items as they are now, the found objects sorted by name,
/// handed to `completion` on a later turn of the main queue.
void resolveCompendiumGroupItems(const std::vector<CDMSCompendiumGroupItem*>& items,
                                 const UVLObjectList& allObjects,
                                 std::function<void(const ResolvedCompendiumGroupItems&)> completion);

} // namespace velmora
