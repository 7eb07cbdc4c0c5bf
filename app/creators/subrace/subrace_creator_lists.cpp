// The subrace creator's list pages (ability bonuses and features), their prompts, the feature card
// and the feature picker with its "Quick Create" and "Create New" options.

#include "alert/quorin_alert.h"
#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"
#include "app/creators/subrace/n_custom_subrace_creation_vc.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/screen_colors.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/race_content_orders.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_list_pane.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr Color kSubraceRowDarkGrey = Color::fromRgb255(53, 65, 71);

// Builds one row in the current colour scheme. The two strings are taken by value and moved in, so
// temporaries such as a joined level text cost no extra copy. `dimmed` lowers just the opacity,
// from 1.0 to 0.4, and leaves the colours alone.
vlo::VLOListPaneItem subraceListRow(std::string title, std::string subtitle, bool withIcon,
                                    bool dimmed = false) {
  const bool dark = screen_colors::isDark();
  vlo::VLOListPaneItem item;
  item.title = std::move(title);
  item.subtitle = std::move(subtitle);
  // The cancel icon is the row's removal control, and pressing it ends in
  // VLOListPaneDetailPressedFor. A row with nothing to remove therefore passes false here.
  if (withIcon) item.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  item.textColor = dark ? Color::white() : Color::black();
  item.backerColor = dark ? kSubraceRowDarkGrey.lightened(30) : Color::white();
  item.alpha = dimmed ? 0.4 : 1.0;
  return item;
}

// Tells whether `row` may index the list. std::ssize is signed, so -1 is compared as -1 and fails
// instead of turning into a huge unsigned number; in an empty list no row passes, not even 0.
template <class List>
bool subraceListHas(const List& list, std::int64_t row) {
  return row >= 0 && row < std::ssize(list);
}

} // namespace

// Rows.

std::optional<std::int64_t> NCustomSubraceCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // The screen is the delegate of more than one list, so these callbacks first ask which page the
  // pane stands on. A pane on neither list page gets no count.
  const auto shown = pageOf(pane);
  if (shown == CustSRPage::abilityBonuses) return abilityBonuses.rowCount();
  if (shown == CustSRPage::features) return std::ssize(tempFeatures);
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem> NCustomSubraceCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                                 std::int64_t index) {
  const auto shown = pageOf(pane);
  // The clamp just keeps the cast below from wrapping. It doesn't make the index valid: for -1,
  // `at` is 0, but the check two lines down tests the unclamped index and stops the read.
  const auto at = static_cast<std::size_t>(std::max<std::int64_t>(index, 0));
  if (shown == CustSRPage::abilityBonuses) return abilityBonuses.row(index);
  if (shown == CustSRPage::features && subraceListHas(tempFeatures, index) && tempFeatures[at]) {
    const auto level = tempFeatures[at]->level();
    // A feature with level 3 reads "at character level 3"; one without a level gets an empty
    // subtitle.
    return subraceListRow(tempFeatures[at]->name(),
                          level ? "at character level " + std::to_string(*level) : "", true);
  }
  // Placeholder for what the branches above don't handle: another page, an index outside
  // tempFeatures or an empty entry in it.
  return subraceListRow("Title", "Subtitle", false);
}

// Presses.

void NCustomSubraceCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto shown = pageOf(pane);
  // The ability bonuses handle their own press and get the reload as a callback, since the list
  // can be redrawn only once that press has changed something.
  if (shown == CustSRPage::abilityBonuses)
    return abilityBonuses.press(*this, index, [this] { reloadList(CustSRPage::abilityBonuses, true); });
  if (shown == CustSRPage::features) showFeatureCard(index);
}

// Removes the row whose icon was pressed. A feature index out of range falls past the first branch
// and is stopped by the page check, so it never reaches the ability bonuses.
void NCustomSubraceCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto shown = pageOf(pane);
  if (shown == CustSRPage::features && subraceListHas(tempFeatures, index)) {
    // Erasing keeps the order of the rest, so the list needs a reload but no new sort.
    tempFeatures.erase(tempFeatures.begin() + index);
    return reloadList(CustSRPage::features, true);
  }
  if (shown != CustSRPage::abilityBonuses) return;
  abilityBonuses.remove(index);
  reloadList(CustSRPage::abilityBonuses, true);
}

// Features.

void NCustomSubraceCreationVC::selectFeatures() {
  // Touches are blocked while the features load, so the picker can't be asked for twice. The block
  // is queued before the load starts and lifted from its answer, which keeps the two in order even
  // if the answer comes at once.
  later([this, self = weak_from_this()] {
    if (!self.expired()) view()->setUserInteractionEnabled(false);
  });
  UVLFeatureContainer::getAllFeatures(false, [self = weak_from_this(),
                                              this](const UVLFeatureContainerList& all) {
    laterWhileAlive(self, [this, all] {
      view()->setUserInteractionEnabled(true);
      UVLObjectList offered;
      // Offers leveled features and those without a level; other types and empty entries are left
      // out.
      for (const auto& feature : all)
        if (feature && (feature->type == quorin::DnDFeatureType::leveledFeature ||
                        feature->type == quorin::DnDFeatureType::noLevelFeature))
          offered.push_back(feature->asObject());
      UVLObjectList selected;
      for (const auto& feature : tempFeatures)
        if (feature) selected.push_back(feature->asObject());
      platform::ui::NavigationController* navigation = navigationController();
      CardPresenter presenter;
      if (navigation != nullptr) presenter = navigation->weak_from_this();
      auto alert = VLSearchUVLObjectAlert::make(
          presenter, selected, offered, [self = weak_from_this(), this](std::optional<UVLObjectList> chosen) {
            // An answer without a list counts as an empty choice, so takeFeatures then clears the
            // features.
            laterWhileAlive(self, [this, chosen] { takeFeatures(chosen.value_or(UVLObjectList{})); });
          });
      // Taken before the alert is moved into present() below. The option handler can then reach
      // the alert without owning it, and finds null once it has been destroyed.
      const QPointer<VLSearchUVLObjectAlert> shown(alert.get());
      alert->setOption({"Quick Create", "Create New"},
                       [self = weak_from_this(), this, shown, offered](std::int64_t option) {
                         if (!shown) return;
                         // What is switched on so far stays chosen while the new feature is made.
                         const auto states = shown->getStates();
                         UVLObjectList chosen;
                         // States and offered features are matched by position, up to the end of
                         // the shorter list. States of on, unset and off for three features keep
                         // just the first, as unset counts as off.
                         for (std::size_t row = 0; row < states.size() && row < offered.size(); ++row)
                           if (states[row].value_or(false)) chosen.push_back(offered[row]);
                         shown->cleanDismiss();
                         // The choice has to be taken before a creator opens: takeFeatures empties
                         // tempFeatures first, so running it later would drop a feature made in
                         // between. Options 0 and 1 follow the order of the two labels above.
                         laterWhileAlive(self, [this, chosen, option] {
                           takeFeatures(chosen);
                           if (option == 0) quickCreateFeature();
                           if (option == 1) openFeatureCreator(nullptr);
                         });
                       });
      quorin::VLSearchAlert::present(std::move(alert), navigation);
    });
  });
}

// Replaces the features as a whole rather than adding to them, so what was switched off in the
// picker disappears. Objects that carry no feature are skipped.
void NCustomSubraceCreationVC::takeFeatures(const UVLObjectList& chosen) {
  tempFeatures.clear();
  for (const UVLObjectPtr& object : chosen)
    if (object && object->feature) tempFeatures.push_back(object->feature);
  // Sorted before the reload, because presses and removals use the row number as an index into
  // tempFeatures and the two orders must agree.
  sortFeaturesByLevelThenName(tempFeatures);
  reloadList(CustSRPage::features, true);
}

void NCustomSubraceCreationVC::quickCreateFeature() {
  auto sheet = vle::VLESheetVC::safeInit<VLEQuickCreateFeatureVC>();
  // A sheet still closing makes none: the choice is kept and nothing more happens.
  if (!sheet) return;
  sheet->isLevelFeature = true;
  sheet->editCompletion = [self = weak_from_this(), this](const std::shared_ptr<UVLFeatureContainer>& made) {
    laterWhileAlive(self, [this, made] {
      if (!made) return;
      // Appended and then sorted, since the new feature may belong anywhere among the levels. A
      // sheet that ends without a feature has already returned and leaves the list untouched.
      tempFeatures.push_back(made);
      sortFeaturesByLevelThenName(tempFeatures);
      reloadList(CustSRPage::features, true);
    });
  };
  sheet->presentOn(*this);
}

// The card of a feature: a home-made one opens in the feature creator from "Edit"; removal is the
// row's icon.
void NCustomSubraceCreationVC::showFeatureCard(std::int64_t row) {
  if (!subraceListHas(tempFeatures, row) || !tempFeatures[static_cast<std::size_t>(row)]) return;
  // A shared copy, kept by the button handler too, so "Edit" still has its feature if the row is
  // removed or the list replaced while the card is open.
  const std::shared_ptr<UVLFeatureContainer> feature = tempFeatures[static_cast<std::size_t>(row)];
  auto card = makeCardAlert(*feature);
  std::vector<quorin::QuorinCardActions> actions{quorin::QuorinCardActions::dismiss};
  if (feature->isCustom) actions.push_back(quorin::QuorinCardActions::titled("Edit"));
  const QPointer<quorin::QuorinCardAlert> shown(card.get());
  // The handler recognises "Edit" by comparing with an action of the same title, so the wording
  // here and where the action is added must stay equal.
  card->setButton(actions,
                  [self = weak_from_this(), this, feature, shown](const quorin::QuorinCardActions& action) {
                    if (action != quorin::QuorinCardActions::titled("Edit")) return;
                    laterWhileAlive(self, [this, feature] { openFeatureCreator(feature->asObject()); });
                    if (shown) shown->dismiss();
                  });
  quorin::QuorinCardAlert::present(std::move(card), navigationController());
}

} // namespace velmora
