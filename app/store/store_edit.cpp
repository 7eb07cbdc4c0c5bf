/*
 * Collects the outcomes of a group of changes and saves them together, unless one was refused.
 * Edits nest through a per-thread pointer: an inner commit passes its refusal outwards and leaves
 * the saving to the outermost edit. An edit is opened, changed, committed at most once and
 * destroyed, and the innermost must end first for the pointer to step back correctly.
 */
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
  // Nested edits take no savepoint: what they changed is the outermost edit's to save or drop.
  if (onFailure_ != OnFailure::dropChanges || enclosing_ != nullptr) return;
  platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
  // While an import runs the changes before wait for its save; the savepoint keeps them apart.
  if (context.hasChanges() && !context.inOtherWork())
    if (platform::foundation::Status saved = saveSharedStore(FailedSaveTeller::caller); !saved)
      refusal_ = std::move(saved).error();
  // Opened even after a refused save, so that dropping this edit still spares those earlier
  // changes.
  context.openSavepoint();
  savepoint_ = true;
}

bool StoreEdit::isOpen() {
  return openEdit != nullptr;
}

StoreEdit::~StoreEdit() {
  if (savepoint_) CoreDataStack::persistentContainer().viewContext().closeSavepoint();
  openEdit = enclosing_;
}

StoreEdit& StoreEdit::change(platform::foundation::Status status) {
  // The first refusal is kept, as later ones may only follow from it.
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
    // True here means only that this edit met no refusal; its changes still wait for the outermost
    // commit.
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
  if (saved) {
    // The flag is cleared as the savepoint closes, so the destructor does not close it a second
    // time.
    if (std::exchange(savepoint_, false)) CoreDataStack::persistentContainer().viewContext().closeSavepoint();
    return true;
  }
  refusal_ = std::move(saved).error();
  if (drops) dropChanges();
  return false;
}

void StoreEdit::dropChanges() {
  // Changes made before the edit (an earlier failed save's, those waiting for an import) are not
  // this edit's to drop: the savepoint gives back what they left.
  if (!std::exchange(savepoint_, false)) return;
  if (platform::foundation::Status dropped =
          CoreDataStack::persistentContainer().viewContext().dropToSavepoint();
      !dropped)
    platform::foundation::log("The unsaved changes of " + action_ +
                              " could not be dropped: " + dropped.error().message);
}

} // namespace velmora
