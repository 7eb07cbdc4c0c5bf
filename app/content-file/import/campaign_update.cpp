/*
 * Replaces a stored campaign's content with a file's in two phases: the new play times, notes,
 * characters and web are made first and held in a CampaignFileParts, and only then are the stored
 * records deleted and the new ones joined. What can be refused while being made is therefore met
 * before the campaign loses anything. The phases are separate functions so that a caller can
 * spread the characters over several turns; updateCampaign runs them in one go and is the one
 * place here that saves. Whether a kind of content is replaced or kept depends on the file having
 * its key, not on the list being empty.
 */
#include "app/content-file/import/campaign_update.h"

#include <algorithm>

#include "app/content-file/import/campaign_character_import.h"
#include "app/store/view_context.h"
#include "app/writers/content_writer.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <optional>
#include <string_view>

namespace velmora {

namespace {

using platform::foundation::Error;
using platform::foundation::Status;

// Characters are matched with outer spaces ignored, so " Mira" in a session's list finds the
// character "Mira".
bool campaignUpdateSameNameLoosely(std::string_view left, std::string_view right) {
  return quorin::matchesKey(left, right, quorin::MatchRule::trimmed);
}

/// The first new session of the record session's number and exact name.
Session* sessionFor(const DnDImportSession& recordSession, const std::vector<Session*>& sessions) {
  for (Session* session : sessions)
    if (session->num() == recordSession.num && session->name() && *session->name() == recordSession.name)
      return session;
  return nullptr;
}

CampaignCharacter* characterNamed(std::string_view name, const std::vector<CampaignCharacter*>& characters) {
  for (CampaignCharacter* character : characters)
    if (campaignUpdateSameNameLoosely(character->name().value_or(""), name)) return character;
  return nullptr;
}

// Joins each new session to the new characters its record lists. A record session without a stored
// counterpart, or a listed name without a character, is passed over and refuses nothing.
void linkCharactersToSessions(const std::vector<DnDImportSession>& recordSessions,
                              const std::vector<Session*>& sessions,
                              const std::vector<CampaignCharacter*>& characters, WriteCheck& check) {
  for (const DnDImportSession& recordSession : recordSessions) {
    Session* session = sessionFor(recordSession, sessions);
    if (!session) continue;
    for (const DnDImportDMCharacterInfo& listed :
         recordSession.characters.value_or(std::vector<DnDImportDMCharacterInfo>{}))
      if (CampaignCharacter* character = characterNamed(listed.name, characters))
        check.stored(session->addToCharacters(character));
  }
}

// Looks only among the characters of the row's own session, so it must run after
// linkCharactersToSessions has filled them. A monster's row that shares a character's name stays
// unlinked.
void linkPlayerCharactersInInitiative(const std::vector<Session*>& sessions, WriteCheck& check) {
  for (Session* session : sessions) {
    const auto characters = session->characters();
    for (CDInitiativeParticipant* participant : session->initiativeParticipants()) {
      if (!participant->isPC() || !participant->name()) continue;
      if (CampaignCharacter* character = characterNamed(*participant->name(), characters))
        check.stored(participant->setPc(character));
    }
  }
}

/// The encounters of the campaign's stored sessions that none of the new `sessions` holds.
std::vector<CustomPEncounter*> replacedEncounters(const Campaign& campaign,
                                                  const std::vector<Session*>& sessions) {
  std::vector<CustomPEncounter*> replaced;
  for (const Session* old : campaign.sessions())
    for (CustomPEncounter* encounter : old->encounters()) {
      // An encounter that a new session also holds must survive the deletion of the old sessions.
      const bool kept = std::ranges::any_of(sessions, [encounter](const Session* session) {
        const auto held = session->encounters();
        return std::ranges::find(held, encounter) != held.end();
      });
      // Two old sessions can hold the same encounter; listing it once keeps deleteAll from meeting
      // it twice.
      if (!kept && std::ranges::find(replaced, encounter) == replaced.end()) replaced.push_back(encounter);
    }
  return replaced;
}

} // namespace

// The lists keep their pointers afterwards, so discarded parts must not be applied.
void CampaignFileParts::discard() {
  WriteCheck check;
  deleteAll(playTimes, check);
  deleteAll(notes, check);
  if (characters) deleteAll(*characters, check);
  deleteRecord(web, check);
  // Unsaved parts need no save to go; one here would store the caller's unfinished import.
  platform::foundation::checkSucceeded(check.status(), "discarding the parts of a refused update");
}

platform::foundation::Expected<CampaignFileParts> makeTimesAndNotes(const DnDImportCampaign& record) {
  CampaignFileParts parts;
  auto playTimes = createPlayTimes(record.playTimes.value_or(std::vector<DnDImportPlayTime>{}));
  if (!playTimes) return std::move(playTimes).error();
  parts.playTimes = std::move(*playTimes);
  auto notes = createNotes(record.notes.value_or(std::vector<DnDImportNote>{}));
  if (!notes) {
    parts.discard();
    return std::move(notes).error();
  }
  parts.notes = std::move(*notes);
  // An empty list and no list differ: "characters": [] in the file ends with the stored characters
  // deleted, while a missing key leaves them in place.
  if (record.characters) parts.characters.emplace();
  return parts;
}

// The character enters the parts before it joins the campaign, so a later discard reaches it even
// when the join fails.
Status makeCharacter(const DnDImportDMCharacterInfo& record, CampaignFileParts& parts, Campaign* joining) {
  const CharacterSaveResult result = saveImportedCharacter(record, nullptr);
  if (!result.success || !result.character)
    return Error{"characters: " + quorin::nameInMessage(record.name) + ": " +
                 result.errorDescription.value_or("not saved")};
  if (!parts.characters) parts.characters.emplace();
  parts.characters->push_back(result.character);
  if (joining == nullptr) return {};
  parts.charactersJoined = true;
  WriteCheck check;
  check.stored(joining->addToCharacters(result.character));
  return check.status();
}

Status applyCampaignParts(Campaign& campaign, const DnDImportCampaign& record,
                          const std::vector<Session*>& sessions, CampaignFileParts& parts) {
  // The web is the last part that can be refused, so it is made before the first deletion. Without
  // a "characters" key it is built on the campaign's stored characters, which then stay.
  if (record.web) {
    auto web = record.web->insertInto(viewContext(), parts.characters.value_or(campaign.characters()));
    if (!web) {
      parts.discard();
      return std::move(web).error();
    }
    parts.web = *web;
  }
  WriteCheck check;

  // The old encounters are found through the old sessions, so they are collected before those go.
  // The new sessions must not belong to the campaign yet, since every session it holds at this
  // point is deleted.
  if (record.sessions) {
    // The replaced sessions' encounters go with them: the file's sessions bring their own.
    deleteAll(replacedEncounters(campaign, sessions), check);
    deleteAll(campaign.sessions(), check);
    for (Session* session : sessions) {
      check.stored(campaign.addToSessions(session));
      for (CustomPEncounter* encounter : session->encounters())
        check.stored(encounter->setCampaign(&campaign));
    }
  }
  if (record.playTimes) {
    deleteAll(campaign.playTimes(), check);
    for (PlayTime* playTime : parts.playTimes)
      check.stored(campaign.addToPlayTimes(playTime));
  }
  if (record.notes) {
    deleteAll(campaign.notes(), check);
    for (VLCDNote* note : parts.notes)
      check.stored(campaign.addToNotes(note));
  }
  if (parts.characters) {
    // Characters joined as they were made are already among the campaign's own, and deleting those
    // here would delete the new ones.
    if (!parts.charactersJoined) {
      deleteAll(campaign.characters(), check);
      for (CampaignCharacter* character : *parts.characters)
        check.stored(campaign.addToCharacters(character));
    }
    if (record.sessions) linkCharactersToSessions(*record.sessions, sessions, *parts.characters, check);
  }
  // Without a "sessions" key the list is empty, so the initiative rows of the kept sessions are
  // not touched.
  linkPlayerCharactersInInitiative(record.sessions ? sessions : std::vector<Session*>{}, check);
  if (parts.web) {
    // The stored webs go before the new one joins, or it would be deleted with them.
    deleteAll(campaign.webs(), check);
    check.stored(parts.web->setIsMain(false));
    check.stored(campaign.addToWebs(parts.web));
  }
  return check.status();
}

Status updateCampaign(Campaign& campaign, const DnDImportCampaign& record,
                      const std::vector<Session*>& sessions) {
  auto parts = makeTimesAndNotes(record);
  if (!parts) return std::move(parts).error();
  // If the third of five characters is refused, the two already made are discarded with the play
  // times and notes, and the campaign has not been touched.
  if (record.characters)
    for (const DnDImportDMCharacterInfo& character : *record.characters)
      if (Status made = makeCharacter(character, *parts); !made) {
        parts->discard();
        return made;
      }
  // A refused change leaves the update unsaved, so that the file keeps the campaign as it was.
  if (Status applied = applyCampaignParts(campaign, record, sessions, *parts); !applied) return applied;
  if (!saveWrite()) return unsavedWrite(Campaign::entityName());
  return {};
}

} // namespace velmora
