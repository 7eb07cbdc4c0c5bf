/*
 * Stacks the three score panes in one content view and passes calls down to them and their reports
 * up to one delegate. The constructor loads the nib first, because that fills the outlets which
 * the rest of the class uses without checking. `type` decides both which pane `setUpFor` shows and
 * which scores `getStats` reads. Calls that replace scores end in a table reload, and so does a
 * view transition notification.
 */
#include "pages/vlo_stat_pane.h"

#include <QPointer>

#include "pages/kit/library_nib.h"
#include "pages/kit/view_transition_singleton.h"
#include "platform/foundation/assert.h"

namespace vlo {

using platform::ui::TableView;
using platform::ui::View;

namespace {

constexpr std::string_view kStatPaneNibName = "VLOStatPane";

// The three methods stacked in one place; only the chosen one shows.
class StatPaneContent : public View {
public:
  void layoutSubviews() override {
    View::layoutSubviews();
    for (View* pane : subviews())
      pane->setFrame(bounds());
  }
};

// The caller gets ownership of the content view, while the pane receives plain pointers into it.
// With a wrong owner the outlets stay unset and an empty view is returned.
std::unique_ptr<View> buildStatPaneNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLOStatPane>();
  auto owned = std::make_unique<StatPaneContent>();
  auto* content = owned.get();
  if (!platform::foundation::check(pane != nullptr, "the ability-score nib is loaded for its pane"))
    return owned;
  pane->custom = &content->add<VLOCustomStatPane>();
  pane->pointBuy = &content->add<VLOPointBuyStatPane>();
  pane->standard = &content->add<VLOStandardStatPane>();
  pane->contentView = content;
  return owned;
}

} // namespace

VLOStatPane::VLOStatPane(platform::graphics::Rect frame) : VLOPane(frame) {
  commonInit();
}

VLOStatPane::~VLOStatPane() = default;

void VLOStatPane::commonInit() {
  loadContentView(*this, kStatPaneNibName, buildStatPaneNib);
  auto& transitions = ViewTransitionSingleton::shared();
  // The notification centre may outlive the pane. A QPointer becomes null when its object is
  // destroyed, so a late notification does nothing.
  QPointer<VLOStatPane> self = this;
  transitionObserver_ = transitions.notificationCenter().observe(
      transitions.notification, nullptr, [self](const platform::foundation::Notification&) {
        if (self) self->ViewDidTransitionRectToSize();
      });
  custom->delegate = this;
  pointBuy->delegate = this;
  standard->delegate = this;
}

void VLOStatPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  // The content view passes its bounds on to the three panes in its own layout, hidden ones
  // included, so a newly shown pane already has its size.
  contentView->setFrame(bounds());
}

void VLOStatPane::setUpFor(VLOStatsType newType) {
  type = newType;
  // The three tests exclude each other, so exactly one pane is visible for any method.
  custom->setHidden(type != VLOStatsType::custom);
  standard->setHidden(type != VLOStatsType::standard);
  pointBuy->setHidden(type != VLOStatsType::pointBuy);
}

std::vector<std::int64_t> VLOStatPane::getStats() const {
  // Without a default case, a compiler can warn when a new method has no branch here.
  switch (type) {
  case VLOStatsType::pointBuy:
    return pointBuy->stats;
  case VLOStatsType::standard:
    return standard->stats;
  case VLOStatsType::custom:
    return custom->stats;
  }
  platform::foundation::unreachable("every method has its pane");
}

void VLOStatPane::update(VLOStatsType newType, const std::vector<std::int64_t>& stats) {
  // A refused call returns before the reload. An accepted one reloads but does not call the
  // delegate, since the caller already knows the values.
  if (newType != VLOStatsType::custom || stats.size() != 6) return;
  custom->stats = stats;
  reloadAllStats();
}

void VLOStatPane::update(const platform::graphics::Color& color) {
  // The standard pane takes its colour through a plain field, so its rows must be reloaded to show
  // it; the other two have an `update` of their own.
  standard->color = color;
  standard->table->reloadSections({0}, TableView::RowAnimation::automatic);
  custom->update(color);
  pointBuy->update(color);
}

void VLOStatPane::resetAllStats() {
  custom->stats.assign(6, 0);
  pointBuy->resetPoints();
  reloadAllStats();
}

void VLOStatPane::setCustom(bool isMoving) {
  custom->set(isMoving);
}

void VLOStatPane::setUpPointBuy(std::int64_t total) {
  // The new total is stored before `resetPoints`, so that the reset works with this budget and not
  // the previous one.
  pointBuy->pointStart = total;
  pointBuy->pointsLeft = total;
  custom->stats.assign(6, 0);
  pointBuy->resetPoints();
  reloadAllStats();
}

void VLOStatPane::setCustomStatRoll(std::int64_t num, std::int64_t rollType, std::int64_t drop) {
  custom->rollNum = num;
  custom->rollType = rollType;
  custom->rollDrop = drop;
}

void VLOStatPane::reloadAllStats() {
  standard->table->reloadData();
  custom->table->reloadData();
  pointBuy->minusTable->reloadData();
  pointBuy->plusTable->reloadData();
  pointBuy->statTable->reloadData();
}

void VLOStatPane::ViewDidTransitionRectToSize() {
  reloadAllStats();
}

// The report does not say which pane changed: `getStats` follows `type`, so the delegate reads the
// chosen method's scores even if another pane reported.
void VLOStatPane::pointBuyStatsChanged() {
  if (delegate) delegate->VLOStatPaneStatsChanged(*this);
}

void VLOStatPane::pointBuyEditTotalRequested() {
  if (delegate) delegate->VLOStatsPointBuyEditPointTotalRequest(*this);
}

// Answered here without asking the delegate, unlike the requests to edit a total, a score or the
// roll rule.
void VLOStatPane::pointBuyResetRequested() {
  pointBuy->resetPoints();
}

void VLOStatPane::standardStatsChanged() {
  if (delegate) delegate->VLOStatPaneStatsChanged(*this);
}

void VLOStatPane::customStatsChanged() {
  if (delegate) delegate->VLOStatPaneStatsChanged(*this);
}

void VLOStatPane::customEditRequested(std::int64_t index) {
  if (delegate) delegate->VLOStatsCustomEditRequest(*this, index);
}

void VLOStatPane::customEditRollRequested() {
  if (delegate) delegate->VLOStatsCustomEditRollRequest(*this);
}

} // namespace vlo
