#pragma once

// The state of one session's combat as the tracker runs it: the participants in tracker order,
// turns, rounds and the combat time. Everything it changes is written to the store at once, the
// removal of a participant included, so a combat survives the program ending at any moment.
//
// Rows are identified by their stored row (`InitiativeParticipant::cd()`), never by kind and
// name: a tracker may hold two "Goblin 1" rows, and each request acts on the one it was made for.

#include "app/services/initiative/initiative_participant.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/random_source.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Participants still to act first, then higher initiative, then display name in code-point order
/// after NFC (so "Zombie" before "goblin"); a stable sort, so full ties keep their order.
void sortInTrackerOrder(std::vector<InitiativeParticipantPtr>& participants);

/// One participant, or two objects of one stored row: how the tracker tells its rows apart.
bool isSameRow(const InitiativeParticipant& row, const InitiativeParticipant& other);

/// "45s" under a minute, else whole minutes and the rest: "1m 36s".
std::string readableTime(std::int64_t seconds);

class InitiativeCombat {
public:
  /// Seconds a round lasts.
  static constexpr std::int64_t kRoundSeconds = 6;

  /// Where finishing a turn leads.
  struct TurnEnd {
    /// The row whose alert opens next; none for the last row or when the round is over.
    std::optional<std::size_t> next;
    /// No row is left to act: the game master is asked about the next round.
    bool roundOver = false;
  };

  explicit InitiativeCombat(Session* session = nullptr);

  Session* session() const { return session_; }
  const std::vector<InitiativeParticipantPtr>& participants() const { return participants_; }
  /// The rows again from the store, in tracker order.
  void reload();
  /// Sorts the rows in tracker order.
  void resort();
  /// Adds a participant (already stored) and re-sorts.
  void add(InitiativeParticipantPtr participant);

  /// The row of the participant's stored row; none when it is not in the list.
  std::optional<std::size_t> indexOf(const InitiativeParticipant& participant) const;
  /// True when some row still has its turn to take.
  bool anyToAct() const;

  /// The row button: a row still to act becomes finished and back. Gives true when nobody is left
  /// to act (time to ask about the next round).
  bool toggleFinished(std::size_t index);
  /// "Toggle Status" in the row menu: always back to still to act.
  void markToAct(std::size_t index);
  /// The alert's finish: the participant is done; the next row opens unless it was the last one,
  /// and the round is over when nobody is left to act (the list is re-sorted then only).
  TurnEnd finishTurn(const InitiativeParticipant& participant);
  /// The row above the participant's; none for the first row or a participant not in the list.
  std::optional<std::size_t> previousIndex(const InitiativeParticipant& participant) const;

  /// Everyone to act again, re-sorted, and the session's combat time 6 seconds on.
  void startNewRound();
  /// Every stored row of the session to act again, the list rebuilt from the store, and 6 seconds
  /// on; the container's own Next Turn, which reaches rows the list does not show too.
  void startNewRoundFromStore();
  /// Removes every stored row of the session and sets the combat time to 0.
  void clear();
  /// The session's combat time in seconds; 0 without a session.
  std::int64_t combatTime() const;
  /// Sets the combat time, clamped to what the store holds.
  void setCombatTime(std::int64_t seconds);

  /// A new initiative for every row: d20 plus a character's bonus (at least 1) or a monster's
  /// dexterity modifier (no lower bound), the bare d20 for a custom entry.
  void rollInitiatives(
      platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());
  /// Takes `amount` off the row's temporary hit points first, then its current hit points (no
  /// lower bound); nothing for an index outside the list.
  void applyDamage(std::int64_t amount, std::size_t index);
  /// How new monsters get their hit points.
  enum class HitPoints { average, roll };
  /// The row whose display name is `name`; a party character is in the fray at most once.
  std::optional<std::size_t> rowNamed(const std::string& name) const;
  /// Adds the character (d20 plus its initiative bonus, its colour, hit points and armour class);
  /// none when a row of its name is already there.
  InitiativeParticipantPtr
  addCharacter(CampaignCharacter& character,
               platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());
  /// Adds every character not yet in the list; gives how many were added.
  std::size_t
  addParty(const std::vector<CampaignCharacter*>& characters,
           platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());
  /// A blank custom entry, still to act.
  InitiativeParticipantPtr
  addCustom(platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());
  /// The most creatures one count adds: a group keeps its count in a 16-bit field.
  static constexpr std::int64_t kMostMonsters = std::numeric_limits<std::int16_t>::max();
  /// `count` of the monster: one grouped row "(n) Name" sharing one creature's hit points, or rows
  /// "Name 1" … "Name n" of one colour, each with its own d20 and hit points, all in one save.
  /// Nothing below 1; a count above `kMostMonsters` is refused at entry.
  void
  addMonsters(const std::shared_ptr<UVLMonster>& monster, std::int64_t count, bool grouped,
              HitPoints hitPoints,
              platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());
  /// A copy of each of the encounter's rows joins the session, its hit points averaged or rolled
  /// in the copy only: the encounter keeps its own rows as they were.
  void
  addEncounter(const CustomPEncounter& encounter, HitPoints hitPoints,
               platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());

  /// Removes the participant's own row from the list and the store, and saves the removal.
  void remove(const InitiativeParticipant& participant);

private:
  Session* liveSession() const;

  Session* session_ = nullptr;
  std::vector<InitiativeParticipantPtr> participants_;
};

} // namespace velmora
