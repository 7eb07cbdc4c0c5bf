#pragma once

// The answers of the new-campaign creator, held until Save: the name, the adventure (published or
// the game master's own, with its name, colours and icon), the players and the weekly play days.
// Nothing is stored before `save`, which writes the campaign, its players, its play times and a
// first session "Introductions" numbered 0.

#include "app/content-file/opened_content_file.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/store/velmora_model.h"
#include "app/universal/adventures/dnd_campaign.h"
#include "platform/foundation/expected.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A player of the campaign being created.
struct VLCampaignCharacterObject {
  std::string name;
  /// Into `DuDIvozar.constants.all`.
  std::int64_t color = 0;
  /// A class-icon position.
  std::int64_t icon = 0;
  bool isImport = false;
  /// The character read from a file, stored whole at the save.
  std::optional<DnDImportDMCharacterInfo> imported;
};

/// What a player alert and its three prompts fill in; -1 means no colour or icon chosen yet.
struct PlayerBoxes {
  std::string name;
  std::int64_t color = -1;
  std::int64_t icon = -1;
};

/// The rows of a player alert after an answer: "Name - Vex" (just "Name" without one), then "Icon"
/// and "Color", each followed by " ✅" when chosen and " ❌" when not.
std::vector<std::string> playerRows(const PlayerBoxes& boxes);
/// The player the boxes describe, a random colour and class icon for the ones not chosen.
VLCampaignCharacterObject playerFrom(const PlayerBoxes& boxes, VLCampaignCharacterObject kept = {});

/// One weekday of the days-played page; the time is set and cleared with `isSet`.
struct CampaignPlayDay {
  struct Time {
    std::int64_t day = 0;
    std::int64_t hour = 1;
    /// "00", "15", "30" or "45".
    std::string minute = "00";
    bool isPM = false;
  };
  bool isSet = false;
  std::optional<Time> time;
};

/// "7:30 PM": the hour, the minute text and the half of the day.
std::string dayTimeText(const CampaignPlayDay::Time& time);

class NewCampaignDraft {
public:
  std::string tempName;
  std::vector<VLCampaignCharacterObject> tempPlayers;
  std::array<CampaignPlayDay, 7> tempDates{};
  DnDCampaign tempAdventure = DnDCampaign::adventures().front();
  std::optional<std::string> tempCustomAdventureName;
  std::int64_t tempColor1;
  std::int64_t tempColor2;
  std::int64_t tempIcon = 0;

  NewCampaignDraft();

  bool isCustom() const { return tempAdventure == DnDCampaign::custom; }

  /// What stops a save, with the text the creator shows under "Hey!".
  enum class Problem : std::uint8_t { noName, noCustomAdventureName };
  static std::string_view message(Problem problem);
  std::optional<Problem> problem() const;

  /// One line per weekday with a time ("Monday at 7:30 PM"), joined by "\r\n"; "None" for none.
  std::string datesSummary() const;

  /// Stores the campaign and saves; none, with nothing kept, when a problem stops it or the store
  /// refuses a write.
  Campaign* save() const;
};

/// The player a character file holds: its character's name, a drawn colour and class icon, and the
/// whole record. A file of another kind, or one that cannot be read, gives the sentence to show.
platform::foundation::Expected<VLCampaignCharacterObject>
playerFromCharacterFile(const OpenedContentFile& file);

} // namespace velmora
