/*
 * Moves a session between the store and its file record. fromStored() reads one way;
 * createSession() goes the other, first running checkSession() over the record, then inserting the
 * session, copying its plain values and letting fillSession() attach participants and encounters.
 * createSession() and fillSession() fetch the same view context, so the session and what is linked
 * to it live together. A failure after the insert is undone by createSession(), not by
 * fillSession().
 */
#include "app/content-file/records/dnd_import_session.h"

#include "app/content-file/records/rich_text_html.h"
#include "app/store/core_data_stack.h"
#include "app/writers/content_writer.h"
#include "framework/support/text_helpers.h"

namespace velmora {

namespace {

using platform::foundation::Error;

// An empty list becomes no value instead of an empty vector, which keeps the key out of the
// exported file. Entries must not be null, and the records keep the order of the stored list.
template <class Record, class Stored>
std::optional<std::vector<Record>> recordsOf(const std::vector<Stored*>& stored) {
  if (stored.empty()) return std::nullopt;
  std::vector<Record> records;
  for (const Stored* entity : stored)
    records.push_back(Record::fromStored(*entity));
  return records;
}

// Stops at the first refusal and may by then have linked participants and earlier encounters; it
// removes nothing itself, so the caller has to discard the session. A missing list is handled as
// an empty one. Messages are built from the outside in: the list's key, the encounter's name, then
// the reason.
platform::foundation::Status fillSession(Session& session, const DnDImportSession& record,
                                         MonsterStandIns& standIns) {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto participants = insertParticipants(
      record.initiativeParticipants.value_or(std::vector<DnDImportInitiativeParticipant>{}), context,
      standIns, MonsterStandIns::Row::tracker);
  if (!participants) return Error{"initiativeParticipants: " + participants.error().message};
  for (CDInitiativeParticipant* participant : *participants)
    platform::foundation::checkSucceeded(session.addToInitiativeParticipants(participant),
                                         "a checked value or link of a new session");
  for (const DnDImportEncounter& encounter : record.encounters.value_or(std::vector<DnDImportEncounter>{})) {
    auto stored = encounter.insert(standIns);
    if (!stored)
      return Error{"encounters: " + quorin::nameInMessage(encounter.name) + ": " + stored.error().message};
    // Success with a null pointer means the encounter had no participant to store, so there is
    // nothing to link.
    if (*stored == nullptr) continue;
    platform::foundation::checkSucceeded(session.addToEncounters(*stored),
                                         "a checked value or link of a new session");
  }
  return {};
}

} // namespace

// The plain texts have no missing state in the record, so an unset note and an empty one export
// alike, while the formatted notes and the picture can stay absent.
DnDImportSession DnDImportSession::fromStored(const Session& session) {
  DnDImportSession record;
  record.afterNote = session.afterNote().value_or("");
  record.afterNoteAttributed = htmlData(session.afterNoteAttributed());
  record.beforeNote = session.beforeNote().value_or("");
  record.beforeNoteAttributed = htmlData(session.beforeNoteAttributed());
  record.duringNote = session.duringNote().value_or("");
  record.duringNoteAttributed = htmlData(session.duringNoteAttributed());
  record.color1 = session.color1();
  record.color2 = session.color2();
  record.imageData = session.imageData();
  record.name = session.name().value_or("");
  record.num = session.num();
  record.time = session.time();
  record.initiativeParticipants = recordsOf<DnDImportInitiativeParticipant>(session.initiativeParticipants());
  record.encounters = recordsOf<DnDImportEncounter>(session.encounters());
  return record;
}

// Goes through the numbers, then the session's own participants, then those of each encounter. Its
// prefixes match those of fillSession(), so a problem reads the same whichever of the two reports
// it; change them together.
platform::foundation::Status checkSession(const DnDImportSession& record) {
  WriteCheck check;
  // A signed 16-bit field holds -32768 to 32767, so a num of 32767 fits and 40000 is refused
  // before anything is stored.
  check.int16("color1", record.color1)
      .int16("color2", record.color2)
      .int16("num", record.num)
      .int16("time", record.time);
  if (!check.ok()) return check.status();
  if (auto fits = checkParticipants(
          record.initiativeParticipants.value_or(std::vector<DnDImportInitiativeParticipant>{}));
      !fits)
    return Error{"initiativeParticipants: " + fits.error().message};
  for (const DnDImportEncounter& encounter : record.encounters.value_or(std::vector<DnDImportEncounter>{}))
    if (auto fits =
            checkParticipants(encounter.participants.value_or(std::vector<DnDImportInitiativeParticipant>{}));
        !fits)
      return Error{"encounters: " + quorin::nameInMessage(encounter.name) + ": " + fits.error().message};
  return {};
}

platform::foundation::Expected<Session*> createSession(const DnDImportSession& record,
                                                       MonsterStandIns& standIns) {
  // Checked whole first: a refusal makes nothing, so it leaves no trace in the store's file either.
  if (auto status = checkSession(record); !status) return std::move(status).error();
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto* session = context.insert<Session>();
  // checkSession() has passed the numbers by now, so the setters' results go to checkSucceeded()
  // as outcomes that must be good, not back to the caller as errors.
  platform::foundation::checkSucceeded(session->setAfterNote(record.afterNote),
                                       "a checked value or link of a new session");
  platform::foundation::checkSucceeded(
      session->setAfterNoteAttributed(richTextFrom(record.afterNoteAttributed)),
      "a checked value or link of a new session");
  platform::foundation::checkSucceeded(session->setBeforeNote(record.beforeNote),
                                       "a checked value or link of a new session");
  platform::foundation::checkSucceeded(
      session->setBeforeNoteAttributed(richTextFrom(record.beforeNoteAttributed)),
      "a checked value or link of a new session");
  platform::foundation::checkSucceeded(session->setDuringNote(record.duringNote),
                                       "a checked value or link of a new session");
  platform::foundation::checkSucceeded(
      session->setDuringNoteAttributed(richTextFrom(record.duringNoteAttributed)),
      "a checked value or link of a new session");
  platform::foundation::checkSucceeded(session->setColor1(record.color1),
                                       "a checked value or link of a new session");
  platform::foundation::checkSucceeded(session->setColor2(record.color2),
                                       "a checked value or link of a new session");
  platform::foundation::checkSucceeded(session->setImageData(record.imageData),
                                       "a checked value or link of a new session");
  platform::foundation::checkSucceeded(session->setName(record.name),
                                       "a checked value or link of a new session");
  platform::foundation::checkSucceeded(session->setNum(record.num),
                                       "a checked value or link of a new session");
  platform::foundation::checkSucceeded(session->setTime(record.time),
                                       "a checked value or link of a new session");
  // Storing the lists can still fail after the check, and by then the session is already in the
  // context, so this path has to take it out again.
  if (auto filled = fillSession(*session, record, standIns); !filled) {
    // Participants go with the session; the encounters are only linked to it.
    for (CustomPEncounter* encounter : session->encounters())
      platform::foundation::checkSucceeded(context.deleteObject(encounter), "discarding a new session");
    // Deleted last, because the loop above finds the encounters through the session's links.
    platform::foundation::checkSucceeded(context.deleteObject(session), "discarding a new session");
    return std::move(filled).error();
  }
  return session;
}

} // namespace velmora
