/*
 * Built without the practice page: none is offered, and a save only shows kPracticePageMissing.
 */
#include "app/practice_page_save.h"

#include "commands/messages.h"

namespace vestro {

bool HasPracticePage() { return false; }

void RunSavePracticePage(const PracticeRequest&, const std::string&) {
  ShowMessage(CommandMessage::kPracticePageMissing);
}

}  // namespace vestro
