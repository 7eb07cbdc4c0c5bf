/*
 * Keeps one running sum and one longest turn for the whole program, both updated when a turn
 * object is destroyed; a turn still open counts in neither. Start and end are both read through
 * one replaceable clock.
 */
#include "platform/services/beside_turns.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform::services {

namespace {

double total = 0;
double longest = 0;
const QueueClock* turnClock = nullptr; // none: the wall clock

double now() {
  if (turnClock) return turnClock->now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double secondsSince(double start) {
  return now() - start;
}

} // namespace

BesideTurn::BesideTurn() : start_(now()) {}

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

// An open turn keeps the start it read from the former clock, so the clock must change between
// turns, never during one.
void BesideTurn::setClock(const QueueClock* clock) {
  turnClock = clock;
}

double BesideTurn::clockSeconds() {
  return now();
}

SteppingClock::SteppingClock(double step) : step_(step) {
  BesideTurn::setClock(this);
}

SteppingClock::~SteppingClock() {
  BesideTurn::setClock(nullptr);
}

} // namespace platform::services
