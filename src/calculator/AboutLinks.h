#pragma once
// The maker's addresses as the about window shows and opens them. The web
// sites are those of the tool windows' info boxes.

#include "VarnexSites.h"

#include <array>

namespace quorbel {

inline constexpr const char* VarnexWebText = "www.varnex.example";
inline constexpr const char* VarnexMailAddress = "mailto:info@varnex.example";
inline constexpr const char* VarnexUSAMailAddress = "mailto:info-us@varnex.example";
inline constexpr const char* QuorbelMailAddress = "mailto:quorbel@varnex.example";

struct TAboutLink {
    const char* name; // the menu item's objectName
    const char* caption;
    const char* address; // handed to the desktop's default handler
};

// The link menu's items, in their order.
inline constexpr std::array<TAboutLink, 5> AboutLinks = {{
    {"VarnexGermany1", "Varnex Germany (www.varnex.example/de)", VarnexGermanyAddress},
    {"VarnexUSA1", "Varnex USA (www.varnex.example/us)", VarnexUSAAddress},
    {"MailVarnex1", "e-mail to Varnex (info@varnex.example)", VarnexMailAddress},
    {"MailVarnexUSA1", "e-mail to Varnex USA (info-us@varnex.example)", VarnexUSAMailAddress},
    {"MailQuorbel1", "e-mail about Quorbel (quorbel@varnex.example)", QuorbelMailAddress},
}};

} // namespace quorbel
