#pragma once

// A small modal sheet that creates a home-made leveled feature (name, level, description) in one
// step, from inside another creator. Saving refuses a blank name or description and a name the
// compendium already has, stores the feature and hands its container to `editCompletion`.
//
// The work that waits for the level picker's answer and for the list of features holds the sheet
// weakly: once the sheet is gone, it changes and stores nothing and calls neither closure.

#include "app/universal/forward.h"
#include "platform/ui/view_controller.h"
#include "sheets/vle_sheet_delegate.h"
#include "sheets/vle_sheet_vc.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLEQuickCreateFeatureVC : public vle::VLESheetVC, public vle::VLESheetDelegate {
public:
  /// Runs once each time the sheet closes, whichever way it closes.
  std::function<void()> dismissCompletion;
  /// Receives the container of the newly stored feature.
  std::function<void(const std::shared_ptr<UVLFeatureContainer>&)> editCompletion;
  std::string tempName;
  std::int64_t tempLevel = 1;
  std::string tempDescription;
  /// Set by every presenting creator; saving always stores a leveled feature.
  bool isLevelFeature = false;

  /// Presents the sheet as a large page sheet over `presenter`, then builds its elements.
  virtual void presentOn(platform::ui::ViewController& presenter);
  /// One section: the title, the name field, the level buttons, the description box, and the
  /// Cancel and Save buttons.
  virtual void configureSheet();
  /// "Level" on the left and the chosen level on the right.
  virtual vle::VLEContent levelElementContent();

  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;
  void VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                          std::optional<std::int64_t> secondaryIndex,
                          const std::optional<vle::VLEValue>& value) override;

  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

private:
  void showLevelPicker();
  void applyPickedRows(const std::vector<std::int64_t>& rows);
  void save();
  void saveUnlessDuplicate(const UVLFeatureContainerList& containers);
  void refuse(const std::string& title, const std::string& subtitle);
  void close();
  void runDismissCompletionOnce();

  bool dismissCompletionRan_ = false;
};

} // namespace velmora
