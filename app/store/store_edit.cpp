#include "app/store/store_edit.h"

#include "app/store/core_data_stack.h"
#include "app/store/store_save.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"

#include <utility>

namespace velmora {

namespace {

thread_local StoreEdit* openEdit = nullptr;

} // namespace

StoreEdit::StoreEdit(std::string_view action) : action_(action), enclosing_(openEdit) {
  openEdit = this;
}

StoreEdit::~StoreEdit() {
  openEdit = enclosing_;
}

StoreEdit& StoreEdit::change(platform::foundation::Status status) {
  if (!status && !refusal_) refusal_ = std::move(status).error();
  return *this;
}

bool StoreEdit::commit() {
  if (committed_) {
    platform::foundation::programmerError("a store edit committed twice");
    return false;
  }
  committed_ = true;
  if (enclosing_ != nullptr) {
    if (refusal_) enclosing_->change(*refusal_);
    return ok();
  }
  if (refusal_) {
    platform::foundation::log("Refused change while " + action_ + ": " + refusal_->message);
    CoreDataStack::reportFailure(CoreDataStack::Failure::changeRefused, refusal_->message);
    return false;
  }
  platform::foundation::Status saved = saveSharedStore();
  if (!saved) refusal_ = std::move(saved).error();
  return saved.ok();
}

} // namespace velmora
