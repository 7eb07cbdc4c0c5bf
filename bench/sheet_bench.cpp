// A sheet of 500 mixed elements (titles, descriptions, table rows, spacers and custom views) on a
// tablet-sized screen: building and drawing it with its self-sizing rows measured, and one scroll
// step of 40 points that brings new rows in. One 60 Hz frame is 16.7 ms.

#include <memory>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_sheet.h"

namespace {

using platform::graphics::Rect;
using namespace vle;
using Kind = VLEElement::Kind;

constexpr int kElements = 500;
constexpr double kScrollStep = 40;

class CustomViews : public VLESheetDelegate {
public:
  void VLESheetUserInteractedWith(std::int64_t, std::int64_t, std::int64_t,
                                  std::optional<std::int64_t>) override {}
  std::unique_ptr<platform::ui::View> VLESheetGetNewCustomElementView(std::int64_t, std::int64_t,
                                                                      std::int64_t) override {
    return std::make_unique<platform::ui::View>();
  }
};

VLEContent tableRow(int index) {
  return {{"elementRowData",
           VLERow({std::make_shared<VLEEntry>("Weapon " + std::to_string(index), VLETableSize::VL6),
                   std::make_shared<VLEEntry>("1d8", VLETableSize::VL3),
                   std::make_shared<VLEEntry>("5 ft", VLETableSize::VL3)},
                  false)}};
}

void fill(VLESheet& sheet) {
  for (int index = 0; index < kElements; ++index) {
    switch (index % 5) {
    case 0:
      sheet.addElement(0, Kind::title, std::nullopt, titleDictionary("Section " + std::to_string(index)));
      break;
    case 1:
      sheet.addElement(0, Kind::description, std::nullopt,
                       contentDictionary("A versatile martial weapon dealing slashing damage with one hand "
                                         "or two, listed here to give the row a few lines of text."));
      break;
    case 2:
      sheet.addElement(0, Kind::tableRow, std::nullopt, tableRow(index));
      break;
    case 3:
      sheet.addElement(0, Kind::spacer, 8, {});
      break;
    default:
      sheet.addElement(0, VLEElement::custom(60), 60, {});
      break;
    }
  }
}

void BM_SheetBuildAndLayOut(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  CustomViews delegate;
  for (auto _ : state) {
    VLESheet sheet(Rect(0, 0, 1180, 820));
    sheet.configureSheet(&delegate, 1);
    fill(sheet);
    sheet.redrawAll();
    sheet.layoutIfNeeded();
    sheet.table->layoutIfNeeded();
    benchmark::DoNotOptimize(sheet.renderedImage());
    quiet.clear();
  }
}
BENCHMARK(BM_SheetBuildAndLayOut)->Unit(benchmark::kMillisecond);

void BM_SheetScrollStep(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  CustomViews delegate;
  VLESheet sheet(Rect(0, 0, 1180, 820));
  sheet.configureSheet(&delegate, 1);
  fill(sheet);
  sheet.redrawAll();
  sheet.layoutIfNeeded();
  sheet.table->layoutIfNeeded();
  double offset = 0;
  for (auto _ : state) {
    offset += kScrollStep;
    if (offset > sheet.table->contentSize().height - 820) offset = 0;
    sheet.table->setContentOffset({0, offset});
    sheet.table->layoutIfNeeded();
    quiet.clear();
  }
}
BENCHMARK(BM_SheetScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace
