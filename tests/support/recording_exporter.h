// An exporter of fixed font measures for the suites that run the sheet
// commands, installed while it lives: enough to lay a sheet out.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sheet/sheet_exporter.h"
#include "engine/text_stream.h"
#include "tests/support/fixed_measurer.h"

namespace vestro {

// Keeps the title and the page count of the PDF it is asked for and writes
// a few bytes in its place.
class RecordingExporter final : public CSheetExporter {
 public:
  RecordingExporter() : previous_(SetSheetExporter(this)) {}
  ~RecordingExporter() override { (void)SetSheetExporter(previous_); }
  bool FontsAvailable() const override { return true; }
  std::unique_ptr<TextMeasurer> MakeMeasurer() const override {
    return std::make_unique<FixedMeasurer>();
  }
  bool WritePdf(ByteSink& sink, const SheetLayout& layout, std::string_view title,
                const SheetPageDone&) const override {
    title_ = title;
    pages_ = layout.pages.size();
    return sink.Write("%PDF", 4);
  }
  void PaintPage(const SheetPage&, CDC&) const override {}

  mutable std::string title_;
  mutable size_t pages_ = 0;

 private:
  const CSheetExporter* previous_;
};

}  // namespace vestro
