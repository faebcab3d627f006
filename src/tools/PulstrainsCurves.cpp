#include "PulstrainsCurves.h"

namespace quorbel {

TPulseTrainCurves PulseTrainCurves(const TPulstrainsSheet& sheet)
{
    TPulseTrainCurves curves;
    curves.period = static_cast<double>(1 / static_cast<long double>(sheet.f));
    const double T = curves.period;
    const auto level = PulseShapeRow(sheet.Shape()).level;
    for (int k = -1; k <= 1; ++k)
        curves.pulses[static_cast<std::size_t>(k + 1)] = SamplePulse(level, sheet.tau, 100, k * T, -1.5 * T, 1.5 * T);
    curves.crossingLevel = 100 * sheet.CrossingLevel();
    return curves;
}

} // namespace quorbel
