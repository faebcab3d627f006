#pragma once
// Where the spectral conversion window's position lies among the spectral
// regions: the window's own region table laid out as bands on a wavelength
// axis, and the wavelength its region text goes by. No Qt: the plot only
// draws these numbers.

#include <string>
#include <vector>

namespace quorbel {

class TConversionSheet;

// The wavelength axis of the regions, in nm: 10 nm to 1 mm.
inline constexpr double RegionAxisShortest = 10, RegionAxisLongest = 1e6;

// A region clipped to the axis, on a row of its own where it overlaps
// another (UV-C beside VUV and FUV, NIR beside red); bounds in nm.
struct TRegionBand {
    std::string name; // without the leading blank
    double lower, upper;
    int row;
};

// The regions with a part of positive width between shortest and longest,
// in table order, each on the lowest row where it overlaps no band before it.
std::vector<TRegionBand> RegionBands(double shortest = RegionAxisShortest, double longest = RegionAxisLongest);

// The wavelength (nm) at which the window names the regions of its centre
// frequency: RegionWavelength of it in THz.
double RegionPosition(const TConversionSheet& sheet);

} // namespace quorbel
