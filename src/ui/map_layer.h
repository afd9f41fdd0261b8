// The whole city as one picture, on which the player picks a building.
#pragma once

#include "core/city_map.h"
#include "engine/callback.h"
#include "engine/sprite.h"

namespace korvash {

/// Takes every touch that nothing above it takes. A tap near a marker reports it, with the building's code as its tag.
class MapLayer : public Layer {
public:
    /// Buildings with codes from `minimum` to `maximum` can be picked; `show` marks them in red.
    /// Every caller passes `fullMapScale` times `uiScale()`, the size for which the build draws the map's picture.
    static std::shared_ptr<MapLayer> createWithScale(float scale, int minimum, int maximum, bool show,
                                                     TargetCallback callback);

    /// Of the buildings that can be picked, row by row.
    std::vector<const Sprite*> pickable() const;

protected:
    bool takesTouch(Vec2) const override { return true; }
    void onTap(Vec2 point) override { handleTouch(fromScreen(point)); }

private:
    void initWithScale(int minimum, int maximum, bool show);
    Vec2 onPicture(float x, float y) const;
    std::shared_ptr<Sprite> createSprite(Vec2 corner, float width, Color tint);
    /// `corner` is its bottom left.
    void createLabel(const char* text, Vec2 corner);
    void markGang();
    void handleTouch(Vec2 location);

    std::shared_ptr<BatchNode> mapBatch;
    float pickerScale = 1;
    struct Marker {
        Vec2 centre;
        std::shared_ptr<Sprite> sprite;
    };
    std::vector<Marker> markers;
    TargetCallback callback;
};

} // namespace korvash
