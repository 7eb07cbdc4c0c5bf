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
struct ResolvedCompendiumGroupItems;

std::optional<CreationReview> reviewOf(const CDMSSimpleText& tile);
std::optional<CreationReview> reviewOf(const CDMSScrollableImage& tile);
std::optional<CreationReview> reviewOf(const CDMSRollTable& tile);
std::optional<CreationReview> reviewOf(const CDMSInformationTable& tile);
std::optional<CreationReview> reviewOf(const CDMSPDFLocation& tile);
/// Rows by their order; each row's first entry by order titles its box, the second fills it.
std::optional<CreationReview> reviewOf(const CDMSGlossaryDropdown& tile);
/// The group with the objects its items name, then the names of its missing items.
CreationReview reviewOf(const CDMSCompendiumGroup& tile, const ResolvedCompendiumGroupItems& items);

/// Empties the boxes now, then shows the group once every object has been built; a pane or group
/// gone by then is left alone.
void setUpDetail(vlo::VLOReviewPane& pane, CDMSCompendiumGroup& group);

} // namespace velmora
