#include "WithElementsCurves.h"

#include "SpectraLibrary.h"
#include "WithElementsSheet.h"

#include <algorithm>

namespace quorbel {

std::vector<TRegionBand> RegionBands(double shortest, double longest)
{
    std::vector<TRegionBand> bands;
    for (const TSpectralRegion& region : RegionTable()) {
        const double lower = std::max(region.lower, shortest);
        const double upper = std::min(region.upper, longest);
        if (!(lower < upper))
            continue;
        // Bands that only share a bound may sit on one row.
        const auto overlaps = [&](int row) {
            return std::any_of(bands.begin(), bands.end(), [&](const TRegionBand& band) {
                return band.row == row && band.lower < upper && lower < band.upper;
            });
        };
        int row = 0;
        while (overlaps(row))
            ++row;
        std::string name(region.name);
        name.erase(0, name.find_first_not_of(' '));
        bands.push_back({name, lower, upper, row});
    }
    return bands;
}

double RegionPosition(const TConversionSheet& sheet)
{
    return RegionWavelength(sheet.CentreTerahertz());
}

} // namespace quorbel
