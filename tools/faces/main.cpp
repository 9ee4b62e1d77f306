/*
 * Runs one job per call from the command line: it writes the halo, or reads a sitter and an
 * anatomy, sculpts the head and saves one picture or particle field of it.
 */
#include "common/Files.h"
#include "faces/Halo.h"
#include "faces/ParticleField.h"
#include "faces/Pictures.h"
#include "faces/Portrait.h"

#include <iostream>
#include <set>

using namespace glimmora::tools;

// The try block spans the whole function, so a failure thrown as std::exception while parsing,
// reading, sculpting or saving ends in the handler below and exit code 1.
int main(int count, char** arguments)
try {
    if (count == 3 && arguments[1] == std::string_view("halo")) {
        writeFile(arguments[2], makeHalo());
        return 0;
    }

    const std::string what = count == 5 ? arguments[1] : "";
    if (!std::set<std::string>{"field", "depth", "photograph"}.contains(what))
        throw std::invalid_argument("usage: make-faces field|depth|photograph ANATOMY SITTER OUTPUT, or halo OUTPUT");
    const Sitter sitter = readSitter(arguments[3]);
    const Head head = sculptHead(readAnatomy(arguments[2]), sitter);
    const std::filesystem::path output = arguments[4];

    // The depth map needs the relief alone, so it skips the lighting.
    if (what == "depth")
        makeDepthMap(head).save(output);
    else if (what == "photograph")
        makePhotograph(lightPortrait(head, sitter.keyLight)).save(output);
    else
        writeFile(output, makeParticleField(head, lightPortrait(head, sitter.keyLight), sitter.particles));
} catch (const std::exception& error) {
    std::cerr << "make-faces: " << error.what() << '\n';
    return 1;
}
