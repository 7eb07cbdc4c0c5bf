// libFuzzer entry point of the import stage that writes: arbitrary bytes read as each kind the
// import can store (every single-record kind, a batch, a campaign, a session, a character) and
// handed to its writer over a store of its own. A refused write that changes
// the store's files stops the run.

#include "app/content-file/fuzz/import_writes.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

std::filesystem::path openFuzzStore() {
  // Batches are saved on turns of the main queue, which runs on the application's event loop.
  static int argc = 1;
  static char name[] = "import_fuzzer";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  const auto path = std::filesystem::temp_directory_path() / "velmora-import-fuzzer.sqlite";
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    std::filesystem::remove(path.string() + suffix);
  auto opened = velmora::openVelmoraStore(path.string());
  if (!opened) std::abort();
  // The fuzzer's store stays installed until the process ends.
  (void)velmora::CoreDataStack::replacePersistentContainer(std::move(*opened)).release();
  return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path storeFile = openFuzzStore();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& kind : velmora::record::importWriteKinds()) {
    if (kind.write(bytes, storeFile) == velmora::record::WriteOutcome::refusedChanged) {
      std::fprintf(stderr, "%s: a refused write changed the store\n", kind.type.rawValue().c_str());
      std::abort();
    }
  }
  return 0;
}
