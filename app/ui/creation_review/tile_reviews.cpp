/*
 * Builds the review of a stored DM-screen tile: a card made from its name, color and icon, then
 * titled boxes that depend on its kind. The reviewOf overloads all start from the same card helper
 * and append their boxes in display order. Missing or blank descriptions show as "None", and
 * broken data shows as an error text instead of stopping the review. A compendium group takes a
 * longer path: setUpDetail reads the group at once, waits for the object list, then fills in the
 * item names and shows the result.
 */
#include "app/ui/creation_review/tile_reviews.h"

#include "app/content-file/compendium_groups.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <QPointer>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using quorin::nonBlank;

// The tests compare the card's second color with a darkening of 50 too, so a change here needs the
// same change there.
constexpr int kTileDarkerBy = 50;

// Accepts a tile type that offers name(), colorIndex() and iconIndex(). Only a name that is not
// set becomes "error"; one stored as an empty string stays empty. An icon index without an icon
// falls back to the default character icon.
template <class Tile>
CreationReview tileReview(const Tile& tile, std::string kind) {
  CreationReview review;
  const auto color = quorin::DuDIvozar::actions{}.colorFrom(tile.colorIndex());
  const auto icon = quorin::ZiVUzeri::actions{}.getIconFromClassIndex(tile.iconIndex());
  review.card.title = tile.name().value_or("error");
  review.card.subtitle1 = "DM Screen Tile";
  review.card.subtitle2 = std::move(kind);
  review.card.icon = icon.value_or(quorin::ZiVUzeri::defaultCharacter).icon();
  review.card.color = color;
  review.card.secondColor = color.darkened(kTileDarkerBy);
  return review;
}

// Sorts its own copy of the pointers, so the stored relation keeps its sequence. Orders 2, 0, 1
// come out as 0, 1, 2, and entities that share an order keep the sequence they arrived in.
template <class Entity>
std::vector<Entity*> tileReviewsByOrder(std::vector<Entity*> entities) {
  std::stable_sort(entities.begin(), entities.end(),
                   [](const Entity* lhs, const Entity* rhs) { return lhs->order() < rhs->order(); });
  return entities;
}

// The fallback covers both a position past the end and an entry with no stored content. With one
// entry, position 1 is not below the size 1, so the fallback is returned.
std::string entryContent(const std::vector<CDMSTableRowEntry*>& entries, std::size_t position,
                         const std::string& fallback) {
  if (position >= entries.size()) return fallback;
  return entries[position]->content().value_or(fallback);
}

// Found names come first and missing ones after them, as in "Common, Nowhere (missing)". With
// neither, the result is an empty string, not "None".
std::string compendiumGroupItemNames(const ResolvedCompendiumGroupItems& items) {
  std::vector<std::string> names = UVLObject::names(items.found, false);
  for (const StoredCompendiumGroupItem& missing : items.missing)
    names.push_back(missing.name + " (missing)");
  return quorin::joinedText(names, ", ");
}

} // namespace

std::optional<CreationReview> reviewOf(const CDMSSimpleText& tile) {
  CreationReview review = tileReview(tile, "Simple Text");
  review.add("Content", nonBlank(tile.content().value_or(""), "None"));
  return review;
}

std::optional<CreationReview> reviewOf(const CDMSScrollableImage& tile) {
  CreationReview review = tileReview(tile, "Scrollable Image");
  review.add("Image", "Click To View");
  review.add("Additional Information", nonBlank(tile.imageDescription().value_or(""), "None"));
  return review;
}

std::optional<CreationReview> reviewOf(const CDMSRollTable& tile) {
  CreationReview review = tileReview(tile, "Roll Table");
  review.add("Additional Information", nonBlank(tile.tableDescription().value_or(""), "None"));
  review.add("Table", "Press to view table");
  return review;
}

std::optional<CreationReview> reviewOf(const CDMSInformationTable& tile) {
  CreationReview review = tileReview(tile, "Information Table");
  review.add("Additional Information", nonBlank(tile.tableDescription().value_or(""), "None"));
  review.add("Table", "Press to view table");
  return review;
}

std::optional<CreationReview> reviewOf(const CDMSPDFLocation& tile) {
  CreationReview review = tileReview(tile, "PDF Location");
  const VLCDFile* file = tile.file();
  const auto fileName = file != nullptr ? file->name() : std::nullopt;
  // Page numbers are stored from zero, so 11 is shown as "Page 12". Widening to 64 bits before
  // adding 1 keeps the largest value of a narrower field from overflowing.
  review.add("PDF", fileName.value_or("error - couldnt get file name") + "\r\nPage " +
                        std::to_string(std::int64_t{tile.pageNumber()} + 1));
  review.add("Location", "Press here to view location");
  review.add("Additional Information", nonBlank(tile.additionalInformation().value_or(""), "None"));
  return review;
}

std::optional<CreationReview> reviewOf(const CDMSGlossaryDropdown& tile) {
  CreationReview review = tileReview(tile, "Dropdown Glossary");
  review.add("Additional Information", nonBlank(tile.glossaryDescription().value_or(""), "None"));
  const std::vector<CDMSTableRow*> rows = tileReviewsByOrder(tile.dropdowns());
  for (const CDMSTableRow* row : rows) {
    const std::vector<CDMSTableRowEntry*> entries = tileReviewsByOrder(row->entries());
    // A row without entries still gets a box, with both error texts, so a damaged row stays
    // visible.
    review.add(entryContent(entries, 0, "error - title"), entryContent(entries, 1, "error - content"));
  }
  if (rows.empty()) review.add("Entries", "❌ None");
  return review;
}

CreationReview reviewOf(const CDMSCompendiumGroup& tile, const ResolvedCompendiumGroupItems& items) {
  CreationReview review = tileReview(tile, "Compendium Group");
  review.add("Additional Information", nonBlank(tile.additionalInformatino().value_or(""), "None"));
  // This has to stay the last box added, because setUpDetail replaces the last content once the
  // objects are known.
  review.add("Items", compendiumGroupItemNames(items));
  return review;
}

// Works in two steps around getAllObjects: the review is prepared with an empty item list, and the
// callback puts the real names in before showing it.
void setUpDetail(vlo::VLOReviewPane& pane, CDMSCompendiumGroup& group) {
  pane.setUpContentFor({}, {});
  QPointer<vlo::VLOReviewPane> weakPane(&pane);
  // What the group holds is read now, so that a tile deleted meanwhile is never touched later.
  CreationReview review = reviewOf(group, ResolvedCompendiumGroupItems{});
  // The callback holds the finished review and the stored items, not the group. It is mutable
  // because it edits its own copy of the review.
  getAllObjects([weakPane, review,
                 items = storedCompendiumGroupItems(group.items())](const UVLObjectList& objects) mutable {
    if (weakPane.isNull()) return;
    review.contents.back() = compendiumGroupItemNames(findCompendiumGroupItems(items, objects));
    show(*weakPane, review);
  });
}

} // namespace velmora
