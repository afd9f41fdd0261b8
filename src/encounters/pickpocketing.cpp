// Picking pockets in a public place.

#include "core/amounts.h"
#include "core/city_map.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "encounters/thief.h"
#include "ui/house_scene.h"

namespace korvash {
namespace {

// Both outcomes are written here and finish the sentence that `taschendiebstahlSelectMember`
// leaves open.
constexpr Vec2 resultCorner{50, 90};

// A place that is not listed has no achievement for this and passes without effect.
void completeAchievementFor(BuildingKind place)
{
    switch (place) {
    case BuildingKind::Underground: return achievementCompleted(Achievement::PickpocketInUnderground);
    case BuildingKind::TrainStation: return achievementCompleted(Achievement::PickpocketAtStation);
    case BuildingKind::Playground: return achievementCompleted(Achievement::PickpocketAtPlayground);
    case BuildingKind::Harbour: return achievementCompleted(Achievement::PickpocketAtHarbour);
    default: return;
    }
}

// Each step writes on the page, hands it the next step as a callback and returns, so nothing in
// here waits. The path is `start`, `taschendiebstahlSelectMember`, `taschendiebstahlContinue`, and
// then either `takeLoot` or `taschendiebstahlCaught`.
class Pickpocketing : public Routine {
public:
    Pickpocketing(HouseScene& scene, int difficulty) : Routine(scene), pickpocketDifficulty(difficulty) {}

    void start();

private:
    void taschendiebstahlSelectMember();
    void taschendiebstahlContinue();
    void takeLoot();
    void taschendiebstahlCaught();

    int pickpocketDifficulty;
};

void Pickpocketing::start()
{
    page.zeige_mitglieder({"Wen willst du als Dieb einsetzen (mit möglichst hoher Intelligenz)?",
                           "Who do you want to assign as thief (preferably with high intelligence)?"},
                          {this, &Pickpocketing::taschendiebstahlSelectMember});
}

void Pickpocketing::taschendiebstahlSelectMember()
{
    page.say(40, {{"{} begiebt sich auf Diebestour", "{} tries his luck as a pickpocket", gang().mitglied[dieb].name},
                  {"und stiehlt.....", "and steals....."}});
    page.pause(2000, {this, &Pickpocketing::taschendiebstahlContinue});
}

void Pickpocketing::taschendiebstahlContinue()
{
    // Asked once only, since every call rolls anew. With an intelligence of 9 and a difficulty of
    // 3, a roll of 0, 1 or 2 out of ten possible ones gets the thief caught.
    if (!thiefIsCaught(pickpocketDifficulty))
        return takeLoot();

    page.say(resultCorner,
             {{"nichts, denn {} wird erwischt.", "nothing, because {} is caught.", gang().mitglied[dieb].name}});
    page.offerContinue(120, {this, &Pickpocketing::taschendiebstahlCaught});
}

void Pickpocketing::takeLoot()
{
    // Row 0 of `beute` is never drawn: one is taken off the size here and added to the roll below,
    // which keeps the row between 1 and the last.
    constexpr int kindsOfLoot = std::size(beute) - 1;
    constexpr int trifle = 1; // too paltry to earn a point

    completeAchievementFor(kindOf(haus));
    const int row = 1 + roll(kindsOfLoot);
    earnMoney(beute[row].wert);
    // Row 1 still brings its money and the achievement.
    if (row != trifle)
        earnPoints(1);

    page.say(resultCorner,
             {{"{} im Werte von {} EUR.", "{} with a value of {} EUR.", beute[row].name, beute[row].wert}});
    page.offerLeave(120);
}

void Pickpocketing::taschendiebstahlCaught()
{
    // The theft was announced at 40 too, so the page is emptied before that spot is used again.
    page.clearScreen();
    page.say(40, {{"Die Polizei rückt an, um dich festzunehmen", "The police approach to arrest you."}});
    page.erw_polizei(page.leave());
}

} // namespace

void HouseScene::taschendiebstahl(int difficulty)
{
    begin<Pickpocketing>(difficulty).start();
}

} // namespace korvash
