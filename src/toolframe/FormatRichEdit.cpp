#include "FormatRichEdit.h"

#include "InfoTips.h"
#include "MarkupText.h"
#include "RichEditV2.h"

namespace quorbel {

void ShowMarkup(TRichEditV2& view, std::string_view text)
{
    view.Clear();
    for (const TMarkupRun& run : ParseMarkup(text)) {
        view.SetStyle(run.style, run.sizeIncrease);
        view.Append(run.text);
    }
    view.SetStyle(TTextStyle::Normal);
    view.CaretToStart();
}

void ShowRandomTip(TRichEditV2& view)
{
    ShowMarkup(view, RandomTipText());
}

} // namespace quorbel
