#pragma once

// The adventures a campaign can follow: the published ones and the game master's own (`custom`).
// A campaign stores the raw value of its adventure, or "Custom"; every reader looks the stored text
// up with `from`.

#include "framework/look/zi_vu_zeri.h"
#include "framework/support/case_table.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Campaign;

class DnDCampaign : public quorin::CaseTable<DnDCampaign> {
public:
  enum Case : std::uint8_t {
#define DND_CAMPAIGN_CASE(name, title, cover, r1, g1, b1, r2, g2, b2) name,
#include "app/universal/adventures/dnd_campaign.def"
#undef DND_CAMPAIGN_CASE
  };

  /// How an adventure shows: its title, its pictures for dark and light mode and its two colours.
  struct Appearance {
    std::string title;
    quorin::ZiVUzeri image1;
    quorin::ZiVUzeri image2;
    platform::graphics::Color color1;
    platform::graphics::Color color2;
  };

  constexpr DnDCampaign(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  /// The adventure for a stored or typed text: lower-cased and trimmed, it equals the lower-cased
  /// key of a case ("Custom" for the custom one); none otherwise.
  static std::optional<DnDCampaign> from(std::string_view name);
  /// Every case but `custom`, in case order.
  static const std::vector<DnDCampaign>& adventures();

  const std::string& title() const;
  Appearance appearance() const;

  friend constexpr bool operator==(DnDCampaign, DnDCampaign) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// The campaign's picture: none when its adventure is unknown; the custom campaign's own icon (the
/// expanded icon list at its `iconIndex`); an adventure's dark-mode picture otherwise.
std::optional<platform::graphics::Image> campaignImage(const Campaign& campaign);

} // namespace velmora
