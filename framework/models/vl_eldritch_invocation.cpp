/*
 * Takes the fields by value and moves them into place.
 */
#include "framework/models/vl_eldritch_invocation.h"

#include <utility>

namespace quorin {

VLEldritchInvocation::VLEldritchInvocation(Fields fields) : fields_(std::move(fields)) {}

} // namespace quorin
