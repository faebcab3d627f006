#pragma once
// The names whose entries a store added, altered or removed since its list
// window last looked, so that the window can update those rows alone.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quorbel {

class TChangeJournal {
public:
    void Record(std::string_view name)
    {
        if (all_)
            return;
        if (names_.size() >= MaxNames) {
            // Past this many, reading the whole store is as cheap.
            RecordAll();
            return;
        }
        names_.emplace(name);
    }

    // Every entry may have changed: the reader reads the whole store again.
    void RecordAll()
    {
        all_ = true;
        names_.clear();
    }

    // Hands over the names recorded since the last call and starts afresh.
    // Returns false, with no names, when the whole store is to be read again.
    bool Take(std::vector<std::string>& names)
    {
        names.clear();
        const bool partial = !all_;
        if (partial)
            names.assign(names_.begin(), names_.end());
        names_.clear();
        all_ = false;
        return partial;
    }

private:
    static constexpr std::size_t MaxNames = 1024;
    // Nobody has read the store yet, or it changed wholesale.
    bool all_ = true;
    std::unordered_set<std::string> names_;
};

} // namespace quorbel
