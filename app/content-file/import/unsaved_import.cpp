#include "app/content-file/import/unsaved_import.h"

#include "app/store/view_context.h"
#include "platform/store/object_context.h"

#include <string>

namespace velmora {

namespace {

/// The store's reason as a sentence; a busy store's, plainly, without the database's own words.
std::string unsavedImportReason(const platform::foundation::Error& error) {
  using platform::store::ObjectContext;
  if (viewContext().lastSaveFault() == ObjectContext::SaveFault::busy)
    return "another program is writing to the store.";
  std::string reason = error.message;
  if (reason.empty() || std::string_view(".!?").find(reason.back()) == std::string_view::npos) reason += ".";
  return reason;
}

} // namespace

platform::foundation::Error unsavedImport(std::string_view kind, const platform::foundation::Error& error) {
  return platform::foundation::Error{"This " + std::string(kind) +
                                     " could not be saved: " + unsavedImportReason(error) +
                                     " Nothing of it was kept; import the file again once the store can be "
                                     "written."};
}

} // namespace velmora
