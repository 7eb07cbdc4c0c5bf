#pragma once

// What the campaign screen hands to the character web screen when it opens it, without knowing
// that screen's class (features do not include each other).

namespace velmora {

class CWWeb;

class WebReceiver {
public:
  virtual ~WebReceiver() = default;
  /// The web to show; called before the screen loads. Without one the screen shows the main web.
  virtual void receive(CWWeb* web) = 0;
};

} // namespace velmora
