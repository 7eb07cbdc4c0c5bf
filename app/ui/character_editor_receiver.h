#pragma once

// What the campaign and session screens and the character cards hand to the character editor when
// they open it, without knowing the editor's class (features do not include each other).

namespace velmora {

class Campaign;
class CampaignCharacter;
class Session;

class CharacterEditorReceiver {
public:
  virtual ~CharacterEditorReceiver() = default;
  /// Called before the editor loads. `previous`: the character to edit, none for a new one; a new
  /// character joins `campaign` when opened from a campaign, else `session` and its campaign.
  virtual void receive(CampaignCharacter* previous, Campaign* campaign, Session* session,
                       bool arrivedFromCampaign) = 0;
};

} // namespace velmora
