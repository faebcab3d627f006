#include "SheetTest.h"
#include "WithElementsCurves.h"
#include "WithElementsSheet.h"

#include <string>
#include <vector>

namespace quorbel {
namespace {

using TConversion = TPlain<TConversionSheet>;
using S = TConversionSheet;
using WithElementsCurvesTest = SheetTest;

// The names of the bands that hold the wavelength (nm), as the window
// writes its region text.
std::string BandsAt(const std::vector<TRegionBand>& bands, double nanometres)
{
    std::string names;
    for (const TRegionBand& band : bands)
        if (band.lower <= nanometres && nanometres <= band.upper)
            names += " " + band.name;
    return names;
}

TEST(WithElementsCurves, RegionsLieOnTheAxisWithOverlapsOnASecondRow)
{
    struct Band {
        std::string name;
        double lower, upper;
        int row;
    };
    const std::vector<Band> expected = {
        {"EUV", 10, 100, 0},   {"VUV", 100, 200, 0},   {"FUV", 200, 280, 0},    {"UV-C", 100, 280, 1},
        {"UV-B", 280, 315, 0}, {"UV-A", 315, 380, 0},  {"violet", 380, 440, 0}, {"blue", 430, 492, 1},
        {"cyan", 500, 520, 0}, {"green", 492, 577, 1}, {"yellow", 577, 597, 0}, {"orange", 597, 622, 0},
        {"red", 622, 740, 0},  {"NIR", 700, 3000, 1},  {"MIR", 3000, 50000, 0}, {"FIR", 50000, 1e6, 0},
    };
    const std::vector<TRegionBand> bands = RegionBands();
    ASSERT_EQ(bands.size(), expected.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].name, expected[i].name);
        EXPECT_EQ(bands[i].lower, expected[i].lower) << expected[i].name;
        EXPECT_EQ(bands[i].upper, expected[i].upper) << expected[i].name;
        EXPECT_EQ(bands[i].row, expected[i].row) << expected[i].name;
    }

    // A narrower axis clips the bands at its ends and drops those outside.
    const std::vector<TRegionBand> visible = RegionBands(400, 600);
    ASSERT_EQ(visible.size(), 6u);
    EXPECT_EQ(visible.front().name, "violet");
    EXPECT_EQ(visible.front().lower, 400);
    EXPECT_EQ(visible.back().name, "orange");
    EXPECT_EQ(visible.back().upper, 600);
}

TEST_F(WithElementsCurvesTest, ThePositionLiesInTheBandsTheWindowNames)
{
    struct Case {
        int field;
        const char* typed;
    };
    // Wavelengths in nm, frequencies in THz; the bounds seen through the
    // region rule's 299790.
    const Case cases[] = {
        {S::Wavelength, "800"},    {S::Wavelength, "500"}, {S::Wavelength, "700"}, {S::Wavelength, "720"},
        {S::Wavelength, "492"},    {S::Wavelength, "150"}, {S::Wavelength, "380"}, {S::Wavelength, "12"},
        {S::Frequency, "0.29979"}, {S::Frequency, "1"},
    };
    const std::vector<TRegionBand> bands = RegionBands();
    for (const Case& c : cases) {
        TConversion sheet;
        sheet.Type(c.field, c.typed);
        const double position = RegionPosition(sheet);
        EXPECT_FALSE(sheet.RegionText().empty()) << c.typed;
        EXPECT_EQ(BandsAt(bands, position), sheet.RegionText()) << c.typed;
    }

    // In air the wavelength shown is shorter, but the regions go by the
    // frequency alone.
    TConversion air;
    air.Type(S::Wavelength, "720");
    const double vacuumPosition = RegionPosition(air);
    air.medium.SelectAir();
    EXPECT_EQ(RegionPosition(air), vacuumPosition);
    EXPECT_EQ(BandsAt(bands, RegionPosition(air)), " red NIR");
}

} // namespace
} // namespace quorbel
