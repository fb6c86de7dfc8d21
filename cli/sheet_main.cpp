// vestro-sheet: `vestro-cli sheet` in a program linked against Qt, which
// vestro-cli runs in its own place (see sheet_program.h). It takes the same
// command line, starting with the word "sheet". Its composition root: the
// terminal's command port and the Qt exporter are put in here.
#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>

#include <cstdio>
#include <string>

#include "commands/sheet_command.h"
#include "commands/stop_request.h"
#include "commands/system_seed.h"
#include "cli/cli_main.h"
#include "cli/cli_options.h"
#include "cli/terminal_message_box.h"
#include "sheet/qt/qt_sheet_exporter.h"

namespace {

// Qt's own warnings (a missing runtime folder, font fallbacks) would break
// the command's one line of output; the command reports what matters.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace vestro;
  UseTerminalPresenters();
  CliRequest request = ParseCommandLine(argc, argv);
  if (const int status = AnswerHelpOrUsage(request); status >= 0) return status;
  if (request.command != CliCommand::kSheet) {
    std::fputs("vestro-sheet: runs only 'sheet'; use vestro-cli\n", stderr);
    return kExitUsage;
  }
  // Fonts and the PDF writer need a GUI application, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(DropQtMessage);
  // Qt takes its own options (-platform, -style, -reverse, ...) from
  // anywhere on the line it is given, and aborts on some of them: it gets
  // the program's name only, so every argument stays the user's.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  UseQtSheetExporter();
  if (request.settings.m_strInputFile.empty() && !request.hasSeed) request.sheet.seed = SystemSeed();
  // Ctrl-C ends the PDF after a whole page, a complete document.
  StopOnInterrupt();
  const CommandResult result = RunSheet(request.settings, request.sheet);
  if (StopRequested()) EndAsInterrupted();
  return result == CommandResult::kFailed ? kExitFailed : kExitSuccess;
}
