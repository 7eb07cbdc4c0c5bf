#include "app/content-file/import/campaign_import.h"

#include "app/content-file/import/campaign_update.h"
#include "app/store/core_data_stack.h"
#include "app/store/view_context.h"
#include "app/writers/content_writer.h"

namespace velmora {

namespace {

using platform::foundation::Error;
using platform::foundation::Expected;

/// Takes back what a refused import made.
void discard(const std::vector<platform::store::ManagedObject*>& made) {
  WriteCheck check;
  for (platform::store::ManagedObject* object : made)
    deleteRecord(object, check);
  platform::foundation::checkSucceeded(check.status(), "discarding a refused campaign");
  CoreDataStack::saveContext();
}

ScreenOption* insertOption(const DnDImportScreenOption& record, WriteCheck& check) {
  auto* option = viewContext().insert<ScreenOption>();
  check.int16("screen.options.order", record.order)
      .stored(option->setIsCustom(record.isCustom))
      .stored(option->setIsHidden(record.isHidden))
      .stored(option->setIsUserCreated(record.isUserCreated))
      .stored(option->setName(record.name))
      .stored(option->setRecoveryName(record.recoveryName))
      .stored(option->setType(record.type));
  if (check.ok()) check.stored(option->setOrder(record.order));
  return option;
}

void fillScreen(Screen& screen, const DnDImportScreen& record, WriteCheck& check) {
  for (const DnDImportScreenOption& option : record.options.value_or(std::vector<DnDImportScreenOption>{}))
    check.stored(screen.addToOptions(insertOption(option, check)));
  for (const DnDImportScreenFolder& folderRecord :
       record.folders.value_or(std::vector<DnDImportScreenFolder>{})) {
    auto* folder = viewContext().insert<ScreenFolder>();
    check.int16("screen.folders.color", folderRecord.color)
        .int16("screen.folders.index", folderRecord.index)
        .int16("screen.folders.order", folderRecord.order);
    if (!check.ok()) return;
    check.stored(folder->setColor(folderRecord.color))
        .stored(folder->setIndex(folderRecord.index))
        .stored(folder->setName(folderRecord.name))
        .stored(folder->setOrder(folderRecord.order));
    for (const DnDImportScreenOption& option :
         folderRecord.options.value_or(std::vector<DnDImportScreenOption>{}))
      check.stored(folder->addToOptions(insertOption(option, check)));
    check.stored(screen.addToFolders(folder));
  }
}

platform::foundation::Status fillCampaign(Campaign& campaign, const DnDImportCampaign& record) {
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
    fillScreen(*screen, *record.screen, check);
    check.stored(campaign.setScreen(screen));
  }
  return check.status();
}

// The file's sessions, made and not yet linked; on a refusal none is left.
Expected<std::vector<Session*>> createSessions(const DnDImportCampaign& record,
                                               std::vector<platform::store::ManagedObject*>& made) {
  std::vector<Session*> sessions;
  for (const DnDImportSession& sessionRecord : record.sessions.value_or(std::vector<DnDImportSession>{})) {
    auto session = createSession(sessionRecord);
    if (!session) {
      discard(made);
      return Error{"sessions: " + sessionRecord.name + ": " + session.error().message};
    }
    sessions.push_back(*session);
    made.push_back(*session);
    if (!sessionRecord.screen) continue;
    // The session's own DM screen, which the session record's reader leaves to the campaign.
    auto* screen = viewContext().insert<Screen>();
    made.push_back(screen);
    WriteCheck check;
    fillScreen(*screen, *sessionRecord.screen, check);
    check.stored((*session)->setScreen(screen));
    if (!check.ok()) {
      discard(made);
      return Error{"sessions: " + sessionRecord.name + ": " + check.status().error().message};
    }
  }
  return sessions;
}

} // namespace

Expected<Campaign*> createCampaign(const DnDImportCampaign& record) {
  std::vector<platform::store::ManagedObject*> made;
  auto sessions = createSessions(record, made);
  if (!sessions) return std::move(sessions).error();
  auto* campaign = viewContext().insert<Campaign>();
  made.push_back(campaign);
  if (auto filled = fillCampaign(*campaign, record); !filled) {
    discard(made);
    return std::move(filled).error();
  }
  if (auto updated = updateCampaign(*campaign, record, *sessions); !updated) {
    discard(made);
    return std::move(updated).error();
  }
  return campaign;
}

platform::foundation::Status updateCampaignFromFile(Campaign& campaign, const DnDImportCampaign& record) {
  std::vector<platform::store::ManagedObject*> made;
  auto sessions = createSessions(record, made);
  if (!sessions) return std::move(sessions).error();
  if (auto updated = updateCampaign(campaign, record, *sessions); !updated) {
    discard(made);
    return updated;
  }
  return {};
}

Expected<Session*> importSession(Campaign& campaign, const DnDImportSession& record) {
  auto session = createSession(record);
  if (!session) return std::move(session).error();
  WriteCheck check;
  check.stored(campaign.addToSessions(*session));
  if (!check.ok()) {
    discard({*session});
    return Error{check.status().error().message};
  }
  CoreDataStack::saveContext();
  return *session;
}

} // namespace velmora
