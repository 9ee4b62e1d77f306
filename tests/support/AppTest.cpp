#include "support/AppTest.h"

// The GL driver keeps a few allocations for the life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\n";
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
