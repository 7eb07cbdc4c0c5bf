#pragma once

// A campaign map under a cover ("fog"): the map's picture in a zoomable view with a drawable cover
// over it, fully black on a map that has none stored yet. Erasing opens parts of the map; drawing
// adds black, red or blue. The cover can be faded, blacked out again or cleared, another picture
// shown for this visit, and the map deleted from the session. The cover is stored as a picture file
// when the screen is left after a stroke.

#include "app/store/velmora_model.h"
#include "app/ui/campaign_map_receiver.h"
#include "app/ui/screen.h"
#include "app/ui/views/vl_canvas_view.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/slider.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view_controller.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace velmora {

/// What dragging on the map does.
enum class MapAction : std::uint8_t { move, erase, draw };

class MapCoverVC : public ScreenController<platform::ui::ViewController>,
                   public platform::ui::ScrollViewDelegate,
                   public CampaignMapReceiver {
public:
  CampaignMap* campaignMap = nullptr;
  /// A stroke was made since the screen opened.
  bool wasChanged = false;
  MapAction mapActionIndex = MapAction::move;
  bool hideCover = false;
  /// Strokes paint (true) or erase (false).
  bool isDrawing = false;
  bool mapActionsShowing = false;
  bool mapActionSizeShowing = false;
  /// 0 black, 1 red, 2 blue.
  std::int64_t mapActionDrawColorIndex = 0;

  platform::ui::ScrollView* scrollview = nullptr;
  platform::ui::View* zoomView = nullptr;
  platform::ui::ImageView* map = nullptr;
  VLCanvasView* coverCanvas = nullptr;
  quorin::QuorinButton* activeMapAction = nullptr;
  platform::ui::StackView* mapActions = nullptr;
  quorin::QuorinButton* mapActionOne = nullptr;
  quorin::QuorinButton* mapActionTwo = nullptr;
  quorin::QuorinButton* mapActionSizeButton = nullptr;
  platform::ui::View* mapActionSizeControlView = nullptr;
  platform::ui::Slider* sliderView = nullptr;
  quorin::QuorinView* mapActionSize = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> mapActionSizeViewHeight;
  /// Black, red, blue and the eraser, tags 0 to 3.
  std::array<quorin::QuorinButton*, 4> colorButtons{};
  quorin::QuorinButton* glassesButton = nullptr;

  static constexpr double kButtonSize = 50;
  static constexpr double kFade = 0.2;
  static constexpr double kCoverFadedAlpha = 0.2;

  ~MapCoverVC() override;

  void receive(CampaignMap* map) override { campaignMap = map; }
  void viewDidLoad() override;

  // Actions.
  void backPressed();
  void pencilPressed();
  void sizePressed();
  void glassesPressed();
  void mapPressed();
  void refreshBlackOut();
  void mapActionSizeSliderChanged();
  void mapActionDrawColorPressed(std::int64_t tag);
  void trashPressed();
  void mapActionPressed(std::int64_t tag);

  void updateCover();
  void refreshMapActions();
  void refreshSizeControl();
  void loadMap();
  void zoomToFit();
  /// Another picture shown in place of the map for this visit.
  void showMapImage(const std::filesystem::path& file);

  // The cover's strokes.
  void canvasWillDraw();
  void canvasDidDraw();

  platform::ui::View* viewForZooming(platform::ui::ScrollView& scrollView) override;
  void scrollViewDidZoom(platform::ui::ScrollView& scrollView) override;

private:
  void layOut();
  void layOutControls();
  void layOutSizePanel(platform::ui::View& root);
  void setUpImages();
  void showMap(const platform::graphics::Image& image);
  void applyMode();
  void fade(platform::ui::View& view, bool shown);
  void hideMenus();
  platform::graphics::Color penColor() const;
};

} // namespace velmora
