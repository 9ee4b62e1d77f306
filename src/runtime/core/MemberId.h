#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace glimmora {

/// Tells one method, field or named property of an object from another, whatever their types.
class MemberId {
public:
    /// No member, as for a lambda.
    MemberId() = default;

    template <class T>
    static MemberId of([[maybe_unused]] const T& member)
    {
        MemberId id;
        if constexpr (std::is_member_pointer_v<T>) {
            static_assert(sizeof member <= sizeof id.bits_);
            id.kind_ = std::is_member_function_pointer_v<T> ? Kind::Method : Kind::Field;
            std::memcpy(id.bits_.data(), &member, sizeof member);
        }
        return id;
    }

    static MemberId named(std::string_view name)
    {
        MemberId id;
        id.kind_ = Kind::Name;
        id.bits_[0] = std::hash<std::string_view>{}(name);
        return id;
    }

    explicit operator bool() const { return kind_ != Kind::None; }
    bool operator==(const MemberId&) const = default;

private:
    enum class Kind { None, Method, Field, Name };

    Kind kind_ = Kind::None;
    std::array<std::uintptr_t, 2> bits_{};
};

} // namespace glimmora
