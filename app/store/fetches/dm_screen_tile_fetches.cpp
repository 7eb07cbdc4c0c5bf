/*
 * Lists the stored DM-screen tiles, one function per entity type. Each hands fetchSortedByName its
 * entity, an optional filter, ascending order and its own console line; that helper runs the fetch
 * and turns a failure into an empty list.
 */
#include "app/store/fetches/dm_screen_tile_fetches.h"

#include "app/store/fetches/sorted_fetch.h"

namespace velmora {

using platform::store::Predicate;

std::vector<CDMSInformationTable*> fetchInformationTables() {
  // The filter looks at the relationship, so a table leaves this list as soon as its effect is
  // set.
  return fetchSortedByName<CDMSInformationTable>(Predicate::format("effect == nil"), NameOrder::ascending,
                                                 "error getting cd info tables");
}

std::vector<CDMSRollTable*> fetchRollTables() {
  // A nested table needs its parentRow set to stay out; until then it counts as a top-level one.
  return fetchSortedByName<CDMSRollTable>(Predicate::format("parentRow == nil"), NameOrder::ascending,
                                          "error getting cd roll tables");
}

std::vector<CDMSSimpleText*> fetchSimpleTexts() {
  // No predicate means every stored object of the entity is returned, as in the fetches below.
  return fetchSortedByName<CDMSSimpleText>(std::nullopt, NameOrder::ascending, "error getting cd simpletext");
}

std::vector<CDMSGlossaryDropdown*> fetchGlossaryDropdowns() {
  return fetchSortedByName<CDMSGlossaryDropdown>(std::nullopt, NameOrder::ascending,
                                                 "error getting cd dropdown glossaries");
}

std::vector<CDMSScrollableImage*> getCustomScrollableImages() {
  return fetchSortedByName<CDMSScrollableImage>(std::nullopt, NameOrder::ascending,
                                                "error getting cd scrollable images");
}

std::vector<CDMSPDFLocation*> fetchPDFLocations() {
  return fetchSortedByName<CDMSPDFLocation>(std::nullopt, NameOrder::ascending,
                                            "error getting cd pdf locations");
}

std::vector<CDMSCompendiumGroup*> getCustomCompendiumGroups() {
  return fetchSortedByName<CDMSCompendiumGroup>(std::nullopt, NameOrder::ascending,
                                                "error getting cd compendium groups");
}

} // namespace velmora
