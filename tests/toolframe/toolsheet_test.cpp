#include "Evaluate.h"
#include "PlainViews.h"
#include "ToolSheet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quorbel {
namespace {

// A small lens sheet: focal length, refractive power, f-number from the
// diameter, transmission and reflection of a coating (each the other's
// complement), and an angle of incidence.
constexpr std::array<TFieldSpec, 7> LensTable = {{
    {"Edit1", "ComboBox1", "m=1,cm=1e-2,mm=1e-3", 2, 6, "]0,+inf[", "1,2"},
    {"Edit2", "ComboBox2", "dpt=1,1/mm=1000", 0, 6, "]-inf|+inf[", "0,2,1"},
    {"Edit3", "", "", 0, 6, "]0,+inf[", "0,1"},
    {"Edit4", "ComboBox4", "m=1,cm=1e-2,mm=1e-3", 2, 4, "]0,+inf[", "2"},
    {"Edit5", "ComboBox5", " =1,%=0.01", 1, 8, "[0,1]", "4,5"},
    {"Edit6", "ComboBox6", " =1,%=0.01", 1, 8, "[0,1]", "4"},
    {"Edit7", "ComboBox7", "rad=1,\u00b0=0.017453292519943", 1, 8, "[0,1.5707963267949[", ""},
}};

class TLensSheet : public TToolSheet {
public:
    TLensSheet() : TToolSheet(LensTable)
    {
        InitFields();
        Enter(0, 100);
        Enter(3, 25);
        Enter(4, 90);
        Enter(6, 30);
    }

    double f = 0.1, D = 0.025, T = 0.9, theta = 0;
    std::vector<std::string> calls;

protected:
    void UpdateModel(int field, double v) override
    {
        calls.push_back("V" + std::to_string(field));
        switch (field) {
        case 0: f = v; break;
        case 1: if (v > 0) f = 1 / v; break; // a diverging power is not taken
        case 2: f = v * D; break;
        case 3: D = v; break;
        case 4: T = v; break;
        case 5: T = 1 - v; break;
        case 6: theta = v; break;
        }
    }
    double ComputeField(int field) override
    {
        calls.push_back("R" + std::to_string(field));
        switch (field) {
        case 0: return f;
        case 1: return 1 / f;
        case 2: return f / D;
        case 3: return D;
        case 4: return T;
        case 5: return 1 - T;
        default: return theta;
        }
    }
};

// The conversion window's rule: a text that does not evaluate leaves the field as it was.
class TKeepingLensSheet : public TLensSheet {
protected:
    void OfferFailedEntry(int field) override { Field(field).SetValue(Field(field).Value() / Field(field).Factor()); }
};

class ToolSheetTest : public testing::Test {
protected:
    void SetUp() override { InitEngine(); }
    void TearDown() override { DoneEngine(); }

    static std::vector<std::string> Texts(const TToolSheet& sheet)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < sheet.FieldCount(); ++i)
            texts.push_back(sheet.Text(i));
        return texts;
    }
    using Texts_t = std::vector<std::string>;
};

const std::vector<std::string> StartTexts = {"100", "10", "4", "25", "90", "10", "30"};

TEST_F(ToolSheetTest, StartsFromItsModel)
{
    TLensSheet sheet;
    EXPECT_EQ(Texts(sheet), StartTexts);
}

TEST_F(ToolSheetTest, TypedTextsReachTheModelAndTheListedFields)
{
    struct Case {
        int field;
        std::string typed;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0, "50", {"50", "20", "2", "25", "90", "10", "30"}},
        {0, "2*pi", {"6.28319", "159.155", "0.251327", "25", "90", "10", "30"}},
        {0, "1,5e2", {"150", "6.66667", "6", "25", "90", "10", "30"}},
        // Not a number, or out of range: the previous value is shown and passed on again.
        {0, "abc", StartTexts},
        {0, "-3", StartTexts},
        {0, "0", StartTexts},
        {1, "5", {"200", "5", "8", "25", "90", "10", "30"}},
        // Allowed by the interval but refused by the model; the list names the field, so it shows the model again.
        {1, "-5", StartTexts},
        {1, "0", StartTexts},
        {2, "2", {"50", "20", "2", "25", "90", "10", "30"}},
        {3, "50", {"100", "10", "2", "50", "90", "10", "30"}},
        {4, "100", {"100", "10", "4", "25", "100", "0", "30"}},
        {4, "100.5", StartTexts},
        // A field that admits 0 takes it for a text that does not evaluate.
        {4, "abc", {"100", "10", "4", "25", "0", "100", "30"}},
        {4, "", {"100", "10", "4", "25", "0", "100", "30"}},
        {5, "25", {"100", "10", "4", "25", "75", "25", "30"}},
        {6, "90", {"100", "10", "4", "25", "90", "10", "90"}},
        {6, "90.0001", StartTexts},
        {6, "45+45", {"100", "10", "4", "25", "90", "10", "90"}},
    };
    for (const Case& c : cases) {
        TLensSheet sheet;
        sheet.Type(c.field, c.typed);
        EXPECT_EQ(Texts(sheet), c.texts) << "field " << c.field << " typed \"" << c.typed << '"';
    }
}

TEST_F(ToolSheetTest, UsesTheUsersVariablesAndSwallowsDefinitions)
{
    TLensSheet sheet;
    ASSERT_EQ(EvaluateExpression("set f0:=80").code, 0);
    sheet.Type(0, "f0/2");
    EXPECT_EQ(sheet.Text(0), "40");
    // A function definition is not a number: the field refuses 0 and keeps 40.
    sheet.Type(0, "function g(x):=x");
    EXPECT_EQ(sheet.Text(0), "40");
    EXPECT_EQ(sheet.f, 0.04);
}

TEST_F(ToolSheetTest, CallsValueChangedThenTheRecalculationListInOrder)
{
    TLensSheet sheet;
    sheet.calls.clear();
    sheet.Type(1, "4");
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"V1", "R0", "R2", "R1"}));

    // A refused number still runs ValueChanged, with the old value.
    sheet.calls.clear();
    sheet.Type(3, "-1");
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"V3", "R2"}));
    EXPECT_EQ(sheet.D, 0.025);

    // Recalculate never calls ValueChanged, so nothing cascades.
    sheet.calls.clear();
    sheet.Recalculate(5);
    EXPECT_EQ(sheet.calls, (std::vector<std::string>{"R5"}));
}

TEST_F(ToolSheetTest, EscapeOffersZeroWithoutValueChanged)
{
    TLensSheet sheet;
    sheet.calls.clear();
    sheet.Field(0).Edit().SetText("55");
    sheet.Escape(0);
    EXPECT_EQ(sheet.Text(0), "100"); // typing discarded
    sheet.Field(4).Edit().SetText("55");
    sheet.Escape(4);
    EXPECT_EQ(sheet.Text(4), "0"); // the field admits 0 and holds it ...
    EXPECT_EQ(sheet.Field(4).Value(), 0);
    EXPECT_EQ(sheet.T, 0.9); // ... but the model did not hear of it
    EXPECT_EQ(sheet.Text(5), "10");
    EXPECT_TRUE(sheet.calls.empty());
}

TEST_F(ToolSheetTest, UnitChangesConvertTheShownNumberOnly)
{
    TLensSheet sheet;
    const double f = sheet.Field(0).Value();
    sheet.calls.clear();
    sheet.UnitChange(0, 1);
    EXPECT_EQ(sheet.Text(0), "10");
    sheet.UnitChange(0, 0);
    EXPECT_EQ(sheet.Text(0), "0.1");
    sheet.UnitChange(4, 0);
    EXPECT_EQ(sheet.Text(4), "0.9");
    sheet.UnitChange(6, 0);
    EXPECT_EQ(sheet.Text(6), "0.52359878");
    EXPECT_TRUE(sheet.calls.empty());
    EXPECT_EQ(sheet.Field(0).Value(), f);

    // Typed text is read in the shown unit.
    sheet.Type(0, "0.2");
    EXPECT_EQ(sheet.f, 0.2);
    EXPECT_EQ(sheet.Text(1), "5");
    sheet.UnitChange(1, 1);
    EXPECT_EQ(sheet.Text(1), "0.005");
}

TEST_F(ToolSheetTest, PasteIsTakenAsTyping)
{
    TLensSheet sheet;
    sheet.Paste(3, "12,5");
    EXPECT_EQ(sheet.Text(3), "12.5");
    EXPECT_EQ(sheet.Text(2), "8");
    sheet.Paste(3, "not a number");
    EXPECT_EQ(sheet.Text(3), "12.5");
    // Pasting into a field whose list names itself shows the model value.
    sheet.Paste(1, "-7");
    EXPECT_EQ(sheet.Text(1), "10");
}

TEST_F(ToolSheetTest, AWindowMayKeepTheOldValueForTextsThatDoNotEvaluate)
{
    TKeepingLensSheet sheet;
    sheet.Type(4, "abc");
    EXPECT_EQ(sheet.Text(4), "90");
    EXPECT_EQ(sheet.T, 0.9);
    sheet.UnitChange(0, 1);
    sheet.Type(0, "1/0");
    EXPECT_EQ(sheet.Text(0), "10");
    EXPECT_EQ(sheet.f, 0.1);
}

TEST_F(ToolSheetTest, IgnoresFieldNumbersItDoesNotHave)
{
    TLensSheet sheet;
    sheet.calls.clear();
    sheet.Type(7, "1");
    sheet.Escape(-1);
    sheet.UnitChange(99, 0);
    sheet.Recalculate(7);
    EXPECT_TRUE(sheet.calls.empty());
    EXPECT_EQ(Texts(sheet), StartTexts);
}

TEST_F(ToolSheetTest, LetsFloatingPointFaultsEscape)
{
    TLensSheet sheet;
    EXPECT_THROW(sheet.Type(0, "10^400"), FloatingPointFault);
    // The next entry works normally.
    sheet.Type(0, "20");
    EXPECT_EQ(sheet.Text(1), "50");
}

} // namespace
} // namespace quorbel
