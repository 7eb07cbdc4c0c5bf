/*
 * Supplies the pages, the loading, the content check and the save that the tile frame asks for
 * when the tile is one block of text. The text lives in basics.description throughout: the content
 * page edits it, contentProblem tests it and writeTile stores it. For an edit, takeRecord must
 * have set previous before loadEdited reads it.
 */
#include "app/creators/tiles/custom_simple_text_vc.h"

#include "app/universal/creator_pages/dmsst_pages.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"

#include <string>
#include <utility>

namespace velmora {

CustomSimpleTextVC::CustomSimpleTextVC()
    : TileCreatorScreenOf({"Simple Text", kCreationColor, quorin::DuDIvozar::warlockPurple}) {}

std::vector<CreatorPage> CustomSimpleTextVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const DMSSTPages page : DMSSTPages::allCases()) {
    // Made afresh for each page, so the one case that runs may move it away.
    std::string key(page.rawValue());
    switch (page.value()) {
    case DMSSTPages::name:
      pages.push_back(namePage(std::move(key), page.title(), page.question()));
      break;
    case DMSSTPages::simpleTextContent: {
      CreatorPage row{.key = std::move(key), .title = page.title(), .question = page.question()};
      row.pane = page.pane();
      row.text = &basics.description;
      // The review and the jump menu call this page Content.
      row.reviewTitle = "Content";
      pages.push_back(std::move(row));
      break;
    }
    case DMSSTPages::icon:
      pages.push_back(iconPage(std::move(key), page.title(), page.question()));
      break;
    case DMSSTPages::color:
      pages.push_back(colorPage(std::move(key), page.title(), page.question()));
      break;
    case DMSSTPages::review:
      pages.push_back(reviewPage(std::move(key), page.title(), page.question()));
      break;
    }
  }
  return pages;
}

void CustomSimpleTextVC::takeRecord(const UVLObject& record) {
  if (record.dmScreen) previous = record.dmScreen->customSimpleText;
}

void CustomSimpleTextVC::loadEdited() {
  platform::foundation::log("need to set up previous subclass");
  basics.name = previous->name().value_or("");
  basics.description = previous->content().value_or("");
  basics.colorIndex = previous->colorIndex();
  basics.iconIndex = previous->iconIndex();
}

std::optional<CreatorProblem> CustomSimpleTextVC::contentProblem() {
  // Tests for an empty string only. Three blanks pass, and the writer trims them to an empty
  // content.
  if (!basics.description.empty()) return std::nullopt;
  return CreatorProblem{"Hey!", "Please give your DM screen tile some content!",
                        std::string(DMSSTPages(DMSSTPages::simpleTextContent).rawValue())};
}

platform::foundation::Expected<UVLDMScreenOption> CustomSimpleTextVC::writeTile() {
  // A null previous makes a new tile; otherwise the given record is updated. A failure is passed
  // on with its own error.
  auto stored = saveSimpleTextTile(previous, basics);
  if (!stored) return std::move(stored).error();
  return UVLDMScreenOption{.isCustom = true, .customSimpleText = *stored};
}

} // namespace velmora
