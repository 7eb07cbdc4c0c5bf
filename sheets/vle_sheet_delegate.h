#pragma once

// What a sheet reports to its owner. Every report names the sheet by its tag, the element by its
// section and row, and the part of the element by a secondary index; the action buttons along the
// sheet's bottom report section -1 and element -1.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/graphics/color.h"
#include "platform/ui/view.h"
#include "sheets/vle_content.h"
#include "sheets/vle_delegate.h"

namespace vle {

class VLESheetDelegate : public VLEDelegate {
public:
  /// The user pressed a part of an element (or an action button).
  virtual void VLESheetUserInteractedWith(std::int64_t sheet, std::int64_t section, std::int64_t element,
                                          std::optional<std::int64_t> secondaryIndex) = 0;
  /// The user finished editing an element; `value` is what the element reported.
  virtual void VLESheetUserEdited(std::int64_t /*sheet*/, std::int64_t /*section*/, std::int64_t /*element*/,
                                  std::optional<std::int64_t> /*secondaryIndex*/,
                                  const std::optional<VLEValue>& /*value*/) {}
  /// For owners that set up their custom views themselves; the sheet never calls it.
  virtual void VLESheetSetUpCustomElement(std::int64_t /*sheet*/, std::int64_t /*section*/,
                                          std::int64_t /*element*/, platform::ui::View* /*view*/) {}
  /// A new view for a custom element, asked for every time its cell is set up; the cell owns it.
  virtual std::unique_ptr<platform::ui::View> VLESheetGetNewCustomElementView(std::int64_t /*sheet*/,
                                                                              std::int64_t /*section*/,
                                                                              std::int64_t /*element*/) {
    return nullptr;
  }
  /// The sheet's page colour changed; a custom element's view may follow it.
  virtual void VLESheetUpdateCustomElementWithColor(std::int64_t /*sheet*/, std::int64_t /*section*/,
                                                    std::int64_t /*element*/, platform::ui::View* /*view*/,
                                                    const platform::graphics::Color& /*color*/) {}
};

} // namespace vle
