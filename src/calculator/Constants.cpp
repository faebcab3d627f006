#include "Constants.h"

namespace quorbel {

// CODATA 1998 values, as the menus have always offered them.
const std::array<TConstant, 15> SiConstants = {{
    {"hbar [Js]", "1.054571596e-34"},
    {"h [Js]", "6.62606876e-34"},
    {"c0 [m/s]", "299792458"},
    {"kB [J/K]", "1.3806503e-23"},
    {"NA [1/mol]", "6.02214199e23"},
    {"R [J/mol/K]", "8.314472"},
    {"e [C]", "1.602176462e-19"},
    {"me [kg]", "9.10938188e-31"},
    {"mp [kg]", "1.67262158e-27"},
    {"mn [kg]", "1.67492716e-27"},
    {"mp/me", "1836.1526675"},
    {"u [kg]", "1.66053872496484e-27"},
    {"epsilon0 [As/Vm]", "8.854187817e-12"},
    {"my0 [Vs/Am]", "1.2566370614e-6"},
    {"G [m^3/kg/s^2]", "6.673e-11"},
}};

const std::array<TConstant, 9> LabConstants = {{
    {"hbar [meV*ps]", "0.658211889271907"},
    {"h [meV*ps]", "4.13566727333434"},
    {"c0 [mm/ns]", "299.792458"},
    {"c0*h [eV*nm]", "1239.841857"},
    {"c0*h/airIndex [eV*nm]", "1239.4985"},
    {"kB [meV/K]", "0.086173423012128"},
    {"me [MeV]", "0.510998902"},
    {"mp [MeV]", "938.271998"},
    {"mn [MeV]", "939.565330"},
}};

} // namespace quorbel
