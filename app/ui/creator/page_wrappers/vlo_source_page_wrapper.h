#pragma once

// The source page of every creator: four rows (source type, book, page, web link), each opening its
// editor; the book row's icon clears the book and the own name. Every change is kept as the source
// of the next new creation and reported to the host.

#include "app/ui/creator/page_wrappers/vlo_list_subclass_delegate.h"
#include "framework/models/vl_source.h"
#include "pages/vlo_list_pane.h"

#include <memory>
#include <string>

namespace platform::ui {
class ViewController;
}

namespace velmora {

class VLOSourcePageWrapper : public vlo::VLOListPaneDelegate,
                             public std::enable_shared_from_this<VLOSourcePageWrapper> {
public:
  std::shared_ptr<quorin::VLSource> source = std::make_shared<quorin::VLSource>();
  std::string creationName;
  std::string pageName;
  /// The host, which owns the wrapper.
  VLOListSubclassDelegate* delegate = nullptr;

  /// A blank source, also kept as the default of new creations.
  void resetSource();
  /// The prompt for a source name of the user's own, in place of a book.
  void askCustomName();

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

private:
  platform::ui::ViewController* presenter() const;
  void chooseSourceType();
  void chooseBook();
  void askPage();
  void askLink();
  /// Runs `change` on the source later, while the wrapper lives, then keeps and reports it.
  void later(std::function<void(quorin::VLSource&)> change);
  void changed();
};

} // namespace velmora
