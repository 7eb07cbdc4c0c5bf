#include "platform/services/beside_turns.h"

#include <algorithm>
#include <utility>

namespace platform::services {

namespace {

double total = 0;
double longest = 0;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

BesideTurn::BesideTurn() : start_(std::chrono::steady_clock::now()) {}

BesideTurn::~BesideTurn() {
  const double took = secondsSince(start_);
  total += took;
  longest = std::max(longest, took);
}

bool BesideTurn::shareUsed() const {
  return secondsUsed() >= kShareSeconds;
}

double BesideTurn::secondsUsed() const {
  return secondsSince(start_);
}

double BesideTurn::totalSeconds() {
  return total;
}

double BesideTurn::takeLongestSeconds() {
  return std::exchange(longest, 0.0);
}

} // namespace platform::services
