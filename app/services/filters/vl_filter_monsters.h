#pragma once

// The monster list's filter: name, challenge rating, monster type, size, alignment and origin, with
// a name sort and a challenge-rating sort, kept in the main manager's stored monster filter.

#include "app/services/filters/shared_filter_blocks.h"
#include "app/store/velmora_model.h"
#include "app/universal/forward.h"
#include "app/universal/monsters/monster_lists.h"
#include "framework/models/dnd_monster_races.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_sizes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The chosen labels of every block, as the filter alert shows them.
struct MonsterFilterDisplayOptions {
  bool alphabeticalForward = true;
  bool challengeRatingForward = true;
  std::vector<std::string> alphabet;
  std::vector<std::string> challengeRatings;
  std::vector<std::string> races;
  std::vector<std::string> sizes;
  std::vector<std::string> alignments;
  std::vector<std::string> sources;
};

/// The same choices as values to filter by.
struct MonsterFilterOptions {
  bool alphabeticalForward = true;
  bool challengeRatingForward = true;
  std::vector<std::string> alphabet;
  std::vector<double> challengeRatings;
  bool greaterThanThirty = false;
  std::vector<quorin::DnDMonsterRaces> races;
  bool other = false;
  std::vector<quorin::DnDSizes> sizes;
  std::vector<quorin::DnDAlignment> alignments;
  std::vector<quorin::DnDSourceType> sources;
};

struct SelectedChallengeRatings {
  std::vector<double> ratings;
  /// The ratings' texts, then "> 30" when chosen.
  std::vector<std::string> labels;
  bool greater = false;
  bool forward = true;
};

struct SelectedMonsterRaces {
  /// The types' names, then "Other" when chosen.
  std::vector<std::string> names;
  std::vector<quorin::DnDMonsterRaces> races;
  bool other = false;
};

struct SelectedSizes {
  std::vector<std::string> names;
  std::vector<quorin::DnDSizes> sizes;
};

struct SelectedAlignments {
  std::vector<std::string> names;
  std::vector<quorin::DnDAlignment> alignments;
};

/// Flag lists of `save`, one Bool per option in the alert's order (36, 35, 25, 6, 9 and 4).
struct MonsterFilterChoices {
  bool alphabeticalForward = true;
  bool challengeRatingForward = true;
  std::vector<bool> alphabet;
  std::vector<bool> challengeRatings;
  std::vector<bool> races;
  std::vector<bool> sizes;
  std::vector<bool> alignments;
  std::vector<bool> sources;
};

using UVLObjectListHandler = std::function<void(const UVLObjectList& objects)>;
/// The list's builder of the filter alert, handed the chosen labels (none without a stored filter).
using MonsterFilterAlertBuilder =
    std::function<void(const std::optional<MonsterFilterDisplayOptions>& shown)>;

/// The options of the monster type (24 types by name, then "Other"), size and alignment blocks, in
/// the order of the flags `save` takes, with the texts `displayOptions` gives.
const std::vector<std::string>& monsterRaceOptions();
const std::vector<std::string>& monsterSizeOptions();
const std::vector<std::string>& monsterAlignmentOptions();

class VLFilterMonsters {
public:
  /// The main manager's stored monster filter; none until the first load.
  VLCDFilterMonsters* saved = nullptr;

  /// Attaches the stored filter (creating the manager or a complete default filter when missing)
  /// and hands every monster, filtered and sorted, to `completion` before returning.
  void getMainFilterManager(const UVLObjectListHandler& completion);
  /// Writes every block whose list is long enough, then saves. All or nothing: when a block to be
  /// written lacks its stored record, that is logged and nothing at all is written.
  void save(const MonsterFilterChoices& choices);
  bool isActive() const;
  std::optional<MonsterFilterDisplayOptions> displayOptions() const;
  std::optional<MonsterFilterOptions> filterOptions() const;
  /// Hands `displayOptions` to the list's filter alert builder, which shows the alert on a later turn.
  void showFilterAlert(const MonsterFilterAlertBuilder& builder) const;

  std::optional<SelectedSources> selectedSources() const;
  std::optional<SelectedAlphabet> selectedAlphabet() const;
  std::optional<SelectedChallengeRatings> selectedChallengeRatings() const;
  std::optional<SelectedMonsterRaces> selectedRaces() const;
  std::optional<SelectedSizes> selectedSizes() const;
  std::optional<SelectedAlignments> selectedAlignments() const;

  /// A complete default filter in `manager`, saved.
  static VLCDFilterMonsters* createStoredFilter(VLCDFilterManager& manager);
  /// The monsters that pass `options`, sorted by challenge rating then name; all of them in their
  /// order without options. Each becomes a new monster object.
  static void applyFilter(const std::optional<MonsterFilterOptions>& options, const UVLMonsterList& monsters,
                          const UVLObjectListHandler& completion);
};

} // namespace velmora
