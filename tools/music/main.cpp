#include "common/Files.h"
#include "music/Mp3File.h"
#include "music/mix/Mastering.h"
#include "music/mix/Mixdown.h"
#include "music/score/ScoreReader.h"

#include <iostream>

using namespace glimmora::tools;

namespace {

/// A path as a rule of a make file reads it.
std::string escaped(const std::filesystem::path& path)
{
    std::string text;
    for (const char each : path.string()) {
        if (each == ' ' || each == '#' || each == '\\')
            text += '\\';
        text += each == '$' ? "$$" : std::string(1, each);
    }
    return text;
}

/// Names the files that the recording was made from, so that the build makes it again when any of them changes.
void writeDependencies(const std::filesystem::path& path, const std::filesystem::path& output, const Score& score)
{
    std::string rule = escaped(output) + ":";
    for (const auto& source : score.sources)
        rule += " " + escaped(source);
    writeFile(path, rule + "\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "Usage: make-music SCORE MP3 [DEPENDENCIES]\n";
        return 2;
    }
    try {
        const Score score = readScore(argv[1]);
        Audio audio = mixDown(score);
        master(audio, score);
        writeMp3(argv[2], audio, score);
        if (argc == 4)
            writeDependencies(argv[3], argv[2], score);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
