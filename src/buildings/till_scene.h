// A building with a till to rob. The robbery runs alike in the hotel and the supermarket; each tells it its own way.
#pragma once

#include "buildings/building_scene.h"
#include "core/achievement.h"
#include "core/enemies.h"

namespace korvash {

class TillScene : public BuildingScene {
protected:
    TillScene(const Text& title, int titlePicture, Achievement forRobbery);

    enum class TillEvent { KeeperOpensFire, KeeperCallsToughs, KeeperHasGuests, KeeperPays, FightWon, FightLost };

    /// `keeper` is whoever stands behind the counter, should he fight alone.
    void robTill(const gegnertyp& keeper);

    /// Writes the event's lines from y 40 down: three for a won fight, else up to two.
    virtual void tell(TillEvent event) = 0;

    std::string guestsBoss; ///< known by the time that KeeperHasGuests is told

private:
    void meetGuests();
    void scareKeeper();
    void provoke(TillEvent event, const gegnertyp& opponent);
    void emptyTill(float y, int loot);
    void battleResultCallback();

    Achievement achievement;
};

} // namespace korvash
