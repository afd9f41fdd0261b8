// The picture files: the PNGs among the assets, and screenshots.
#pragma once

#include "engine/geometry.h"
#include "platform/sdl.h"
#include "platform/software_shortcuts.h"

#include <string>
#include <vector>

namespace korvash {

/// The pixel in which an edge at this many pixels lies, or the texel, so that the canvas and a picture reduced for it
/// put each edge of a frame in the same place.
int nearestEdge(float value);
/// From the units of a picture to its texels, of which a sharp picture has more.
SDL_Rect texelsOf(const Rect& part, Vec2 density);

// These four throw AssetError, also for a picture that claims to be larger or denser than the build makes them.

/// The size at which the game shows the picture, read from the file's header without decoding it. A picture that is
/// denser than 72 dots an inch has more pixels than that.
Size measurePicture(const std::string& path);
/// A file of a picture, and the window scale that it was baked for.
struct BakedPicture {
    std::string file;
    float scale = 1;
};
/// Of the files that the build has baked of a picture for several window scales, the one for the smallest scale that
/// is at least `windowScale` (a window of that many times the page), or else the densest. Just `path` for a picture
/// baked once.
BakedPicture pictureFor(const std::string& path, float windowScale);
sdl::Surface loadPicture(const std::string& path);

/// A picture in the renderer's memory.
struct PictureTexture {
    sdl::Texture pixels;
    OpaqueParts opaqueParts;
    Size fileSize; ///< in the file's texels
};
PictureTexture loadTexture(SDL_Renderer* renderer, const std::string& path);

/// How a picture baked for a larger window than the one that shows it is made smaller as it is read, so that it has a
/// texel for each of the window's pixels and its outlines keep their weight instead of doubling or dropping a pixel.
struct Reduction {
    double factor = 1; ///< the texels of the texture for each of the file's, less than 1
    Size size;         ///< at which the game shows the picture, in units
    /// Where the frames of an atlas page lie, in units. Each is reduced on its own, its edge pixels extended beyond
    /// it, so that a tile takes in nothing of its neighbours. None: the picture is one.
    std::vector<Rect> frames;
};
/// Each frame fills the texels that the canvas draws it from, `texelsOf` its place at the texture's density, which is
/// `factor` times the file's, and the texels around them repeat its edges.
PictureTexture loadTexture(SDL_Renderer* renderer, const std::string& path, const Reduction& reduction);
/// The texels that each frame of a picture of `file` texels writes as it is reduced: those that it fills and, wherever
/// they are no other frame's, those that repeat its edges. None is written by two frames.
std::vector<SDL_Rect> reducedAreas(const Reduction& reduction, SDL_Point file);

/// Writes a part of what the renderer has drawn.
bool savePicture(SDL_Renderer* renderer, const SDL_Rect& area, const std::string& path);

} // namespace korvash
