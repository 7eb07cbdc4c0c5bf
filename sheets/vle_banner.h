#pragma once

// The character header of a sheet: a portrait over the six ability-score bubbles, strength to
// charisma (indexes 0-5). A bubble tap reports its index, a portrait tap -1 at the sheet.

#include <array>

#include <QPointer>

#include "sheets/vle_element_cell.h"
#include "sheets/vle_portrait_banner.h"
#include "sheets/vle_sheet_reporter.h"
#include "sheets/vle_stat.h"

namespace vle {

class VLEBanner;

class VLEBannerDelegate : public VLEDelegate {
public:
  virtual void VLEBannerStatPressed(VLEBanner& banner, std::int64_t index) = 0;
  virtual void VLEBannerIconPressed(VLEBanner& banner) = 0;
};

class VLEBanner : public VLEPortraitBanner, public VLEStatDelegate {
public:
  explicit VLEBanner(platform::graphics::Rect frame = {});

  VLEStat* str = nullptr;
  VLEStat* dex = nullptr;
  VLEStat* con = nullptr;
  VLEStat* int_ = nullptr;
  VLEStat* wis = nullptr;
  VLEStat* chr = nullptr;
  WeakDelegate<VLEBannerDelegate> delegate;

  void commonInit();
  /// The portrait's colours and each bubble's for the same appearance.
  void configureDarkMode() override;
  /// Strength, dexterity, constitution, intelligence, wisdom, charisma.
  std::array<VLEStat*, 6> statViews() const;
  void layoutSubviews() override;

  void portraitPressed() override;
  void VLEStatPressed(VLEStat& stat) override;
};

/// Hosts one VLEBanner; registered for the reuse identifier "banner".
class VLECellBanner : public VLEElementCell, public VLEBannerDelegate {
public:
  explicit VLECellBanner(std::string reuseIdentifier = {});

  QPointer<VLEBanner> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  void setUp(const VLEElement& element, const VLEContent& content) override;
  /// "color"; the numbered "title…", "content…", "exponent…" texts and "element…Alpha" of the six
  /// bubbles; "icon" or else "roundIcon" (the other side emptied and hidden); "textColor" of the
  /// scores and "secondaryTextColor" of the captions.
  void setUp(const VLEContent& content);

  void VLEBannerStatPressed(VLEBanner& banner, std::int64_t index) override { sheet_.report(banner, index); }
  void VLEBannerIconPressed(VLEBanner& banner) override { sheet_.report(banner, -1); }

private:
  VLESheetReporter sheet_;
};

} // namespace vle
