// The pub: the market for stolen goods, gangsters and jobs. The train station and the harbour have one too.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class PubScene : public BuildingScene {
public:
    /// `haus` tells which pub this is; for the station's and the harbour's it holds their code.
    PubScene();

private:
    enum class Kind { Ordinary, NearPolice, Station };
    enum Goods : int { Radios = 1, Devices }; ///< in the order of their list

    void mainCallback() override;

    // pub_trade.cpp
    void buyRadios();
    void buyAmountCallback(int count);
    void offerGoods();
    void sellCallback(int goods);
    void sell();
    void sellAmountCallback(int count);
    void offerChild();
    void sellChildYesNo(int answer);

    // pub_hiring.cpp
    void lookForGangsters();
    void findNobody();
    void hireGangster();
    void hireGangsterContinue();
    void hireGangsterContinueYesNo(int answer);
    void hireGangsterRepeat();

    // pub_jobs.cpp
    void askForJob();
    void job1Continue(); ///< blackmail material
    void job1ContinueYesNo(int answer);
    void revealVictim();
    void job2Continue(); ///< honest work or a contract
    void job2ContinueYesNo(int answer);
    void job2MonthsCallback(int months);
    void battleResultCallback();
    void job3Continue(); ///< a suitcase
    void job3ContinueYesNo(int answer);

    Kind pubKind = Kind::Ordinary;

    int goodsKind = Radios;
    bool barkeeperBuys = false;
    int itemPrice = 0;
    int childPrice = 0;

    int candidate = 0; ///< row of gangster

    int materialRow = 0; ///< of erpressung
    int victimCode = 0;
    int blackmailSum = 0;
    int materialPrice = 0;
    int jobRow = 0; ///< of auftrag
    int suitcaseDeposit = 0;
    int suitcaseReward = 0;
};

} // namespace korvash
