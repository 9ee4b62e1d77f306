#pragma once

#include "foundation/storage/IDataIO.h"

#include <stdexcept>

namespace glimmora {

/// Stands in where a build has chosen no back-end, and refuses to be made.
class DataIONull : public IDataIO {
public:
    DataIONull()
    {
        throw std::logic_error("You didn't set the IO. For instance, for NetData, io is a public static reference. "
                               "It must be set to a valid DataIO class before use.");
    }

    void init(const std::string&) override {}
    void save(const std::string&, const XmlElement&) override {}
    void load(const std::string&) override {}
    std::optional<std::string> data() const override { return std::nullopt; }
};

} // namespace glimmora
