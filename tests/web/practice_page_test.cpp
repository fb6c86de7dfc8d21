#include "web/practice_page.h"

#include <gtest/gtest.h>

#include <string>

namespace vestro {
namespace {

size_t Occurrences(const std::string& text, std::string_view what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// A page is the template with the request block in place of its marker,
// nothing else changed; the template carries the marker once.
TEST(PracticePage, IsTheTemplateWithTheRequestInPlace) {
  const std::string page_template(PracticePageTemplate());
  ASSERT_EQ(Occurrences(page_template, kPracticeRequestMarker), 1u);
  PracticeRequest request = DefaultPracticeRequest("4-6");
  request.seed = 42;
  const std::string page = PracticePage(request);
  const size_t at = page_template.find(kPracticeRequestMarker);
  const std::string json = PracticeRequestJson(request);
  EXPECT_EQ(page.substr(0, at), page_template.substr(0, at));
  EXPECT_EQ(page.substr(at, json.size()), json);
  EXPECT_EQ(page.substr(at + json.size()), page_template.substr(at + kPracticeRequestMarker.size()));
  EXPECT_EQ(page.substr(at - 45, 45), R"(<script type="application/json" id="request">)");
}

// A heading that looks like markup stays inside the request block.
TEST(PracticePage, ANameCannotEndTheRequestBlock) {
  PracticeRequest request = DefaultPracticeRequest("3-1");
  request.name = "</script><script>alert(1)</script>";
  const std::string page = PracticePage(request);
  EXPECT_EQ(Occurrences(page, "</script>"), Occurrences(std::string(PracticePageTemplate()), "</script>"));
  EXPECT_EQ(page.find("alert(1)</script>"), std::string::npos);
}

// One file a tablet opens at once: under 400 kB, UTF-8, everything inline.
TEST(PracticePage, IsOneSmallFileWithEverythingInline) {
  const std::string page = PracticePage(DefaultPracticeRequest("5-7"));
  EXPECT_LT(page.size(), 400u * 1000u);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"ja\">", 0), 0u);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("data:application/octet-stream;base64,AGFzbQ"), std::string::npos);
  for (const char* external : {" src=", " href=", "<link", "@import", "url("}) {
    EXPECT_EQ(page.find(external), std::string::npos) << external;
  }
}

}  // namespace
}  // namespace vestro
