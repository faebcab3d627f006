#pragma once

namespace quorbel {

// The release's version text, shown in the about window and kept in the
// settings store to notice the first start of a new release.
inline constexpr const char* VersionText = "Version 1v25e, Jan. 2005";

} // namespace quorbel
