/*
 * Checks a PDF left by a stopped sheet in three passes. It reads the raw bytes for the trailer,
 * then pdfinfo's report for the page count, then pdftotext's text of the last page for its footer.
 * Each tool runs through RunProgram, so its status, output and error text can be checked.
 */
#include "tests/support/stopped_pdf.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "tests/support/child_process.h"

namespace vestro {

int ExpectStoppedSheetPdf(const std::string& path, int sheetPages) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(bytes.ends_with("%%EOF\n")) << "the PDF has no trailer: it ends inside the document";
  const Outcome info = RunProgram(path + ".pdfinfo", "/usr/bin/pdfinfo", {path});
  EXPECT_EQ(info.status, 0) << info.err;
  std::smatch pages;
  if (!std::regex_search(info.out, pages, std::regex("\nPages: +([0-9]+)\n"))) {
    ADD_FAILURE() << "no page count: " << info.out;
    return 0;
  }
  const int count = std::stoi(pages[1]);
  EXPECT_GT(count, 0);
  EXPECT_LT(count, sheetPages) << "the sheet was not stopped";
  const std::string last = std::to_string(count);
  // Setting -f and -l to the same page extracts only the last page. For example, a sheet of 7
  // pages stopped after 3 must show "3 / 7" there.
  const Outcome text = RunProgram(path + ".pdftotext", "/usr/bin/pdftotext", {"-f", last, "-l", last, path, "-"});
  EXPECT_NE(text.out.find(last + " / " + std::to_string(sheetPages)), std::string::npos)
      << "the last page lacks its footer: " << text.out;
  return count;
}

}  // namespace vestro
