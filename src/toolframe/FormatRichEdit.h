#pragma once
// Rendering marked-up texts (see MarkupText.h) into a rich-text view.

#include <string_view>

namespace quorbel {

class TRichEditV2;

// Replaces the view's contents by the text and puts the caret at its start.
void ShowMarkup(TRichEditV2& view, std::string_view text);
// A random info text of the list in force, with its closing lines.
void ShowRandomTip(TRichEditV2& view);

} // namespace quorbel
