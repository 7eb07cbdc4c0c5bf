#pragma once

// One page of a paged form: a title, a subtitle, a status button, two areas that take exactly one
// input pane (full-size or padded), a bar of bottom buttons in one of a few layouts, an editing
// banner and confetti on request. The page reports every press to its delegate, the paged form.
// Colours are decided once, at creation; the form recolours titles and buttons while it scrolls.

#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_pane_editing_delegate.h"
#include "pages/vlo_pane_type.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace platform::ui {
class ActivityIndicator;
class Button;
class ConfettiView;
class Label;
class LayoutConstraint;
class StackView;
} // namespace platform::ui

namespace vlo {

// The library's own build of the kit lives in this namespace.
class QuorinButton;
class QuorinView;

class VLOPageDelegate;
class VLOPane;

class VLOPage : public platform::ui::View, public VLOPaneEditingDelegate {
public:
  explicit VLOPage(platform::graphics::Rect frame = {});

  /// The "VLOPage" nib: title, subtitle, status, the two pane areas, the button bar and the banner.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  /// The titles' font of the bottom buttons: the medium face of the app's family at 20 points.
  std::optional<platform::graphics::Font> stdButtonFont;
  VLOPageButtonType buttonType = VLOPageButtonType::none;
  /// Observed, never owned.
  VLOPageDelegate* delegate = nullptr;
  bool isOutlinedButtons = false;
  /// The running confetti, owned by the page's view tree.
  platform::ui::ConfettiView* confetti = nullptr;
  /// Whether the text panes show the editing banner; see `showBanner`.
  bool shouldShowEditingBanner = false;

  // Outlets, owned by the view tree under `contentView`.
  platform::ui::View* contentView = nullptr;
  QuorinButton* status = nullptr;
  platform::ui::View* fullSizeDetail = nullptr;
  platform::ui::View* paddedDetail = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Label* subtitle = nullptr;
  platform::ui::StackView* buttonStack = nullptr;
  platform::ui::Label* banner = nullptr;
  QuorinView* bannerBacker = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> bannerConstraint;
  platform::ui::ActivityIndicator* bannerActivity = nullptr;

  /// Places `pane` in the area `options` names, pinned to its edges, and makes this page the
  /// editing delegate of a text or number pane. Nothing happens when either is absent.
  void addAndConstrainTo(std::optional<VLOPaneConstraintOptions> options, VLOPane* pane);
  /// The pane of the full-size area, else of the padded one; none when the page has no pane.
  VLOPane* getPane() const;
  /// The kind of `getPane()`; none, logging "VLOPage getPaneType nil", when there is no pane.
  std::optional<VLOPaneType> getPaneType() const;

  /// Lays the bottom buttons out anew in `type`, with their titles, icons and colours.
  void setButtonType(VLOPageButtonType type, const std::optional<std::vector<std::string>>& titles,
                     const std::optional<std::vector<platform::graphics::Image>>& icons,
                     std::optional<platform::graphics::Color> textColor,
                     std::optional<platform::graphics::Color> backgroundColor, bool outlined);
  /// Titles, tints and (outlined) borders of every bottom button.
  void setButtonHighlightColor(const platform::graphics::Color& color);
  /// Background of every bottom button (clear for none); outlined buttons keep theirs.
  void setButtonBackgroundColor(std::optional<platform::graphics::Color> color);
  /// Takes the bottom buttons away; the layout and flags stay.
  void clearPageButtons();

  void showBanner(bool show);
  /// "Editing <title>..." ("error" for a title without text), faded in.
  void showEditingBanner();
  void showBannerTitle(const std::string& text);
  void hideEditingBanner();

  void shouldShowStatus(bool show);
  void updateStatusWith(const std::string& string);

  /// Confetti behind the page's content, as large as the application's window.
  void startConfetti();
  void stopConfetti();

  // The text panes' side (VLOPaneEditingDelegate).
  void paneDidBeginEditing() override;
  void paneDidEndEditing() override;
  void VLOPaneMoveLeft() override;
  void VLOPaneMoveRight() override;

  void layoutSubviews() override;

private:
  void setUpColors();
  void setUpFonts();
  void reportButton(VLOPageButton button);
  platform::ui::Button& addTextButton();
  platform::ui::Button& addIconButton();
  void fadeBannerBacker(double alpha, double duration);
  /// The bottom buttons still in the bar.
  std::vector<platform::ui::Button*> pageButtons() const;

  std::vector<QPointer<platform::ui::Button>> buttons_;

  QPointer<VLOPane> fullPane_;
  QPointer<VLOPane> paddedPane_;
};

} // namespace vlo
