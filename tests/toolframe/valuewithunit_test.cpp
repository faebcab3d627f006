#include "PlainViews.h"
#include "ValueWithUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quorbel {
namespace {

// Operations that only count their calls: a lone field never calls them itself.
struct TCountingOperations : TFieldOperations {
    void ValueChanged(int) override { ++valueChanged; }
    void Recalculate(int) override { ++recalculated; }
    int valueChanged = 0;
    int recalculated = 0;
};

// One field on plain boxes.
struct LoneField {
    LoneField(std::string_view interval, std::string_view units, int startUnit, int precision = 8,
              std::string_view recalculation = "")
    {
        field.InitField(3, operations, edit, units.empty() ? nullptr : &unitBox, interval, precision, startUnit, units,
                        recalculation);
    }
    TCountingOperations operations;
    TPlainEditView edit;
    TPlainUnitView unitBox;
    TValueWithUnit field;
};

constexpr std::string_view Percent = " =1,%=0.01";
constexpr std::string_view Degrees = "rad=1,\u00b0=0.017453292519943";
constexpr std::string_view Lengths = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15";
constexpr std::string_view Frequencies = "Hz=1,kHz=1e3,MHz=1e6,GHz=1e9,THz=1e12";

TEST(ValueWithUnit, SplitsUnitListsLikeACommaText)
{
    const std::vector<TUnit> percent = ParseUnitList(Percent);
    ASSERT_EQ(percent.size(), 2u);
    EXPECT_EQ(percent[0].name, "");
    EXPECT_EQ(percent[0].factor, 1);
    EXPECT_EQ(percent[1].name, "%");
    EXPECT_EQ(percent[1].factor, 0.01);

    const std::vector<TUnit> lengths = ParseUnitList(Lengths);
    ASSERT_EQ(lengths.size(), 8u);
    EXPECT_EQ(lengths[7].name, "fm");
    EXPECT_EQ(lengths[7].factor, 1e-15);
    EXPECT_EQ(ParseUnitList(Degrees)[1].name, "\u00b0");

    // A blank ends an entry; a trailing comma opens an empty one.
    EXPECT_EQ(SplitCommaText("a b,c"), (std::vector<std::string> {"a", "b", "c"}));
    EXPECT_EQ(SplitCommaText(" a , b ,"), (std::vector<std::string> {"a", "b", ""}));
    EXPECT_TRUE(SplitCommaText("").empty());

    EXPECT_EQ(ParseRecalculationList("10,11,8,9,10"), (std::vector<int> {10, 11, 8, 9, 10}));
    EXPECT_TRUE(ParseRecalculationList("").empty());
}

TEST(ValueWithUnit, ReadsIntervals)
{
    struct Case {
        std::string_view text;
        TInterval interval;
    };
    const Case cases[] = {
        {"]0,+inf[", {0, 0, false, false, false, true, true}},
        {"[0,1]", {0, 1, true, true, false, false, true}},
        {"[1,+inf[", {1, 0, true, false, false, true, true}},
        {"[0,1.5707963267949[", {0, 1.5707963267949, true, false, false, false, true}},
        {"[200e-9,3000e-9]", {200e-9, 3000e-9, true, true, false, false, true}},
        {"]-inf|+inf[", {0, 0, false, false, true, true, false}},
        {"]-inf,+inf[", {0, 0, false, false, true, true, true}},
        {"", {0, 0, false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        const TInterval i = ParseInterval(c.text);
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(i.lower, c.interval.lower);
        EXPECT_EQ(i.upper, c.interval.upper);
        EXPECT_EQ(i.lowerClosed, c.interval.lowerClosed);
        EXPECT_EQ(i.upperClosed, c.interval.upperClosed);
        EXPECT_EQ(i.lowerUnbounded, c.interval.lowerUnbounded);
        EXPECT_EQ(i.upperUnbounded, c.interval.upperUnbounded);
        EXPECT_EQ(i.zeroAllowed, c.interval.zeroAllowed);
    }
}

TEST(ValueWithUnit, TakesOnlyNumbersInsideTheInterval)
{
    struct Case {
        std::string_view interval;
        std::string_view units;
        int unit;
        double typed; // in the shown unit
        bool taken;
    };
    const Case cases[] = {
        {"]0,+inf[", "", 0, 0, false},
        {"]0,+inf[", "", 0, -1, false},
        {"]0,+inf[", "", 0, 1e-300, true},
        {"[0,1]", Percent, 1, 100, true},
        {"[0,1]", Percent, 1, 100.5, false},
        {"[0,1]", Percent, 1, 0, true},
        {"[0,1]", Percent, 1, -0.001, false},
        {"]0,1[", Percent, 1, 100, false},
        {"]-inf|+inf[", "", 0, -5, true},
        {"]-inf|+inf[", "", 0, 5, true},
        {"]-inf|+inf[", "", 0, 0, false},
        // 90 degrees lands just below the rounded right angle of the bound.
        {"[0,1.5707963267949[", Degrees, 1, 90, true},
        {"[0,1.5707963267949[", Degrees, 1, 90.0001, false},
        {"[0,1.5707963267949[", Degrees, 0, 1.5707963267949, false},
        {"[200e-9,3000e-9]", Lengths, 4, 200, true},
        {"[200e-9,3000e-9]", Lengths, 4, 199.9, false},
        {"[200e-9,3000e-9]", Lengths, 3, 2.9999, true},
        {"[200e-9,3000e-9]", Lengths, 3, 3.0001, false},
    };
    for (const Case& c : cases) {
        LoneField f(c.interval, c.units, c.unit);
        const double before = f.field.Value();
        const std::string shownBefore = f.edit.Text();
        SCOPED_TRACE(std::string(c.interval) + " typed " + std::to_string(c.typed));
        EXPECT_EQ(f.field.SetValue(c.typed), c.taken);
        if (c.taken) {
            EXPECT_DOUBLE_EQ(f.field.Value(), c.typed * f.field.Factor());
        } else {
            EXPECT_EQ(f.field.Value(), before);
            EXPECT_EQ(f.edit.Text(), shownBefore);
        }
    }
}

TEST(ValueWithUnit, InitFieldFillsTheUnitBoxAndOffersTheLowerBoundInTheShownUnit)
{
    LoneField percent("[0,1]", Percent, 1, 8, "5,6,7");
    EXPECT_EQ(percent.unitBox.Items(), (std::vector<std::string> {"", "%"}));
    EXPECT_EQ(percent.unitBox.ItemIndex(), 1);
    EXPECT_EQ(percent.unitBox.Tag(), 3);
    EXPECT_EQ(percent.edit.Tag(), 3);
    EXPECT_EQ(percent.field.Factor(), 0.01);
    EXPECT_EQ(percent.edit.Text(), "0");
    EXPECT_EQ(percent.field.RecalculationList(), (std::vector<int> {5, 6, 7}));

    // 200 nm offered as "200e-9 nm" lies outside: the value stays 0.
    LoneField wavelength("[200e-9,3000e-9]", Lengths, 4);
    EXPECT_EQ(wavelength.field.Value(), 0);
    // Shown in metres the bound is taken.
    LoneField metres("[200e-9,3000e-9]", Lengths, 0);
    EXPECT_EQ(metres.field.Value(), 200e-9);
    EXPECT_EQ(metres.edit.Text(), "2e-7");

    LoneField plain("[1,+inf[", "", 0, 6);
    EXPECT_EQ(plain.field.Factor(), 1);
    EXPECT_EQ(plain.edit.Text(), "1");

    // Setting up a field computes nothing.
    EXPECT_EQ(percent.operations.valueChanged + percent.operations.recalculated, 0);
}

TEST(ValueWithUnit, SwitchingUnitsChangesTheTextNeverTheValue)
{
    LoneField f("]0,+inf[", Lengths, 2, 6);
    ASSERT_TRUE(f.field.SetValue(100));
    const double value = f.field.Value();
    f.field.SetUnit(1);
    EXPECT_EQ(f.edit.Text(), "10");
    f.field.SetUnit(0);
    EXPECT_EQ(f.edit.Text(), "0.1");
    for (int round = 0; round < 3; ++round)
        for (int unit = 0; unit < 8; ++unit)
            f.field.SetUnit(unit);
    f.field.SetUnit(2);
    EXPECT_EQ(f.field.Value(), value);
    EXPECT_EQ(f.edit.Text(), "100");
    EXPECT_EQ(f.operations.valueChanged + f.operations.recalculated, 0);

    // An index the list does not have is ignored.
    f.field.SetUnit(8);
    f.field.SetUnit(-1);
    EXPECT_EQ(f.field.Factor(), 1e-3);
}

TEST(ValueWithUnit, ShowsTheValueInGeneralFormatWithItsPrecisionLowerCased)
{
    struct Case {
        long double shown;
        int precision;
        std::string text;
    };
    const Case cases[] = {
        {100, 6, "100"},
        {0.000003L, 4, "3e-6"},
        {299792458, 6, "2.99792e8"},
        {0.0001L, 6, "0.0001"},
        {0.99L, 8, "0.99"},
        {-0.5L, 8, "-0.5"},
        {123456789, 8, "1.2345679e8"},
        {1234, 4, "1234"},
        {12345, 4, "1.235e4"},
        {0, 8, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldText(c.shown, c.precision), c.text);
}

TEST(ValueWithUnit, DividesByTheUnitInExtendedPrecisionBeforeRounding)
{
    // A confocal free spectral range at 100 mm: 749481145 Hz in GHz. In double
    // the quotient falls just below the half and would show 0.74948114.
    LoneField f("]0,+inf[", Frequencies, 3);
    const double hertz = 299792458.0 / 4 / 0.1;
    f.field.SetValue(hertz / 1e9);
    EXPECT_EQ(f.edit.Text(), "0.74948115");
    f.field.SetValue(299792458.0 / 2 / 0.1 / 1e9);
    EXPECT_EQ(f.edit.Text(), "1.4989623");
}

} // namespace
} // namespace quorbel
