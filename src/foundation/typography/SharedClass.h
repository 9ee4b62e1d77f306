#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace glimmora {

/// A class of which the program needs only one instance, as a value. Empty braces are no class at all.
template <class Base>
struct SharedClass {
    std::string_view name;
    std::unique_ptr<Base> (*create)() = nullptr;

    explicit operator bool() const { return create != nullptr; }
};

/// The one instance of each such class, made when it is first asked for.
template <class Base>
class SharedInstances {
public:
    /// Throws `complaint` and the class's name if the class makes no instance.
    Base& use(const SharedClass<Base>& wanted, std::string_view complaint)
    {
        auto found = instances_.find(wanted.name);
        if (found == instances_.end()) {
            auto instance = wanted.create();
            if (!instance)
                throw std::invalid_argument(std::string(complaint).append(wanted.name));
            found = instances_.emplace(wanted.name, std::move(instance)).first;
        }
        usedLast_ = found->second.get();
        return *usedLast_;
    }

    Base* usedLast() const { return usedLast_; }

private:
    std::map<std::string_view, std::unique_ptr<Base>> instances_;
    Base* usedLast_ = nullptr;
};

} // namespace glimmora
