#include "support/AppTest.h"

// The GL driver keeps a few allocations for the life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\n";
}

// This compiler's sanitizer follows the thread-local blocks of loaded libraries through __tls_get_addr, and with this
// C library it may record a block at a nonsense address for the GL driver's, which then crashes the leak check as it
// reads it. Untraced, those blocks are ordinary allocations, reached from each thread's own thread-local area.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

namespace glimmora {

AppTest::~AppTest()
{
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << "The program reported: " << error;
}

std::vector<std::string> AppTest::takeErrors()
{
    return std::exchange(machine.system().errors, {});
}

Picture AppTest::saveScreen(const std::string& name)
{
    Picture picture = screen();
    savePng(picture, SITE_DIR "/../screens/" + name + ".png");
    return picture;
}

} // namespace glimmora
