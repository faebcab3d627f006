#pragma once
// Names of the spectral regions and the approximate colour of light, by
// frequency. Both rules take the wavelength in nanometres as 299790 divided
// by the frequency in THz.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

struct TRgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const TRgb&) const = default;
};

// A named region of the spectrum; name has a leading blank (" NIR").
struct TSpectralRegion {
    std::string_view name;
    double lower, upper; // nm, both included
};

// The regions in the order their names are listed.
std::span<const TSpectralRegion> RegionTable();

// The wavelength in nm the region and colour rules see for a frequency in THz.
double RegionWavelength(double terahertz);

// Every region whose range holds the wavelength (bounds included), each name
// with a leading blank, in table order: " red NIR"; "" when none does.
std::string RegionsAtWavelength(double nanometres);
std::string SpectralRegions(double terahertz);

// The colour of the visible spectrum at the wavelength, dimmed towards its
// ends; black outside 380 to 780 nm.
TRgb ColorAtWavelength(double nanometres);
TRgb SpectralColor(double terahertz);

// The visible spectrum, 380 nm to 780 nm, as `columns` colours from left to
// right, each SpectralColor at its column's centre.
inline constexpr double VisibleShortest = 380, VisibleLongest = 780; // nm
std::vector<TRgb> VisibleSpectrum(int columns);

} // namespace quorbel
