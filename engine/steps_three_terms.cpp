#include "engine/step_kinds.h"

namespace vestro {

std::unique_ptr<Step> MakeThreeTermStep(const StepInfo&, const StepLimits&) { return nullptr; }

}  // namespace vestro
