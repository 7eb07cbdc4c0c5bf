#pragma once

// What the home screen hands to the screen of one campaign when it opens it, without knowing that
// screen's class (features do not include each other).

namespace velmora {

class Campaign;

class CampaignReceiver {
public:
  virtual ~CampaignReceiver() = default;
  /// The campaign to show; called before the screen loads.
  virtual void receive(Campaign* campaign) = 0;
};

} // namespace velmora
