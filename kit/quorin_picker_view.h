#pragma once

// A wheel picker without borders or the hairline selection indicators: every layout pass hides
// direct subviews at most one point high.

#include "platform/ui/picker_view.h"

namespace VELMORA_KIT_NAMESPACE {

class QuorinPickerView : public platform::ui::PickerView {
public:
  using PickerView::PickerView;
  void layoutSubviews() override;
};

} // namespace VELMORA_KIT_NAMESPACE
