// The window system's start on Qt: the application object of Qt, its
// font, translations, version and icon.
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "platform/afx_resources.h"
#include "platform/afx_winapp.h"
#include "platform/afx_wnd.h"
#include "platform/common/port_winapp.h"
#include "platform/qt/window_bridge.h"

namespace vestro {

namespace {

// QApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char g_defaultArg0[] = "vestro";
char* g_defaultArgv[] = {g_defaultArg0, nullptr};
char** g_argv = g_defaultArgv;

}  // namespace

std::string AfxExecutableName() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && !exe.empty()) return exe.stem().string();
  return std::filesystem::path(g_argv[0]).stem().string();
}

QFont AfxDialogFont(const char* face, int pointSize) {
  QFont font;
  // "MS UI Gothic" is a Windows font; Debian's Japanese Gothic fonts stand in.
  font.setFamilies({QString::fromUtf8(face), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP")});
  font.setPointSize(pointSize);
  return font;
}

void AfxEnsureWindowSystem(int argc, char** argv) {
  if (QApplication::instance() != nullptr) return;
  if (argc > 0 && argv != nullptr) {
    g_argc = argc;
    g_argv = argv;
  }
  // Lives until the process ends: windows may be made up to the last moment.
  auto* app = new QApplication(g_argc, g_argv);
  const std::string name = AfxExecutableName();
  app->setApplicationName(QString::fromStdString(name));
  app->setDesktopFileName(QString::fromStdString(name));
  app->setFont(AfxDialogFont("MS UI Gothic", 9));
  // Qt's own texts (the question's OK and Cancel, the file and print
  // dialogs) in Japanese, as the program's are, whatever the locale.
  auto* translator = new QTranslator(app);
  if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app->installTranslator(translator);
  if (const CResourceTable* table = AfxGetResourceTable()) {
    if (const CVersionResource* v = table->version)
      app->setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                     .arg(v->fileVersion[0]).arg(v->fileVersion[1])
                                     .arg(v->fileVersion[2]).arg(v->fileVersion[3]));
    if (HICON icon = AfxLoadIcon(table->nAppIconId)) app->setWindowIcon(AfxQIcon(icon));
  }
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

void AfxStartWindowSystem(int argc, char** argv) { AfxEnsureWindowSystem(argc, argv); }

// Linux has no restart manager; the request is only remembered.
void AfxRegisterRestart() {}

}  // namespace vestro
