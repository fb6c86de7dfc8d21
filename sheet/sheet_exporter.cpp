/*
 * Keeps the installed exporter in one function-local static pointer, null until SetSheetExporter
 * swaps it and GetSheetExporter reads it.
 */
#include "sheet/sheet_exporter.h"

#include <utility>

namespace vestro {

namespace {

const CSheetExporter*& Installed() {
  static const CSheetExporter* exporter = nullptr;
  return exporter;
}

}  // namespace

// Hands back the previous exporter, so a caller can reinstall it.
const CSheetExporter* SetSheetExporter(const CSheetExporter* exporter) {
  return std::exchange(Installed(), exporter);
}

const CSheetExporter* GetSheetExporter() { return Installed(); }

}  // namespace vestro
