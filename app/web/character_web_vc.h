#pragma once

// The character web: every token of one stored web on a large zoomable canvas, joined by coloured
// relationship lines. Tokens are dragged (each step is stored), held to select them (one for the
// delete button, two to connect them), tapped for their details; lines are tapped for theirs. A
// token can carry a web of its own, entered and left from here. The canvas position and zoom are
// stored in the web. Everything is written to the store at once; there is no save step.

#include "app/store/velmora_model.h"
#include "app/ui/cw_confirmation_alert.h"
#include "app/ui/screen.h"
#include "app/ui/views/rounded_views.h"
#include "app/ui/web_receiver.h"
#include "app/web/character_token_detail_delegate.h"
#include "app/web/mm_line_view.h"
#include "app/web/mm_token_view.h"
#include "app/web/new_character_token_alert.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view_controller.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class CharacterWebVC : public ScreenController<platform::ui::ViewController>,
                       public platform::ui::ScrollViewDelegate,
                       public MMTokenViewDelegate,
                       public MMLineViewDelegate,
                       public NewCharacterTokenAlertDelegate,
                       public CWConfirmationAlertDelegate,
                       public CharacterTokenDetailDelegate,
                       public WebReceiver {
public:
  static constexpr double kMinimumZoom = 0.25;
  static constexpr double kMaximumZoom = 2;
  /// The canvas is this many times the screen's width and height.
  static constexpr double kCanvasWidths = 10;
  static constexpr double kCanvasHeights = 6;
  static constexpr const char* kInformationTitle = "🕸 How it works";

  std::vector<MMLineView*> lines;
  std::vector<MMTokenView*> tokens;
  std::vector<MMTokenView*> activeTokens;
  std::vector<MMTokenView*> connectionItems;
  CWToken* toDeleteToken = nullptr;
  CWWeb* web = nullptr;
  bool isLocked = false;
  std::shared_ptr<platform::ui::BarButtonItem> lockButton;
  platform::ui::ScrollView* scrollView = nullptr;
  platform::ui::View* scrollSubView = nullptr;
  platform::ui::StackView* actionStack = nullptr;
  RoundedShadowButton* addButton = nullptr;
  RoundedShadowButton* informationButton = nullptr;
  RoundedShadowButton* deleteButton = nullptr;
  RoundedShadowButton* resurfaceButton = nullptr;

  void receive(CWWeb* shown) override { web = shown; }
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  // Actions.
  void lockButtonPressed();
  void backButtonPressed();
  void addButtonPressed();
  void informationButtonPressed();
  void deleteButtonPressed();
  void resurfaceButtonPressed();
  void panning(platform::ui::PanGestureRecognizer& sender, MMTokenView& token);
  /// One step of a drag: the token moves by `by` (canvas points), its position is stored and its
  /// lines follow. Nothing moves while the web is locked.
  void moveToken(MMTokenView& token, platform::graphics::Point by);

  // The canvas.
  void addTokenView(CWToken& token);
  void drawLine(MMTokenView& from, MMTokenView& to, platform::graphics::Color color, std::int64_t tag,
                const std::optional<std::string>& type);
  /// Names every line for a screen reader again, after a relationship or a name changed.
  void nameLines();
  void updatePosition(MMLineView& line);
  std::optional<std::pair<MMTokenView*, MMTokenView*>> getTokensConnectedTo(std::int64_t lineTag) const;
  std::vector<MMLineView*> getLinesConnectedTo(std::int64_t tokenTag) const;
  void loadWeb();
  std::int64_t getNextTokenTag() const;
  std::int64_t getNextLineTag() const;
  void saveWebLocation();
  void setPreviousWebLocation();
  void clearCanvas();

  // Editing.
  void showCharacterChoice();
  void addNewToken(const std::string& name, std::int64_t iconIndex, std::int64_t color,
                   CampaignCharacter* character) override;
  void tokenPressed(MMTokenView& token) override;
  void tokenActivated(MMTokenView& token) override;
  void tokenDeactivated(MMTokenView& token) override;
  void linePressed(MMLineView& line) override;
  void confirmationResult(bool confirmed) override;
  void createConnection(const std::string& type, std::int64_t colorIndex);

  // What the detail alerts ask.
  void openDeepWeb(CWToken& token) override;
  void refreshLineColors() override;
  void refreshTokenNames() override;
  void refreshTokenIcons() override;
  void refreshTokenColors() override;
  void deleteToken(CWToken& token) override;
  void deleteLine(CWLine& line) override;

  /// Shows the tokens and lines in or near the visible part of the canvas and hides the rest.
  void showVisibleArea();

  platform::ui::View* viewForZooming(platform::ui::ScrollView& scrollView) override;
  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;
  void scrollViewDidZoom(platform::ui::ScrollView& scrollView) override;
  void scrollViewDidEndZooming(platform::ui::ScrollView& scrollView, platform::ui::View* view,
                               double scale) override;
  void scrollViewDidEndDragging(platform::ui::ScrollView& scrollView, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(platform::ui::ScrollView& scrollView) override;

private:
  void layOut();
  void setUpCanvas();
  void styleButtons();
  void showWeb(CWWeb& shown);
  void checkRepeatedTags() const;
  void endConnectionModes();
  void setDeleteEnabled(bool enabled);
  void forget(MMTokenView& token);
  platform::graphics::Point visibleMiddle() const;
  platform::graphics::Point freeSpotNear(platform::graphics::Point wanted) const;
};

} // namespace velmora
