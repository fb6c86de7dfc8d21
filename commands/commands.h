// The three commands behind the main form's buttons. Each checks what it
// needs, opens and closes its files, runs the engine and ends by showing
// exactly one message through the command port (commands/command_port.h),
// unless it was stopped (commands/stop_request.h), and returns how it
// ended: kDone after its notice, kFailed after its error, kStopped.
#pragma once

#include <cstdint>

#include "commands/command_port.h"
#include "commands/problem_settings.h"

namespace vestro {

// A pick of problems instead of all of them (vestro-cli generate --pick):
// count in 1 .. 100000, and the seed of the random choice.
struct PickRequest {
  uint64_t count;
  uint64_t seed;
};

// Button 1023 "(1)簡易表記・数値のみ問題作成": writes the problem file. With
// a pick, the file holds its header line and the picked problems only
// (engine/problem_pick.h); the checks and messages are the same.
CommandResult RunGenerate(const ProblemSettings& settings, const PickRequest* pick = nullptr);

// Button 1024 "(2)問題変換・プリント形式問題作成": compact file -> worksheet.
// With skipped, also the number of pieces of the input the converter
// skipped as no problem (ConvertProblemFile's count of rejected pieces), for
// a front end that tells its user: 0 when the conversion did not read its
// input to the end (refused, stopped or failing to read).
CommandResult RunConvert(const ProblemSettings& settings, uint64_t* skipped = nullptr);

// Button 1022 "(3)MISTERY".
CommandResult RunMystery();

}  // namespace vestro
