#pragma once
// An ordered list of entries with distinct names, searched by name in constant
// time: the common ground of the variable and function stores.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorbel {

// Hash and equality that let the index be searched with a string_view.
struct TNameHash {
    using is_transparent = void;
    // FNV-1a: names are short, and for them it is several times cheaper
    // than the library's hash of a string.
    std::size_t operator()(std::string_view s) const
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : s)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>(hash);
    }
};
struct TNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

template <class Entry> class TNamedList {
public:
    using List = std::list<Entry>;
    using const_iterator = typename List::const_iterator;

    Entry* Find(std::string_view name)
    {
        auto found = index_.find(name);
        return found == index_.end() ? nullptr : &*found->second;
    }
    const Entry* Find(std::string_view name) const
    {
        auto found = index_.find(name);
        return found == index_.end() ? nullptr : &*found->second;
    }

    // Adds an entry under a name that is not yet present, at the end or at the front.
    Entry& Add(std::string_view name, Entry entry, bool atFront)
    {
        const auto place = entries_.insert(atFront ? entries_.begin() : entries_.end(), std::move(entry));
        index_.emplace(std::string(name), place);
        return *place;
    }

    // Returns whether there was an entry of that name.
    bool Erase(std::string_view name)
    {
        auto found = index_.find(name);
        if (found == index_.end())
            return false;
        const auto place = found->second;
        index_.erase(found);
        entries_.erase(place);
        return true;
    }

    void Clear()
    {
        index_.clear();
        entries_.clear();
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    List entries_;
    std::unordered_map<std::string, typename List::iterator, TNameHash, TNameEqual> index_;
};

} // namespace quorbel
