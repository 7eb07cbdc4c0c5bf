// A sheet of 500 mixed elements, taken in turn from every kind the library draws with a cell of
// its own, on a tablet-sized screen: building and drawing it with its self-sizing rows measured,
// and one scroll step of 40 points that brings new rows in. One 60 Hz frame is 16.7 ms.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_sheet.h"
#include "sheets/vle_sheet_data_source.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using namespace vle;
using Kind = VLEElement::Kind;

// The elements are dealt out in rounds over the kinds. With 17 kinds, 500 elements make 29 full
// rounds and 7 more.
constexpr int kElements = 500;
constexpr double kScrollStep = 40;
// This is both the height of the sheet's frame and the height taken off the content in the scroll
// limit. The two must stay equal, or the scrolling would turn back before or after the last full
// screen.
constexpr double kScreenHeight = 820;

// Ignores what the sheet reports. The sheet is given its address, so it is declared before the
// sheet in both benchmarks and outlives it.
class QuietDelegate : public VLESheetDelegate {
public:
  void VLESheetUserInteractedWith(std::int64_t, std::int64_t, std::int64_t,
                                  std::optional<std::int64_t>) override {}
};

// The element carries the kind and, for some kinds, a count, as in `simpleButtons(2)`; the content
// holds the values shown under the keys of that kind.
struct Sample {
  VLEElement element;
  VLEContent content;
};

// Makes the string explicitly, since the same dictionaries also take booleans, numbers and colours
// and a bare literal is only a pointer.
VLEValue text(const char* value) {
  return VLEValue(std::string(value));
}

VLEContent tableRow() {
  return {{"elementRowData", VLERow({std::make_shared<VLEEntry>("Longsword", VLETableSize::VL6),
                                     std::make_shared<VLEEntry>("1d8", VLETableSize::VL3),
                                     std::make_shared<VLEEntry>("5 ft", VLETableSize::VL3)},
                                    false)}};
}

// What each kind shows in the sheet: a filled element, as a character sheet would hold it.
const std::map<Kind, Sample>& samples() {
  // Built once and kept until the program ends. `mixedElements` hands out pointers into this map,
  // which a map local to the call would leave dangling.
  static const std::map<Kind, Sample> table{
      {Kind::title, {Kind::title, titleChevronDictionary("Attacks", true)}},
      {Kind::description,
       {Kind::description,
        contentDictionary("A versatile martial weapon dealing slashing damage with one "
                          "hand or two, listed here to give the row a few lines of text.")}},
      {Kind::tableRow, {Kind::tableRow, tableRow()}},
      {Kind::editableTextfield,
       {Kind::editableTextfield,
        {{"title", text("Level")}, {"content", text("12")}, {"isNumberfield", true}}}},
      {Kind::editableTextbox,
       {Kind::editableTextbox, {{"title", text("Backstory")}, {"content", text("Raised by wolves.")}}}},
      {Kind::simpleButtons,
       {VLEElement::simpleButtons(2),
        {{"leftTitle", text("Initiative")}, {"rightTitle", text("+3")}, {"rightSubtitle", text("DEX")}}}},
      {Kind::bubbleLine,
       {VLEElement::bubbleLine(3),
        {{"title", text("Death saves")}, {"content", text("0")}, {"toggleOneState", true}}}},
      {Kind::toggleBoxes,
       {VLEElement::toggleBoxes(2),
        {{"leftContent", text("2")},
         {"leftTitle", text("Hit dice")},
         {"rightContent", text("30")},
         {"rightTitle", text("Speed")}}}},
      {Kind::fixedTextboxes,
       {VLEElement::fixedTextboxes(3),
        {{"leftTitle", text("AC")},
         {"leftContent", text("15")},
         {"centerTitle", text("HP")},
         {"centerContent", text("27")},
         {"rightTitle", text("Speed")},
         {"rightContent", text("30")}}}},
      {Kind::slider,
       {Kind::slider,
        {{"title", text("Hit points")}, {"sliderThumbTitle", text("27")}, {"percentage", 0.675}}}},
      {Kind::singles,
       {VLEElement::singles(3),
        {{"leftTitle", text("AC")},
         {"leftContent", text("15")},
         {"centerTitle", text("Speed")},
         {"centerContent", text("30")},
         {"rightTitle", text("Init")},
         {"rightContent", text("+1")}}}},
      {Kind::bigSingles,
       {VLEElement::bigSingles(2),
        {{"leftTitle", text("Hit points")},
         {"leftContent", text("31")},
         {"rightTitle", text("Hit dice")},
         {"rightContent", text("4d10")}}}},
      {Kind::bigDividedSingle,
       {Kind::bigDividedSingle,
        {{"leftTitle", text("Level")},
         {"leftContent", text("4")},
         {"rightTitle", text("Class")},
         {"rightContent", text("Fighter")}}}},
      {Kind::textbox,
       {Kind::textbox,
        {{"title", text("Notes")}, {"content", text("She left home to find the old tower.")}}}},
      {Kind::equipmentLine,
       {Kind::equipmentLine,
        {{"titleOne", text("Longsword")}, {"titleTwo", text("+5")}, {"titleThree", text("1d8")}}}},
      {Kind::banner,
       {Kind::banner,
        {{"titleOne", text("STR")},
         {"contentOne", text("16")},
         {"exponentOne", text("+3")},
         {"titleTwo", text("DEX")},
         {"contentTwo", text("12")},
         {"exponentTwo", text("+1")}}}},
      {Kind::imageBanner, {Kind::imageBanner, {{"color", Color::fromRgb255(241, 90, 37)}}}},
  };
  return table;
}

// Every kind with a cell, in turn; a kind without a sample stops the run, so none is left out.
std::vector<const Sample*> mixedElements() {
  std::vector<const Sample*> kinds;
  // The library's list decides the kinds and their order, not the map's. A sample whose kind is
  // not in the list is never used, and a kind new to the list needs a sample above.
  for (Kind kind : VLESheetDataSource::cellKinds()) {
    const auto found = samples().find(kind);
    if (found == samples().end()) {
      // An abort says nothing of its cause, so the kind is named first.
      std::fprintf(stderr, "sheet_bench: no sample for %s\n", std::string(VLEElement(kind).simple()).c_str());
      std::abort();
    }
    kinds.push_back(&found->second);
  }
  return kinds;
}

void fill(VLESheet& sheet) {
  // Looked up once per process, on the first fill. The list must not be empty, as its size is the
  // divisor below.
  static const std::vector<const Sample*> kinds = mixedElements();
  for (int index = 0; index < kElements; ++index) {
    const Sample& sample = *kinds[static_cast<std::size_t>(index) % kinds.size()];
    sheet.addElement(0, sample.element, std::nullopt, sample.content);
  }
}

// The sheet is configured and filled before the redraw, and laid out before its table, so that the
// table places its rows in the frame the sheet has given it.
void buildAndLayOut(VLESheet& sheet, QuietDelegate& delegate) {
  sheet.configureSheet(&delegate, 1);
  fill(sheet);
  sheet.redrawAll();
  sheet.layoutIfNeeded();
  sheet.table->layoutIfNeeded();
}

void BM_SheetBuildAndLayOut(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  QuietDelegate delegate;
  for (auto _ : state) {
    // A new sheet each time, so no row heights measured by an earlier one are reused. Its
    // construction and destruction count in the time.
    VLESheet sheet(Rect(0, 0, 1180, kScreenHeight));
    buildAndLayOut(sheet, delegate);
    // Drawing is part of this figure; keeping the image as a used result stops the compiler from
    // dropping the work.
    benchmark::DoNotOptimize(sheet.renderedImage());
    // Emptied each time so that captured lines do not pile up over the iterations.
    quiet.clear();
  }
}
BENCHMARK(BM_SheetBuildAndLayOut)->Unit(benchmark::kMillisecond);

void BM_SheetScrollStep(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  QuietDelegate delegate;
  VLESheet sheet(Rect(0, 0, 1180, kScreenHeight));
  // Done before the loop, so that the figure holds the scrolling alone.
  buildAndLayOut(sheet, delegate);
  double offset = 0;
  for (auto _ : state) {
    offset += kScrollStep;
    // Goes back to the top once a full screen no longer fits below the offset. With content 10,000
    // high the limit is 9,180: 9,160 is kept, and the next step, 9,200, becomes 0. That jump is
    // timed like the other steps. The height is read anew each time, so the limit follows any
    // change in it.
    if (offset > sheet.table->contentSize().height - kScreenHeight) offset = 0;
    sheet.table->setContentOffset({0, offset});
    // Makes the rows for the new offset get their layout inside the timed step. Nothing is
    // rendered to an image here, unlike in the build benchmark.
    sheet.table->layoutIfNeeded();
    quiet.clear();
  }
}
BENCHMARK(BM_SheetScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace
