/*
 * Hands launch() the desktop form and a factory for MainDesktop.
 */
#include "backends/common/Launch.h"
#include "desktop/MainDesktop.h"

int main(int argc, char** argv)
{
    using namespace glimmora;
    return launch(argc, argv, Form::Desktop, [] { return make<MainDesktop>(); });
}
