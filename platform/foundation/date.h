#pragma once

#include <chrono>

namespace platform::foundation {

/// A moment in microseconds since 1970: wide enough for any calendar year the program shows (a
/// nanosecond count would end in 2262).
using Date = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

} // namespace platform::foundation
