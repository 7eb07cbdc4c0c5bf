/*
 * Fills a tile's medium state from a stored document or a stored campaign: icon, colours, a title
 * and two sublabels. Both setUp overloads write their texts through setTexts, and the campaign one
 * takes its title from shownName, which limits the length. Each overload sets the visibility of
 * the detail button itself, so a tile that showed the other kind before comes out right.
 */
#include "app/ui/tile_setup.h"

#include "app/store/velmora_model.h"
#include "app/universal/adventures/dnd_campaign.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/text.h"

#include <string>

namespace velmora {

namespace {

using quorin::VLCardState;
using quorin::VLTileView;

constexpr VLCardState kMedium = VLCardState::medium;
// More than a tile's one line of title holds at any width.
constexpr std::size_t kLongestShownName = 200;

// Writes all three texts on every call; a caller with nothing for a sublabel passes an empty text
// instead of leaving the earlier one.
void setTexts(VLTileView& tile, const std::string& title, const std::string& sublabel1,
              const std::string& sublabel2) {
  tile.title(kMedium, title);
  tile.sublabel1(kMedium, sublabel1);
  tile.sublabel2(kMedium, sublabel2);
}

} // namespace

void setUp(VLTileView& tile, const VLCDFile& libraryFile) {
  tile.icon->setUp(quorin::TileIconArrangement::one, {quorin::ZiVUzeri(quorin::ZiVUzeri::wizard).icon()});
  tile.set(platform::graphics::Color::white());
  tile.set(kMedium);
  // A document has no detail to show: its tile has no detail button.
  tile.detail->setHidden(true);
  tile.detailCover->setHidden(true);
  setTexts(tile, libraryFile.name().value_or("error"), "", "");
  const platform::graphics::Color color = quorin::DuDIvozar::actions().colorFrom(libraryFile.colorIndex());
  tile.set(color, color.darkened(30));
}

void setUp(VLTileView& tile, const Campaign& campaign) {
  // A missing type and a type that DnDCampaign does not know both end as no adventure. The return
  // stands before the first change to the tile, so the tile is never left half filled.
  const auto type = campaign.campaignType();
  const auto adventure = type ? DnDCampaign::from(*type) : std::nullopt;
  if (!adventure) return;

  tile.icon->set(quorin::TileIconArrangement::one);
  if (const auto image = campaignImage(campaign)) tile.icon->icon_one_m->setImage(*image);
  tile.set(kMedium);
  tile.detail->setHidden(false);
  tile.detailCover->setHidden(false);
  tile.set(platform::graphics::Color::white());

  const std::string name = shownName(campaign, "error");
  const DnDCampaign::Appearance appearance = adventure->appearance();
  if (*adventure == DnDCampaign::custom) {
    const auto& colors = quorin::DuDIvozar::actions();
    tile.set(colors.colorFrom(campaign.color1Index()), colors.colorFrom(campaign.color2Index()));
    const auto own = campaign.customCampaignName();
    // An empty name of its own counts as none here, and the adventure's title takes its place.
    setTexts(tile, name, own && !own->empty() ? *own : appearance.title, "Custom");
    return;
  }
  tile.set(appearance.color1, appearance.color2);
  setTexts(tile, name, appearance.title, "Standard");
}

std::string shownName(const Campaign& campaign, std::string_view missing) {
  // Only an absent name is replaced by `missing`; a name that is present but empty stays empty.
  const auto name = campaign.textView(static_cast<std::size_t>(Campaign::Key::userDefinedName));
  return platform::foundation::abbreviated(name.value_or(missing), kLongestShownName);
}

} // namespace velmora
