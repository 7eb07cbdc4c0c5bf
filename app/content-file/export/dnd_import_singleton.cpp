/*
 * Builds the instance on the first call; later calls share it.
 */
#include "app/content-file/export/dnd_import_singleton.h"

namespace velmora {

DnDImportSingleton& DnDImportSingleton::shared() {
  static DnDImportSingleton instance;
  return instance;
}

} // namespace velmora
