#pragma once

// Compendium-group tiles as content: the tile as an object, the file records of its items, and
// its stored items resolved back into the content they name.

#include "app/content-file/records/dnd_import_compendium_group_item.h"
#include "app/universal/object/content_lists.h"

#include <vector>

namespace velmora {

class CDMSCompendiumGroup;
class CDMSCompendiumGroupItem;

/// The group as a user tile object of kind compendium group.
UVLObjectPtr makeCompendiumGroupObject(CDMSCompendiumGroup* group);

/// The file records of the group's items, in the order the store hands them out; items without a
/// name or with a kind that does not read are left out, and kinds are written as raw values.
std::vector<DnDImportCompendiumGroupItem> exportItems(const CDMSCompendiumGroup& group);

/// For each stored item in order, the first object of `allObjects` of its kind whose name matches
/// (lower-cased, trimmed); items that resolve to nothing are logged and skipped. The result is
/// sorted by name and handed to `completion` on a later turn of the main queue.
void resolveCompendiumGroupItems(const std::vector<CDMSCompendiumGroupItem*>& items,
                                 const UVLObjectList& allObjects, UVLObjectListCompletion completion);

} // namespace velmora
