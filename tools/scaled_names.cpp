// Run as the build is configured, before anything is built: it tells CMake the names of the files in which a picture
// of its own density is baked for the window scales other than 1, with {} where the picture's name goes, so that the
// build knows them from the header by which the game finds them.

#include "engine/picture_scales.h"

#include <cstdio>

int main()
{
    const char* separator = "";
    for (const float scale : korvash::pictureScales) {
        if (scale != 1) {
            std::printf("%s%s", separator, korvash::scaledPictureFile("{}.png", scale).c_str());
            separator = ";";
        }
    }
}
