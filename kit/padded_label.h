#pragma once

// The label of the dropdown's titles and rows: its text is drawn 16 points in from the left and
// 8 from the right.

#include "platform/ui/label.h"

namespace VELMORA_KIT_NAMESPACE {

class PaddedLabel : public platform::ui::Label {
public:
  using Label::Label;
  /// `rect` less 16 points on the left and 8 on the right; the height is kept.
  static platform::graphics::Rect paddedTextRect(const platform::graphics::Rect& rect);

protected:
  void drawText(QPainter& painter, const platform::graphics::Rect& rect) override;
};

} // namespace VELMORA_KIT_NAMESPACE
