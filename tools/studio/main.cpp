// Paints what surrounds the headphones, the studio they reflect and the backgrounds, into the given assets folder.

#include "studio/Backgrounds.h"
#include "studio/CubeMaps.h"

#include <iostream>

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("usage: make-studio FOLDER");
    const std::filesystem::path assets = argv[1];
    glimmora::tools::writeCubeMaps(assets / "3d/cubemaps");
    glimmora::tools::writeBackgrounds(assets / "images/bgs");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
