// The test programs' AfxMessageBox: records each text instead of showing
// it; questions are answered OK unless a test says otherwise. And their
// progress display: none, unless a test puts one in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx_progress.h"

namespace vestro {

// Returns the texts shown since the last call, oldest first, and forgets them.
std::vector<std::string> TakeShownMessages();

// The answer to the next question only (IDOK or IDCANCEL).
void AnswerNextQuestion(int answer);

// What AfxCreateProgressDisplay makes from now on (empty: no display).
void SetProgressDisplayFactory(std::function<std::unique_ptr<CProgressDisplay>()> factory);

}  // namespace vestro
