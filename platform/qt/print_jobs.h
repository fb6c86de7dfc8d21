// The print server's side of a job the platform printed through Qt.
#pragma once

#include <string>

class QPrinter;

namespace vestro {

// Asks the server to hold the job printer is making when it is handed over,
// instead of printing it: for a job that is being aborted.
void AfxHoldJobOnSubmit(QPrinter& printer);

// Cancels this user's newest job titled title on the server's printer
// (held, pending or printing). False when there was none or the server
// refused.
bool AfxCancelNewestJob(const std::string& printer, const std::string& title);

}  // namespace vestro
