#include "SpectraLibrary.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quorbel {
namespace {

TEST(SpectraLibrary, RegionsByWavelengthIncludeSharedBoundsInBothNeighbours)
{
    struct Case {
        double nm;
        std::string regions;
    };
    const Case cases[] = {
        {0, " x-ray"},           {10, " x-ray EUV"},
        {150, " VUV UV-C"},      {200, " VUV FUV UV-C"},
        {280, " FUV UV-C UV-B"}, {435, " violet blue"},
        {492, " blue green"}, // no frequency gives exactly this
        {496, " green"},      // the gap below cyan
        {510, " cyan green"},    {719.99, " red NIR"},
        {740.01, " NIR"},        {799.99, " NIR"},
        {3000, " NIR MIR"},      {1000000, " FIR"},
        {1000000.01, ""},        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionsAtWavelength(c.nm), c.regions) << c.nm;
}

TEST(SpectraLibrary, RegionsByFrequencySeeTheWavelengthOf299790)
{
    EXPECT_DOUBLE_EQ(RegionWavelength(299.79), 1000);
    EXPECT_EQ(SpectralRegions(100000), " x-ray");
    EXPECT_EQ(SpectralRegions(0.29979), " FIR");
    EXPECT_EQ(SpectralRegions(0.2997), "");
    // 700 nm of the speed of light is 699.9943 nm here: red without NIR.
    EXPECT_EQ(SpectralRegions(299792.458 / 700), " red");
}

TEST(SpectraLibrary, ColourRampsGoByTheWholeNanometre)
{
    struct Case {
        double nm;
        TRgb rgb;
    };
    const Case cases[] = {
        {379.99, {0, 0, 0}},       {380, {97, 0, 97}}, // dimmed to 0.3 at the violet end
        {400, {131, 0, 181}},      {440, {0, 0, 255}}, // a zero component stays 0
        {499.9959, {0, 255, 147}}, {549.9955, {163, 255, 0}},
        {645, {255, 0, 0}},        {700.9, {255, 0, 0}}, // still at full intensity below 701
        {701, {253, 0, 0}},        {780.9, {95, 0, 0}},  // the red end still counts as 780
        {781, {0, 0, 0}},          {std::numeric_limits<double>::infinity(), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TRgb rgb = ColorAtWavelength(c.nm);
        EXPECT_EQ(rgb, c.rgb) << c.nm << ": " << int(rgb.red) << " " << int(rgb.green) << " " << int(rgb.blue);
    }
    EXPECT_EQ(SpectralColor(299.79 / 0.4), (TRgb {131, 0, 181}));
}

TEST(SpectraLibrary, TheVisibleSpectrumRunsFromVioletToRed)
{
    EXPECT_TRUE(VisibleSpectrum(0).empty());
    const std::vector<TRgb> strip = VisibleSpectrum(400);
    ASSERT_EQ(strip.size(), 400u);
    // one column per nanometre: column x shows 380.5 + x nm
    EXPECT_EQ(strip[0], ColorAtWavelength(380.5));
    EXPECT_EQ(strip[120], ColorAtWavelength(500.5));
    EXPECT_EQ(strip[399], ColorAtWavelength(779.5));
    EXPECT_GT(strip[0].blue, 0);
    EXPECT_EQ(strip[399].blue, 0);
    EXPECT_GT(strip[399].red, 0);
}

} // namespace
} // namespace quorbel
