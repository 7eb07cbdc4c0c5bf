/*
 * Stores the tiles of a DM screen, with one save function per kind of tile. Each takes the entity
 * to overwrite, or null, gets the one to write from entityToWrite, sets its fields while a
 * WriteCheck collects the results, and ends in finishWrite, which gives the entity or an error.
 * Tiles with rows or items delete the old ones and write the new list in full. Numbers that could
 * make a table unstorable are checked before entityToWrite, so a refused tile changes nothing.
 */
#include "app/writers/dm_screen_tile_writers.h"

#include "app/store/core_data_stack.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/content_writer.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"

#include <limits>

namespace velmora {

namespace foundation = platform::foundation;
using foundation::Expected;

namespace {

// Roll tables nested deeper than this are refused, as content files are.
constexpr int kScreenTileDeepestNesting = 32;

// Colour, icon and page numbers that do not fit are stored as 0.
std::int16_t fittedOrZero(std::int64_t value) {
  // The limits themselves fit: 32767 is kept, while 32768 becomes 0 instead of wrapping to a
  // negative number.
  const bool fits =
      value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
  return fits ? static_cast<std::int16_t>(value) : 0;
}

// Reads only the two numbers of the basics, so it may be called after the name and description
// have been moved out.
template <class Entity>
void writeLook(Entity& entity, const TileBasics& basics, WriteCheck& check) {
  check.stored(entity.setColorIndex(fittedOrZero(basics.colorIndex)));
  check.stored(entity.setIconIndex(fittedOrZero(basics.iconIndex)));
}

CDMSTableRowEntry* makeCell(const std::string& content, std::int64_t order, std::optional<double> size,
                            WriteCheck& check) {
  auto* cell = writerContext().insert<CDMSTableRowEntry>();
  check.stored(cell->setContent(content));
  check.stored(cell->setOrder(static_cast<std::int16_t>(order)));
  // Without a size the field is not set at all, which is how glossary cells are stored.
  if (size) check.stored(cell->setSize(*size));
  return cell;
}

CDMSTableRow* makeRow(std::int64_t order, bool isHeader, WriteCheck& check) {
  auto* row = writerContext().insert<CDMSTableRow>();
  // The narrowing has no check of its own. The callers check their row count first, so that the
  // order fits in 16 bits.
  check.stored(row->setOrder(static_cast<std::int16_t>(order)));
  check.stored(row->setIsHeader(isHeader));
  return row;
}

// Every row order and roll bound of the table and its nested tables fits, and the nesting ends.
WriteCheck& checkRollTable(const VLCustomRollTable& table, int depth, WriteCheck& check) {
  // Callers start at depth 1, so 32 levels pass and the 33rd is refused. This also bounds the
  // recursion here and, as the check comes first, that of the writing functions.
  if (depth > kScreenTileDeepestNesting)
    return check.stored(foundation::Error{"roll tables nested more than 32 deep are refused"});
  // The header takes a row too, hence the one added: 32766 options pass and 32767 are refused.
  // Empty options are counted here though they are not written, so the check is never too
  // generous.
  check.int16("roll table rows", static_cast<std::int64_t>(table.options.size()) + 1);
  for (const auto& option : table.options) {
    if (!option) continue;
    check.int16("roll table lower bound", option->lower).int16("roll table upper bound", option->end());
    if (option->table) checkRollTable(*option->table, depth + 1, check);
  }
  return check;
}

// Declared early because the two functions call each other: rows store their nested tables, and a
// nested table writes its rows.
void writeRollRows(CDMSRollTable& entity, const VLCustomRollTable& table, WriteCheck& check);

// A nested table stored as a table of its own, without description; its colour and icon are 0
// unless it came with its own (an imported one).
CDMSRollTable* storeNestedTable(const VLCustomRollTable& table, WriteCheck& check) {
  auto* nested = writerContext().insert<CDMSRollTable>();
  check.stored(nested->setName(trimmedText(table.name)));
  // The description is stored as empty text, not left unset.
  check.stored(nested->setTableDescription(std::string()));
  check.stored(nested->setColorIndex(fittedOrZero(table.colorIndex)));
  check.stored(nested->setIconIndex(fittedOrZero(table.iconIndex)));
  writeRollRows(*nested, table, check);
  return nested;
}

// The header ("d20", the title) and one row per option with its range and result.
void writeRollRows(CDMSRollTable& entity, const VLCustomRollTable& table, WriteCheck& check) {
  CDMSTableRow* header = makeRow(0, true, check);
  check.stored(header->addToEntries(makeCell("d" + std::to_string(table.type), 0, 2.0, check)));
  check.stored(header->addToEntries(makeCell(table.title(), 1, 10.0, check)));
  check.stored(header->setRollTable(&entity));
  // Row 0 is the header. The number rises only for options that exist, so the stored orders have
  // no gaps: with a first option, an empty one and a third, the rows get 1 and 2.
  std::int64_t order = 1;
  for (const auto& option : table.options) {
    if (!option) continue;
    CDMSTableRow* row = makeRow(order++, false, check);
    // The casts lose nothing, because checkRollTable has already tested both bounds of each
    // option, including those of nested tables.
    check.stored(row->setStartProbability(static_cast<std::int16_t>(option->lower)));
    check.stored(row->setEndProbability(static_cast<std::int16_t>(option->end())));
    check.stored(row->addToEntries(makeCell(option->rangeText(), 0, 2.0, check)));
    check.stored(row->addToEntries(makeCell(option->displayText(false).second, 1, 10.0, check)));
    if (option->table) check.stored(row->setChildRollTable(storeNestedTable(*option->table, check)));
    check.stored(row->setRollTable(&entity));
  }
}

// The picture is encoded and stored with the rest of the tile, in the same save, so that no screen
// ever shows the tile without it and nothing is lost when the program ends right after. A picture
// that cannot be encoded leaves the stored one as it was.
template <class Entity, class Setter>
void writePicture(Entity& entity, Setter set, const platform::graphics::Image& image, WriteCheck& check) {
  // The callback holds the entity and the check by reference, so it has to run before getDataFrom
  // returns.
  quorin::Quorin::actions{}.getDataFrom(image, [&](std::optional<foundation::Data> data) {
    if (data) check.stored((entity.*set)(std::move(*data)));
  });
}

} // namespace

// Encoding starts at once on another thread, so the save that needs the result later may find it
// ready. The task works on its own copy of the picture, which lets the caller's one change or go
// away meanwhile.
EncodedPicture::EncodedPicture(const platform::graphics::Image& picture)
    : data_(std::async(std::launch::async, [picture] {
        std::optional<foundation::Data> encoded;
        quorin::Quorin::actions{}.getDataFrom(
            picture, [&](std::optional<foundation::Data> data) { encoded = std::move(data); });
        return encoded;
      })) {}

// Waits until the encoding has ended. The result is empty when there is no task behind it or the
// picture could not be encoded.
std::optional<foundation::Data> EncodedPicture::data() const {
  return data_.valid() ? data_.get() : std::nullopt;
}

Expected<CDMSSimpleText*> saveSimpleTextTile(CDMSSimpleText* existing, TileBasics basics) {
  WriteCheck check;
  CDMSSimpleText* text = entityToWrite(existing);
  check.stored(text->setName(trimmedText(std::move(basics.name))));
  check.stored(text->setContent(trimmedText(std::move(basics.description))));
  writeLook(*text, basics, check);
  return finishWrite(text, check);
}

Expected<CDMSInformationTable*> saveInformationTableTile(CDMSInformationTable* existing, TileBasics basics,
                                                         const std::vector<quorin::VLRow>& rows) {
  // The count is tested before any entity is fetched or made, so a refusal leaves the stored table
  // and its rows as they were.
  if (auto refused = WriteCheck().int16("table rows", static_cast<std::int64_t>(rows.size())).status();
      !refused)
    return std::move(refused).error();
  WriteCheck check;
  CDMSInformationTable* table = entityToWrite(existing);
  check.stored(table->setName(trimmedText(std::move(basics.name))));
  check.stored(table->setTableDescription(trimmedText(std::move(basics.description))));
  writeLook(*table, basics, check);
  // The old rows must go before new ones are linked, as the table's row list would by then hold
  // the new ones as well.
  deleteAll(table->rows(), check);
  for (std::size_t position = 0; position < rows.size(); ++position) {
    CDMSTableRow* row = makeRow(static_cast<std::int64_t>(position), rows[position].isHeader, check);
    for (std::size_t cell = 0; cell < rows[position].entries.size(); ++cell) {
      const auto& entry = rows[position].entries[cell];
      // An empty entry writes no cell but still uses up its position: with the second of three
      // missing, the cells get orders 0 and 2, so the third stays in its column.
      if (!entry) continue;
      check.stored(row->addToEntries(
          makeCell(entry->value(), static_cast<std::int64_t>(cell), entry->size().rawValue(), check)));
    }
    check.stored(row->setInformationTable(table));
  }
  return finishWrite(table, check);
}

Expected<CDMSRollTable*> saveRollTableTile(CDMSRollTable* existing, TileBasics basics,
                                           const VLCustomRollTable* table, bool isMultitiered,
                                           const std::vector<UVLDMScreenOption>& tiers) {
  // Only a single table is checked, because a multitiered tile writes no rows of its own and links
  // tables that are already stored.
  if (!isMultitiered && table != nullptr) {
    WriteCheck numbers;
    if (auto refused = checkRollTable(*table, 1, numbers).status(); !refused)
      return std::move(refused).error();
  }
  WriteCheck check;
  CDMSRollTable* entity = entityToWrite(existing);
  check.stored(entity->setName(trimmedText(std::move(basics.name))));
  check.stored(entity->setTableDescription(trimmedText(std::move(basics.description))));
  writeLook(*entity, basics, check);
  deleteAll(entity->rows(), check);
  check.stored(entity->setIsMultitieredTable(isMultitiered));
  if (isMultitiered) {
    std::vector<CDMSRollTable*> tierTables;
    // A tier without a custom roll table has nothing to link and is passed over, so the list may
    // be shorter than the tiers given.
    for (const UVLDMScreenOption& tier : tiers)
      if (tier.customRollTable != nullptr) tierTables.push_back(tier.customRollTable);
    check.stored(entity->setMultitierTables(tierTables));
  } else if (table != nullptr) {
    // The tile may have been multitiered before, so its links to the tier tables are cleared
    // before it gets rows of its own.
    check.stored(entity->setMultitierTables({}));
    writeRollRows(*entity, *table, check);
  }
  return finishWrite(entity, check);
}

// Applies the same limits as saveRollTableTile and writes nothing, so a caller can learn
// beforehand whether a table would be refused.
foundation::Status checkRollTableTile(const VLCustomRollTable& table) {
  WriteCheck check;
  return checkRollTable(table, 1, check).status();
}

Expected<CDMSGlossaryDropdown*>
saveGlossaryDropdownTile(CDMSGlossaryDropdown* existing, TileBasics basics,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
  if (auto refused = WriteCheck().int16("glossary rows", static_cast<std::int64_t>(entries.size())).status();
      !refused)
    return std::move(refused).error();
  WriteCheck check;
  CDMSGlossaryDropdown* glossary = entityToWrite(existing);
  check.stored(glossary->setName(trimmedText(std::move(basics.name))));
  check.stored(glossary->setGlossaryDescription(trimmedText(std::move(basics.description))));
  writeLook(*glossary, basics, check);
  deleteAll(glossary->dropdowns(), check);
  for (std::size_t position = 0; position < entries.size(); ++position) {
    CDMSTableRow* row = makeRow(static_cast<std::int64_t>(position), false, check);
    // The order tells the two texts of an entry apart: the first of the pair is cell 0 and the
    // second is cell 1.
    check.stored(row->addToEntries(makeCell(entries[position].first, 0, std::nullopt, check)));
    check.stored(row->addToEntries(makeCell(entries[position].second, 1, std::nullopt, check)));
    check.stored(row->setGlossary(glossary));
  }
  return finishWrite(glossary, check);
}

Expected<CDMSScrollableImage*>
saveScrollableImageTile(CDMSScrollableImage* existing, TileBasics basics, const std::string& imageLocation,
                        const std::optional<platform::graphics::Image>& image) {
  WriteCheck check;
  CDMSScrollableImage* picture = entityToWrite(existing);
  check.stored(picture->setName(trimmedText(std::move(basics.name))));
  check.stored(picture->setImageDescription(trimmedText(std::move(basics.description))));
  writeLook(*picture, basics, check);
  check.stored(picture->setImageLocation(trimmedText(imageLocation)));
  // Without a new image the stored picture is kept, so a tile can be renamed or recoloured without
  // passing its image again.
  if (image) writePicture(*picture, &CDMSScrollableImage::setImageData, *image, check);
  return finishWrite(picture, check);
}

Expected<CDMSPDFLocation*> savePDFLocationTile(CDMSPDFLocation* existing, TileBasics basics,
                                               const PDFPlace& place, const EncodedPicture& snapshot,
                                               VLCDFile* file) {
  WriteCheck check;
  CDMSPDFLocation* location = entityToWrite(existing);
  check.stored(location->setName(trimmedText(std::move(basics.name))));
  check.stored(location->setAdditionalInformation(trimmedText(std::move(basics.description))));
  writeLook(*location, basics, check);
  // A page number beyond 16 bits is stored as 0 and does not make the save fail.
  check.stored(location->setPageNumber(fittedOrZero(place.pageNumber)));
  check.stored(location->setX(place.x));
  check.stored(location->setY(place.y));
  check.stored(location->setHeight(place.height));
  check.stored(location->setWidth(place.width));
  check.stored(location->setZoom(place.zoom));
  check.stored(location->setFile(file));
  // This may wait for the encoding to end, which puts the snapshot into the same save as the place
  // it shows. When there is no data, an earlier snapshot stays.
  if (auto data = snapshot.data()) check.stored(location->setSnapshotData(std::move(*data)));
  return finishWrite(location, check);
}

Expected<CDMSCompendiumGroup*> saveCompendiumGroupTile(CDMSCompendiumGroup* existing, TileBasics basics,
                                                       const UVLObjectList& items,
                                                       const std::vector<StoredCompendiumGroupItem>& kept) {
  WriteCheck check;
  CDMSCompendiumGroup* group = entityToWrite(existing);
  check.stored(group->setName(std::move(basics.name)));
  check.stored(group->setAdditionalInformatino(std::move(basics.description)));
  deleteAll(group->items(), check);
  // The list is built from plain values, a name, a type and a custom flag, so an item stores these
  // and no link to the object. The kept entries are values too and follow the objects, and
  // deleting the old items above does not touch them.
  std::vector<StoredCompendiumGroupItem> written;
  for (const UVLObjectPtr& object : items)
    if (object) written.push_back({object->name(), std::string(object->type.rawValue()), object->isCustom()});
  written.insert(written.end(), kept.begin(), kept.end());
  for (const StoredCompendiumGroupItem& stored : written) {
    auto* item = writerContext().insert<CDMSCompendiumGroupItem>();
    check.stored(item->setName(stored.name));
    check.stored(item->setType(stored.type));
    check.stored(item->setIsCustom(stored.isCustom));
    check.stored(item->setGroup(group));
  }
  writeLook(*group, basics, check);
  return finishWrite(group, check);
}

} // namespace velmora
