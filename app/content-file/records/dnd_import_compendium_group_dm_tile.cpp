/*
 * Turns the named entries of a tile into content objects by searching a candidate list supplied by
 * the caller. The public method only queues the work; the matching runs later, in a main-queue
 * task that holds its own copies of the tile and the list, so neither has to outlive the call.
 */
#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"

#include "app/universal/object/uvl_object.h"
#include "framework/support/match_rule.h"
#include "platform/services/main_queue.h"

#include <utility>

namespace velmora {

namespace {

std::string dmTileMatchingName(std::string_view name) {
  return quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

UVLObjectPtr dmTileResolve(const DnDImportCompendiumGroupItem& item, const UVLObjectList& candidates) {
  const std::optional<UVLType> kind = UVLType::getTypeFrom(item.type);
  if (!kind) return nullptr;
  const std::string wanted = dmTileMatchingName(item.name);
  for (const UVLObjectPtr& candidate : candidates) {
    // Type and origin are compared before the name, so names are normalised only for candidates
    // that could still match.
    if (candidate->type == *kind && candidate->isCustom() == item.isCustom &&
        dmTileMatchingName(candidate->name()) == wanted)
      return candidate;
  }
  return nullptr;
}

} // namespace

void DnDImportCompendiumGroupDMTile::resolveItems(const UVLObjectList& candidates,
                                                  UVLObjectListCompletion completion) const {
  platform::services::MainQueue::main().async(
      [group = *this, candidates, completion = std::move(completion)] {
        UVLObjectList resolved;
        for (const DnDImportCompendiumGroupItem& item : group.items) {
          if (UVLObjectPtr object = dmTileResolve(item, candidates)) resolved.push_back(std::move(object));
        }
        completion(resolved);
      });
}

} // namespace velmora
