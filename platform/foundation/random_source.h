#pragma once

// Random draws. Production code draws from the operating system's secure source; every component
// that draws takes a `RandomSource&` (defaulting to `RandomSource::standard()`) so tests can seed.

#include <cstdint>
#include <memory>

namespace platform::foundation {

class RandomSource {
public:
  virtual ~RandomSource() = default;
  /// 64 uniformly random bits.
  virtual std::uint64_t nextBits() = 0;

  /// A uniform draw from [0, upperBound), without modulo bias. `upperBound` 0 gives 0.
  std::uint64_t uniform(std::uint64_t upperBound);
  /// A uniform draw from the closed range [lowest, highest]; gives `lowest` when highest < lowest.
  std::int64_t uniformInRange(std::int64_t lowest, std::int64_t highest);
  /// A uniform double in [0, 1).
  double uniformUnit();

  /// The process-wide source: the operating system's secure generator unless a test replaced it.
  static RandomSource& standard();
  /// Replaces the process-wide source (tests); passing null restores the secure one.
  static void replaceStandard(std::shared_ptr<RandomSource> source);
};

/// The operating system's secure source (getrandom).
class SecureRandomSource final : public RandomSource {
public:
  std::uint64_t nextBits() override;
};

/// A deterministic generator for tests (splitmix64): the same seed gives the same draws.
class SeededRandomSource final : public RandomSource {
public:
  explicit SeededRandomSource(std::uint64_t seed) : state_(seed) {}
  std::uint64_t nextBits() override;
  /// Draws from now on as a source made with `seed` would, for the views that hold this one.
  void reseed(std::uint64_t seed) { state_ = seed; }

private:
  std::uint64_t state_;
};

/// Makes `source` the process-wide one for the lifetime of this object (tests).
class ScopedRandomSource {
public:
  explicit ScopedRandomSource(std::shared_ptr<RandomSource> source);
  ~ScopedRandomSource();
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;
};

} // namespace platform::foundation
