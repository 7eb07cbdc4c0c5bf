#pragma once

// What the session screen hands to the map screen it opens in another feature, without knowing
// that screen's class (features do not include each other).

namespace velmora {

class CampaignMap;

class CampaignMapReceiver {
public:
  virtual ~CampaignMapReceiver() = default;
  /// The map to show; called before the screen loads.
  virtual void receive(CampaignMap* map) = 0;
};

} // namespace velmora
