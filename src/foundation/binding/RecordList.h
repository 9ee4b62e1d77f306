#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace glimmora {

/// The child records of a record, in order. A copy is the same list: what is added to one shows in both.
template <class Record>
class RecordList {
public:
    using Pointer = std::shared_ptr<Record>;

    auto begin() const { return records_->cbegin(); }
    auto end() const { return records_->cend(); }
    std::size_t size() const { return records_->size(); }
    bool empty() const { return records_->empty(); }
    const Pointer& operator[](std::size_t index) const { return (*records_)[index]; }

    Pointer add(Pointer record) { return records_->emplace_back(std::move(record)); }
    void remove(Pointer record) { std::erase(*records_, record); }

    /// The first record of that name, or none.
    Pointer named(std::string_view name) const
    {
        for (const Pointer& record : *records_) {
            if (record->name == name)
                return record;
        }
        return nullptr;
    }

private:
    std::shared_ptr<std::vector<Pointer>> records_ = std::make_shared<std::vector<Pointer>>();
};

} // namespace glimmora
