/*
 * Splits a level's text into header fields and map rows, checks both, and flattens them into one
 * list of integers, which is printed one to a line. Reading the file only sorts its lines and
 * checks the header keys; the map's size, its characters and the header's numbers are checked when
 * numbers() is called. Bad content ends in a BakeError that carries the source's path.
 */
#include "level.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace korvash::bake {
namespace {

// The map must have exactly this size. A row's length is counted in bytes, so a character that
// takes two bytes in UTF-8 counts as two columns.
constexpr int columns = 27;
constexpr int rows = 20;

// The file holds the time limit as its distance from this number.
constexpr int timeBase = 700;

// clang-format off
const std::map<char, int> legend = {
    // walls
    {'#', 1}, {'%', 2}, {'"', 3}, {'+', 4}, {'R', 5}, {'B', 6}, {'~', 7}, {'O', 8},
    {'W', 9}, {'H', 10}, {'T', 11}, {'p', 12}, {'Y', 13}, {'o', 14}, {'^', 15},
    // floor, target spot, box, box on a spot, exit
    {' ', 0}, {'.', 16}, {'$', 17}, {'*', 217}, {'E', 18},
    // the track's two halves where it leaves the map
    {'-', 22}, {'=', 23},
    // the guards' paths
    {'1', 101}, {'2', 102}, {'3', 103}, {'4', 104},
};
// clang-format on

// A header of `key: value` lines, an empty line, and the map.
class LevelSource {
public:
    explicit LevelSource(Path source) : file(std::move(source))
    {
        std::istringstream text(readFile(file));
        std::string line;
        // The first empty line ends the header. Later ones count as map rows, so a blank line
        // after the twentieth row makes 21 and is refused by cells().
        while (std::getline(text, line) && !line.empty()) {
            if (!line.starts_with(' ')) { // only a solution runs on over indented lines
                readField(line);
            }
        }
        while (std::getline(text, line)) {
            map.push_back(line);
        }
    }

    // The order is the format: 540 cells row by row, 2 + 8 + 2 start coordinates, the time and the
    // payment, 554 numbers in all.
    std::vector<int> numbers() const
    {
        // Has to come before starts(), which indexes the map and relies on the size checked here.
        std::vector<int> all = cells();
        if (!fields.contains("player")) {
            throw BakeError(file, "the player has no start");
        }
        for (const auto& [key, figures] : {std::pair{"player", 1}, {"opponents", 4}, {"boy", 1}}) {
            const std::vector<int> places = starts(key, figures);
            all.insert(all.end(), places.begin(), places.end());
        }
        // A time of 300 is written as 400; without a time line the value is 700.
        all.push_back(timeBase - values("time", 1).front());
        all.push_back(values("payment", 1).front());
        return all;
    }

private:
    void readField(const std::string& line)
    {
        static const std::vector<std::string> keys = {"place",     "time", "payment", "player",
                                                      "opponents", "boy",  "solution"};
        const std::size_t colon = line.find(':');
        const std::string key = line.substr(0, colon);
        // Without a colon, `key` is the whole line, so a bare "boy" would pass as a known key if
        // npos were not tested too.
        if (colon == std::string::npos || std::ranges::find(keys, key) == keys.end()) {
            throw BakeError(file, "unknown header line \"{}\"", line);
        }
        if (!fields.try_emplace(key, line.substr(colon + 1)).second) {
            throw BakeError(file, "\"{}\" is given twice", key);
        }
    }

    std::vector<int> cells() const
    {
        if (map.size() != rows) {
            throw BakeError(file, "the map has {} rows instead of {}", map.size(), rows);
        }
        std::vector<int> codes;
        for (std::size_t row = 0; row < map.size(); ++row) {
            if (map[row].size() != columns) {
                throw BakeError(file, "row {} has {} columns instead of {}", row + 1, map[row].size(), columns);
            }
            for (const char character : map[row]) {
                if (!legend.contains(character)) {
                    throw BakeError(file, "unknown character '{}' in row {}", character, row + 1);
                }
                codes.push_back(legend.at(character));
            }
        }
        return codes;
    }

    // The numbers of a header line; zeros if the level has no use for that line.
    std::vector<int> values(const std::string& key, std::size_t count) const
    {
        std::vector<int> found(count);
        if (fields.contains(key)) {
            std::string text = fields.at(key);
            // "3,4" and "3 4" read alike.
            std::ranges::replace(text, ',', ' ');
            std::istringstream stream(text);
            for (int& number : found) {
                stream >> number;
            }
            // Too few numbers or a word put the stream in a failed state; anything left over is
            // caught by reading one more token. For a count of 1, "12.5" gives 12 and leaves ".5",
            // so it is refused.
            if (std::string rest; !stream || stream >> rest) {
                throw BakeError(file, "\"{}\" needs {} whole number(s)", key, count);
            }
        }
        return found;
    }

    std::vector<int> starts(const std::string& key, int figures) const
    {
        std::vector<int> places = values(key, 2 * static_cast<std::size_t>(figures));
        // A missing line yields zeros, which would fail the ground check, so only a line that is
        // present is checked. Each of its pairs must then pass: a guard can't be left out with
        // 0,0.
        for (std::size_t i = 0; fields.contains(key) && i < places.size(); i += 2) {
            if (!isOpenGround(places[i], places[i + 1])) {
                throw BakeError(file, "the start {},{} of \"{}\" is not on open ground", places[i], places[i + 1], key);
            }
        }
        return places;
    }

    // Counts from 1, so column 3, row 2 is map[1][2]. Boxes and the exit don't count as open, but
    // the guards' path digits do.
    bool isOpenGround(int column, int row) const
    {
        if (column < 1 || column > columns || row < 1 || row > rows) {
            return false;
        }
        const char cell = map[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
        return std::string_view(" .1234").find(cell) != std::string_view::npos;
    }

    Path file;
    // Raw text after each colon, parsed only when values() asks for it; "place" and "solution" are
    // accepted but never reach the output.
    std::map<std::string, std::string> fields;
    std::vector<std::string> map;
};

} // namespace

std::string compileLevel(const Path& source)
{
    // fmt::join only refers to the vector, so the temporary has to live in this same expression.
    return fmt::format("{}\n", fmt::join(LevelSource(source).numbers(), "\n"));
}

} // namespace korvash::bake
