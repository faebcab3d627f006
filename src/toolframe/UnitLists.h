#pragma once
// Unit lists and intervals that several tool windows' field tables share.

#include <algorithm>
#include <string_view>

namespace quorbel {

inline constexpr std::string_view LengthUnits = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15";
inline constexpr std::string_view FrequencyUnits = "Hz=1,kHz=1e3,MHz=1e6,GHz=1e9,THz=1e12";
inline constexpr std::string_view TimeUnits = "s=1,ms=1e-3,us=1e-6,ns=1e-9,ps=1e-12,fs=1e-15";
inline constexpr std::string_view WavenumberUnits = "1/m=1,1/cm=100,1/mm=1000,1/um=1e6,1/nm=1e9,1/pm=1e12";
// A plain fraction (the empty name) or per cent.
inline constexpr std::string_view FractionUnits = " =1,%=0.01";

inline constexpr std::string_view PositiveInterval = "]0,+inf[";
inline constexpr std::string_view FractionInterval = "[0,1]";
inline constexpr std::string_view AnyInterval = "]-inf,+inf[";

// The position of the unit called name in a unit list ("m=1,cm=1e-2"), -1
// when the list has no such unit. Blanks around entries are skipped.
constexpr int UnitIndex(std::string_view units, std::string_view name)
{
    int index = 0;
    while (true) {
        const std::size_t comma = units.find(',');
        std::string_view entry = units.substr(0, comma);
        entry.remove_prefix(std::min(entry.find_first_not_of(' '), entry.size()));
        if (entry.substr(0, entry.find('=')) == name)
            return index;
        if (comma == std::string_view::npos)
            return -1;
        units.remove_prefix(comma + 1);
        ++index;
    }
}

} // namespace quorbel
