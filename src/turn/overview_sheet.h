// The current gang's affairs on one page, followed by the cards of its members.
#pragma once

#include "ui/house_scene.h"

namespace korvash {

/// Not to be mixed up with the month's overview, which compares all gangs.
class OverviewSheet : public Routine {
public:
    /// `onEnd` is called when the player has seen the cards.
    OverviewSheet(HouseScene& scene, TargetCallback onEnd) : Routine(scene), whenSeen(std::move(onEnd)) {}

    void show();

private:
    void writeRow(float y, const Text& label, const Text& value);
    void writeName(float y, const Text& label, const std::string& name);
    void offerRow(float y, const Text& label, const Text& value, TargetCallback onTap);
    void writeRansom();

    void showCar();
    void showRansomPlace();
    void closeWindowCallback() { page.closeWindow(); }
    void showInfoContinue();

    TargetCallback whenSeen;
    int ransomPlace = 0;
};

} // namespace korvash
