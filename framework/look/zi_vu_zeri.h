#pragma once

// The icons the framework ships: class emblems, adventure and book covers, dice, faction badges,
// interface glyphs, condition symbols, social links, the product's logos and source badges. The
// raw value of a case is also the name of its image in the framework's bundle folder.
//
// The class-icon and expanded-icon positions (`classIndex()`, `constants::classIcons()`,
// `constants::expandedList()`) are stored by other parts of the program, so those lists keep
// their order.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/random_source.h"
#include "platform/graphics/image.h"

namespace quorin {

class ZiVUzeri : public CaseTable<ZiVUzeri> {
public:
  enum Case : std::uint8_t {
#define ZI_VU_ZERI_CASE(name, raw, image) name,
#include "framework/look/zi_vu_zeri.def"
#undef ZI_VU_ZERI_CASE
  };

  constexpr ZiVUzeri(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(ZiVUzeri, ZiVUzeri) = default;

  /// "Blood Hunter" for `bloodHunter`; otherwise the raw value with only its first letter in upper
  /// case ("Theriseoftiamat", "D20").
  std::string proper() const;
  /// The position of a class emblem in `constants::classIcons()`; none for every other icon.
  std::optional<std::int64_t> classIndex() const;

  /// The case's image from the framework's bundle: `framework/images` in the resource folder (the
  /// VELMORA_RESOURCE_DIR environment variable when set, else the one fixed at build time). A
  /// missing image is logged as
  /// "ZiVUzeri.icon() error" and gives the empty image, so callers always have one to show.
  platform::graphics::Image icon() const;
  /// The short word a screen reader says for the icon ("Close" for `cancel`, "Add" for `add`),
  /// which its image carries as its spoken name.
  std::string_view spokenWord() const;
  /// Starts decoding those of `icons` not decoded yet on a thread of their own (once a folder):
  /// `icon()` then takes each from there, waiting for it if need be.
  static void decodeAhead(const std::vector<ZiVUzeri>& icons);
  /// `icon()` in template rendering, drawn in the tint of the view that shows it.
  platform::graphics::Image template_() const;

  struct actions {
    /// The first case whose display name or raw value equals the text ignoring letter case.
    std::optional<ZiVUzeri> getIconFrom(const std::optional<std::string>& string) const;
    /// The entry of `constants::classIcons()` at that position; none outside 0...13.
    std::optional<ZiVUzeri> getIconFromClassIndex(std::int64_t classIndex) const;
    /// The entry of `constants::expandedList()` at that position; none outside 0...24.
    std::optional<ZiVUzeri> getIconFromExpandedIndex(std::int64_t expandedIndex) const;
    /// The entry of `constants::campaignIcons()` at that position; none outside 0...10.
    std::optional<ZiVUzeri> getIconFromCampaignIndex(std::int64_t campaignIndex) const;
    /// A uniformly drawn class-icon position, 0...13.
    std::int64_t randomClassIndex(
        platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
    /// The raw value of the class icon at `index` followed by "Icon" ("bardIcon");
    /// "barbarianIcon" outside 0...13.
    std::string getWebIconNameFrom(std::int64_t index) const;
  };

  struct constants {
    /// The fourteen class emblems by class index (barbarian, bard, cleric, ... gunslinger).
    static const std::vector<ZiVUzeri>& classIcons();
    /// The eleven adventure covers a campaign can show.
    static const std::vector<ZiVUzeri>& campaignIcons();
    /// `classIcons()` followed by `campaignIcons()`.
    static const std::vector<ZiVUzeri>& expandedList();
  };

  /// A picture of the framework's bundle that is no icon (its "pictures" folder beside the
  /// icons' folder), by file name without its extension ("charIcon"); none when there is none.
  static std::optional<platform::graphics::Image> namedImage(std::string_view name);

private:
  friend CaseTable;
  platform::graphics::Image decodedIcon() const;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
