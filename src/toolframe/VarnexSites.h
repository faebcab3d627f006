#pragma once
// The maker's two web sites, opened from the info boxes and named in the info
// texts.

namespace quorbel {

inline constexpr const char* VarnexGermanyAddress = "https://www.varnex.example/de";
inline constexpr const char* VarnexUSAAddress = "https://www.varnex.example/us";

} // namespace quorbel
