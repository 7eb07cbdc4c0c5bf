/*
 * Builds a blood curse value by moving its fields in.
 */
#include "framework/models/vl_blood_curse.h"

#include <utility>

namespace quorin {

VLBloodCurse::VLBloodCurse(Fields fields) : fields_(std::move(fields)) {}

} // namespace quorin
