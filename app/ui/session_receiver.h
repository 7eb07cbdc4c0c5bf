#pragma once

// What a session's screen hands to a screen it opens in another feature (the initiative tracker)
// without knowing that screen's class (features do not include each other).

namespace velmora {

class Campaign;
class Session;

class SessionReceiver {
public:
  virtual ~SessionReceiver() = default;
  /// The session and its campaign; called before the screen loads.
  virtual void receive(Session* session, Campaign* campaign) = 0;
};

} // namespace velmora
