#pragma once

// The add-class dialog of the character editor: a class name, an optional subclass and a level
// from 1 to 20, laid over the whole window. "Add" (or "Update" for a class shown to change) hands
// the answer to its completion and closes; a tap on the dimmed backdrop closes it without one. A
// class without a name is refused with a message and the dialog stays. While the keyboard shows
// the card moves to the top of the window, above it; a change of the window's size lays it out
// again; closing drops the card below the bottom edge.

#include "app/content-file/records/dnd_import_dm_class_object.h"
#include "app/ui/labeled_text_field.h"
#include "app/ui/size_and_keyboard_observations.h"
#include "app/ui/views/rounded_views.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLCreateClassObject : public platform::ui::View,
                            public platform::ui::PickerViewDataSource,
                            public platform::ui::PickerViewDelegate {
public:
  using Completion = std::function<void(const DnDImportDMClassObject&)>;
  static constexpr double kBackdropAlpha = 0.66;

  /// Built over the key window's top-most screen, not yet shown; `previous` is a class to change.
  static VLCreateClassObject& make(const std::optional<DnDImportDMClassObject>& previous,
                                   Completion completion);

  VLCreateClassObject();
  ~VLCreateClassObject() override;

  platform::ui::View* backgroundView = nullptr;
  platform::ui::ScrollView* dialogView = nullptr;
  platform::ui::PickerView* levelPV = nullptr;
  labeledTextField* classNameLTF = nullptr;
  labeledTextField* subclassNameLTF = nullptr;
  RoundedButton* doneButton = nullptr;
  /// 1 to 20.
  std::vector<std::int64_t> levels;
  std::int64_t tempLevel = 1;
  Completion completionHandler;

  void show();
  void close();
  void done();
  void didTappedOnBackgroundView();
  /// `height`: the keyboard's height in points.
  void keyboardWillShow(double height);
  void keyboardWillHide();
  /// Takes the size of the screen it is laid over.
  void sizeChanged();

  std::int64_t numberOfComponentsInPickerView(platform::ui::PickerView& picker) override;
  std::int64_t numberOfRowsInComponent(platform::ui::PickerView& picker, std::int64_t component) override;
  std::optional<std::string> titleForRow(platform::ui::PickerView& picker, std::int64_t row,
                                         std::int64_t component) override;
  void didSelectRow(platform::ui::PickerView& picker, std::int64_t row, std::int64_t component) override;
  /// The level in black on the grey wheel, in either appearance.
  platform::ui::View* viewForRow(platform::ui::PickerView& picker, std::int64_t row, std::int64_t component,
                                 platform::ui::View* reusing) override;
  std::optional<double> rowHeightForComponent(platform::ui::PickerView& picker,
                                              std::int64_t component) override;
  void layoutSubviews() override;

private:
  void build();
  void observe();
  void fill(const DnDImportDMClassObject& previous);
  platform::ui::Label& addHeading(const std::string& text, std::int64_t tag);
  labeledTextField& addField(const std::string& title);

  /// The keyboard's height while it shows.
  std::optional<double> keyboardHeight_;
  SizeAndKeyboardObservations observations_;
};

} // namespace velmora
