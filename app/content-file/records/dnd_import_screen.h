#pragma once

// A DM screen in a content file: its own tile options and its folders. Exported with campaigns
// and sessions; never read back into the store.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_screen_folder.h"
#include "app/content-file/records/dnd_import_screen_option.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportScreen {
  std::optional<std::vector<DnDImportScreenOption>> options;
  std::optional<std::vector<DnDImportScreenFolder>> folders;

  friend bool operator==(const DnDImportScreen&, const DnDImportScreen&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportScreen> {
  static constexpr auto keys() {
    using R = velmora::DnDImportScreen;
    return record::Keys{record::key("options", &R::options), record::key("folders", &R::folders)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportScreen>;
extern template bool velmora::record::equal(const velmora::DnDImportScreen&, const velmora::DnDImportScreen&);
