#pragma once

// The searchable list of ready-made texts for one of the spell creator's fields: the user picks
// one line and the creator writes it into the field.

#include "app/universal/creator_pages/vl_autofill_type.h"
#include "framework/ui/vl_search_alert.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora {

class VLSearchAutofillAlert : public quorin::VLSearchAlert {
public:
  using Completion = std::function<void(const std::string&)>;

  /// The built alert, not shown; the caller owns it until `showUsing`. The chosen text reaches
  /// `completion` on a later turn of the main queue.
  static std::unique_ptr<VLSearchAutofillAlert> make(VLAutofillType kind, Completion completion);

  using VLSearchAlert::VLSearchAlert;
};

} // namespace velmora
