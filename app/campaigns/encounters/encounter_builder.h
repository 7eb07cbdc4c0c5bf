#pragma once

// The encounter builder of the session screen: the searchable list of an encounter's monster rows,
// with "Edit Name" and "Add" buttons, a card per row (rename, delete) and a count per row; the
// monster picker that adds rows; and the save, which stores the encounter with its participants.
// Nothing reaches the store before the save.

#include "app/campaigns/session/session_screen_ref.h"
#include "app/services/encounters/encounter_draft.h"
#include "app/store/velmora_model.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/ui/view_controller.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class EncounterBuilder : public quorin::VLSearchAlertDelegate,
                         public std::enable_shared_from_this<EncounterBuilder> {
public:
  using PickerCompletion = std::function<void(const std::vector<MonsterCount>& monsters, bool grouped)>;

  explicit EncounterBuilder(SessionScreenRef screen);

  /// Opens the editor on `encounter`, or on a new encounter (and the monster picker over it).
  void editEncounter(CustomPEncounter* encounter);
  void addMonsterRows(const std::vector<MonsterCount>& monsters, bool grouped);
  /// Stores the encounter with the counts the list hands over.
  void saveEncounter(const std::vector<std::int64_t>& counts);
  /// The card of a row: rename it, delete it.
  void showRowCard(std::int64_t index);
  /// Every monster with a count, by challenge rating; then whether to group them.
  void showMonsterPicker(PickerCompletion completion);
  void showQuantityPicker(std::int64_t current, std::function<void(std::int64_t)> completion);

  void VLSearchAlertEditNum(quorin::VLSearchAlert& alert, std::int64_t current,
                            NumCompletion numCompletion) override;

  /// The encounter being edited; none for a new one.
  CustomPEncounter* encounter = nullptr;
  EncounterDraft draft;
  /// The stored rows of the edited encounter that the editor showed, which its save replaces.
  std::vector<CDInitiativeParticipant*> shownRows;
  /// The editor's list while it is open.
  QPointer<quorin::VLSearchAlert> list;

private:
  void readCountsBack();
  void refreshList();
  void optionPressed(std::int64_t index);
  void confirmPressed();
  void cancelPressed();
  void renameEncounter();
  void renameRow(std::int64_t index);
  void askGrouping(const std::vector<MonsterCount>& monsters, PickerCompletion completion);
  std::weak_ptr<EncounterBuilder> weak() { return weak_from_this(); }

  SessionScreenRef screen_;
};

} // namespace velmora
