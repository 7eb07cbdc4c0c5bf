#pragma once

// A pane that is only its kind, for tests of the page and the pages; it can note when it is asked
// to begin editing.

#include <string>
#include <vector>

#include "pages/vlo_pane.h"

namespace vlo::testing {

class KindPane : public VLOPane {
public:
  explicit KindPane(VLOPaneType type, std::vector<std::string>* events = nullptr)
      : type_(type), events_(events) {}
  VLOPaneType paneType() const override { return type_; }
  void beginEditing() override {
    if (events_ != nullptr) events_->push_back("editing " + std::to_string(tag()));
  }

private:
  VLOPaneType type_;
  std::vector<std::string>* events_;
};

} // namespace vlo::testing
