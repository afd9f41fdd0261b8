// The city, through which the current gang drives until its steps are used up.
#pragma once

#include "core/city_map.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "ui/buttons.h"
#include "ui/mini_map_layer.h"
#include "ui/window.h"

namespace korvash {

/// One lasts for one turn. Buildings and road events are pushed on top of it; the hand-over replaces it.
class City : public Scene {
public:
    void init();
    /// Charges the visit that has just ended.
    void onEnter() override;

private:
    // The map and its frame: city.cpp
    void createMap();
    void createFrame();
    Vec2 onFrame(Vec2 pixel) const;
    Vec2 centredMapPosition() const;
    void scrollToCar();

    // The car: city_car.cpp
    static bool isOnFoot();
    void placecarSprite(bool animate);
    void update(float seconds) override;

    // Moves and steps: city_driving.cpp
    void arrowCallback(int tag);
    bool checkMove(Direction direction);
    void visit(std::shared_ptr<Scene> scene);
    void decSchritte();
    void handOverIfOutOfSteps();

    // The dashboard and its windows: city_panel.cpp
    void createButtons();
    Buttons::Item createPanelButton(float height, const Text& caption, TargetCallback onTap) const;
    void createLabels();
    void updateLabels();
    void updateMiniMap();
    void updateMiniMapButton();
    void miniMapCallback();
    void miniMapReturn(int tag);
    void mapCallback();
    void mapShowInfo(int code);
    void mapShowInfoBack();
    void mapExit();

    /// How long the car takes from one cell to the next.
    static constexpr float moveSeconds = 0.35f;

    std::shared_ptr<Layer> mapLayer;
    std::shared_ptr<Sprite> carSprite;
    std::shared_ptr<ParticleSystem> smoke;
    std::shared_ptr<Sprite> frameSprite;
    Rect mapWindow; ///< the part of the screen in which the frame leaves the map open

    std::shared_ptr<Menu> arrowMenu;
    float buttonX = 0;     ///< left edge of the dashboard's buttons, in pixels
    float buttonWidth = 0; ///< and their width
    std::shared_ptr<Label> nameLabel;
    std::shared_ptr<Label> moneyLabel;
    std::shared_ptr<Label> stepsLabel;

    std::shared_ptr<MiniMapLayer> miniMap;
    BuildingKind miniMapKind = BuildingKind::PoliceStation; ///< what it picks out
    Buttons::Item miniMapButton;
    std::shared_ptr<Window> miniMapWindow;
    std::shared_ptr<Layer> mapPicker;
    std::shared_ptr<Window> infoWindow;

    bool returned = false; ///< entering the city now means coming back from a visit
    double entryTime = 0;  ///< when that visit began
    bool turnOver = false;
};

} // namespace korvash
