/*
 * Decides which values a member takes: text, flags and class references must match in type, while
 * numbers convert among each other.
 */
#include "foundation/binding/FieldValue.h"

#include "runtime/core/Numbers.h"

namespace glimmora {

namespace {

template <class T>
bool storeExactly(const FieldValue& value, T& member)
{
    const T* same = std::get_if<T>(&value);
    if (same)
        member = *same;
    return same != nullptr;
}

template <class Integer>
bool storeWrapped(const FieldValue& value, Integer& member)
{
    constexpr double TWO_TO_THE_32 = 4294967296.0;
    double number = 0;
    if (!store(value, number))
        return false;
    // The remainder keeps its sign and lies within 2^32 of zero, so it fits 64 bits before the
    // cast keeps the low 32: 4294967301 gives 5, and -1 gives 4294967295 in an unsigned member.
    member = static_cast<Integer>(toInt<std::int64_t>(std::fmod(number, TWO_TO_THE_32)));
    return true;
}

} // namespace

bool store(const FieldValue& value, std::string& member)
{
    return storeExactly(value, member);
}

bool store(const FieldValue& value, int& member)
{
    return storeWrapped(value, member);
}

bool store(const FieldValue& value, std::uint32_t& member)
{
    return storeWrapped(value, member);
}

bool store(const FieldValue& value, double& member)
{
    // Both 32-bit types fit a double exactly. A bool is no number here and is refused below.
    if (const auto* integer = std::get_if<int>(&value))
        member = *integer;
    else if (const auto* natural = std::get_if<std::uint32_t>(&value))
        member = *natural;
    else
        return storeExactly(value, member);
    return true;
}

bool store(const FieldValue& value, bool& member)
{
    return storeExactly(value, member);
}

bool store(const FieldValue& value, const NamedClass*& member)
{
    return storeExactly(value, member);
}

} // namespace glimmora
