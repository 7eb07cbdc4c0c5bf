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

StoreEdit::StoreEdit(std::string_view action, OnFailure onFailure)
    : action_(action), enclosing_(openEdit), onFailure_(onFailure) {
  openEdit = this;
  if (onFailure_ != OnFailure::dropChanges || enclosing_ != nullptr) return;
  platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
  if (context.hasChanges())
    if (platform::foundation::Status saved = saveSharedStore(FailedSaveTeller::caller); !saved)
      refusal_ = std::move(saved).error();
  beganClean_ = !context.hasChanges();
}

bool StoreEdit::isOpen() {
  return openEdit != nullptr;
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
  const bool drops = onFailure_ == OnFailure::dropChanges;
  if (refusal_) {
    platform::foundation::log("Refused change while " + action_ + ": " + refusal_->message);
    if (drops)
      dropChanges();
    else
      CoreDataStack::reportFailure(CoreDataStack::Failure::changeRefused, refusal_->message);
    return false;
  }
  platform::foundation::Status saved =
      saveSharedStore(drops ? FailedSaveTeller::caller : FailedSaveTeller::store);
  if (saved) return true;
  refusal_ = std::move(saved).error();
  if (drops) dropChanges();
  return false;
}

void StoreEdit::dropChanges() {
  // Changes an earlier failed save kept are not this edit's to drop.
  if (!beganClean_) return;
  if (platform::foundation::Status dropped = CoreDataStack::persistentContainer().viewContext().rollback();
      !dropped)
    platform::foundation::log("The unsaved changes of " + action_ +
                              " could not be dropped: " + dropped.error().message);
}

} // namespace velmora
