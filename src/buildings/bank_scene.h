// The bank: a raid by day, the safe by night, and a chief who knows where the big money lies.
#pragma once

#include "buildings/building_scene.h"

#include <array>

namespace korvash {

class BankScene : public BuildingScene {
public:
    BankScene();

private:
    void mainCallback() override;

    void raidBank();
    void raidBankSelectMember();
    void raidBankContinue();
    void battleResultCallback();
    void beute(float y);

    void erpressenFollowingCallback();
    void erpressenFollowing2Callback();

    // The safe, in bank_safe.cpp.
    void breakIn();
    void breakSafe();
    void addWheel(int wheel, Vec2 corner);
    void safeButtonCallback(int wheel, int step);
    void soundAlarm();
    void breakSafeGameOver();
    void breakSafeSuccess();

    static constexpr int wheelCount = 3;

    bool safeTimerStarted = false;
    bool safeTimeUp = false;
    std::array<int, wheelCount> safeCode{};
    std::array<int, wheelCount> safeDigit{}; ///< what the wheels show
    std::array<std::shared_ptr<Label>, wheelCount> digitLabel;
};

} // namespace korvash
