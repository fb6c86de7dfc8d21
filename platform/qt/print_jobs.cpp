// Holding and cancelling a job on the CUPS server. Qt's print engine cannot
// abort a job: what was drawn is handed to the server when the painter ends.
// So an aborted job is handed over held, and cancelled there at once.
#include "platform/qt/print_jobs.h"

#include <cups/cups.h>

#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QVariant>

namespace vestro {

namespace {

// The CUPS engine's list of job options, name and value in turn.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

}  // namespace

void AfxHoldJobOnSubmit(QPrinter& printer) {
  QPrintEngine* engine = printer.printEngine();
  if (engine == nullptr) return;
  QStringList options = engine->property(kCupsOptions).toStringList();
  options << QStringLiteral("job-hold-until") << QStringLiteral("indefinite");
  engine->setProperty(kCupsOptions, options);
}

bool AfxCancelNewestJob(const std::string& printer, const std::string& title) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.c_str(), 1, CUPS_WHICHJOBS_ACTIVE);
  int newest = 0;
  for (int k = 0; k < count; ++k)
    if (jobs[k].title != nullptr && title == jobs[k].title && jobs[k].id > newest) newest = jobs[k].id;
  cupsFreeJobs(count, jobs);
  return newest > 0 && cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), newest, 0) == IPP_STATUS_OK;
}

}  // namespace vestro
