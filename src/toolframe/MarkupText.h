#pragma once
// The backslash markup of the info and help texts, read into styled runs. A
// marker is a backslash, a code character and a backslash:
//   "\ \" line break    "\H\" heading   "\h\" bold      "\i\" italic
//   "\n\" normal        "\u\" link      "\t\" tab       "\T\" product name
// A carriage return followed by a line feed is dropped (the texts on both
// sides join); a lone carriage return stays and starts a new paragraph. No Qt:
// the rich-text view only appends the runs.

#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

enum class TTextStyle { Heading, Bold, Italic, Link, Normal };

struct TMarkupRun {
    std::string text; // UTF-8; "\n" for a line break marker, "\t" for a tab
    TTextStyle style = TTextStyle::Normal;
    int sizeIncrease = 0; // points above the view's font size

    bool operator==(const TMarkupRun&) const = default;
};

// Runs of blanks become one blank; a run at the very end is dropped.
std::string CollapseBlanks(std::string_view text);

// The runs in order, as the view appends them. A text that starts without a
// marker starts as a heading. Empty runs are left out.
std::vector<TMarkupRun> ParseMarkup(std::string_view text);

} // namespace quorbel
