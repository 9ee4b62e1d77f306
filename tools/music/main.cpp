#include "music/Mp3File.h"
#include "music/mix/Mastering.h"
#include "music/mix/Mixdown.h"
#include "music/score/ScoreReader.h"

#include <iostream>

using namespace glimmora::tools;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: make-music SCORE MP3\n";
        return 2;
    }
    try {
        const Score score = readScore(argv[1]);
        Audio audio = mixDown(score);
        master(audio, score);
        writeMp3(argv[2], audio, score);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
