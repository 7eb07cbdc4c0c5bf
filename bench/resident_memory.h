#pragma once

// The process's memory as the kernel and the allocator account it, in MiB, for the started
// programs that print what a screen costs.

#include <malloc.h>

#include <fstream>
#include <string>

namespace velmora::bench {

/// A line of the kernel's status of the process: `VmRSS:` by default, the resident memory;
/// `RssAnon:` and `RssFile:` its anonymous and file-backed parts.
inline double residentMiB(const std::string& line = "VmRSS:") {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field == line) {
      double kibibytes = 0;
      status >> kibibytes;
      return kibibytes / 1024;
    }
  }
  return 0;
}

/// Starts the kernel's count of the highest resident memory (`VmHWM:`) again from now.
inline void resetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

/// The allocator's blocks in use (every thread's heap and the blocks mapped on their own), and the
/// freed bytes it keeps inside its heaps.
struct HeapMiB {
  double inUse = 0;
  double keptFree = 0;
};

inline HeapMiB heapMiB() {
  const struct mallinfo2 info = mallinfo2();
  constexpr double kMebibyte = 1024.0 * 1024.0;
  return {static_cast<double>(info.uordblks + info.hblkhd) / kMebibyte,
          static_cast<double>(info.fordblks) / kMebibyte};
}

} // namespace velmora::bench
