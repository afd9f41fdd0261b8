// The program that the build runs to turn the sources in assets/ into the files that the game loads.

#include "atlas.h"
#include "drawing.h"
#include "level.h"
#include "overview_map.h"

#include "core/city_map.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace korvash::bake {
namespace {

constexpr std::string_view usage = R"(usage: korvash_bake render <drawing.svg> <picture.png> <dependencies.d>
       korvash_bake atlas <atlas.png> <atlas.plist> <dependencies.d> [<sheet.svg>]...
       korvash_bake level <map.txt> <level.lev>
       korvash_bake building-info <sheet.svg>
)";

// The sheet that draws the city's frames of every building again for the building information window, at its scale.
void writeBuildingInfoSheet(const Path& svg)
{
    std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0" data-scale="{}">)",
                                   buildingInfoScale);
    for (const std::string& frame : buildingInfoFrames()) {
        // The new frame's name is the prefix plus the old name; data-copy holds the old name
        // alone.
        text += fmt::format(R"(<g data-frame="{}{}" data-copy="{}"/>)", buildingInfoPrefix, frame, frame);
    }
    writeFile(svg, text + "</svg>\n");
}

void bakeDrawing(const Path& svg, const Path& png, const Path& dependencies)
{
    const Drawing drawing(svg);
    // Comes before the save, so an exception from checkedSources() leaves the picture unwritten.
    writeDependencies(dependencies, png, drawing.checkedSources());
    drawing.save(png);
}

// Sheets take one of two ways: those with a density of their own become pages and add nothing to
// the dependency list, the others are packed and have their sources listed.
void bakeAtlas(const Path& png, const Path& plist, const Path& dependencies, std::span<const Path> sheets)
{
    Atlas atlas;
    std::vector<Path> sources;
    for (const Path& sheet : sheets) {
        const Drawing drawing(sheet);
        if (drawing.hasOwnDensity()) {
            atlas.addPage(sheet); // baked by itself, as a picture is
        } else {
            std::ranges::copy(drawing.checkedSources(), std::back_inserter(sources));
            atlas.addSheet(sheet);
        }
    }
    writeDependencies(dependencies, png, sources);
    // Has to follow the loop: drawOverviewMap() looks up the city's tiles in this atlas by name
    // and throws if one is missing. The size is given in units, ten for each cell.
    atlas.add(
        "karte.jpg", mapColumns * overviewCell, mapRows * overviewCell,
        [&](double density) { return drawOverviewMap(atlas, density); }, "overview_map.cpp", fullMapScale);
    atlas.save(png, plist);
}

// The command and the number of paths are tested together, so a known command with a wrong count
// also prints the usage and fails.
int run(std::string_view command, std::span<const Path> files)
{
    if (command == "render" && files.size() == 3) {
        bakeDrawing(files[0], files[1], files[2]);
    } else if (command == "atlas" && files.size() >= 3) {
        // The count of at least three keeps subspan(3) valid; with exactly three paths the list of
        // sheets is empty.
        bakeAtlas(files[0], files[1], files[2], files.subspan(3));
    } else if (command == "level" && files.size() == 2) {
        // The level is compiled before writeFile() is entered, so a faulty map leaves an existing
        // output file as it was.
        writeFile(files[1], compileLevel(files[0]));
    } else if (command == "building-info" && files.size() == 1) {
        writeBuildingInfoSheet(files[0]);
    } else {
        fmt::print(stderr, "{}", usage);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace korvash::bake

int main(int argc, char** argv)
{
    using namespace korvash::bake;
    try {
        // Without arguments the empty command matches nothing and leads to the usage. The
        // temporary vector outlives the call, so the span that run() gets stays valid.
        return argc < 2 ? run("", {}) : run(argv[1], std::vector<Path>(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        // Turns an exception into one message and a failing exit code, by which the calling build
        // can tell that the step failed.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
