/*
 * Builds a page by splicing a request's JSON block into the built-in template in place of the
 * first marker, copying everything before and after it unchanged.
 */
#include "web/practice_page.h"

#include <cassert>
#include <cstddef>

namespace vestro {

// The template's bytes, generated from the built page at build time.
extern const unsigned char kPracticeTemplate[];
extern const std::size_t kPracticeTemplateSize;

std::string_view PracticePageTemplate() {
  return {reinterpret_cast<const char*>(kPracticeTemplate), kPracticeTemplateSize};
}

std::string PracticePage(const PracticeRequest& request) {
  assert(ValidPracticeRequest(request));
  const std::string_view page = PracticePageTemplate();
  const size_t marker = page.find(kPracticeRequestMarker);
  assert(marker != std::string_view::npos);
  const std::string json = PracticeRequestJson(request);
  std::string out;
  // Reserves slightly more than needed, since the marker's own bytes are dropped.
  out.reserve(page.size() + json.size());
  out.append(page.substr(0, marker));
  out.append(json);
  out.append(page.substr(marker + kPracticeRequestMarker.size()));
  return out;
}

}  // namespace vestro
