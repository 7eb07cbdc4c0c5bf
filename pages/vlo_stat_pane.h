#pragma once

// The pane through which a creator collects the six ability scores: it holds one inner pane per
// method (point buy, standard array, custom or rolled), shows the chosen one, and reports every
// change to one delegate. Each inner pane keeps its own scores; switching the method copies
// nothing, so switching back shows the earlier values.

#include <cstdint>
#include <vector>

#include "pages/vlo_custom_stat_pane.h"
#include "pages/vlo_pane.h"
#include "pages/vlo_point_buy_stat_pane.h"
#include "pages/vlo_standard_stat_pane.h"
#include "platform/foundation/notification_center.h"

namespace vlo {

enum class VLOStatsType : std::uint8_t { pointBuy, standard, custom };

class VLOStatPane;

/// Observed, never owned. `pane` is always the ability-score pane itself.
class VLOStatPaneDelegate {
public:
  virtual ~VLOStatPaneDelegate() = default;
  /// After any change of an inner pane's scores; read them with `getStats()`.
  virtual void VLOStatPaneStatsChanged(VLOStatPane& pane) = 0;
  /// The point-buy points or settings button; answer with `setUpPointBuy(total)`.
  virtual void VLOStatsPointBuyEditPointTotalRequest(VLOStatPane&) {}
  /// Never asked by the pane: the budget arrives through `setUpPointBuy(total)`.
  virtual std::int64_t VLOStatsPointBuyGetPointTotal() { return 27; }
  /// A custom row, 0 to 5, was tapped in edit mode; answer with `update(type, stats)`.
  virtual void VLOStatsCustomEditRequest(VLOStatPane&, std::int64_t /*index*/) {}
  /// The custom settings button; answer with `setCustomStatRoll(num, type, drop)`.
  virtual void VLOStatsCustomEditRollRequest(VLOStatPane&) {}
};

class VLOStatPane : public VLOPane,
                    public VLOPointBuyStatPaneDelegate,
                    public VLOStandardStatPaneDelegate,
                    public VLOCustomStatPaneDelegate {
public:
  explicit VLOStatPane(platform::graphics::Rect frame = {});
  ~VLOStatPane() override;

  VLOPaneType paneType() const override { return VLOPaneType::stats; }

  // Outlets of the nib "VLOStatPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  VLOCustomStatPane* custom = nullptr;
  VLOPointBuyStatPane* pointBuy = nullptr;
  VLOStandardStatPane* standard = nullptr;
  /// The method last given to `setUpFor`; setting it directly changes only what `getStats` reads.
  VLOStatsType type = VLOStatsType::custom;
  VLOStatPaneDelegate* delegate = nullptr;

  /// Shows the inner pane of `type` and hides the others.
  void setUpFor(VLOStatsType type);
  /// The scores of the inner pane of `type`, in row order.
  std::vector<std::int64_t> getStats() const;
  /// Replaces the custom scores with six values; anything else is ignored.
  void update(VLOStatsType type, const std::vector<std::int64_t>& stats);
  void update(const platform::graphics::Color& color);
  /// Zeroes the custom scores and resets the point buy; the standard array keeps its order.
  void resetAllStats();
  void setCustom(bool isMoving);
  /// A new budget: resets the point buy to it and zeroes the custom scores.
  void setUpPointBuy(std::int64_t total);
  /// The dice rule of the next roll; nothing is rolled now.
  void setCustomStatRoll(std::int64_t num, std::int64_t type, std::int64_t drop);
  void reloadAllStats();
  void ViewDidTransitionRectToSize();
  void layoutSubviews() override;

  void pointBuyStatsChanged() override;
  void pointBuyEditTotalRequested() override;
  void pointBuyResetRequested() override;
  void standardStatsChanged() override;
  void customStatsChanged() override;
  void customEditRequested(std::int64_t index) override;
  void customEditRollRequested() override;

private:
  void commonInit();

  platform::foundation::Observation transitionObserver_;
};

} // namespace vlo
