#include "commands/worksheet.h"

#include <cstdio>
#include <string_view>

#include "commands/generate_args.h"
#include "commands/sheet_command.h"
#include "commands/sheet_exporter.h"
#include "engine/generator.h"
#include "engine/problem_count.h"
#include "sheet/sheet_texts.h"

namespace vestro {

struct WorksheetPages::Layout {
  SheetLayout sheet;
};

WorksheetPages::WorksheetPages(std::unique_ptr<Layout> layout) : m_pLayout(std::move(layout)) {}
WorksheetPages::~WorksheetPages() = default;

int WorksheetPages::GetPageCount() const { return static_cast<int>(m_pLayout->sheet.pages.size()); }

CPageSize WorksheetPages::GetPageSize(int nPage) const {
  const SheetPage& page = m_pLayout->sheet.pages.at(static_cast<size_t>(nPage));
  return CPageSize{page.width, page.height};
}

void WorksheetPages::PaintPage(int nPage, CDC* pDC) const {
  if (const CSheetExporter* exporter = GetSheetExporter())
    exporter->PaintPage(m_pLayout->sheet.pages.at(static_cast<size_t>(nPage)), *pDC);
}

const SheetLayout& WorksheetPages::GetLayout() const { return m_pLayout->sheet; }

WorksheetBuild BuildWorksheet(const ProblemSettings& settings, const WorksheetRequest& request) {
  WorksheetBuild build;
  const SheetRequest sheet = ToSheetRequest(request);
  SheetPages pages = request.fromInputFile ? LayOutSheetFile(settings, sheet) : LayOutSheetPick(settings, sheet);
  if (!pages.laidOut) {
    build.message = pages.refusal;
    return build;
  }
  auto layout = std::make_unique<WorksheetPages::Layout>();
  layout->sheet = std::move(pages.layout);
  build.pages = std::make_unique<WorksheetPages>(std::move(layout));
  build.accepted = true;
  return build;
}

void RunSaveWorksheet(const ProblemSettings& settings, const WorksheetRequest& request, const std::string& path) {
  ProblemSettings sheetSettings = settings;
  sheetSettings.m_strOutputFile = path;
  // The sheet command picks when it is given no input file.
  if (!request.fromInputFile) sheetSettings.m_strInputFile.clear();
  RunSheet(sheetSettings, ToSheetRequest(request));
}

std::string WorksheetCounterText(const ProblemSettings& settings) {
  GenerateArgs args;
  CommandMessage rejected;
  if (!ParseGenerateArgs(settings, &args, &rejected)) return std::string();
  const CountOutcome count =
      CountProblems(args.denom1Max, args.denom2Max, args.options, args.primeLimit, args.commonDenomMax);
  if (!count.accepted) return std::string();
  return FormatMessageText(CommandMessage::kSheetProblemCount, {std::to_string(count.counts.Total())});
}

std::string DefaultWorksheetTitle() { return std::string(Utf8(SheetJpText::kTitle)); }

std::string WorksheetFileName(const std::string& title, int year, int month, int day) {
  std::string name = title.empty() ? DefaultWorksheetTitle() : title;
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  }
  char date[32];
  std::snprintf(date, sizeof date, "_%04d-%02d-%02d.pdf", year, month, day);
  return name + date;
}

}  // namespace vestro
