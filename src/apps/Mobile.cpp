/*
 * Hands launch() the phone form and a factory for MainMobileAndroid.
 */
#include "backends/common/Launch.h"
#include "mobile/MainMobileAndroid.h"

int main(int argc, char** argv)
{
    using namespace glimmora;
    return launch(argc, argv, Form::Phone, [] { return make<MainMobileAndroid>(); });
}
