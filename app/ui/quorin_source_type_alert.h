#pragma once

// A choice of where content comes from: "Official", "Unearthed Arcana", "Homebrew" and "Quorin".
// A press answers and closes. "Quorin" is the maker's own content and answers only for an
// administrator; anyone else is told so, and nothing is chosen.

#include "alert/quorin_alert.h"
#include "framework/rules/dnd_source_type.h"

#include <functional>
#include <memory>

namespace velmora {

class QuorinSourceTypeAlert : public quorin_alert::QuorinAlert {
public:
  using Completion = std::function<void(quorin::DnDSourceType)>;

  /// The built alert, not shown.
  static std::unique_ptr<QuorinSourceTypeAlert> make(Completion completion);

  QuorinSourceTypeAlert();

  static constexpr const char* kPermissionsTitle = "Permissions";
  static constexpr const char* kPermissionsMessage =
      "You need to be a Velmora admin to be able to make original Velmora content.";
};

} // namespace velmora
