/*
 * Interprets a score line by line, with the first word of a line choosing what the rest does. The
 * lines build up instruments, progressions, phrases, a key and a swing, and a `play` line uses
 * them as they stand to add notes at the end of the piece. Names must therefore be defined before
 * they are used. A band is read in place and shares this state, as if its lines stood in the
 * score.
 */
#include "music/score/ScoreReader.h"

#include "common/Files.h"
#include "music/score/Phrase.h"

#include <sstream>

namespace glimmora::tools {
namespace {

const Named<float Score::*> NUMBERS{
    {"tempo", &Score::tempo}, {"room", &Score::room}, {"tail", &Score::tail}, {"bitrate", &Score::bitRate}};

const std::map<char, Shape> SHAPES{{'<', Shape::Opening}, {'>', Shape::Closing}, {'!', Shape::Breaking}};

/// The words of one line, taken from the front.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Skips blanks to see whether a word is left. Taking the last word of a line without trailing
    // blanks already puts the stream at its end, which gives false here too.
    bool any() { return !(stream_ >> std::ws).eof(); }

    std::string next()
    {
        std::string word;
        if (!(stream_ >> word))
            throw std::runtime_error("the line ends too soon");
        return word;
    }

    int count()
    {
        const float number = parseNumber(next());
        // Put this way round, the test also rejects NaN, which parseNumber can return. The cast
        // below drops fractions, so 2.5 counts as 2.
        if (!(number >= 1))
            throw std::runtime_error("a count starts at 1");
        return static_cast<int>(number);
    }

    // Gives an empty text when nothing is left, where `next` would throw.
    std::string rest()
    {
        std::string text;
        std::getline(stream_ >> std::ws, text);
        return text;
    }

private:
    std::istringstream stream_;
};

class ScoreReader {
public:
    explicit ScoreReader(const std::filesystem::path& path) : folder_(path.parent_path()) { read(path); }

    Score score;

private:
    struct NamedPhrase {
        std::string instrument;
        Phrase phrase;
    };

    void read(const std::filesystem::path& path)
    {
        // Added before its lines are read, so a file comes ahead of the bands that it names.
        score.sources.push_back(path);
        std::istringstream lines(readFile(path));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            try {
                // A comment needs its # in the first column.
                if (Words words(line); words.any() && !line.starts_with('#'))
                    obey(words.next(), words);
            } catch (const std::runtime_error& error) {
                // An error in a band passes through here once per nested file, so the message
                // leads from the line in the score to the line in the band.
                throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
            }
        }
    }

    void obey(const std::string& keyword, Words& words)
    {
        // The folder is that of the score, also for a band named by another band.
        if (keyword == "band")
            read(folder_ / (words.next() + ".band"));
        else if (keyword == "title")
            score.title = words.rest();
        else if (keyword == "artist")
            score.artist = words.rest();
        else if (keyword == "peak")
            score.peak = parseNumber(words.next());
        else if (keyword == "swing")
            swing_ = parseNumber(words.next());
        else if (keyword == "key")
            key_ = Key{words.next(), words.next()};
        else if (keyword == "instrument")
            readInstrument(words);
        else if (keyword == "chords")
            readChords(words);
        else if (keyword == "phrase")
            readPhrase(words);
        else if (keyword == "play")
            readSection(words);
        else
            score.*lookUp(NUMBERS, keyword, "keyword") = parseNumber(words.next());
    }

    void readInstrument(Words& words)
    {
        // The first mention creates the track; later ones change only the settings they list.
        // Phrase::play uses the octave at once, but the other settings are read at mixdown and so
        // affect notes already placed.
        Instrument& instrument = score.tracks[words.next()].instrument;
        while (words.any())
            instrument.set(words.next());
    }

    void readChords(Words& words)
    {
        // A repeated name starts afresh. The loop runs at least once, so a line without chords
        // throws; Phrase::play takes a remainder by their number and needs at least one.
        std::vector<int>& chords = progressions_[words.next()] = {};
        do
            chords.push_back(words.count() - 1);
        while (words.any());
    }

    void readPhrase(Words& words)
    {
        const std::string name = words.next();
        const std::string instrument = words.next();
        // Called only for its exception, so that readSection can count on the track being there.
        lookUp(score.tracks, instrument, "instrument");
        // Braces evaluate from left to right, so the count is taken off the line before the steps.
        // Parentheses would leave that order open; the key and the section are built with braces
        // as well.
        phrases_.insert_or_assign(name, NamedPhrase{instrument, Phrase{words.count(), words.rest()}});
    }

    void readSection(Words& words)
    {
        const Section section{score.bars, words.count(), lookUp(progressions_, words.next(), "progression"), key_,
                              swing_};
        while (words.any()) {
            std::string name = words.next();
            Shape shape = Shape::Steady;
            // A word from `next` has at least one character, which back() needs.
            if (const auto mark = SHAPES.find(name.back()); mark != SHAPES.end()) {
                shape = mark->second;
                name.pop_back();
            }
            const auto& [instrument, phrase] = lookUp(phrases_, name, "phrase");
            phrase.play(score.tracks.at(instrument), section, shape);
        }
        // Moved on only after the loop, so the phrases of one line start together. A line without
        // phrases leaves silent bars.
        score.bars += section.bars;
    }

    std::filesystem::path folder_;
    Key key_;
    float swing_ = 0;
    Named<std::vector<int>> progressions_{{"tonic", {0}}};
    Named<NamedPhrase> phrases_;
};

} // namespace

Score readScore(const std::filesystem::path& path)
{
    Score score = ScoreReader(path).score;
    // The mixdown divides by the loudness of each track, which would be 0 for one without notes.
    std::erase_if(score.tracks, [](const auto& entry) { return entry.second.notes.empty(); });
    if (score.tracks.empty())
        throw std::runtime_error(fmt::format("{}: nothing is played", path.string()));
    return score;
}

} // namespace glimmora::tools
