// CDC's printer document, which both ports share, on a port that records
// what reaches the system: a step out of its place is refused before it
// gets there, and a document left open is dropped, never left behind.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/afx_dc.h"
#include "platform/common/port_dc.h"

namespace vestro {

// A printer (or, with printer false, a window's context) whose system
// writes down each step it is asked for and refuses those named in refuse.
struct CPaintContext : CPrintDocument {
  // With printer false, AfxPrinterDocument gives no document, so every CDC step fails without
  // reaching the system.
  bool printer = true;
  std::string refuse;
  std::vector<std::string>* system = nullptr;

  // Records every requested step, refused or not. A step is refused when its text occurs anywhere
  // in refuse, which the cases fill as a space-separated list.
  bool Take(const std::string& step) {
    system->push_back(step);
    return refuse.find(step) == std::string::npos;
  }
};

// The system functions that the shared CDC code calls are defined here over CPaintContext; each
// records its step and answers through Take.
CPrintDocument* AfxPrinterDocument(HDC hDC) { return hDC->printer ? hDC : nullptr; }
bool AfxSystemStartDoc(HDC hDC, const char* docName) { return hDC->Take(std::string("doc:") + docName); }
bool AfxSystemSetPaperSize(HDC hDC, CPageSize) { return hDC->Take("paper"); }
// The page is named from the document's count of started pages, so the first is page1.
bool AfxSystemStartPage(HDC hDC) { return hDC->Take("page" + std::to_string(hDC->pagesStarted + 1)); }
bool AfxSystemEndPage(HDC hDC) { return hDC->Take("endpage"); }
bool AfxSystemEndDoc(HDC hDC) { return hDC->Take("enddoc"); }
void AfxSystemAbortDoc(HDC hDC) { hDC->Take("abort"); }
// Deletion is recorded and then frees the context, so each case's list ends with delete once the
// CDC lets go of it.
void AfxDeleteContext(HDC hDC) {
  hDC->Take("delete");
  delete hDC;
}

namespace {

// Steps and results line up by position: results holds one character for each word of steps.
struct DocumentCase {
  const char* name;
  bool printer;
  const char* refuse;   // the steps the system refuses
  const char* steps;    // CDC calls, in order
  const char* results;  // what each returned: + (> 0) or - (<= 0)
  const char* system;   // what reached the system, the deletion included
};

// In "pages outside a document", page, endpage and enddoc fail with nothing sent before doc. After
// doc and a page, a second page fails while one is open, and a second endpage fails because no
// page is open.
const DocumentCase kCases[] = {
    {"two pages", true, "", "doc paper page endpage paper page endpage enddoc", "++++++++",
     "doc:sheet paper page1 endpage paper page2 endpage enddoc delete"},
    {"pages outside a document", true, "", "page endpage enddoc doc page page endpage endpage enddoc", "---++-+-+",
     "doc:sheet page1 endpage enddoc delete"},
    {"a second document while one is open", true, "", "doc doc page endpage enddoc", "+-+++",
     "doc:sheet page1 endpage enddoc delete"},
    {"no paper inside a page or of no size", true, "", "doc page paper endpage nopaper enddoc", "++-+-+",
     "doc:sheet page1 endpage enddoc delete"},
    {"no end of the document inside a page", true, "", "doc page enddoc endpage enddoc", "++-++",
     "doc:sheet page1 endpage enddoc delete"},
    {"a document without pages is dropped", true, "", "doc enddoc", "+-", "doc:sheet abort delete"},
    {"an open document is dropped with its context", true, "", "doc page", "++", "doc:sheet page1 abort delete"},
    {"an aborted document is closed", true, "", "doc page abort endpage enddoc abort", "+++---",
     "doc:sheet page1 abort delete"},
    {"a refused job opens no document", true, "doc:sheet", "doc page enddoc", "---", "doc:sheet delete"},
    {"a refused page is no page", true, "page1", "doc page endpage enddoc", "+---", "doc:sheet page1 abort delete"},
    {"refused ends are failures", true, "endpage enddoc", "doc page endpage enddoc", "++--",
     "doc:sheet page1 endpage enddoc delete"},
    {"a window's context has no document", false, "", "doc paper page endpage enddoc abort", "------", "delete"},
};

std::vector<std::string> Words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Maps one word of a case to one CDC call; an unknown word fails the test and counts as a failure.
int Step(CDC& dc, const std::string& step) {
  if (step == "doc") return dc.StartDoc("sheet");
  if (step == "paper") return dc.SetPaperSize({595, 842});
  if (step == "nopaper") return dc.SetPaperSize({0, 842});
  if (step == "page") return dc.StartPage();
  if (step == "endpage") return dc.EndPage();
  if (step == "enddoc") return dc.EndDoc();
  if (step == "abort") return dc.AbortDoc();
  ADD_FAILURE() << "no step " << step;
  return 0;
}

TEST(PrintDocument, StepsReachTheSystemOnlyInTheirPlace) {
  for (const DocumentCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> system;
    auto* context = new CPaintContext;
    context->printer = c.printer;
    context->refuse = c.refuse;
    context->system = &system;
    std::string results;
    {
      CDC dc;
      // Attach hands the context to dc. The block ends dc, so the abort and delete from its
      // destructor are recorded before the lists are compared.
      ASSERT_TRUE(dc.Attach(context));
      for (const std::string& step : Words(c.steps)) results += Step(dc, step) > 0 ? '+' : '-';
    }
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(system, Words(c.system));
  }
}

// Without a context, StartDoc gives -1 and DeleteDC fails. Detach returns the context without
// deleting it, and after it is attached again DeleteDC deletes it exactly once.
TEST(PrintDocument, AContextIsTheCdcsUntilDetached) {
  std::vector<std::string> system;
  auto* context = new CPaintContext;
  context->system = &system;
  CDC dc;
  EXPECT_EQ(dc.StartDoc("sheet"), -1);
  EXPECT_FALSE(dc.DeleteDC());
  ASSERT_TRUE(dc.Attach(context));
  EXPECT_FALSE(dc.Attach(context)) << "a second context while one is attached";
  EXPECT_EQ(dc.Detach(), context);
  EXPECT_EQ(dc.GetSafeHdc(), nullptr);
  EXPECT_TRUE(system.empty()) << "a detached context is not deleted";
  ASSERT_TRUE(dc.Attach(context));
  EXPECT_TRUE(dc.DeleteDC());
  EXPECT_EQ(system, Words("delete"));
}

}  // namespace

}  // namespace vestro
