#pragma once

// The writers of the user's own DM-screen tiles, one per kind: each creates the tile entity or
// updates the given one, replaces its rows, cells or items wholesale and saves. Names and
// description texts are stored trimmed (a compendium group's as given); a colour or icon number
// outside the stored range is stored as 0. A row order or roll bound that does not fit refuses the
// whole write before anything changes. A failed save is refused too, never taken for a stored tile.
// Pictures are encoded and stored in the same save as the rest of the tile.

#include "app/store/velmora_model.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/forward.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"
#include "framework/models/vl_row.h"
#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// What every tile has: its name, its text (the content, table, glossary or image description,
/// or the additional information) and its colour and icon numbers. The writers take it by value and
/// move its texts into the store: a name from a file may be many megabytes.
struct TileBasics {
  std::string name;
  std::string description;
  std::int64_t colorIndex = 0;
  std::int64_t iconIndex = 0;
};

platform::foundation::Expected<CDMSSimpleText*> saveSimpleTextTile(CDMSSimpleText* existing,
                                                                   TileBasics basics);
platform::foundation::Expected<CDMSInformationTable*>
saveInformationTableTile(CDMSInformationTable* existing, TileBasics basics,
                         const std::vector<quorin::VLRow>& rows);
/// A multi-tiered table links the tiers' tables in order and has no rows of its own; a single
/// table is unlinked from former tiers and gets a header row and a row per option (nested tables
/// are stored as tables of their own); without a table only the basics change.
platform::foundation::Expected<CDMSRollTable*> saveRollTableTile(CDMSRollTable* existing, TileBasics basics,
                                                                 const VLCustomRollTable* table,
                                                                 bool isMultitiered,
                                                                 const std::vector<UVLDMScreenOption>& tiers);
/// Whether `saveRollTableTile` takes the table's numbers and nesting; the refusal names the field.
/// Changes nothing, so that a caller writing several tables in one save can check them all first.
platform::foundation::Status checkRollTableTile(const VLCustomRollTable& table);
/// One row per (title, content) pair.
platform::foundation::Expected<CDMSGlossaryDropdown*>
saveGlossaryDropdownTile(CDMSGlossaryDropdown* existing, TileBasics basics,
                         const std::vector<std::pair<std::string, std::string>>& entries);
/// Without an image the stored picture stays.
platform::foundation::Expected<CDMSScrollableImage*>
saveScrollableImageTile(CDMSScrollableImage* existing, TileBasics basics, const std::string& imageLocation,
                        const std::optional<platform::graphics::Image>& image);

struct PDFPlace {
  double x = 0;
  double y = 0;
  double height = 0;
  double width = 0;
  double zoom = 1;
  std::int64_t pageNumber = 0;
};

/// A picture's stored form, encoded on a thread of its own from the moment the picture is known,
/// so that the save that stores it need not encode it on the main thread. The save waits for the
/// encoding when it is not done yet, so nothing is left out of it.
class EncodedPicture {
public:
  /// No picture.
  EncodedPicture(std::nullopt_t = std::nullopt) {}
  EncodedPicture(const platform::graphics::Image& picture);

  /// The encoded picture; none for no picture or one that cannot be encoded.
  std::optional<platform::foundation::Data> data() const;

private:
  std::shared_future<std::optional<platform::foundation::Data>> data_;
};

/// Without a snapshot, or with one that cannot be encoded, the stored snapshot stays.
platform::foundation::Expected<CDMSPDFLocation*> savePDFLocationTile(CDMSPDFLocation* existing,
                                                                     TileBasics basics, const PDFPlace& place,
                                                                     const EncodedPicture& snapshot,
                                                                     VLCDFile* file);
/// A compendium group's item as stored: the content it names by name, kind text and origin.
struct StoredCompendiumGroupItem {
  std::string name;
  std::string type;
  bool isCustom = false;

  friend bool operator==(const StoredCompendiumGroupItem&, const StoredCompendiumGroupItem&) = default;
};

/// One item per content object: its name, kind and whether it is home-made; then the `kept` items
/// as they were stored (items that name no content now, written back so that none is lost).
platform::foundation::Expected<CDMSCompendiumGroup*>
saveCompendiumGroupTile(CDMSCompendiumGroup* existing, TileBasics basics, const UVLObjectList& items,
                        const std::vector<StoredCompendiumGroupItem>& kept = {});

} // namespace velmora
