/*
 * Launches the test scene as a desktop program with the GPU's error checking on.
 */
#include "backends/common/Launch.h"
#include "runtime/gpu/Gpu.h"
#include "runtime/scene/TestScene.h"

int main(int argc, char** argv)
{
    using namespace glimmora;
    return launch(argc, argv, Form::Desktop, [] {
        gpu().errorChecking = true;
        return make<TestScene>();
    });
}
