/*
 * Joins the program's readers and the server's into one list, and turns a broken promise into an
 * exception.
 */
#include "fuzz/Readers.h"

#include <stdexcept>

namespace glimmora {

std::vector<Reader> allReaders()
{
    std::vector<Reader> readers = programReaders();
    for (Reader& reader : serverReaders())
        readers.push_back(std::move(reader));
    return readers;
}

void demand(bool kept, const char* promise)
{
    // ProgramReaders.cpp swallows runtime_error as a refusal.
    if (!kept)
        throw std::logic_error(std::string("It is not so that ") + promise);
}

} // namespace glimmora
