#pragma once
// A small sheet for testing the framework, written as a tool window writes
// its own: a field table, a model and the two switches.

#include "ToolSheet.h"

#include <array>
#include <string>
#include <vector>

namespace quorbel {

// A small lens sheet: focal length, refractive power, f-number from the
// diameter, transmission and reflection of a coating (each the other's
// complement), and an angle of incidence.
inline constexpr std::array<TFieldSpec, 7> LensTable = {{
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
    TLensSheet() : TToolSheet(LensTable) { }

    double f = 0.1, D = 0.025, T = 0.9, theta = 0;
    std::vector<std::string> calls;

protected:
    void Start() override
    {
        Enter(0, 100);
        Enter(3, 25);
        Enter(4, 90);
        Enter(6, 30);
    }
    void UpdateModel(int field, double v) override
    {
        calls.push_back("V" + std::to_string(field));
        switch (field) {
        case 0:
            f = v;
            break;
        case 1:
            if (v > 0)
                f = 1 / v;
            break; // a diverging power is not taken
        case 2:
            f = v * D;
            break;
        case 3:
            D = v;
            break;
        case 4:
            T = v;
            break;
        case 5:
            T = 1 - v;
            break;
        case 6:
            theta = v;
            break;
        }
    }
    double ComputeField(int field) override
    {
        calls.push_back("R" + std::to_string(field));
        switch (field) {
        case 0:
            return f;
        case 1:
            return 1 / f;
        case 2:
            return f / D;
        case 3:
            return D;
        case 4:
            return T;
        case 5:
            return 1 - T;
        default:
            return theta;
        }
    }
};

} // namespace quorbel
