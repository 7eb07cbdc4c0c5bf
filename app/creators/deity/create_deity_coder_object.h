#pragma once

// The lists of an unfinished deity that the kept state holds as one JSON record,
// {"godOf": [...], "domains": [...]}, so that no entry can split another.

#include "platform/foundation/data.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateDeityCoderObject {
  std::vector<std::string> godOf;
  std::vector<std::string> domains;

  /// The record's JSON bytes; both members always written.
  platform::foundation::Data restorationData() const;
  /// The record, when `data` is a JSON object with both members as lists of texts (other members
  /// are ignored); none, with one console line, otherwise.
  static std::optional<CreateDeityCoderObject> parse(const platform::foundation::Data& data);
};

} // namespace velmora
