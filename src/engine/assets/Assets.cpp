/*
 * Keeps the defined symbols in one table, filled from the application's own at the first get or
 * addBundle and from bundles after that. The reset empties the table, and the next use fills it
 * again.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Bundle.h"
#include "runtime/core/Run.h"

#include <map>
#include <stdexcept>

namespace glimmora {
namespace {

using SymbolTable = std::map<std::string, Symbol, std::less<>>;

SymbolTable table;
const ResetAfterRun reset{[] { table.clear(); }};

void define(ByteView bundle)
{
    // readBundle has read the whole file before the first insertion, so a bad one leaves the table
    // as it was.
    for (const Symbol& symbol : readBundle(bundle))
        table.try_emplace(symbol.name(), symbol);
}

/// The application's own symbols come before any bundle's, whoever asks first.
void defineBuiltIn()
{
    if (table.empty())
        define(platform().builtIn(BuiltIn::Symbols));
}

} // namespace

const Symbol& Assets::get(std::string_view name)
{
    defineBuiltIn();
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error("No loaded bundle defines the symbol " + std::string(name));
    return found->second;
}

void Assets::addBundle(ByteView file)
{
    defineBuiltIn();
    define(file);
}

} // namespace glimmora
