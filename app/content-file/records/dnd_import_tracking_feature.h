#pragma once

// The tracked state of a character's feature in a content file: its charges, toggle, text and the
// choices made in it, each of which may lead on to a further tracked feature. Carried inside
// standard characters and never read into the program.

#include "app/content-codec/codec.h"
#include "app/content-codec/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportTrackingFeature;

struct DnDImportTrackingFeatureSelection {
  std::int64_t choiceIndex = 0;
  std::optional<std::string> content{};
  bool isCustomFeature = false;
  std::int64_t level = 0;
  std::string name{};
  std::optional<std::int64_t> skillIndex{};
  std::int64_t specialEffectIndex = 0;
  std::optional<std::int64_t> statIndex{};
  std::string type{};
  /// The feature the choice leads to; shared between copies, which never change it.
  std::shared_ptr<DnDImportTrackingFeature> childTracking{};
};

struct DnDImportTrackingFeature {
  std::int64_t charges = 0;
  std::optional<bool> isToggled{};
  std::string name{};
  bool isCustom = false;
  bool isFeat = false;
  std::optional<std::vector<DnDImportTrackingFeatureSelection>> selections{};
  std::optional<std::string> textbox{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportTrackingFeatureSelection> {
  static constexpr auto keys() {
    using R = velmora::DnDImportTrackingFeatureSelection;
    return record::Keys{record::key("choiceIndex", &R::choiceIndex),
                        record::key("content", &R::content),
                        record::key("isCustomFeature", &R::isCustomFeature),
                        record::key("level", &R::level),
                        record::key("name", &R::name),
                        record::key("skillIndex", &R::skillIndex),
                        record::key("specialEffectIndex", &R::specialEffectIndex),
                        record::key("statIndex", &R::statIndex),
                        record::key("type", &R::type),
                        record::key("childTracking", &R::childTracking)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportTrackingFeatureSelection>;
extern template bool velmora::record::equal(const velmora::DnDImportTrackingFeatureSelection&,
                                            const velmora::DnDImportTrackingFeatureSelection&);

template <>
struct velmora::record::Schema<velmora::DnDImportTrackingFeature> {
  static constexpr auto keys() {
    using R = velmora::DnDImportTrackingFeature;
    return record::Keys{record::key("charges", &R::charges), record::key("isToggled", &R::isToggled),
                        record::key("name", &R::name),       record::key("isCustom", &R::isCustom),
                        record::key("isFeat", &R::isFeat),   record::key("selections", &R::selections),
                        record::key("textbox", &R::textbox)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportTrackingFeature>;
extern template bool velmora::record::equal(const velmora::DnDImportTrackingFeature&,
                                            const velmora::DnDImportTrackingFeature&);

/// A chain of features led to by choices is refused past the nesting limit of content files, also
/// when the JSON did not come through the file reader's own check.
template <>
struct velmora::record::Value<std::shared_ptr<velmora::DnDImportTrackingFeature>> {
  using Feature = velmora::DnDImportTrackingFeature;

  static std::shared_ptr<Feature> read(const nlohmann::json& json, Path& path) {
    if (json.is_null()) return nullptr;
    const Level level(path);
    return std::make_shared<Feature>(Value<Feature>::read(json, path));
  }
  static nlohmann::json write(const std::shared_ptr<Feature>& feature) {
    return feature ? Value<Feature>::write(*feature) : nlohmann::json();
  }

private:
  /// Features entered below the one a character lists, on this thread.
  static int& depth() {
    thread_local int levels = 0;
    return levels;
  }
  class Level {
  public:
    explicit Level(const Path& path) {
      if (++depth() >= maximumNesting) {
        --depth();
        path.fail("tracked features nest deeper than 32 levels");
      }
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { --depth(); }
  };
};
