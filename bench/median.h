#pragma once

// The middle of a set of timings: unlike the mean, one run slowed by the machine moves it little.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmora::bench {

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

} // namespace velmora::bench
