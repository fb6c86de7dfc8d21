#include "engine/step_kinds.h"

namespace vestro {

std::unique_ptr<Step> MakeUnlikeDenominatorStep(const StepInfo&, const StepLimits&) { return nullptr; }

}  // namespace vestro
