#pragma once

// The card in which the user names a new journal note and picks its icon and colour (or changes
// those of a note): a name field, a strip of icons, a strip of colours and a done button on a
// rounded card over a background that closes the alert when tapped. The view holds no choice of its
// own: its container is the strips' data source and delegate, the name field's delegate and the
// done button's target, and keeps what was chosen.

#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view.h"

namespace velmora {

/// The container; observed, never owned.
class QuorinMFNewNoteAlertViewDelegate {
public:
  virtual ~QuorinMFNewNoteAlertViewDelegate() = default;
  virtual void dismiss() = 0;
};

class QuorinMFNewNoteAlertView : public platform::ui::View {
public:
  /// The strips' cells: 44 points square, 8 points in from each end, no gap between them.
  static constexpr double kCellSize = 44;
  static constexpr double kStripInset = 8;
  static constexpr double kStripCornerRadius = 6;

  explicit QuorinMFNewNoteAlertView(platform::graphics::Rect frame = {});
  ~QuorinMFNewNoteAlertView() override;

  QuorinMFNewNoteAlertViewDelegate* delegate = nullptr;
  bool isDebugging = false;
  platform::ui::View* contentView =
      nullptr; ///< the nib's root; it and the outlets below are owned through Qt parenting
  quorin::QuorinSoftRoundView* alertBacker = nullptr;
  platform::ui::CollectionView* iconCV = nullptr;
  platform::ui::CollectionView* colorCV = nullptr;
  quorin::QuorinButton* doneButton = nullptr;
  platform::ui::TextField* nameTF = nullptr;
  platform::ui::View* backer = nullptr;

  /// Light: a white card on strips and field of (241, 242, 246); dark: a (53, 65, 71) card on (83, 95, 101).
  virtual void configureDarkMode();
  /// The background's tap: the delegate's `dismiss`, when there is one.
  void didTappedOnBackgroundView();

protected:
  virtual void commonInit();

private:
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
  static void setUpStrip(platform::ui::CollectionView& strip);

  platform::ui::AppearanceObservation appearanceObserver_;
};

} // namespace velmora
