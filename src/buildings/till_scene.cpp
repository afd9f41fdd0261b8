/*
 * Runs a till robbery from the threat to the loot. robTill() rolls the keeper's reaction: he pays
 * at once, or provoke() sets up an opponent and offers a battle. The subclass words each step
 * through tell(), while money, points and police are handled here.
 */
#include "buildings/till_scene.h"

#include "core/amounts.h"
#include "core/host_bridge.h"
#include "engine/platform.h"

namespace korvash {

TillScene::TillScene(const Text& title, int titlePicture, Achievement forRobbery)
    : BuildingScene(title, titlePicture), achievement(forRobbery)
{
}

void TillScene::robTill(const gegnertyp& keeper)
{
    verbrechen = haus;
    // Halving a roll of 0 to 7 gives four equally likely outcomes.
    switch (roll(8) / 2) {
    case 0: return provoke(TillEvent::KeeperOpensFire, keeper);
    case 1: return provoke(TillEvent::KeeperCallsToughs, hotelgegner[AtHotel::Toughs]);
    case 2: return meetGuests();
    default: return scareKeeper();
    }
}

void TillScene::meetGuests()
{
    const gegnertyp& guests = wagenbesitzer[firstRivalGang + roll(rivalGangCount)];
    // Must be set before provoke(), whose tell() call reads it.
    guestsBoss = guests.mitglied[bossMember].name;
    provoke(TillEvent::KeeperHasGuests, guests);
}

void TillScene::scareKeeper()
{
    tell(TillEvent::KeeperPays);
    emptyTill(80, roll(5000) + 100);
}

void TillScene::provoke(TillEvent event, const gegnertyp& opponent)
{
    tell(event);
    konverttyp(&opponent);
    offerBattle(90, {this, &TillScene::battleResultCallback});
}

void TillScene::battleResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        tell(TillEvent::FightLost);
        erw_polizei(leave());
        return;
    }
    tell(TillEvent::FightWon);
    // Starts at y 100, below the three lines of FightWon.
    emptyTill(100, roll(7000) + 100);
}

void TillScene::emptyTill(float y, int loot)
{
    achievementCompleted(achievement);
    earnMoney(loot);
    earnPoints(1);
    say(y, {{"Du erbeutest {} EUR.", "You get away with {} EUR.", loot}});
    offerLeave(y + 30);
}

} // namespace korvash
