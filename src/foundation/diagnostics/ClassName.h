#pragma once

#include <string>
#include <typeinfo>

namespace glimmora {

/// A class's name without its namespaces or template arguments.
std::string className(const std::type_info& type);

} // namespace glimmora
