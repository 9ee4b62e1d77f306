#include "foundation/config/GlobalSettings.h"
#include "fuzz/Readers.h"
#include "support/AppTest.h"

#include <filesystem>

namespace glimmora {
namespace {

using FuzzCasesTest = AppTest;

// The cases are the fuzzer's starting points, and the inputs with which it has found a fault.
TEST_F(FuzzCasesTest, EveryReaderTakesItsCases)
{
    GlobalSettings configuration;
    for (const Reader& reader : allReaders()) {
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(CASES_DIR) / reader.name))
            EXPECT_NO_THROW(reader.read(*readFile(file.path()))) << file.path();
    }
}

} // namespace
} // namespace glimmora
