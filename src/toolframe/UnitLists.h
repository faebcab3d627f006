#pragma once
// Unit lists and intervals that several tool windows' field tables share.

#include <string_view>

namespace quorbel {

inline constexpr std::string_view LengthUnits = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15";
inline constexpr std::string_view FrequencyUnits = "Hz=1,kHz=1e3,MHz=1e6,GHz=1e9,THz=1e12";
inline constexpr std::string_view WavenumberUnits = "1/m=1,1/cm=100,1/mm=1000,1/um=1e6,1/nm=1e9,1/pm=1e12";
// A plain fraction (the empty name) or per cent.
inline constexpr std::string_view FractionUnits = " =1,%=0.01";

// The position of the unit called name in a unit list ("m=1,cm=1e-2"), -1
// when the list has none of that name. Blanks before a name are skipped, so
// the plain fraction " =1" is called "".
constexpr int UnitIndex(std::string_view units, std::string_view name)
{
    int index = 0;
    while (true) {
        const std::size_t end = units.find(',');
        std::string_view entry = units.substr(0, end);
        while (!entry.empty() && entry.front() == ' ')
            entry.remove_prefix(1);
        if (entry.substr(0, entry.find('=')) == name)
            return index;
        if (end == std::string_view::npos)
            return -1;
        units.remove_prefix(end + 1);
        ++index;
    }
}

inline constexpr std::string_view PositiveInterval = "]0,+inf[";
inline constexpr std::string_view FractionInterval = "[0,1]";
inline constexpr std::string_view AnyInterval = "]-inf,+inf[";

} // namespace quorbel
