// The program that the build runs to turn the sources in assets/ into the files that the game loads.

#include "atlas.h"
#include "drawing.h"
#include "level.h"
#include "overview_map.h"

#include <cstdlib>
#include <vector>

namespace korvash::bake {
namespace {

constexpr std::string_view usage = R"(usage: korvash_bake render <drawing.svg> <picture.png> <dependencies.d>
       korvash_bake atlas <atlas.png> <atlas.plist> [<sheet.svg> <rendered.png>]...
       korvash_bake level <map.txt> <level.lev>
)";

void bakeDrawing(const Path& svg, const Path& png, const Path& dependencies)
{
    const Drawing drawing(svg);
    writeDependencies(dependencies, png, drawing.checkedSources());
    drawing.save(png);
}

void bakeAtlas(const Path& png, const Path& plist, std::span<const Path> sheets)
{
    Atlas atlas;
    for (std::size_t i = 0; i < sheets.size(); i += 2) {
        if (Drawing(sheets[i]).hasOwnDensity()) {
            atlas.addPage(sheets[i]); // baked by itself, as a picture is
        } else {
            atlas.addSheet(sheets[i], Image::load(sheets[i + 1]));
        }
    }
    atlas.add("karte.jpg", drawOverviewMap(atlas), "overview_map.cpp");
    atlas.save(png, plist);
}

int run(std::string_view command, std::span<const Path> files)
{
    if (command == "render" && files.size() == 3) {
        bakeDrawing(files[0], files[1], files[2]);
    } else if (command == "atlas" && files.size() >= 2 && files.size() % 2 == 0) {
        bakeAtlas(files[0], files[1], files.subspan(2));
    } else if (command == "level" && files.size() == 2) {
        writeFile(files[1], compileLevel(files[0]));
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
        return argc < 2 ? run("", {}) : run(argv[1], std::vector<Path>(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
