#pragma once
// Refractive indices by vacuum wavelength (in metres): five optical glasses,
// standard air, and the wavelength at which a glass has a given index.

#include <array>
#include <functional>
#include <string_view>

namespace quorbel {

// In the order of the glass lists of the windows.
enum class TGlass { BK7, FusedSilica, F2, SF10, SF11 };

inline constexpr std::array<TGlass, 5> AllGlasses = {TGlass::BK7, TGlass::FusedSilica, TGlass::F2, TGlass::SF10,
                                                     TGlass::SF11};

// The item text of a glass in the windows: "BK7", "fused silica", ...
std::string_view GlassName(TGlass glass);

// Sellmeier formula with the maker's coefficients.
double GlassIndex(TGlass glass, double wavelength);
// Edlen's dispersion formula for standard air.
double AirIndex(double wavelength);

// The ultraviolet poles of the index formulas, in metres: just below them the
// formula gives no index (the glass's square turns negative, air's index
// plunges), so no fit or search may reach below them.
double GlassPoleWavelength(TGlass glass);
double AirPoleWavelength();

// The vacuum wavelength between 300 nm and 3000 nm at which index, taken to
// fall with the wavelength, equals target; the nearer end of that range for a
// target outside it. A fixed number of false-position steps.
inline constexpr double IndexSearchLow = 3e-7;
inline constexpr double IndexSearchHigh = 3e-6;
inline constexpr int IndexSearchSteps = 1001;
double WavelengthForIndex(const std::function<double(double)>& index, double target);

} // namespace quorbel
