// The city in 90 by 80 pixels, with some buildings picked out and a dot for the car.
#pragma once

#include "core/city_map.h"
#include "engine/sprite.h"

namespace korvash {

class MiniMapLayer : public Layer {
public:
    /// Picks out the buildings with codes from `minimum` to `maximum`. The caller places and scales it.
    static std::shared_ptr<MiniMapLayer> createWithMinMax(int minimum, int maximum, Cell carPosition);
    /// An enlarged map at a design position, which shows the current gang where one building is.
    static std::shared_ptr<MiniMapLayer> createForPlace(int place, Vec2 position);

    void updateCarPos(Cell position);

private:
    void initWithMinMax(int minimum, int maximum, Cell carPosition);
    std::shared_ptr<Sprite> createSprite(Cell first, int cells, Color tint);

    std::shared_ptr<BatchNode> miniBatch;
    std::shared_ptr<Sprite> carDot;
};

} // namespace korvash
