#pragma once

// A column value as objects and rows read ahead keep it: what a SqlValue holds (NULL, a whole or a
// real number, text, data) in 16 bytes rather than 40. Numbers, and text or data of up to 15
// bytes, lie inside the value; longer text or data lie in one heap block of their own. Tens of
// thousands of objects keep dozens of values each, most of them NULL or numbers, so the size of
// one value is most of what they cost. Equal exactly when the SqlValues they hold are equal.

#include "platform/store/value.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace platform::store {

class StoredValue {
public:
  enum class Kind : std::uint8_t { null, integer, real, text, data };

  StoredValue() noexcept = default;
  explicit StoredValue(std::int64_t integer) noexcept : tag_(tagOf(Kind::integer)) {
    std::memcpy(bytes_, &integer, sizeof integer);
  }
  explicit StoredValue(double real) noexcept : tag_(tagOf(Kind::real)) {
    std::memcpy(bytes_, &real, sizeof real);
  }
  explicit StoredValue(const SqlValue& value);
  static StoredValue ofText(std::string_view text) {
    return StoredValue(Kind::text, text.data(), text.size());
  }
  static StoredValue ofData(std::span<const std::uint8_t> data) {
    return StoredValue(Kind::data, data.data(), data.size());
  }

  StoredValue(const StoredValue& other);
  StoredValue(StoredValue&& other) noexcept : tag_(std::exchange(other.tag_, 0)) {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
  }
  StoredValue& operator=(const StoredValue& other);
  StoredValue& operator=(StoredValue&& other) noexcept {
    if (this == &other) return *this;
    freeBlock();
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    tag_ = std::exchange(other.tag_, 0);
    return *this;
  }
  ~StoredValue() { freeBlock(); }

  Kind kind() const { return static_cast<Kind>(tag_ & kKindBits); }
  bool isNull() const { return tag_ == 0; }
  /// Each answers the value when it is of that kind, and none otherwise.
  std::optional<std::int64_t> integer() const {
    if (kind() != Kind::integer) return std::nullopt;
    return loaded<std::int64_t>();
  }
  std::optional<double> real() const {
    if (kind() != Kind::real) return std::nullopt;
    return loaded<double>();
  }
  /// A view into this value: it lasts while the value does not change.
  std::optional<std::string_view> text() const {
    if (kind() != Kind::text) return std::nullopt;
    return bytes();
  }
  std::optional<std::span<const std::uint8_t>> data() const {
    if (kind() != Kind::data) return std::nullopt;
    const std::string_view held = bytes();
    return std::span(reinterpret_cast<const std::uint8_t*>(held.data()), held.size());
  }
  /// The same value as a SqlValue (a copy of any text or data).
  SqlValue sqlValue() const;

  /// As SqlValue's `==`: the same kind and value; real numbers as `==` compares them.
  friend bool operator==(const StoredValue& left, const StoredValue& right);

private:
  // The last byte: the kind, whether the bytes lie in a block, and the length of bytes kept inside.
  static constexpr std::uint8_t kKindBits = 0x07;
  static constexpr std::uint8_t kInBlock = 0x08;
  static constexpr int kLengthShift = 4;
  static constexpr std::size_t kInsideBytes = 15;

  static constexpr std::uint8_t tagOf(Kind kind) { return static_cast<std::uint8_t>(kind); }
  StoredValue(Kind kind, const void* bytes, std::size_t size) : tag_(tagOf(kind)) {
    if (size > kInsideBytes) {
      keepInBlock(bytes, size);
    } else {
      if (size > 0) std::memcpy(bytes_, bytes, size);
      tag_ |= static_cast<std::uint8_t>(size << kLengthShift);
    }
  }
  void keepInBlock(const void* bytes, std::size_t size);
  template <class T>
  T loaded() const {
    T value;
    std::memcpy(&value, bytes_, sizeof value);
    return value;
  }
  bool inBlock() const { return (tag_ & kInBlock) != 0; }
  /// A block's address lies at the start of the value, and its size in the seven bytes after it.
  static constexpr std::size_t kSizeBytes = kInsideBytes - sizeof(char*);
  char* block() const { return loaded<char*>(); }
  std::size_t blockSize() const {
    std::uint64_t size = 0;
    std::memcpy(&size, bytes_ + sizeof(char*), kSizeBytes); // the low bytes, first on this machine
    return static_cast<std::size_t>(size);
  }
  std::string_view bytes() const {
    if (inBlock()) return {block(), blockSize()};
    return {reinterpret_cast<const char*>(bytes_), static_cast<std::size_t>(tag_ >> kLengthShift)};
  }
  void freeBlock() {
    if (inBlock()) ::operator delete(block());
  }

  alignas(8) unsigned char bytes_[kInsideBytes];
  std::uint8_t tag_ = 0;
};

static_assert(sizeof(StoredValue) == 16);
static_assert(std::endian::native == std::endian::little, "a block's size is kept in its low bytes");

/// How SQLite orders two column values with the binary collation (`ORDER BY` ascending): NULL, then
/// numbers by value, then text and then data, each byte for byte. Negative, zero or positive.
int compareAsSqlite(const StoredValue& left, const StoredValue& right);

} // namespace platform::store
