#pragma once

// The six speeds of a monster stat block, in feet; 0 when the monster lacks that movement.

#include <cstdint>
#include <vector>

namespace quorin {

/// A plain value; every field is fixed at creation.
class VLMonsterMovement {
public:
  /// Note the field order: burrow and swim come before hover.
  constexpr VLMonsterMovement(std::int64_t speed, std::int64_t climb, std::int64_t fly, std::int64_t burrow,
                              std::int64_t swim, std::int64_t hover)
      : speed_(speed), climb_(climb), fly_(fly), burrow_(burrow), swim_(swim), hover_(hover) {}

  /// Walking speed.
  constexpr std::int64_t speed() const { return speed_; }
  constexpr std::int64_t climb() const { return climb_; }
  constexpr std::int64_t fly() const { return fly_; }
  constexpr std::int64_t burrow() const { return burrow_; }
  constexpr std::int64_t swim() const { return swim_; }
  constexpr std::int64_t hover() const { return hover_; }

  /// speed, climb, fly, hover, burrow, swim: hover moves ahead of burrow and swim. The app reads
  /// this list by position.
  std::vector<std::int64_t> values() const;

private:
  std::int64_t speed_;
  std::int64_t climb_;
  std::int64_t fly_;
  std::int64_t burrow_;
  std::int64_t swim_;
  std::int64_t hover_;
};

} // namespace quorin
