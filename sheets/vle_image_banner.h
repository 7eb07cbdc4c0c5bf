#pragma once

// The plain picture header of a sheet: a portrait on a shadowed panel. A tap reports -1 at the
// sheet, like a portrait tap on the banner.

#include <QPointer>

#include "sheets/vle_delegate.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_portrait_banner.h"
#include "sheets/vle_sheet_reporter.h"

namespace vle {

class VLEImageBanner;

class VLEImageBannerDelegate : public VLEDelegate {
public:
  virtual void VLEImageBannerIconPressed(VLEImageBanner& banner) = 0;
};

class VLEImageBanner : public VLEPortraitBanner {
public:
  explicit VLEImageBanner(platform::graphics::Rect frame = {});

  WeakDelegate<VLEImageBannerDelegate> delegate;

  void commonInit();
  void layoutSubviews() override;
  void portraitPressed() override;
};

/// Hosts one VLEImageBanner; registered for the reuse identifier "imageBanner".
class VLECellImageBanner : public VLEElementCell, public VLEImageBannerDelegate {
public:
  explicit VLECellImageBanner(std::string reuseIdentifier = {});

  QPointer<VLEImageBanner> child;

  VLEElementView* elementView() const override { return child.data(); }
  void attach(VLESheet& sheet) override;
  void setUp(const VLEElement& element, const VLEContent& content) override;
  /// "color", then "icon" or else "roundIcon"; the other side is hidden but keeps its picture.
  void setUp(const VLEContent& content);

  void VLEImageBannerIconPressed(VLEImageBanner& banner) override { sheet_.report(banner, -1); }

private:
  VLESheetReporter sheet_;
};

} // namespace vle
