#pragma once

// Where a piece of home-made content comes from, as content files carry it.

#include "app/content-codec/value.h"
#include "framework/models/vl_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class VLCDSource;

struct DnDImportSource {
  /// A book's title; "" when the stored source names none.
  std::optional<std::string> book{};
  std::optional<std::int64_t> page{};
  std::optional<std::string> customName{};
  std::optional<std::string> link{};
  /// Only ever written as true.
  std::optional<bool> isQuorinOriginal{};
  /// A `DnDSourceType` raw value.
  std::optional<std::string> sourceType{};

  /// The record of a stored source; none without one.
  static std::optional<DnDImportSource> fromStored(const VLCDSource* source);
  /// The source model: the book and kind looked up by name, a page of 0 counted as none.
  std::shared_ptr<quorin::VLSource> toSource() const;

  friend bool operator==(const DnDImportSource&, const DnDImportSource&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSource> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSource;
    return record::Keys{record::key("book", &R::book),
                        record::key("page", &R::page),
                        record::key("customName", &R::customName),
                        record::key("link", &R::link),
                        record::key("isQuorinOriginal", &R::isQuorinOriginal),
                        record::key("sourceType", &R::sourceType)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportSource>;
extern template bool velmora::record::equal(const velmora::DnDImportSource&, const velmora::DnDImportSource&);
