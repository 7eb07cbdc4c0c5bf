#pragma once

// A stored encounter seen from the session screen: its summary (participants, total challenge
// rating and experience, difficulty for the session's characters), its options (run, rename, edit,
// delete) and the run, which puts copies of its participants, with average or rolled hit points,
// into the session's initiative tracker. The encounter's own participants are never changed by a
// run: it is a template.

#include "app/campaigns/encounters/encounter_builder.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/random_source.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class EncounterRunner : public std::enable_shared_from_this<EncounterRunner> {
public:
  EncounterRunner(SessionScreenRef screen, std::shared_ptr<EncounterBuilder> builder);

  /// The summary's text of `encounter` for `characters` (the difficulty only with characters).
  static std::string summaryText(const CustomPEncounter& encounter,
                                 const std::vector<CampaignCharacter*>& characters);
  /// Replaces the session's initiative rows with copies of the encounter's participants, each
  /// monster's hit points rolled or averaged on the copy; false, changing nothing, when the
  /// encounter has no participants.
  static bool
  runEncounter(const CustomPEncounter& encounter, bool rollHitPoints, Session& session,
               platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());

  void showEncounterSummary(CustomPEncounter* encounter);
  void showEncounterOptions(CustomPEncounter* encounter);
  void askHitPointsAndRun(CustomPEncounter* encounter);

private:
  SessionScreenRef screen_;
  std::shared_ptr<EncounterBuilder> builder_;
};

} // namespace velmora
