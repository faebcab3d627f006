#include "PulseWidthsCurves.h"

#include <algorithm>
#include <cmath>

namespace quorbel {

namespace {

// The fit of the lowest sample stays this far clear of the pole.
constexpr double PoleClearance = 1e-12;

bool IsGlass(int medium)
{
    return medium >= 0 && medium < TPulseWidthsSheet::AirMedium;
}

} // namespace

TWavelengthSpan DispersionSpan(int medium, double lambda0)
{
    const TInterval window = ParseInterval(CentralWavelengthInterval);
    TWavelengthSpan span = IsGlass(medium) ? TWavelengthSpan{IndexSearchLow, IndexSearchHigh}
                                           : TWavelengthSpan{window.lower, window.upper};
    span.low = std::max(span.low, TPulseWidthsSheet::LowestFittedWavelength(medium) + PoleClearance);
    span.low = std::min(span.low, lambda0);
    span.high = std::max(span.high, lambda0);
    return span;
}

TDispersionCurves DispersionCurves(int medium, double lambda0)
{
    const TWavelengthSpan span = DispersionSpan(medium, lambda0);
    std::vector<double> wavelengths = {lambda0};
    const double step = (span.high - span.low) / (DispersionSamples - 1);
    for (int i = 0; i < DispersionSamples; ++i)
        wavelengths.push_back(i == DispersionSamples - 1 ? span.high : span.low + i * step);
    std::sort(wavelengths.begin(), wavelengths.end());
    wavelengths.erase(std::unique(wavelengths.begin(), wavelengths.end()), wavelengths.end());

    TDispersionCurves curves;
    for (double wavelength : wavelengths) {
        const TDispersion dispersion = TPulseWidthsSheet::MediumDispersion(medium, wavelength);
        curves.n.push_back({wavelength, dispersion.n});
        curves.GVD.push_back({wavelength, dispersion.GVD});
    }
    return curves;
}

TPulseIntensityCurves PulseIntensityCurves(const TPulseWidthsSheet& sheet)
{
    const TPulseWidthsSheet::TModel& model = sheet.model;
    const auto level = model.shape == TPulseWidthsSheet::Sech2 ? Sech2Level : GaussLevel;
    const double tau0 = sheet.FourierLimitedDuration();
    const double reach = 2 * std::max(tau0, model.tauC);
    TPulseIntensityCurves curves;
    curves.fourierLimited = SamplePulse(level, tau0, 1, 0, -reach, reach);
    curves.chirped = SamplePulse(level, model.tauC, tau0 / model.tauC, 0, -reach, reach);
    return curves;
}

} // namespace quorbel
