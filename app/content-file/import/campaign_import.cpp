#include "app/content-file/import/campaign_import.h"

#include "app/content-file/import/campaign_character_import.h"
#include "app/content-file/import/campaign_update.h"
#include "app/content-file/import/unsaved_import.h"
#include "app/content-file/records/file_pictures.h"
#include "app/content-file/save/record_save.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/store/view_context.h"
#include "app/writers/content_writer.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_off_thread.h"

#include <algorithm>
#include <string>
#include <utility>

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

bool namesUserTile(const std::optional<std::vector<DnDImportScreenOption>>& options) {
  return std::ranges::any_of(
      options.value_or(std::vector<DnDImportScreenOption>{}),
      [](const DnDImportScreenOption& option) { return option.isCustom || option.isUserCreated; });
}

bool namesUserTile(const std::optional<DnDImportScreen>& screen) {
  return screen && (namesUserTile(screen->options) ||
                    std::ranges::any_of(
                        screen->folders.value_or(std::vector<DnDImportScreenFolder>{}),
                        [](const DnDImportScreenFolder& folder) { return namesUserTile(folder.options); }));
}

/// The user's tiles read before anything of the file is made, when one of its screens names one:
/// a read writes what waits unsaved, which would then be written again, the campaign's row with
/// its name (of any length) among it.
void readTilesFirst(const DnDImportCampaign& record, const std::vector<DnDImportSession>& sessions,
                    ScreenTiles& tiles) {
  if (namesUserTile(record.screen) || std::ranges::any_of(sessions, [](const DnDImportSession& session) {
        return namesUserTile(session.screen);
      }))
    tiles.stored.emplace();
}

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

/// The file's parts before its characters checked, in the order `checkCampaignFile` checks them.
platform::foundation::Status checkCampaignHead(const DnDImportCampaign& record, bool readsScreen) {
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
  return checkNotes(record.notes.value_or(std::vector<DnDImportNote>{}));
}

platform::foundation::Status checkCharacter(const DnDImportDMCharacterInfo& character) {
  if (auto fits = checkImportedCharacter(character); !fits)
    return Error{"characters: " + quorin::nameInMessage(character.name) + ": " + fits.error().message};
  return {};
}

platform::foundation::Status checkWeb(const DnDImportCampaign& record) {
  if (record.web) return record.web->checkNumbers();
  return {};
}

/// The whole file checked before anything is made, so that a refusal leaves no trace, not even in
/// the store's file. `readsScreen`: a new campaign stores the file's DM screen, an update keeps its
/// own.
platform::foundation::Status checkCampaignFile(const DnDImportCampaign& record, bool readsScreen) {
  if (auto fits = checkCampaignHead(record, readsScreen); !fits) return fits;
  if (record.characters)
    for (const DnDImportDMCharacterInfo& character : *record.characters)
      if (auto fits = checkCharacter(character); !fits) return fits;
  return checkWeb(record);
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
Expected<std::vector<Session*>> createSessions(const std::vector<DnDImportSession>& records,
                                               std::vector<platform::store::ManagedObject*>& made,
                                               MonsterStandIns& standIns, ScreenTiles& tiles) {
  std::vector<Session*> sessions;
  for (const DnDImportSession& sessionRecord : records) {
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
  const std::vector<DnDImportSession> sessionRecords =
      record.sessions.value_or(std::vector<DnDImportSession>{});
  readTilesFirst(record, sessionRecords, tiles);
  auto sessions = createSessions(sessionRecords, made, standIns, tiles);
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

namespace {

/// A campaign file being made into a new campaign over several turns (`createCampaignInParts`), or
/// bringing a stored one up to date (`updateCampaignInParts`).
struct CampaignInParts {
  std::shared_ptr<const DnDImportCampaign> record;
  /// The stored campaign the file updates; none for a new campaign.
  Campaign* updating = nullptr;
  /// The characters the update replaces, and how many of them are deleted.
  std::vector<CampaignCharacter*> replaced;
  std::size_t deleted = 0;
  std::function<void(CampaignCreated)> done;
  std::shared_ptr<ImportUnderWay> underWay;
  CampaignCreated result;
  /// The file's characters and sessions as they are made, their refused pictures left out; each
  /// character is let go of once made.
  std::vector<DnDImportDMCharacterInfo> characters;
  std::vector<DnDImportSession> sessions;
  /// Found beside the window before the characters are checked; empty when the file has no picture.
  CampaignPictureRefusals refusals;
  PicturesLeftOut pictures;
  /// Open from the first object made to the commit.
  std::unique_ptr<BatchSave> save;
  std::vector<platform::store::ManagedObject*> made;
  std::vector<Session*> madeSessions;
  Campaign* campaign = nullptr;
  std::optional<CampaignFileParts> parts;
};

using CampaignRun = std::shared_ptr<CampaignInParts>;

void queue(void (*step)(CampaignRun), CampaignRun run) {
  platform::services::MainQueue::main().async([step, run = std::move(run)] { step(run); });
}

/// The result, on a turn of its own: the batch's indexes go first. Work that waited for the save
/// starts then.
void finish(CampaignRun run) {
  run->save.reset();
  platform::services::MainQueue::main().async([run = std::move(run)] {
    run->done(std::move(run->result));
    batchWorkEnded();
  });
}

void refuse(CampaignRun run, Error why) {
  run->result.campaign = std::move(why);
  finish(std::move(run));
}

/// What was made, taken back: the characters made so far with the parts. An update may have
/// changed the stored campaign: the batch is dropped, and the campaign is as it was.
void refuseMade(CampaignRun run, Error why) {
  if (run->updating != nullptr) {
    run->save->stopFor(why);
    // A stopped batch's commit saves nothing and tells what stopped it first.
    const platform::foundation::Status dropped = run->save->commit();
    return refuse(std::move(run), dropped ? std::move(why) : dropped.error());
  }
  if (run->parts) run->parts->discard();
  discard(run->made);
  refuse(std::move(run), std::move(why));
}

/// A batch the store stopped: what was made taken back, and what the batch wrote dropped by its
/// commit, which tells why.
void refuseStopped(CampaignRun run) {
  const Error stopped = *run->save->stopped();
  if (run->parts) run->parts->discard();
  discard(run->made);
  const platform::foundation::Status dropped = run->save->commit();
  refuse(std::move(run), unsavedImport("campaign", dropped ? stopped : dropped.error()));
}

/// The work of one turn inside the campaign's save: what the writers save joins it, and is saved
/// with the batch.
platform::foundation::Status inTheSave(const std::function<platform::foundation::Status()>& work) {
  const BatchSave::RecordSave record;
  StoreEdit edit("importing a campaign");
  if (platform::foundation::Status worked = work(); !worked) return worked;
  if (!edit.ok()) return unsavedImport("campaign", *edit.failure());
  return {};
}

void makeHead(CampaignRun run);
void deleteReplaced(CampaignRun run);
void makeCharacters(CampaignRun run);
void joinTheParts(CampaignRun run);
void writeTheRest(CampaignRun run);

std::optional<Error> refusalAt(std::vector<std::optional<Error>>& refusals, std::size_t index) {
  return index < refusals.size() ? std::move(refusals[index]) : std::nullopt;
}

void checkCharacters(CampaignRun run) {
  const std::vector<DnDImportDMCharacterInfo>& file = *run->record->characters;
  const std::size_t end = std::min(file.size(), run->characters.size() + kCampaignCharactersATurn);
  while (run->characters.size() < end) {
    const std::size_t index = run->characters.size();
    DnDImportDMCharacterInfo& character = run->characters.emplace_back(file[index]);
    run->pictures.leaveOut(character, refusalAt(run->refusals.characters, index));
    if (auto fits = checkCharacter(character); !fits) return refuse(std::move(run), std::move(fits).error());
  }
  if (run->characters.size() < file.size()) return queue(checkCharacters, std::move(run));
  queue(makeHead, std::move(run));
}

/// The sessions, the campaign, its play times and notes, in the order `createCampaign` makes them;
/// an update makes no campaign, as `updateCampaignFromFile`.
void makeHead(CampaignRun run) {
  const DnDImportCampaign& record = *run->record;
  if (auto fits = checkWeb(record); !fits) return refuse(std::move(run), std::move(fits).error());
  if (record.sessions) run->sessions = *record.sessions;
  for (std::size_t index = 0; index < run->sessions.size(); ++index)
    run->pictures.leaveOut(run->sessions[index], refusalAt(run->refusals.sessions, index));
  run->result.picturesLeftOut = run->pictures.sentences();
  run->save = std::make_unique<BatchSave>();
  if (const auto& stopped = run->save->stopped()) return refuse(run, unsavedImport("campaign", *stopped));
  ScreenTiles tiles{run->result.leftBehind};
  readTilesFirst(record, run->sessions, tiles);
  std::optional<Error> refused;
  const platform::foundation::Status made = inTheSave([&]() -> platform::foundation::Status {
    auto sessions = createSessions(run->sessions, run->made, run->result.standIns, tiles);
    if (!sessions) {
      refused = std::move(sessions).error(); // what was made is taken back already
      return {};
    }
    run->madeSessions = std::move(*sessions);
    if (run->updating != nullptr) {
      run->campaign = run->updating;
    } else {
      run->campaign = viewContext().insert<Campaign>();
      run->made.push_back(run->campaign);
      if (auto filled = fillCampaign(*run->campaign, record, tiles); !filled) return filled;
    }
    auto parts = makeTimesAndNotes(record);
    if (!parts) return std::move(parts).error();
    run->parts = std::move(*parts);
    return {};
  });
  run->sessions.clear();
  if (refused) return refuse(std::move(run), std::move(*refused));
  if (!made) return refuseMade(std::move(run), made.error());
  if (run->updating != nullptr && record.characters) {
    run->replaced = run->updating->characters();
    return queue(deleteReplaced, std::move(run));
  }
  queue(makeCharacters, std::move(run));
}

/// The stored characters a file's replace deleted a few a turn before those are made, which then
/// join the campaign as they are made, as a new campaign's do: one turn would delete and join them
/// all.
void deleteReplaced(CampaignRun run) {
  if (!run->save->writeAsItGoes()) return queue(deleteReplaced, std::move(run));
  if (run->save->stopped()) return refuseStopped(std::move(run));
  const std::size_t end = std::min(run->replaced.size(), run->deleted + kCampaignCharactersATurn);
  const platform::foundation::Status deleted = inTheSave([&] {
    WriteCheck check;
    for (; run->deleted < end; ++run->deleted)
      check.stored(writerContext().deleteObject(run->replaced[run->deleted]));
    return check.status();
  });
  if (!deleted) return refuseMade(std::move(run), deleted.error());
  if (end < run->replaced.size()) return queue(deleteReplaced, std::move(run));
  run->replaced.clear();
  queue(makeCharacters, std::move(run));
}

/// A few characters a turn, each joined to the campaign as it is made, once what the ones before
/// left unsaved is written.
void makeCharacters(CampaignRun run) {
  if (!run->save->writeAsItGoes()) return queue(makeCharacters, std::move(run));
  if (run->save->stopped()) return refuseStopped(std::move(run));
  CampaignFileParts& parts = *run->parts;
  const std::size_t made = parts.characters ? parts.characters->size() : 0;
  const std::size_t end = std::min(run->characters.size(), made + kCampaignCharactersATurn);
  const platform::foundation::Status joined = inTheSave([&]() -> platform::foundation::Status {
    for (std::size_t index = made; index < end; ++index) {
      if (auto character = makeCharacter(run->characters[index], parts, run->campaign); !character)
        return character;
      run->characters[index] = {};
    }
    return {};
  });
  if (!joined) return refuseMade(std::move(run), joined.error());
  if (end < run->characters.size()) return queue(makeCharacters, std::move(run));
  run->characters.clear();
  queue(joinTheParts, std::move(run));
}

/// The web, and the sessions, play times, notes and web joined to the campaign.
void joinTheParts(CampaignRun run) {
  const platform::foundation::Status applied = inTheSave(
      [&run] { return applyCampaignParts(*run->campaign, *run->record, run->madeSessions, *run->parts); });
  if (!applied && run->updating != nullptr) return refuseMade(std::move(run), applied.error());
  if (!applied) {
    // The characters stand on their own: they do not go with the campaign by themselves.
    for (CampaignCharacter* character : run->campaign->characters())
      run->made.push_back(character);
    discard(run->made);
    return refuse(std::move(run), applied.error());
  }
  queue(writeTheRest, std::move(run));
}

/// What is left unsaved written a part a turn, the last part on a turn before the one save's: a
/// row of a long name is written in the one and committed in the other.
void writeTheRest(CampaignRun run) {
  if (!run->save->writeAsItGoes()) return queue(writeTheRest, std::move(run));
  // A write that fails leaves the commit to meet the failure and tell it.
  if (platform::store::ObjectContext& context = viewContext();
      !run->save->stopped() && context.pendingWriteCount() > 0)
    if (auto written = context.writePendingPart(BatchSave::kWrittenInATurn); written)
      return queue(writeTheRest, std::move(run));
  // Committed beside the window: the campaign's thousands of rows are sent to the disk there.
  run->save->commitBeside([run](const platform::foundation::Status& saved) {
    CoreDataStack::persistentContainer().checkpointInBackground();
    if (!saved) return refuse(run, unsavedImport("campaign", saved.error()));
    if (run->underWay) run->underWay->stored(); // a close now drops nothing of it
    run->result.campaign = run->campaign;
    finish(run);
  });
}

void checkTheRest(CampaignRun run) {
  if (run->record->characters) {
    // Room for all at once: grown as they come, the list would move every character checked so
    // far, and fault in its new pages, in a single turn.
    run->characters.reserve(run->record->characters->size());
    return checkCharacters(std::move(run));
  }
  queue(makeHead, std::move(run));
}

/// The pictures checked on a thread of their own, which the window never waits for: reading one
/// decodes it, and a drawing's reader goes through its every path.
struct PictureCheck {
  std::shared_ptr<const DnDImportCampaign> record;
  CampaignPictureRefusals refusals;
};

void checkPictures(CampaignRun run) {
  (void)platform::services::WorkOffThread::start<PictureCheck>(
      {run->record, {}},
      [](PictureCheck& check) { return findPictureRefusals(*check.record, check.refusals); },
      [run](PictureCheck check) {
        run->refusals = std::move(check.refusals);
        checkTheRest(run);
      });
}

void startInParts(CampaignRun run) {
  // The batch save is the campaign's from its first check: a batch asked for meanwhile waits.
  startBatchWork(run, [run] {
    platform::services::MainQueue::main().async([run] {
      // An update keeps the stored campaign's screen.
      if (auto fits = checkCampaignHead(*run->record, run->updating == nullptr); !fits)
        return refuse(run, std::move(fits).error());
      if (carriesPictures(*run->record)) return checkPictures(run);
      checkTheRest(run);
    });
  });
}

} // namespace

void createCampaignInParts(std::shared_ptr<const DnDImportCampaign> record,
                           std::function<void(CampaignCreated)> done,
                           std::shared_ptr<ImportUnderWay> underWay) {
  auto run = std::make_shared<CampaignInParts>();
  run->record = std::move(record);
  run->done = std::move(done);
  run->underWay = std::move(underWay);
  startInParts(std::move(run));
}

void updateCampaignInParts(Campaign& campaign, std::shared_ptr<const DnDImportCampaign> record,
                           std::function<void(CampaignCreated)> done,
                           std::shared_ptr<ImportUnderWay> underWay) {
  auto run = std::make_shared<CampaignInParts>();
  run->record = std::move(record);
  run->updating = &campaign;
  run->done = std::move(done);
  run->underWay = std::move(underWay);
  startInParts(std::move(run));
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
  auto sessions =
      createSessions(record.sessions.value_or(std::vector<DnDImportSession>{}), made, standIns, tiles);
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
