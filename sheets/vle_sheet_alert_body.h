#pragma once

// What the two sheet-alert bodies share: a backer whose tap asks the alert to close, a rounded
// panel that follows light and dark appearance, the hosted sheet and a loading cover. The panel
// and what it holds are placed by constraints, which the alert moves while the keyboard shows.

#include <memory>

#include <QPointer>

#include "platform/ui/appearance_observation.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"
#include "sheets/vle_sheet.h"
#include "sheets/vle_view_styles.h"

namespace vle {

class VLELoading;

class VLESheetAlertBody : public platform::ui::View {
public:
  ~VLESheetAlertBody() override;

  bool isDebugging = false;
  // Parts of the body's nib; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::View* backer = nullptr;
  /// The panel; its style is the subclass's.
  VLEStyledView* alertBacker = nullptr;
  QPointer<VLESheet> sheet;
  VLELoading* loader = nullptr;

  /// Asks the delegate to close the alert; without one nothing happens.
  void didTappedOnBackgroundView();
  /// On the main queue: starts the cover ("Loading...", "One moment please...") and stops touches.
  void startLoader();
  /// On the main queue: fades the cover out and takes touches again at once.
  void stopLoader();
  /// Slate panel in dark appearance, white in light.
  void traitCollectionDidChange();
  void layoutSubviews() override;

protected:
  explicit VLESheetAlertBody(platform::graphics::Rect frame);
  /// Loads the nib: content view, backer, panel and sheet from `buildPanel`, then the tap, colours
  /// and loader.
  void commonInit(std::string_view nibName);
  /// Makes the panel with the sheet inside it and constrains it in the content view.
  virtual VLEStyledView& buildPanel(platform::ui::View& content) = 0;
  virtual void notifyDismiss() = 0;

private:
  static std::unique_ptr<platform::ui::View> buildNib(const platform::ui::NibOwner& owner);

  platform::ui::AppearanceObservation appearance_;
};

} // namespace vle
