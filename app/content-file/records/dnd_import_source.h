#pragma once

// Where a piece of home-made content comes from, in a content file. Every key is optional, so an
// empty object is a valid source.

#include "app/content-file/codec/value.h"
#include "app/store/velmora_model.h"
#include "framework/models/vl_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportSource {
  /// A book's display title.
  std::optional<std::string> book{};
  std::optional<std::int64_t> page{};
  std::optional<std::string> customName{};
  std::optional<std::string> link{};
  /// Only ever written as true, and never read back.
  std::optional<bool> isQuorinOriginal{};
  /// A raw value of the kinds of source ("homebrew").
  std::optional<std::string> sourceType{};

  /// The stored source's fields; the "no page" value leaves the page out. None without a source.
  static std::shared_ptr<DnDImportSource> fromStored(const VLCDSource* stored);
  /// The book and kind parsed leniently (no match: none); a page of 0 is no page.
  std::shared_ptr<quorin::VLSource> toSource() const;

  friend bool operator==(const DnDImportSource&, const DnDImportSource&) = default;
};

/// The source a record names; an empty source when the record has none.
std::shared_ptr<quorin::VLSource> sourceFrom(const std::shared_ptr<DnDImportSource>& record);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSource> {
  static constexpr auto keys() {
    using R = DnDImportSource;
    return std::tuple{key("book", &R::book),
                      key("page", &R::page),
                      key("customName", &R::customName),
                      key("link", &R::link),
                      key("isQuorinOriginal", &R::isQuorinOriginal),
                      key("sourceType", &R::sourceType)};
  }
};
