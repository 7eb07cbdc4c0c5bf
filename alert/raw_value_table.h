#pragma once

// The alert's enumerations read their raw values through the platform's one table shape.

#include "platform/foundation/raw_value_table.h"

namespace quorin_alert {

using platform::foundation::RawValueTable;

} // namespace quorin_alert
