#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace glimmora {

/// Keeps what one frame made for the next frame, and drops what that one does not ask for.
template <class Key, class Value>
class FrameCache {
public:
    /// `make` is called only if neither this frame nor the last has had an equal key. It may use the cache too.
    template <class Make>
    Value get(const Key& key, Make make)
    {
        if (const auto entry = find(present_, key); entry != present_.end())
            return entry->second;
        if (const auto entry = find(last_, key); entry != last_.end()) {
            present_.push_back(std::move(*entry));
            last_.erase(entry);
        } else {
            Value value = make();
            present_.emplace_back(key, std::move(value));
        }
        return present_.back().second;
    }

    void endFrame() { last_ = std::exchange(present_, {}); }

private:
    using Entries = std::vector<std::pair<Key, Value>>;

    static typename Entries::iterator find(Entries& entries, const Key& key)
    {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
    }

    Entries present_;
    Entries last_;
};

} // namespace glimmora
