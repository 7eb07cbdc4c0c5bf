#pragma once

// A sheet alert for entering or editing a short name and a longer description: a title, a one-line
// name field, a large text box, and "Cancel" and "Save". The texts come back through the
// completion on "Save"; a blank name is refused, and the alert stays open with what was typed.

#include "sheets/vle_sheet_alert.h"
#include "sheets/vle_sheet_delegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

class NVLNameDescriptionAlert : public vle::VLESheetAlert, public vle::VLESheetDelegate {
public:
  using Completion = std::function<void(std::optional<std::pair<std::string, std::string>>)>;

  /// The built alert, not shown; the caller owns it until `showUsing`. Sized to the screen it
  /// will cover (the top-most controller's view, else the application window). The name and description are
  /// those being edited, or both none for a new entry.
  static std::unique_ptr<NVLNameDescriptionAlert> make(std::optional<std::string> previousName,
                                                       std::optional<std::string> previousContent,
                                                       const std::string& title, const std::string& nameLabel,
                                                       const std::string& contentLabel,
                                                       Completion completion);

  explicit NVLNameDescriptionAlert(platform::graphics::Rect frame);

  /// The name: the value being edited at first, then the trimmed text of the field after each edit.
  std::optional<std::string> previousName;
  /// The description, likewise.
  std::optional<std::string> previousContent;
  Completion completion;

  /// Element 1 (the name) and element 2 (the description) keep their trimmed text.
  void VLESheetUserEdited(std::int64_t sheet, std::int64_t section, std::int64_t element,
                          std::optional<std::int64_t> secondaryIndex,
                          const std::optional<vle::VLEValue>& value) override;
  /// "Cancel" closes; "Save" closes and answers, unless the name is blank.
  void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                  std::optional<std::int64_t> secondaryIndex) override;

  /// What the user is told when saving without a name.
  static constexpr const char* kMissingNameTitle = "No Name";
  static constexpr const char* kMissingNameMessage = "Please enter a non-empty value for the name.";

private:
  void save();
};

} // namespace velmora
