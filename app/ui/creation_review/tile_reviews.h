#pragma once

// The reviews of the user's DM-screen tiles: the tile's card and a few boxes per kind. A compendium
// group matches its items against every content object first, so its pane fills a turn later.

#include "app/ui/creation_review/creation_reviews.h"
#include "app/universal/forward.h"

namespace velmora {

class CDMSCompendiumGroup;
class CDMSGlossaryDropdown;
class CDMSInformationTable;
class CDMSPDFLocation;
class CDMSRollTable;
class CDMSScrollableImage;
class CDMSSimpleText;

std::optional<CreationReview> reviewOf(const CDMSSimpleText& tile);
std::optional<CreationReview> reviewOf(const CDMSScrollableImage& tile);
std::optional<CreationReview> reviewOf(const CDMSRollTable& tile);
std::optional<CreationReview> reviewOf(const CDMSInformationTable& tile);
std::optional<CreationReview> reviewOf(const CDMSPDFLocation& tile);
/// Rows by their order; each row's first entry by order titles its box, the second fills it.
std::optional<CreationReview> reviewOf(const CDMSGlossaryDropdown& tile);
/// The group with the objects its items name.
CreationReview reviewOf(const CDMSCompendiumGroup& tile, const UVLObjectList& items);

/// The objects that the group's items name: per item, the object of the item's kind whose name,
/// trimmed and lower-cased, equals the item's; items that match nothing are left out.
UVLObjectList matchCompendiumGroupItems(const CDMSCompendiumGroup& group, const UVLObjectList& objects);

/// Empties the boxes now, then shows the group once every object has been built; a pane or group
/// gone by then is left alone.
void setUpDetail(vlo::VLOReviewPane& pane, CDMSCompendiumGroup& group);

} // namespace velmora
