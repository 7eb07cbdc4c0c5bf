#pragma once

// The tour's stops on the character web: the first campaign's web of eight tokens and ten lines,
// opened from its hub, with each of the web's alerts, a deeper web and a token held for joining.

#include <cstdint>

namespace velmora {

class MainTableVC;

enum class WebTourStop : std::uint8_t {
  web,
  newToken,
  iconGrid,
  tokenDetail,
  lineDetail,
  relationshipTypes,
  deepWeb,
  connectionMode,
};

struct WebStopRow {
  WebTourStop stop;
  const char* name;
  /// A text the stop shows.
  const char* shows;
  /// Tapped once the stop is reached, when given.
  const char* thenTap;
};

const WebStopRow& webStopRow(WebTourStop stop);
/// Stores the first campaign's web (its party character among the tokens) and one token's web.
void seedWebTourFixture();
/// Opens the first campaign's web from its hub and brings it to `stop`; false when it cannot.
bool openWebStop(MainTableVC& home, WebTourStop stop);

} // namespace velmora
