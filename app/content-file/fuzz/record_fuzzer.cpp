// libFuzzer entry point: arbitrary bytes read as every record kind, as the character records that
// batches carry and as the spell filter, and through the kind detection the way the program opens a file. A
// refusal is the expected answer to most inputs; a record that does not read back as itself after writing, or
// a detected kind whose own reader then refuses the file, stops the run.

#include "app/content-file/fuzz/record_kinds.h"
#include "app/content-file/import/import_type_detection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void stop(const char* what, const std::string& kind) {
  std::fprintf(stderr, "%s %s\n", kind.c_str(), what);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using velmora::record::ReadOutcome;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& kind : velmora::record::recordKinds()) {
    if (kind.read(bytes) == ReadOutcome::differs) stop("does not read back as itself", kind.type.rawValue());
  }
  for (const auto& nested : velmora::record::nestedRecordKinds()) {
    if (nested.read(bytes) == ReadOutcome::differs)
      stop("does not read back as itself", std::string(nested.name));
  }
  // The program detects the kind, then reads the file again with that kind's reader.
  const auto detection = velmora::getTypeFrom(bytes);
  if (detection.kind) {
    const auto kinds = velmora::record::recordKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const auto& kind) { return kind.type == *detection.kind; });
    if (found == kinds.end() || found->read(bytes) != ReadOutcome::roundTrips)
      stop("was detected but does not read as its kind", detection.kind->rawValue());
  }
  return 0;
}
