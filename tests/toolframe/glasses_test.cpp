#include "Glasses.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorbel {
namespace {

TEST(Glasses, GiveTheIndicesOfTheFiveGlassesAndOfAir)
{
    struct Case {
        TGlass glass;
        double wavelength;
        const char* index; // 8 significant digits
    };
    // The Sellmeier formula worked out independently, in double precision;
    // BK7 also agrees with the maker's published indices (nd = 1.51680).
    const Case cases[] = {
        {TGlass::BK7, 800e-9, "1.5107762"},
        {TGlass::FusedSilica, 800e-9, "1.4533173"},
        {TGlass::BK7, 587.5618e-9, "1.5168"},
        {TGlass::FusedSilica, 587.56e-9, "1.4584638"},
        {TGlass::F2, 587.56e-9, "1.6200403"},
        {TGlass::SF10, 587.56e-9, "1.7282505"},
        {TGlass::SF11, 587.56e-9, "1.7847201"},
        {TGlass::F2, 800e-9, "1.6083866"},
        {TGlass::SF10, 800e-9, "1.711238"},
        {TGlass::SF11, 800e-9, "1.7647535"},
        // BK7 against the maker's data sheet at the F and C lines.
        {TGlass::BK7, 486.1327e-9, "1.5223763"},
        {TGlass::BK7, 656.2725e-9, "1.5143223"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGeneral(GlassIndex(c.glass, c.wavelength), 8), c.index) << GlassName(c.glass);

    EXPECT_EQ(GlassName(TGlass::FusedSilica), "fused silica");
    EXPECT_EQ(GlassName(TGlass::SF11), "SF11");

    EXPECT_EQ(FormatGeneral(AirIndex(800e-9), 7), "1.000275");
    EXPECT_EQ(FormatGeneral(AirIndex(633e-9), 7), "1.000277");
    EXPECT_EQ(FormatGeneral(AirIndex(500e-9), 7), "1.000279");
    EXPECT_EQ(FormatGeneral(AirIndex(1e-6), 7), "1.000274");
}

TEST(Glasses, FindTheWavelengthOfAnIndexWithinTheSearchRange)
{
    const auto bk7 = [](double wavelength) { return GlassIndex(TGlass::BK7, wavelength); };
    EXPECT_NEAR(WavelengthForIndex(bk7, 1.5107762), 800e-9, 0.01e-9);
    EXPECT_EQ(WavelengthForIndex(bk7, 1.6), IndexSearchLow);
    EXPECT_EQ(WavelengthForIndex(bk7, 1.4), IndexSearchHigh);

    for (TGlass glass : AllGlasses) {
        const auto index = [glass](double wavelength) { return GlassIndex(glass, wavelength); };
        EXPECT_NEAR(WavelengthForIndex(index, index(1.55e-6)), 1.55e-6, 1e-12) << GlassName(glass);
    }

    // A glass of one index everywhere (a user-defined one): any wavelength
    // of the range is right, but it must be a number.
    const auto constant = [](double) { return 1.5; };
    for (double target : {1.5, 1.4, 1.6}) {
        const double wavelength = WavelengthForIndex(constant, target);
        EXPECT_GE(wavelength, IndexSearchLow) << target;
        EXPECT_LE(wavelength, IndexSearchHigh) << target;
    }
}

} // namespace
} // namespace quorbel
