#pragma once
// Edit and unit boxes without widgets: they keep what the field shows, so a
// tool sheet runs and is tested without a window.

#include "ValueWithUnit.h"

#include <string>
#include <vector>

namespace quorbel {

class TPlainEditView : public TEditView {
public:
    void SetText(const std::string& text) override { text_ = text, edited_ = false; }
    std::string Text() const override { return text_; }
    bool Edited() const override { return edited_; }
    void SetTag(int tag) override { tag_ = tag; }
    int Tag() const { return tag_; }
    // The user's typing, not yet taken.
    void Type(const std::string& text) { text_ = text, edited_ = true; }

private:
    std::string text_;
    bool edited_ = false;
    int tag_ = 0;
};

class TPlainUnitView : public TUnitView {
public:
    void SetTag(int tag) override { tag_ = tag; }
    void Clear() override { items_.clear(), index_ = -1; }
    void AddItem(const std::string& name) override { items_.push_back(name); }
    void SetItemIndex(int index) override { index_ = index; }

    int Tag() const { return tag_; }
    int ItemIndex() const { return index_; }
    const std::vector<std::string>& Items() const { return items_; }

private:
    std::vector<std::string> items_;
    int index_ = -1;
    int tag_ = 0;
};

} // namespace quorbel
