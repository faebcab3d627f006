#pragma once
// The tool sheets on plain boxes, with a fresh engine per test, compared by
// the texts all their fields show.

#include "Evaluate.h"
#include "ToolSheet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quorbel {

using TTexts = std::vector<std::string>;

// The texts of `base` with some fields changed: {field, text} pairs.
inline TTexts Changed(const TTexts& base, std::initializer_list<std::pair<int, std::string>> changes)
{
    TTexts texts = base;
    for (const auto& [field, text] : changes)
        texts[static_cast<std::size_t>(field)] = text;
    return texts;
}

inline TTexts Texts(const TToolSheet& sheet)
{
    TTexts texts;
    for (int field = 0; field < sheet.FieldCount(); ++field)
        texts.push_back(sheet.Text(field));
    return texts;
}

// A window's sheet as it stands after the window was made.
template <class TSheet> struct TPlain : TSheet {
    TPlain() { this->InitFields(); }
};

class SheetTest : public testing::Test {
protected:
    void SetUp() override { InitEngine(); }
    void TearDown() override { DoneEngine(); }
};

} // namespace quorbel
