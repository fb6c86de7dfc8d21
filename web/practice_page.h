// The practice page a pupil opens on a tablet: one HTML file holding the
// engine (WebAssembly, inline), its script and its style, built once into
// the program as a template. Writing a page fills in the request's JSON
// block alone, so every system writes the same bytes for the same request.
#pragma once

#include <string>
#include <string_view>

#include "web/practice_request.h"

namespace vestro {

// The page's template as built in, its request block a marker
// (kPracticeRequestMarker) that PracticePage replaces.
[[nodiscard]] std::string_view PracticePageTemplate();

inline constexpr std::string_view kPracticeRequestMarker = "@VESTRO_REQUEST@";

// The page for request, which must be valid (ValidPracticeRequest): the
// template with PracticeRequestJson(request) in place of its marker.
[[nodiscard]] std::string PracticePage(const PracticeRequest& request);

}  // namespace vestro
