#pragma once

// The body of the image viewer: the picture in a scroll view that zooms up to three times, an
// optional title bar, a close button and the delete, info, edit, previous and next buttons, which
// stay hidden until the alert offers them. Presses go to the delegate.

#include <optional>
#include <string>

#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/view.h"

namespace quorin {

/// What the body's buttons ask of the viewer. Observed, never owned.
class VLImageViewerViewDelegate {
public:
  virtual ~VLImageViewerViewDelegate() = default;
  virtual void dismissImage() {}
  virtual void deleteImage() {}
  virtual void aboutInfoImage() {}
  virtual void editImage() {}
};

class VLImageViewerView : public platform::ui::View, public platform::ui::ScrollViewDelegate {
public:
  /// The body's layout on one kind of device, in points.
  struct Metrics {
    double button;     // side of every round button
    double side;       // gap between the buttons and the screen's sides
    double top;        // gap above the close button and the title bar
    double bottom;     // gap below the button row
    double gap;        // between neighbouring buttons
    double titleSize;  // title font size
    double titleWidth; // widest the title bar gets
  };
  static constexpr Metrics kPhone{44, 16, 56, 32, 16, 18, 10000};
  static constexpr Metrics kTablet{56, 32, 72, 48, 24, 22, 520};
  static constexpr double kMaximumZoom = 3;
  static const Metrics& metrics();

  explicit VLImageViewerView(platform::graphics::Rect frame = {});
  ~VLImageViewerView() override;

  // The nib's views; the body's subviews own them.
  platform::ui::View* contentView = nullptr;
  platform::ui::ImageView* image = nullptr;
  platform::ui::ScrollView* scrollview = nullptr;
  platform::ui::View* scrollviewSubview = nullptr;
  VLImageViewerViewDelegate* delegate = nullptr;
  QuorinButton* dismissButton = nullptr;
  QuorinButton* deleteButton = nullptr;
  QuorinButton* infoButton = nullptr;
  QuorinButton* rightButton = nullptr;
  QuorinButton* editButton = nullptr;
  QuorinButton* leftButton = nullptr;
  platform::ui::Label* title = nullptr;
  QuorinView* titleBacker = nullptr;

  /// The background of every button.
  void setButton(const platform::graphics::Color& color);
  /// A non-empty title shows the bar with it; none or an empty one hides the bar.
  void set(const std::optional<std::string>& titleText);
  /// Lays the picture out again after the device turned.
  void rotated();

  void dismissButtonPressed();
  void trashButtonPressed();
  void infoButtonPressed();
  void editButtonPressed();

  platform::ui::View* viewForZooming(platform::ui::ScrollView& scrollView) override;
  void layoutSubviews() override;

private:
  void commonInit();
  void layOutButtons();

  platform::foundation::Observation orientationObserver_;
};

} // namespace quorin
