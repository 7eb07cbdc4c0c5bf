#include "platform/foundation/random_source.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <sys/random.h>

#include "platform/foundation/log.h"

namespace platform::foundation {
namespace {

struct StandardSource {
  std::mutex mutex;
  std::shared_ptr<RandomSource> secure = std::make_shared<SecureRandomSource>();
  std::shared_ptr<RandomSource> current = secure;
  // The sources that each live ScopedRandomSource replaced, innermost last.
  std::vector<std::shared_ptr<RandomSource>> replaced;
};

StandardSource& standardSource() {
  static StandardSource source;
  return source;
}

} // namespace

std::uint64_t RandomSource::uniform(std::uint64_t upperBound) {
  if (upperBound == 0) return 0;
  // Draws below `threshold` would make the low residues more likely, so they are drawn again.
  const std::uint64_t threshold = (0 - upperBound) % upperBound;
  for (;;) {
    const std::uint64_t bits = nextBits();
    if (bits >= threshold) return bits % upperBound;
  }
}

std::int64_t RandomSource::uniformInRange(std::int64_t lowest, std::int64_t highest) {
  if (highest < lowest) return lowest;
  // Unsigned arithmetic wraps where signed would overflow; a span of 0 means all 2^64 values.
  const std::uint64_t span = static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest) + 1;
  const std::uint64_t offset = span == 0 ? nextBits() : uniform(span);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lowest) + offset);
}

double RandomSource::uniformUnit() {
  // The top 53 bits fill a double's mantissa exactly.
  return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

RandomSource& RandomSource::standard() {
  StandardSource& source = standardSource();
  std::lock_guard lock(source.mutex);
  return *source.current;
}

void RandomSource::replaceStandard(std::shared_ptr<RandomSource> replacement) {
  StandardSource& source = standardSource();
  std::lock_guard lock(source.mutex);
  source.current = replacement ? std::move(replacement) : source.secure;
}

std::uint64_t SecureRandomSource::nextBits() {
  std::uint64_t value = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&value);
  std::size_t filled = 0;
  while (filled < sizeof value) {
    const ssize_t got = getrandom(bytes + filled, sizeof value - filled, 0);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (got < 0 && errno != EINTR) {
      // Predictable numbers are worse than stopping: the system has no usable secure source.
      log(std::string("getrandom failed: ") + std::strerror(errno));
      std::abort();
    }
  }
  return value;
}

std::uint64_t SeededRandomSource::nextBits() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

ScopedRandomSource::ScopedRandomSource(std::shared_ptr<RandomSource> replacement) {
  StandardSource& source = standardSource();
  std::lock_guard lock(source.mutex);
  source.replaced.push_back(source.current);
  source.current = replacement ? std::move(replacement) : source.secure;
}

ScopedRandomSource::~ScopedRandomSource() {
  StandardSource& source = standardSource();
  std::lock_guard lock(source.mutex);
  source.current = source.replaced.back();
  source.replaced.pop_back();
}

} // namespace platform::foundation
