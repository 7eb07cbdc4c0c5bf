/*
 * Reads campaigns, folders, sessions, characters, play times and library files for the program,
 * and creates sessions. Fetches run on the view context of the shared container, while characters
 * and play times come from the campaign's own relationships. The read methods pass a failure on to
 * the caller, whereas the fetch and get methods built on fetches answer it with an empty list.
 * Creating a session draws on the numbering, which in turn goes through the sorted session list.
 */
#include "app/store/core_data_manager.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/fetch_failure.h"
#include "app/store/store_edit.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace velmora {

platform::foundation::Expected<std::vector<Campaign*>> CoreDataManager::readCampaigns() {
  platform::store::FetchRequest request{std::string(Campaign::entityName())};
  request.sortDescriptors = {{Campaign::Key::userDefinedName}};
  return CoreDataStack::persistentContainer().viewContext().fetch<Campaign>(request);
}

std::vector<Campaign*> CoreDataManager::fetchCampaigns() {
  auto campaigns = readCampaigns();
  // The empty list looks the same as having no campaigns; a caller that must tell the two apart
  // uses readCampaigns.
  if (!campaigns) {
    platform::foundation::log("error in fetchCampaigns()");
    return {};
  }
  return std::move(*campaigns);
}

std::vector<ScreenFolder*> CoreDataManager::getFolders() {
  platform::store::FetchRequest request{std::string(ScreenFolder::entityName())};
  request.sortDescriptors = {{ScreenFolder::Key::order}};
  auto folders = CoreDataStack::persistentContainer().viewContext().fetch<ScreenFolder>(request);
  if (!folders) {
    logFetchFailure("error in getFolders()", folders.error());
    return {};
  }
  return std::move(*folders);
}

// The count serves as the next index on condition that the stored orders run from 0 without gaps:
// folders at 0, 1 and 2 give 3.
std::int64_t CoreDataManager::getNextFolderIndex() {
  return std::ssize(getFolders());
}

platform::foundation::Expected<std::vector<Session*>>
CoreDataManager::readSessions(const Campaign& campaign) {
  using platform::store::Predicate;
  platform::store::FetchRequest request{std::string(Session::entityName())};
  request.predicate = Predicate::compare(Session::Key::campaign, Predicate::Comparison::equal, &campaign);
  auto sessions = CoreDataStack::persistentContainer().viewContext().fetch<Session>(request);
  if (!sessions) return sessions;
  // Sorted in memory after the fetch, which has no sort descriptor of its own. The stable sort
  // leaves sessions that share a number in the order they were fetched.
  std::ranges::stable_sort(*sessions, {}, [](const Session* session) { return session->num(); });
  return sessions;
}

std::vector<Session*> CoreDataManager::getSessions(const Campaign& campaign) {
  auto sessions = readSessions(campaign);
  if (!sessions) {
    platform::foundation::log("error getting campaign");
    return {};
  }
  return std::move(*sessions);
}

// Goes one past the highest number and does not fill gaps: 1, 2 and 5 give 6. Starting from 0
// means the first session gets 1. At 32767 the next number would not fit the stored type, so there
// is none.
std::optional<std::int16_t> CoreDataManager::getNextSessionNumber(const Campaign& campaign) {
  std::int16_t highest = 0;
  for (const Session* session : getSessions(campaign))
    highest = std::max(highest, session->num());
  if (highest == std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(highest + 1);
}

std::vector<CampaignCharacter*> CoreDataManager::getCharacters(const Campaign* campaign) {
  if (campaign == nullptr) return {};
  std::vector<CampaignCharacter*> characters = campaign->characters();
  // Names are compared character by character, without regard to language, so "Zed" comes before
  // "anna". A character without a name counts as the empty string and goes first.
  std::ranges::stable_sort(characters, {},
                           [](const CampaignCharacter* character) { return character->name().value_or(""); });
  return characters;
}

// Copies each stored time into a separate object, so changing a result leaves the store as it is.
// Only the day is compared when sorting; times on the same day keep the order in which the
// campaign gives them.
std::vector<std::shared_ptr<VLPlayTime>> CoreDataManager::getPlayTimes(const Campaign& campaign) {
  std::vector<std::shared_ptr<VLPlayTime>> times;
  for (const PlayTime* stored : campaign.playTimes()) {
    auto time = std::make_shared<VLPlayTime>();
    time->dayOfWeek = stored->dayOfWeek();
    time->hour = stored->hour();
    time->minute = stored->minute();
    time->isPM = stored->isPM();
    time->shouldRemind = stored->shouldRemind();
    times.push_back(std::move(time));
  }
  std::ranges::stable_sort(times, {}, [](const auto& time) { return time->dayOfWeek; });
  return times;
}

std::vector<VLCDFile*> CoreDataManager::getLibraryFiles() {
  platform::store::FetchRequest request{std::string(VLCDFile::entityName())};
  request.sortDescriptors = {{VLCDFile::Key::name}};
  auto files = CoreDataStack::persistentContainer().viewContext().fetch<VLCDFile>(request);
  // A failed fetch gives an empty list here too, but without a log line.
  return files ? std::move(*files) : std::vector<VLCDFile*>{};
}

// A number passed in is used as it stands, and only a missing one is worked out from the
// campaign's sessions.
bool CoreDataManager::createSession(Campaign& campaign, const std::string& name, std::int16_t color1,
                                    std::int16_t color2, std::optional<std::int16_t> num) {
  // Numbered before the session exists, so that a failure leaves nothing behind.
  if (!num) num = getNextSessionNumber(campaign);
  if (!num) {
    platform::foundation::log("error: the campaign has no session number left");
    return false;
  }
  auto* session = CoreDataStack::persistentContainer().viewContext().insert<Session>();
  // The outcome of each setter is handed to this edit, and the result of its commit is the
  // method's answer.
  StoreEdit edit("creating a session");
  edit.change(session->setCampaign(&campaign));
  edit.change(session->setName(name));
  edit.change(session->setColor1(color1));
  edit.change(session->setColor2(color2));
  edit.change(session->setNum(*num));
  // The new session starts with all the characters the campaign has at this moment. The word
  // "error" stands in for a missing name in the log only.
  for (CampaignCharacter* character : campaign.characters()) {
    platform::foundation::log("adding character : " + character->name().value_or("error"));
    edit.change(session->addToCharacters(character));
  }
  return edit.commit();
}

} // namespace velmora
