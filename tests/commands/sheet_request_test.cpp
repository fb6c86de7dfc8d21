// The sheet command's request holds its own limits: a number of versions
// past the last version mark is refused with the versions field's message,
// whichever way the request comes, before anything is picked or written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/messages.h"
#include "commands/sheet_command.h"
#include "tests/commands/command_fixture.h"

namespace vestro {
namespace {

using SheetRequestLimits = CommandTest;

TEST_F(SheetRequestLimits, VersionsPastTheLastMarkAreRefused) {
  const std::string output = folder / "sheet.pdf";
  for (const int versions : {0, -1, 5, 26, 1000}) {
    SCOPED_TRACE(versions);
    SheetRequest sheet;
    sheet.versions = versions;
    const SheetPages pages = LayOutSheetPick(settings, sheet);
    EXPECT_FALSE(pages.laidOut);
    EXPECT_EQ(pages.refusal, MessageText(CommandMessage::kSheetVersionsField));

    settings.m_strOutputFile = output;
    RunSheet(settings, sheet);
    EXPECT_EQ(TakeShownMessages(), Messages{MessageText(CommandMessage::kSheetVersionsField)});
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

}  // namespace
}  // namespace vestro
