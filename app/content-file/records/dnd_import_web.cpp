/*
 * Turns a stored web into its file record and builds a stored web back from one. Export recurses
 * from web to token to deeper web, handing down a set of webs already met so that a loop ends.
 * Import goes over the record twice: checkWeb walks it without touching the store, then WebMaker
 * inserts objects, creating a web's tokens and lines before linking them by number. A store
 * failure does not stop the building; the first one is kept, and insertInto looks at it once at
 * the end, deletes the new web and returns the failure.
 */
#include "app/content-file/records/dnd_import_web.h"

#include "app/store/velmora_model.h"
#include "app/writers/content_writer.h"
#include "framework/support/match_rule.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <set>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::Status;

/// Keeps the first failure of a run of store calls.
class FirstFailure {
public:
  // Once status_ holds a failure the first half of the condition is false, so later ones are
  // dropped. A default Status counts as success.
  void operator()(Status status) {
    if (status_ && !status) status_ = std::move(status);
  }
  const Status& status() const { return status_; }

private:
  Status status_;
};

// Export.

template <class Stored>
std::optional<std::vector<std::int64_t>> numbersOf(const std::vector<Stored*>& stored) {
  // An empty list becomes an absent one, so the token's key is left out of the file instead of
  // being written as [].
  if (stored.empty()) return std::nullopt;
  std::vector<std::int64_t> numbers;
  numbers.reserve(stored.size());
  for (const Stored* item : stored)
    numbers.push_back(item->index());
  return numbers;
}

// Declared ahead because exportToken and exportWeb call each other.
DnDImportWeb exportWeb(const CWWeb& web, std::set<const CWWeb*>& visited);

DnDImportWebToken exportToken(const CWToken& token, std::set<const CWWeb*>& visited) {
  DnDImportWebToken record{.color = token.colorIndex(),
                           .icon = token.iconIndex(),
                           .index = token.index(),
                           .name = token.name().value_or(""),
                           .note = token.note().value_or(""),
                           .xPos = token.xPos(),
                           .yPos = token.yPos(),
                           .tokenRelationships = numbersOf(token.tokenRelationships()),
                           .lineRelationships = numbersOf(token.lines()),
                           .deepWeb = nullptr,
                           .character = std::nullopt};
  // insert gives false for a web already in the set, and deepWeb then stays null. The web goes in
  // before the recursive call, which is what ends a loop. One set serves the whole export and
  // nothing is taken out of it, so a web opened by two tokens is written under the first one
  // reached.
  if (const CWWeb* deeper = token.deepWeb(); deeper && visited.insert(deeper).second)
    record.deepWeb = std::make_shared<DnDImportWeb>(exportWeb(*deeper, visited));
  // A character without a name gives a present, empty string; absent is kept for a token without a
  // character.
  if (const CampaignCharacter* character = token.character())
    record.character = character->name().value_or("");
  return record;
}

DnDImportWeb exportWeb(const CWWeb& web, std::set<const CWWeb*>& visited) {
  // Both lists start present but empty, because the import skips the lines of a record whose
  // tokens are absent.
  DnDImportWeb record{.name = web.name().value_or(""),
                      .xOffset = web.xOffset(),
                      .yOffset = web.yOffset(),
                      .zoom = web.zoom(),
                      .tokens = std::vector<DnDImportWebToken>{},
                      .lines = std::vector<DnDImportWebLine>{}};
  for (const CWToken* token : web.tokens())
    record.tokens->push_back(exportToken(*token, visited));
  // The colour is written for each line. A line imported without one therefore comes back with the
  // number the store gave it.
  for (const CWLine* line : web.lines()) {
    record.lines->push_back({line->index(), line->note().value_or(""), line->type().value_or(""),
                             std::int64_t{line->colorIndex()}});
  }
  return record;
}

// Import.

void checkWeb(const DnDImportWeb& web, const std::string& path, WriteCheck& check) {
  // Stops where WebMaker::make does: without tokens the lines are not imported, so their numbers
  // are not checked.
  if (!web.tokens) return;
  for (std::size_t i = 0; i < web.tokens->size(); ++i) {
    const DnDImportWebToken& token = (*web.tokens)[i];
    // The path grows with each level, as in tokens[2].deepWeb.tokens[0].icon.
    const std::string at = path + "tokens[" + std::to_string(i) + "].";
    check.int16(at + "color", token.color).int16(at + "icon", token.icon).int16(at + "index", token.index);
    if (token.deepWeb) checkWeb(*token.deepWeb, at + "deepWeb.", check);
  }
  if (!web.lines) return;
  for (std::size_t i = 0; i < web.lines->size(); ++i) {
    const DnDImportWebLine& line = (*web.lines)[i];
    const std::string at = path + "lines[" + std::to_string(i) + "].";
    check.int16(at + "index", line.index).optionalInt16(at + "colorIndex", line.colorIndex);
  }
}

template <class Stored>
Stored* firstNumbered(const std::vector<Stored*>& made, std::int64_t number) {
  // The vector is in record order, so of several objects with one number the earliest in the file
  // is found.
  const auto found =
      std::find_if(made.begin(), made.end(), [number](Stored* item) { return item->index() == number; });
  return found == made.end() ? nullptr : *found;
}

CampaignCharacter* importWebCharacterNamed(const std::string& name,
                                           const std::vector<CampaignCharacter*>& characters) {
  // Both sides get the same preparation, so " MIRA\n" finds "Mira", while "Mirabel" does not
  // because the whole name has to match.
  const std::string wanted = quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
  for (CampaignCharacter* character : characters) {
    if (quorin::preparedForMatch(character->name().value_or(""), quorin::MatchRule::trimmed) == wanted)
      return character;
  }
  return nullptr;
}

// One maker serves a record and its deeper webs, so fail_ covers each level. It keeps references
// to the context and the character list, which must outlive it.
class WebMaker {
public:
  WebMaker(platform::store::ObjectContext& context, const std::vector<CampaignCharacter*>& characters)
      : context_(context), characters_(characters) {}

  CWWeb* make(const DnDImportWeb& record) {
    auto* web = context_.insert<CWWeb>();
    fail_(web->setIsMain(false));
    fail_(web->setName(record.name));
    fail_(web->setXOffset(record.xOffset));
    fail_(web->setYOffset(record.yOffset));
    fail_(web->setZoom(record.zoom));
    if (!record.tokens) return web;
    const std::vector<CWToken*> tokens = makeTokens(*web, *record.tokens);
    // Linking waits until the web's tokens all exist, because a token may name a later one: token
    // 0 can list 3 before 3 is made.
    relateTokens(tokens, *record.tokens);
    if (record.lines) relateLines(tokens, *record.tokens, makeLines(*web, *record.lines));
    return web;
  }

  const Status& status() const { return fail_.status(); }

private:
  std::vector<CWToken*> makeTokens(CWWeb& web, const std::vector<DnDImportWebToken>& records) {
    std::vector<CWToken*> tokens;
    for (const DnDImportWebToken& record : records) {
      auto* token = context_.insert<CWToken>();
      fail_(token->setColorIndex(record.color));
      fail_(token->setIconIndex(record.icon));
      fail_(token->setIndex(record.index));
      fail_(token->setName(record.name));
      fail_(token->setNote(record.note));
      fail_(token->setXPos(record.xPos));
      fail_(token->setYPos(record.yPos));
      // The deeper web is built completely, its numbers resolved among its own tokens and lines,
      // before this token points to it.
      if (record.deepWeb) fail_(token->setDeepWeb(make(*record.deepWeb)));
      // A name that matches nobody passes null, which leaves the token without a character and is
      // not a failure.
      if (record.character)
        fail_(token->setCharacter(importWebCharacterNamed(*record.character, characters_)));
      fail_(web.addToTokens(token));
      tokens.push_back(token);
    }
    return tokens;
  }

  std::vector<CWLine*> makeLines(CWWeb& web, const std::vector<DnDImportWebLine>& records) {
    std::vector<CWLine*> lines;
    for (const DnDImportWebLine& record : records) {
      auto* line = context_.insert<CWLine>();
      fail_(line->setIndex(record.index));
      fail_(line->setNote(record.note));
      fail_(line->setType(record.type));
      if (record.colorIndex) fail_(line->setColorIndex(*record.colorIndex));
      fail_(web.addToLines(line));
      lines.push_back(line);
    }
    return lines;
  }

  void relateTokens(const std::vector<CWToken*>& tokens, const std::vector<DnDImportWebToken>& records) {
    for (const DnDImportWebToken& record : records) {
      // Looked up by number, not by position, so a second record with the same number adds its
      // relationships to the first token.
      CWToken* own = firstNumbered(tokens, record.index);
      for (std::int64_t number : record.tokenRelationships.value_or(std::vector<std::int64_t>{})) {
        if (CWToken* other = firstNumbered(tokens, number)) fail_(own->addToTokenRelationships(other));
      }
    }
  }

  void relateLines(const std::vector<CWToken*>& tokens, const std::vector<DnDImportWebToken>& records,
                   const std::vector<CWLine*>& lines) {
    for (const DnDImportWebToken& record : records) {
      // Lines are linked from the token's side: one that joins two tokens is listed by both and
      // added to each.
      CWToken* own = firstNumbered(tokens, record.index);
      for (std::int64_t number : record.lineRelationships.value_or(std::vector<std::int64_t>{})) {
        if (CWLine* line = firstNumbered(lines, number)) fail_(own->addToLines(line));
      }
    }
  }

  platform::store::ObjectContext& context_;
  const std::vector<CampaignCharacter*>& characters_;
  FirstFailure fail_;
};

} // namespace

DnDImportWeb DnDImportWeb::fromStored(const CWWeb& web) {
  // The root counts as visited from the start, so a token that opens the root itself gets no
  // deepWeb.
  std::set<const CWWeb*> visited{&web};
  return exportWeb(web, visited);
}

Status DnDImportWeb::checkNumbers() const {
  WriteCheck check;
  checkWeb(*this, "", check);
  return check.status();
}

platform::foundation::Expected<CWWeb*>
DnDImportWeb::insertInto(platform::store::ObjectContext& context,
                         const std::vector<CampaignCharacter*>& characters) const {
  // Runs before anything is inserted, so a refused number leaves the context as it was.
  if (Status fits = checkNumbers(); !fits) return fits.error();
  WebMaker maker(context, characters);
  CWWeb* web = maker.make(*this);
  // A true status means that no setter or link failed on any level.
  if (maker.status()) return web;
  platform::foundation::checkSucceeded(context.deleteObject(web), "discarding a new web");
  return maker.status().error();
}

bool operator==(const DnDImportWeb& lhs, const DnDImportWeb& rhs) {
  return record::equal(lhs, rhs);
}

// A defaulted comparison would use the == of shared_ptr, which compares addresses, and two equal
// deeper webs held apart would then differ.
bool operator==(const DnDImportWebToken& lhs, const DnDImportWebToken& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
