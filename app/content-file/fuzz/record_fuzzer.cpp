// libFuzzer entry point: arbitrary bytes read as every record kind. A refusal is the expected
// answer to most inputs; a record that does not read back as itself after writing stops the run.

#include "app/content-file/fuzz/record_kinds.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& kind : velmora::record::recordKinds()) {
    if (kind.read(bytes) == velmora::record::ReadOutcome::differs) {
      std::fprintf(stderr, "%s does not read back as itself\n", kind.type.rawValue().c_str());
      std::abort();
    }
  }
  return 0;
}
