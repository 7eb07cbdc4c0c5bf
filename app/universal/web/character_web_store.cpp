/*
 * Finds, makes and tidies the webs, tokens and lines of the character web in the shared view
 * context. Webs are looked up first and made only when the look-up gives none. Changes are
 * gathered in a StoreEdit and committed together, and indexes are checked before a record is
 * inserted, so a refusal leaves nothing behind. Failed fetches are logged and come back as empty
 * lists. A token tied to a character takes its name, icon and colour from that character whenever
 * they are asked for.
 */
#include "app/universal/web/character_web_store.h"

#include "app/store/fetches/fetch_failure.h"
#include "app/store/store_edit.h"
#include "app/store/view_context.h"
#include "app/universal/web/cw_token_icons.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/store/fetch_request.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::store::Predicate;

// Without a predicate this fetches every object of the entity. A failed fetch is logged and gives
// an empty list, so to callers it looks the same as no match.
template <class Entity>
std::vector<Entity*> fetchWebObjects(std::optional<Predicate> predicate, std::string_view failureLine) {
  platform::store::FetchRequest request{std::string(Entity::entityName())};
  request.predicate = std::move(predicate);
  auto objects = viewContext().fetch<Entity>(request);
  if (!objects) {
    logFetchFailure(failureLine, objects.error());
    return {};
  }
  return std::move(*objects);
}

// The range is -32768 to 32767, so 32768 is the first value refused above it.
bool fitsInt16(std::int64_t value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

// An index counts only within its web: tokens of two webs may share one, so the web is always part
// of the condition.
Predicate indexInWeb(std::int64_t index, const CWWeb& web) {
  return Predicate::format("index == %@ AND web == %@", {index, &web});
}

// Records its changes in the caller's edit and does not commit, so the caller can link the web to
// its owner and save both together.
CWWeb* makeStoredWeb(StoreEdit& edit, const std::string& name, bool isMain) {
  auto* web = viewContext().insert<CWWeb>();
  edit.change(web->setName(name));
  edit.change(web->setIsMain(isMain));
  edit.change(web->setXOffset(0));
  edit.change(web->setYOffset(0));
  edit.change(web->setZoom(kNewWebZoom));
  return web;
}

} // namespace

CWWeb* getMainWeb() {
  log("get main web");
  const auto webs =
      fetchWebObjects<CWWeb>(Predicate::format("%K == %@", {"isMain", true}), "error getting main web");
  if (!webs.empty()) return webs.front();
  log("creating main web, did not exist");
  StoreEdit edit("making the main web");
  CWWeb* web = makeStoredWeb(edit, "Main", true);
  edit.commit(); // a failed save is told and stays pending
  return web;
}

CWWeb* getWeb(Campaign& campaign) {
  const auto webs = campaign.webs();
  if (!webs.empty()) return webs.front();
  StoreEdit edit("making the campaign's web");
  // The name is copied once, when the web is made; later calls return the web as it is, even if
  // the campaign has been renamed.
  CWWeb* web = makeStoredWeb(edit, campaign.userDefinedName().value_or("Campaign Web"), false);
  edit.change(web->setCampaign(&campaign));
  edit.commit();
  return web;
}

CWWeb* getDeepWeb(CWToken& token) {
  if (CWWeb* deep = token.deepWeb()) return deep;
  StoreEdit edit("entering a deeper web");
  CWWeb* web = makeStoredWeb(edit, "", false);
  // Linking from the token's side is enough; the web then names this token as its parent.
  edit.change(token.setDeepWeb(web));
  edit.commit();
  return web;
}

CWToken* getToken(std::int64_t index, const CWWeb& web) {
  const auto tokens = fetchWebObjects<CWToken>(indexInWeb(index, web), "error getting token with index");
  // Several tokens with one index count as not found and stay in the store, unlike repeated lines,
  // which `getLine` tidies.
  return tokens.size() == 1 ? tokens.front() : nullptr;
}

std::vector<CWToken*> getTokens(const CWWeb& web) {
  return fetchWebObjects<CWToken>(Predicate::format("web == %@", {&web}), "error getting tokens");
}

CWLine* getLine(std::int64_t index, const CWWeb& web) {
  const auto lines = fetchWebObjects<CWLine>(indexInWeb(index, web), "error getting line with index");
  if (lines.size() == 1) return lines.front();
  // Logged both for no match and for several.
  log("failed line retrieval");
  if (lines.empty()) return nullptr;
  // Stops one short of the end: of three lines, positions 0 and 1 are deleted and position 2 is
  // returned. Each deletion is its own edit. The list cannot be empty here, which the last access
  // relies on.
  for (std::size_t position = 0; position + 1 < lines.size(); ++position) {
    StoreEdit edit("tidying a repeated line");
    edit.change(viewContext().deleteObject(lines[position]));
    edit.commit();
  }
  return lines.back();
}

std::vector<CWToken*> getConnectedTokens(const CWToken& token) {
  // Reads the inverse side of the relationship, so a token that merely points at others has none
  // of them in its result.
  return token.relatedFromTokens();
}

std::vector<CWLine*> allWebLines() {
  return fetchWebObjects<CWLine>(std::nullopt, "allWebLines error");
}

CWToken* createCWToken(const std::string& name, const std::string& note, std::int64_t iconIndex,
                       std::int64_t index, std::int64_t colorIndex, CWWeb* web, double xPos, double yPos,
                       CampaignCharacter* character) {
  // With a character, the icon and colour arguments are never stored, so only the index has to
  // fit.
  if (!fitsInt16(index) || (character == nullptr && (!fitsInt16(iconIndex) || !fitsInt16(colorIndex)))) {
    log("error: token index does not fit the store");
    return nullptr;
  }
  StoreEdit edit("adding a token");
  auto* token = viewContext().insert<CWToken>();
  // The name, note, icon and colour arguments are ignored here; copies on the token would go stale
  // when the character changes.
  if (character != nullptr) {
    edit.change(token->setCharacter(character));
  } else {
    edit.change(token->setName(name));
    edit.change(token->setNote(note));
    edit.change(token->setIconIndex(iconIndex));
    edit.change(token->setColorIndex(colorIndex));
  }
  edit.change(token->setXPos(xPos));
  edit.change(token->setYPos(yPos));
  edit.change(token->setIndex(index));
  // A token made without a web is stored all the same, but look-ups by web do not find it.
  if (web != nullptr) edit.change(token->setWeb(web));
  edit.commit();
  return token;
}

CWLine* createCWLine(const std::string& note, const std::string& type, std::int64_t colorIndex,
                     std::int64_t index, CWWeb& web) {
  if (!fitsInt16(index) || !fitsInt16(colorIndex)) {
    log("error: line index does not fit the store");
    return nullptr;
  }
  StoreEdit edit("connecting two tokens");
  auto* line = viewContext().insert<CWLine>();
  edit.change(line->setNote(note));
  edit.change(line->setType(type));
  edit.change(line->setIndex(index));
  edit.change(line->setColorIndex(colorIndex));
  // The line has no tokens yet, and `removeBrokenLines` deletes any line without exactly two, so
  // the caller must join both before tidying.
  edit.change(line->setWeb(&web));
  edit.commit();
  return line;
}

bool removeBrokenLines(CWWeb& web) {
  // Gathered first and deleted afterwards, so deletions do not disturb the walk over the web's
  // lines.
  std::vector<CWLine*> broken;
  for (CWLine* line : web.lines())
    if (line->tokens().size() != 2) broken.push_back(line);
  if (broken.empty()) return false;
  StoreEdit edit("tidying broken lines");
  for (CWLine* line : broken)
    edit.change(viewContext().deleteObject(line));
  edit.commit();
  return true;
}

std::string tokenName(const CWToken& token) {
  const CampaignCharacter* character = token.character();
  // The fallback covers whichever source was chosen: a nameless character gives "No Name", not the
  // token's own name.
  return (character != nullptr ? character->name() : token.name()).value_or("No Name");
}

std::optional<platform::graphics::Image> tokenIcon(const CWToken& token) {
  if (const CampaignCharacter* character = token.character()) {
    const auto& classIcons = quorin::ZiVUzeri::constants::classIcons();
    // An index of 400 gives the last class and -1 the first. The class list must not be empty,
    // since clamp needs a lower bound no greater than the upper one.
    const auto position = std::clamp<std::int64_t>(character->iconIndex(), 0, std::ssize(classIcons) - 1);
    return classIcons[static_cast<std::size_t>(position)].icon();
  }
  // Unlike a class position, an id outside the list is not moved to the nearest icon.
  const auto icon = CWTokenIcons::getIconFrom(token.iconIndex());
  if (!icon) return std::nullopt;
  return icon->icon();
}

platform::graphics::Color tokenColor(const CWToken& token) {
  const CampaignCharacter* character = token.character();
  return quorin::DuDIvozar::actions().colorFrom(character != nullptr ? character->colorIndex()
                                                                     : token.colorIndex());
}

std::int64_t clampedColorIndex(std::int64_t index) {
  // For example -3 gives 0, 7 stays 7 as long as the list reaches that far, and 900 gives the last
  // position.
  return std::clamp<std::int64_t>(index, 0, std::ssize(quorin::DuDIvozar::constants::all()) - 1);
}

} // namespace velmora
