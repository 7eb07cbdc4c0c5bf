#include "platform/store/stored_value.h"

#include "platform/foundation/assert.h"

#include <algorithm>
#include <new>
#include <string>
#include <variant>

namespace platform::store {

StoredValue::StoredValue(const SqlValue& value) {
  std::visit(
      [this](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::int64_t> || std::is_same_v<Held, double>) {
          *this = StoredValue(held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
          *this = ofText(held);
        } else if constexpr (std::is_same_v<Held, Data>) {
          *this = ofData(held);
        }
      },
      value);
}

StoredValue::StoredValue(const StoredValue& other) : tag_(other.tag_) {
  if (other.inBlock()) {
    const std::string_view held = other.bytes();
    tag_ = tagOf(other.kind());
    keepInBlock(held.data(), held.size());
    return;
  }
  std::memcpy(bytes_, other.bytes_, sizeof bytes_);
}

StoredValue& StoredValue::operator=(const StoredValue& other) {
  if (this != &other) *this = StoredValue(other);
  return *this;
}

void StoredValue::keepInBlock(const void* bytes, std::size_t size) {
  char* block = static_cast<char*>(::operator new(size));
  std::memcpy(block, bytes, size);
  std::memcpy(bytes_, &block, sizeof block);
  const auto count = static_cast<std::uint64_t>(size);
  std::memcpy(bytes_ + sizeof block, &count, kSizeBytes);
  tag_ |= kInBlock;
}

SqlValue StoredValue::sqlValue() const {
  switch (kind()) {
  case Kind::null:
    return std::monostate{};
  case Kind::integer:
    return loaded<std::int64_t>();
  case Kind::real:
    return loaded<double>();
  case Kind::text:
    return std::string(bytes());
  case Kind::data: {
    const auto held = *data();
    return Data(held.begin(), held.end());
  }
  }
  foundation::unreachable("a stored value of no kind");
}

bool operator==(const StoredValue& left, const StoredValue& right) {
  if (left.kind() != right.kind()) return false;
  switch (left.kind()) {
  case StoredValue::Kind::null:
    return true;
  case StoredValue::Kind::integer:
    return left.loaded<std::int64_t>() == right.loaded<std::int64_t>();
  case StoredValue::Kind::real:
    return left.loaded<double>() == right.loaded<double>();
  case StoredValue::Kind::text:
  case StoredValue::Kind::data:
    return left.bytes() == right.bytes();
  }
  foundation::unreachable("a stored value of no kind");
}

namespace {

template <class T>
int threeWay(const T& left, const T& right) {
  return left < right ? -1 : (right < left ? 1 : 0);
}

/// SQLite's storage classes in their order: NULL, numbers, text, data.
int storageRank(StoredValue::Kind kind) {
  switch (kind) {
  case StoredValue::Kind::null:
    return 0;
  case StoredValue::Kind::integer:
  case StoredValue::Kind::real:
    return 1;
  case StoredValue::Kind::text:
    return 2;
  case StoredValue::Kind::data:
    return 3;
  }
  foundation::unreachable("a stored value of no kind");
}

// An integer against a real, exactly: the long double holds every 64-bit integer.
int compareNumbers(const StoredValue& left, const StoredValue& right) {
  const auto leftInteger = left.integer();
  const auto rightInteger = right.integer();
  if (leftInteger && rightInteger) return threeWay(*leftInteger, *rightInteger);
  const auto asLong = [](const StoredValue& value) {
    const auto integer = value.integer();
    return integer ? static_cast<long double>(*integer) : static_cast<long double>(*value.real());
  };
  return threeWay(asLong(left), asLong(right));
}

int compareBytes(std::span<const std::uint8_t> left, std::span<const std::uint8_t> right) {
  const std::size_t shared = std::min(left.size(), right.size());
  const int order = shared == 0 ? 0 : std::memcmp(left.data(), right.data(), shared);
  if (order != 0) return order;
  return threeWay(left.size(), right.size());
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

int compareAsSqlite(const StoredValue& left, const StoredValue& right) {
  const int leftRank = storageRank(left.kind());
  const int rightRank = storageRank(right.kind());
  if (leftRank != rightRank) return threeWay(leftRank, rightRank);
  if (const auto text = left.text()) return compareBytes(bytesOf(*text), bytesOf(*right.text()));
  if (const auto data = left.data()) return compareBytes(*data, *right.data());
  if (leftRank == 0) return 0;
  return compareNumbers(left, right);
}

} // namespace platform::store
