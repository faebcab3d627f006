#pragma once
// Unit lists and intervals that several tool windows' field tables share.

#include <cstddef>
#include <string_view>

namespace quorbel {

inline constexpr std::string_view LengthUnits = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15";
inline constexpr std::string_view FrequencyUnits = "Hz=1,kHz=1e3,MHz=1e6,GHz=1e9,THz=1e12";
inline constexpr std::string_view WavenumberUnits = "1/m=1,1/cm=100,1/mm=1000,1/um=1e6,1/nm=1e9,1/pm=1e12";
// A plain fraction (the empty name) or per cent.
inline constexpr std::string_view FractionUnits = " =1,%=0.01";

inline constexpr std::string_view PositiveInterval = "]0,+inf[";
inline constexpr std::string_view FractionInterval = "[0,1]";
inline constexpr std::string_view AnyInterval = "]-inf,+inf[";

// The position of the unit called name in a unit list, split as the field
// splits it (blanks and commas end an entry); -1 when the list has no such
// unit. Usable in a field table: {"Edit1", "ComboBox1", LengthUnits,
// UnitIndex(LengthUnits, "mm"), ...}.
constexpr int UnitIndex(std::string_view units, std::string_view name)
{
    const auto blank = [](char c) { return c > 0 && c <= ' '; };
    std::size_t i = 0;
    int index = 0;
    while (i < units.size() && blank(units[i]))
        ++i;
    while (i < units.size()) {
        const std::size_t start = i;
        while (i < units.size() && !blank(units[i]) && units[i] != ',')
            ++i;
        const std::string_view entry = units.substr(start, i - start);
        if (entry.substr(0, entry.find('=')) == name)
            return index;
        ++index;
        while (i < units.size() && (blank(units[i]) || units[i] == ','))
            if (units[i++] == ',')
                break;
        while (i < units.size() && blank(units[i]))
            ++i;
    }
    return -1;
}

} // namespace quorbel
