#include "app/content-file/import/campaign_import.h"

#include "app/content-file/import/campaign_character_import.h"
#include "app/content-file/import/campaign_update.h"
#include "app/content-file/import/unsaved_import.h"
#include "app/content-file/save/record_save.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/store_edit.h"
#include "app/store/view_context.h"
#include "app/writers/content_writer.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <string>

namespace velmora {

namespace {

using platform::foundation::Error;
using platform::foundation::Expected;

/// Takes back what a refused import made. Nothing of it was saved, so nothing is saved now either:
/// a save here would also store whatever else the context holds unsaved.
void discard(const std::vector<platform::store::ManagedObject*>& made) {
  WriteCheck check;
  for (platform::store::ManagedObject* object : made)
    deleteRecord(object, check);
  platform::foundation::checkSucceeded(check.status(), "discarding a refused campaign");
}

/// A session's encounters are only linked to it: they go with it only when listed themselves.
void holdWithEncounters(Session& session, std::vector<platform::store::ManagedObject*>& made) {
  made.push_back(&session);
  for (CustomPEncounter* encounter : session.encounters())
    made.push_back(encounter);
}

// The user's tiles the file's screens name, read from the store once per file and only when one
// does, and those it lacks.
struct ScreenTiles {
  TilesLeftBehind& leftBehind;
  std::optional<UserTilesByName> stored{};
};

// A file names a user's tile by its name and kind alone: the option gets the stored tile of both.
void linkUserTile(ScreenOption& option, const DnDImportScreenOption& record, ScreenTiles& tiles,
                  WriteCheck& check) {
  if (!tiles.stored) tiles.stored.emplace();
  auto linked = tiles.stored->link(option);
  if (!linked) {
    check.stored(std::move(linked).error());
    return;
  }
  if (!*linked) tiles.leftBehind.keep(record.name, record.type);
}

ScreenOption* insertOption(const DnDImportScreenOption& record, ScreenTiles& tiles, WriteCheck& check) {
  auto* option = viewContext().insert<ScreenOption>();
  check.int16("screen.options.order", record.order)
      .stored(option->setIsCustom(record.isCustom))
      .stored(option->setIsHidden(record.isHidden))
      .stored(option->setIsUserCreated(record.isUserCreated))
      .stored(option->setName(record.name))
      .stored(option->setRecoveryName(record.recoveryName))
      .stored(option->setType(record.type));
  if (check.ok()) check.stored(option->setOrder(record.order));
  if (check.ok() && (record.isCustom || record.isUserCreated)) linkUserTile(*option, record, tiles, check);
  return option;
}

void fillScreen(Screen& screen, const DnDImportScreen& record, ScreenTiles& tiles, WriteCheck& check) {
  for (const DnDImportScreenOption& option : record.options.value_or(std::vector<DnDImportScreenOption>{}))
    check.stored(screen.addToOptions(insertOption(option, tiles, check)));
  for (const DnDImportScreenFolder& folderRecord :
       record.folders.value_or(std::vector<DnDImportScreenFolder>{})) {
    // Checked before the folder is made: a refused folder belongs to no screen to go with.
    check.int16("screen.folders.color", folderRecord.color)
        .int16("screen.folders.index", folderRecord.index)
        .int16("screen.folders.order", folderRecord.order);
    if (!check.ok()) return;
    auto* folder = viewContext().insert<ScreenFolder>();
    check.stored(folder->setColor(folderRecord.color))
        .stored(folder->setIndex(folderRecord.index))
        .stored(folder->setName(folderRecord.name))
        .stored(folder->setOrder(folderRecord.order));
    for (const DnDImportScreenOption& option :
         folderRecord.options.value_or(std::vector<DnDImportScreenOption>{}))
      check.stored(folder->addToOptions(insertOption(option, tiles, check)));
    check.stored(screen.addToFolders(folder));
  }
}

void checkScreen(const DnDImportScreen& record, WriteCheck& check) {
  for (const DnDImportScreenOption& option : record.options.value_or(std::vector<DnDImportScreenOption>{}))
    check.int16("screen.options.order", option.order);
  for (const DnDImportScreenFolder& folder : record.folders.value_or(std::vector<DnDImportScreenFolder>{})) {
    check.int16("screen.folders.color", folder.color)
        .int16("screen.folders.index", folder.index)
        .int16("screen.folders.order", folder.order);
    for (const DnDImportScreenOption& option : folder.options.value_or(std::vector<DnDImportScreenOption>{}))
      check.int16("screen.options.order", option.order);
  }
}

/// The whole file checked before anything is made, so that a refusal leaves no trace, not even in
/// the store's file. `readsScreen`: a new campaign stores the file's DM screen, an update keeps its
/// own.
platform::foundation::Status checkCampaignFile(const DnDImportCampaign& record, bool readsScreen) {
  if (auto unnamed = refusedWithoutName(record.name)) return std::move(*unnamed);
  WriteCheck check;
  check.int16("color1", record.color1).int16("color2", record.color2).int16("icon", record.icon);
  if (readsScreen && record.screen) checkScreen(*record.screen, check);
  if (!check.ok()) return check.status();
  for (const DnDImportSession& session : record.sessions.value_or(std::vector<DnDImportSession>{})) {
    WriteCheck screen;
    if (session.screen) checkScreen(*session.screen, screen);
    auto fits = screen.ok() ? checkSession(session) : screen.status();
    if (!fits) return Error{"sessions: " + quorin::nameInMessage(session.name) + ": " + fits.error().message};
  }
  if (auto fits = checkPlayTimes(record.playTimes.value_or(std::vector<DnDImportPlayTime>{})); !fits)
    return fits;
  if (auto fits = checkNotes(record.notes.value_or(std::vector<DnDImportNote>{})); !fits) return fits;
  for (const DnDImportDMCharacterInfo& character :
       record.characters.value_or(std::vector<DnDImportDMCharacterInfo>{}))
    if (auto fits = checkImportedCharacter(character); !fits)
      return Error{"characters: " + quorin::nameInMessage(character.name) + ": " + fits.error().message};
  if (record.web) return record.web->checkNumbers();
  return {};
}

platform::foundation::Status fillCampaign(Campaign& campaign, const DnDImportCampaign& record,
                                          ScreenTiles& tiles) {
  WriteCheck check;
  check.int16("color1", record.color1).int16("color2", record.color2).int16("icon", record.icon);
  if (!check.ok()) return check.status();
  check.stored(campaign.setCampaignType(record.type))
      .stored(campaign.setColor1Index(record.color1))
      .stored(campaign.setColor2Index(record.color2))
      .stored(campaign.setCreatedDate(record.createdDate))
      .stored(campaign.setCustomCampaignName(record.customCampaignName))
      .stored(campaign.setIconIndex(record.icon))
      .stored(campaign.setUserDefinedName(record.name));
  if (record.screen) {
    auto* screen = viewContext().insert<Screen>();
    fillScreen(*screen, *record.screen, tiles, check);
    check.stored(campaign.setScreen(screen));
  }
  return check.status();
}

// The file's sessions, made and not yet linked; on a refusal none is left.
Expected<std::vector<Session*>> createSessions(const DnDImportCampaign& record,
                                               std::vector<platform::store::ManagedObject*>& made,
                                               MonsterStandIns& standIns, ScreenTiles& tiles) {
  std::vector<Session*> sessions;
  for (const DnDImportSession& sessionRecord : record.sessions.value_or(std::vector<DnDImportSession>{})) {
    auto session = createSession(sessionRecord, standIns);
    if (!session) {
      discard(made);
      return Error{"sessions: " + quorin::nameInMessage(sessionRecord.name) + ": " + session.error().message};
    }
    sessions.push_back(*session);
    holdWithEncounters(**session, made);
    if (!sessionRecord.screen) continue;
    // The session's own DM screen, which the session record's reader leaves to the campaign.
    auto* screen = viewContext().insert<Screen>();
    made.push_back(screen);
    WriteCheck check;
    fillScreen(*screen, *sessionRecord.screen, tiles, check);
    check.stored((*session)->setScreen(screen));
    if (!check.ok()) {
      discard(made);
      return Error{"sessions: " + quorin::nameInMessage(sessionRecord.name) + ": " +
                   check.status().error().message};
    }
  }
  return sessions;
}

} // namespace

Expected<Campaign*> createCampaign(const DnDImportCampaign& record, MonsterStandIns& standIns,
                                   TilesLeftBehind& leftBehind) {
  // One save for the whole campaign: the update's own save joins this edit.
  if (auto fits = checkCampaignFile(record, true); !fits) return std::move(fits).error();
  StoreEdit edit("importing a campaign", StoreEdit::OnFailure::dropChanges);
  if (!edit.ok()) return unsavedImport("campaign", *edit.failure());
  std::vector<platform::store::ManagedObject*> made;
  ScreenTiles tiles{leftBehind};
  auto sessions = createSessions(record, made, standIns, tiles);
  if (!sessions) return std::move(sessions).error();
  auto* campaign = viewContext().insert<Campaign>();
  made.push_back(campaign);
  if (auto filled = fillCampaign(*campaign, record, tiles); !filled) {
    discard(made);
    return std::move(filled).error();
  }
  if (auto updated = updateCampaign(*campaign, record, *sessions); !updated) {
    // The characters stand on their own: they do not go with the campaign by themselves.
    for (CampaignCharacter* character : campaign->characters())
      made.push_back(character);
    discard(made);
    return std::move(updated).error();
  }
  if (!edit.commit()) return unsavedImport("campaign", *edit.failure());
  return campaign;
}

Expected<Campaign*> createCampaign(const DnDImportCampaign& record) {
  MonsterStandIns untold;
  TilesLeftBehind unnamed;
  return createCampaign(record, untold, unnamed);
}

platform::foundation::Status updateCampaignFromFile(Campaign& campaign, const DnDImportCampaign& record,
                                                    MonsterStandIns& standIns, TilesLeftBehind& leftBehind) {
  // The stored campaign keeps its own colours and icon, but a file whose numbers do not fit is
  // refused as a new campaign's would be, rather than reported updated.
  if (auto fits = checkCampaignFile(record, false); !fits) return fits;
  StoreEdit edit("updating a campaign from a file", StoreEdit::OnFailure::dropChanges);
  if (!edit.ok()) return unsavedImport("campaign", *edit.failure());
  std::vector<platform::store::ManagedObject*> made;
  ScreenTiles tiles{leftBehind};
  auto sessions = createSessions(record, made, standIns, tiles);
  if (!sessions) return std::move(sessions).error();
  if (auto updated = updateCampaign(campaign, record, *sessions); !updated) {
    discard(made);
    return updated;
  }
  if (!edit.commit()) return unsavedImport("campaign", *edit.failure());
  return {};
}

namespace {

/// A session file refused before anything of it was stored, with why.
Error sessionNotImported(const std::string& why) {
  return Error{"The session could not be imported: " + why};
}

bool sameSession(const Session& stored, const DnDImportSession& record) {
  using platform::foundation::trimmingWhitespaceAndNewlines;
  return stored.num() == record.num && trimmingWhitespaceAndNewlines(stored.name().value_or("")) ==
                                           trimmingWhitespaceAndNewlines(record.name);
}

} // namespace

Expected<Session*> importSession(Campaign& campaign, const DnDImportSession& record,
                                 MonsterStandIns& standIns) {
  for (const Session* stored : campaign.sessions())
    if (sameSession(*stored, record))
      return sessionNotImported("\"" + quorin::nameInMessage(campaign.userDefinedName().value_or("ERR")) +
                                "\" already has session " + std::to_string(stored->num()) + ", \"" +
                                quorin::nameInMessage(stored->name().value_or("")) +
                                "\"; nothing was imported.");
  StoreEdit edit("importing a session", StoreEdit::OnFailure::dropChanges);
  if (!edit.ok()) return unsavedImport("session", *edit.failure());
  auto session = createSession(record, standIns);
  if (!session) return sessionNotImported(session.error().message);
  WriteCheck check;
  check.stored(campaign.addToSessions(*session));
  if (!check.ok()) {
    std::vector<platform::store::ManagedObject*> made;
    holdWithEncounters(**session, made);
    discard(made);
    return sessionNotImported(check.status().error().message);
  }
  if (!edit.commit()) return unsavedImport("session", *edit.failure());
  return *session;
}

} // namespace velmora
