#include "SpectraLibrary.h"

#include <cmath>

namespace quorbel {

namespace {

// The ranges overlap (UV-C spans VUV and FUV) and leave gaps (492 to 500 nm
// is green alone); a shared bound belongs to both neighbours.
constexpr TSpectralRegion Regions[] = {
    {" x-ray", 0, 10},     {" EUV", 10, 100},        {" VUV", 100, 200},    {" FUV", 200, 280},  {" UV-C", 100, 280},
    {" UV-B", 280, 315},   {" UV-A", 315, 380},      {" violet", 380, 440}, {" blue", 430, 492}, {" cyan", 500, 520},
    {" green", 492, 577},  {" yellow", 577, 597},    {" orange", 597, 622}, {" red", 622, 740},  {" NIR", 700, 3000},
    {" MIR", 3000, 50000}, {" FIR", 50000, 1000000},
};

std::uint8_t ColorByte(double component, double intensity)
{
    if (component == 0)
        return 0;
    return static_cast<std::uint8_t>(std::lround(255 * std::pow(component * intensity, 0.8)));
}

} // namespace

std::span<const TSpectralRegion> RegionTable()
{
    return Regions;
}

double RegionWavelength(double terahertz)
{
    // 299790 rather than the speed of light's 299792.458: the region bounds
    // and the colour ramp were laid out on this rounded value, so a typed
    // vacuum wavelength is seen about 0.00082 % shorter.
    constexpr float RegionLightSpeed = 299790.0f;
    return static_cast<double>(static_cast<long double>(RegionLightSpeed) / terahertz);
}

std::string RegionsAtWavelength(double nanometres)
{
    std::string names;
    for (const TSpectralRegion& region : Regions)
        if (region.lower <= nanometres && nanometres <= region.upper)
            names += region.name;
    return names;
}

std::string SpectralRegions(double terahertz)
{
    return RegionsAtWavelength(RegionWavelength(terahertz));
}

TRgb ColorAtWavelength(double nanometres)
{
    const double l = nanometres;
    // The ranges go by the whole nanometre, the ramps by the exact value.
    const double w = std::isfinite(l) ? std::trunc(l) : 0;
    double r = 0, g = 0, b = 0;
    if (w >= 380 && w < 440) {
        r = -(l - 440) / 60;
        b = 1;
    } else if (w >= 440 && w < 490) {
        g = (l - 440) / 50;
        b = 1;
    } else if (w >= 490 && w < 510) {
        g = 1;
        b = -(l - 510) / 20;
    } else if (w >= 510 && w < 580) {
        r = (l - 510) / 70;
        g = 1;
    } else if (w >= 580 && w < 645) {
        r = 1;
        g = -(l - 645) / 65;
    } else if (w >= 645 && w <= 780) {
        r = 1;
    }

    double a = 0;
    if (w >= 380 && w < 420)
        a = 0.3 + 0.7 * (l - 380) / 40;
    else if (w >= 420 && w <= 700)
        a = 1;
    else if (w >= 701 && w <= 780)
        a = 0.3 + 0.7 * (780 - l) / 80;

    return {ColorByte(r, a), ColorByte(g, a), ColorByte(b, a)};
}

TRgb SpectralColor(double terahertz)
{
    return ColorAtWavelength(RegionWavelength(terahertz));
}

std::vector<TRgb> VisibleSpectrum(int columns)
{
    std::vector<TRgb> colors;
    for (int x = 0; x < columns; ++x) {
        const double nanometres = VisibleShortest + (VisibleLongest - VisibleShortest) * (x + 0.5) / columns;
        colors.push_back(SpectralColor(299790 / nanometres));
    }
    return colors;
}

} // namespace quorbel
