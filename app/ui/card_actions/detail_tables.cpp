/*
 * Gathers the tables of a class or magic item into one flat list and shows them in two steps: an
 * alert with a button per title, then a sheet for the one picked. The picker reports only an
 * index, so the order of the list ties the two steps together and must be the same in both. The
 * picker's callback keeps its own copy of the list, so the caller's may go away once
 * showTablePicker returns.
 */
#include "app/ui/card_actions/detail_tables.h"

#include "alert/quorin_alert.h"
#include "app/ui/nvl_table_alert.h"
#include "app/universal/classes/class_texts.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/effects/vlse_table.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/services/main_queue.h"

#include <QPointer>
#include <memory>
#include <string>

namespace velmora {

namespace {

// Keeps the order of the features and, within a feature, of its tables. A table without a name is
// skipped, as its name becomes the title on the picker's button; equal names are all kept.
void appendFeatureTables(const UVLFeatureContainerList& features, std::vector<DetailTable>& tables) {
  for (const auto& feature : features)
    for (const auto& table : feature->getTableEffects())
      if (table->name) tables.push_back({*table->name, table->additionalInfo, table->rows});
}

} // namespace

std::vector<DetailTable> classDetailTables(const UVLClass& uvlClass) {
  const std::string name = uvlClass.name();
  std::vector<DetailTable> tables{{name + " Features", std::nullopt, classTableRows(uvlClass)}};
  const auto spellRows = spellTableRows(uvlClass);
  const auto spellText = spellcastingText(uvlClass);
  // Both parts are needed: rows without text, or text without rows, add no spell table.
  if (spellRows && spellText) tables.push_back({name + " Spell Table", spellText, *spellRows});
  appendFeatureTables(uvlClass.features(), tables);
  return tables;
}

std::vector<DetailTable> magicItemDetailTables(const UVLMagicItem& magicItem) {
  std::vector<DetailTable> tables;
  appendFeatureTables(magicItem.propertyFeatures(), tables);
  return tables;
}

void showTablePicker(const std::vector<DetailTable>& tables, const CardPresenter& presenter) {
  auto picker = quorin_alert::QuorinAlert::choice("Tables", "What table do you want to see?");
  std::vector<std::string> titles;
  for (const DetailTable& table : tables)
    titles.push_back(table.title);
  picker->setButtonList(titles, std::nullopt);
  if (tables.size() > 3) picker->set(quorin_alert::QuorinAlertShape::padded);
  picker->setCollection([tables, presenter](std::optional<std::int64_t> index) {
    platform::services::MainQueue::main().async(
        [index, tables, presenter] { showDetailTable(index, tables, presenter); });
  });
  picker->setButtonListIsCounting(false);
  picker->setButtonListAutomaticallyTogglesState(false);
  // The picker stays open after a pick so that another table can be opened from it; closing it is
  // left to the icon button below.
  picker->dismissOnButtonPressed = false;
  // Taken before the picker is moved into present. It does not keep the alert alive and turns null
  // when the alert is destroyed, which is checked when the queued dismissal runs.
  QPointer<quorin_alert::QuorinAlert> weak = picker.get();
  picker->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                    {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                    [weak](quorin_alert::QuorinAlertButton) {
                      platform::services::MainQueue::main().async([weak] {
                        if (weak) weak->dismiss();
                      });
                    });
  quorin_alert::QuorinAlert::present(std::move(picker), presenter.lock().get());
}

void showDetailTable(std::optional<std::int64_t> index, const std::vector<DetailTable>& tables,
                     const CardPresenter& presenter) {
  // With three tables, 0 to 2 pass, while 3, -1 and no index show nothing. The sign is tested
  // before the cast to an unsigned type.
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= tables.size()) return;
  const DetailTable& table = tables[static_cast<std::size_t>(*index)];
  auto sheet = NVLTableAlert::make(table.title, table.text, table.rows);
  vle::VLESheetAlert::present(std::move(sheet), presenter.lock().get());
}

} // namespace velmora
