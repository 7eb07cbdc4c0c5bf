/*
 * Reads the stored objects entity by entity and writes a sentence for each one that lacks the
 * partner it has to be stored with. A rule is a test that says when an object is whole and a
 * function that words the problem when it is not; one template fetches the objects and applies
 * both. All rules add to one list in the order they are written, and a failed read adds a sentence
 * too, so an unreadable store does not pass for a whole one.
 */
#include "app/evening/store_invariants.h"

#include "app/store/velmora_model.h"

#include <algorithm>
#include <functional>

namespace velmora::evening {

namespace {

// The objects of one entity, or none with the error as the one sentence.
template <class T>
std::vector<T*> stored(platform::store::ObjectContext& context, std::vector<std::string>& problems) {
  auto objects = context.fetch<T>(platform::store::FetchRequest(std::string(T::entityName())));
  if (!objects) {
    problems.push_back("the " + std::string(T::entityName()) +
                       " objects cannot be read: " + objects.error().message);
    // The rule then has nothing to test and the later rules still run. Encounters are read by two
    // rules, so a failed read of them is reported twice.
    return {};
  }
  return std::move(*objects);
}

// Every object of `T` that `holds` refuses gives `what` followed by the object's name.
template <class T>
void require(platform::store::ObjectContext& context, std::vector<std::string>& problems,
             const std::function<bool(const T&)>& holds, const std::function<std::string(const T&)>& what) {
  for (const T* object : stored<T>(context, problems))
    if (!holds(*object)) problems.push_back(what(*object));
}

// A missing name and an empty one both come out as a bare pair of quotes.
std::string quoted(const std::optional<std::string>& name) {
  return "\"" + name.value_or("") + "\"";
}

} // namespace

std::vector<std::string> halfWrittenObjects(platform::store::ObjectContext& context) {
  std::vector<std::string> problems;
  require<Campaign>(
      context, problems,
      [](const Campaign& campaign) {
        // One session numbered 0 is enough, wherever it stands. A campaign without sessions is
        // reported as well, since any_of is false on an empty range.
        return std::ranges::any_of(campaign.sessions(),
                                   [](const Session* session) { return session->num() == 0; });
      },
      [](const Campaign& campaign) {
        return "the campaign " + quoted(campaign.userDefinedName()) + " has no session 0";
      });
  require<Session>(
      context, problems, [](const Session& session) { return session.campaign() != nullptr; },
      [](const Session& session) {
        return "the session " + quoted(session.name()) + " belongs to no campaign";
      });
  // Participants and campaign are separate rules, so an encounter lacking both gives two
  // sentences.
  require<CustomPEncounter>(
      context, problems, [](const CustomPEncounter& encounter) { return !encounter.participants().empty(); },
      [](const CustomPEncounter& encounter) {
        return "the encounter " + quoted(encounter.name()) + " has no participants";
      });
  require<CustomPEncounter>(
      context, problems, [](const CustomPEncounter& encounter) { return encounter.campaign() != nullptr; },
      [](const CustomPEncounter& encounter) {
        return "the encounter " + quoted(encounter.name()) + " belongs to no campaign";
      });
  require<CDInitiativeParticipant>(
      context, problems,
      [](const CDInitiativeParticipant& row) {
        // Either owner is enough; only a row with neither is reported.
        return row.encounter() != nullptr || row.session() != nullptr;
      },
      [](const CDInitiativeParticipant& row) {
        return "the participant " + quoted(row.name()) + " is in no encounter and no session's tracker";
      });
  require<VLCDConditions>(
      context, problems, [](const VLCDConditions& conditions) { return conditions.participant() != nullptr; },
      [](const VLCDConditions&) {
        return std::string("a participant's conditions belong to no participant");
      });
  require<PlayTime>(
      context, problems, [](const PlayTime& time) { return time.campaign() != nullptr; },
      [](const PlayTime&) { return std::string("a play day belongs to no campaign"); });
  return problems;
}

} // namespace velmora::evening
