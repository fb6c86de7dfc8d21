/*
 * Built with the practice page: it is always offered, and a save writes PracticePage(request) to
 * path through RunWritePage.
 */
#include "app/practice_page_save.h"

#include "commands/page_file.h"
#include "web/practice_page.h"

namespace vestro {

bool HasPracticePage() { return true; }

void RunSavePracticePage(const PracticeRequest& request, const std::string& path) {
  (void)RunWritePage(path, PracticePage(request));
}

}  // namespace vestro
