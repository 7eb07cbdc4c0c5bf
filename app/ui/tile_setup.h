#pragma once

// Stored objects shown as medium tiles: a campaign (the home screen's list) and a document of the
// library (the library's collection). Each fills the tile that the caller took from its cell.

#include "framework/ui/tiles/vl_tile_view.h"

#include <string>
#include <string_view>

namespace velmora {

class Campaign;
class VLCDFile;

/// The document's name ("error" without one), the wizard icon, white text, and its colour with that
/// colour darkened by 30.
void setUp(quorin::VLTileView& tile, const VLCDFile& libraryFile);

/// The campaign's picture, name and adventure, with the detail button shown: a custom campaign in
/// its own two colours with its own adventure name (or "Custom") and "Custom", a published one in
/// the adventure's colours with its title and "Standard". A campaign whose adventure is unknown
/// leaves the tile as it was.
void setUp(quorin::VLTileView& tile, const Campaign& campaign);

/// The campaign's name as its tile shows it, `missing` without one: read where it is stored, and a
/// name longer than any tile shows (one from a file may be megabytes) cut to its start and "…".
std::string shownName(const Campaign& campaign, std::string_view missing);

} // namespace velmora
