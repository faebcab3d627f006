#include "MarkupText.h"

namespace quorbel {

namespace {

constexpr std::string_view ProductName = "Quorbel";
constexpr std::string_view TrademarkSign = "\u2122";
constexpr int ProductNameSizeIncrease = 3;

bool IsMarkerCode(char c)
{
    switch (c) {
    case ' ':
    case 'H':
    case 'T':
    case 'h':
    case 'i':
    case 'n':
    case 't':
    case 'u':
        return true;
    default:
        return false;
    }
}

class TRunWriter {
public:
    void Append(std::string_view text, int sizeIncrease = 0)
    {
        if (text.empty())
            return;
        // Appending in the same style simply continues the last run.
        if (!runs_.empty() && runs_.back().style == style_ && runs_.back().sizeIncrease == sizeIncrease)
            runs_.back().text += text;
        else
            runs_.push_back({std::string(text), style_, sizeIncrease});
    }
    void SetStyle(TTextStyle style) { style_ = style; }
    std::vector<TMarkupRun> Take() { return std::move(runs_); }

private:
    std::vector<TMarkupRun> runs_;
    TTextStyle style_ = TTextStyle::Heading;
};

} // namespace

std::string CollapseBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') {
            out += text[i];
            continue;
        }
        while (i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
        if (i + 1 < text.size())
            out += ' ';
    }
    return out;
}

std::vector<TMarkupRun> ParseMarkup(std::string_view source)
{
    const std::string text = CollapseBlanks(source);
    TRunWriter writer;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            writer.Append(std::string_view(text).substr(start, i - start));
            i += 2;
            start = i;
            continue;
        }
        if (text[i] != '\\' || i + 2 >= text.size() || text[i + 2] != '\\' || !IsMarkerCode(text[i + 1])) {
            ++i;
            continue;
        }
        writer.Append(std::string_view(text).substr(start, i - start));
        switch (text[i + 1]) {
        case ' ':
            writer.Append("\n");
            break;
        case 'H':
            writer.SetStyle(TTextStyle::Heading);
            break;
        case 'h':
            writer.SetStyle(TTextStyle::Bold);
            break;
        case 'i':
            writer.SetStyle(TTextStyle::Italic);
            break;
        case 'n':
            writer.SetStyle(TTextStyle::Normal);
            break;
        case 'u':
            writer.SetStyle(TTextStyle::Link);
            break;
        case 't':
            writer.Append("\t");
            break;
        case 'T':
            writer.SetStyle(TTextStyle::Bold);
            writer.Append(ProductName, ProductNameSizeIncrease);
            writer.Append(TrademarkSign);
            break;
        }
        i += 3;
        start = i;
    }
    writer.Append(std::string_view(text).substr(start));
    return writer.Take();
}

} // namespace quorbel
