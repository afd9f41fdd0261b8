// Breaking into a villa or a department store by night, to carry off electronic devices.

#include "core/amounts.h"
#include "core/enemies.h"
#include "core/host_bridge.h"
#include "encounters/guards.h"
#include "encounters/maze_scene.h"
#include "engine/platform.h"
#include "ui/house_scene.h"

namespace korvash {
namespace {

// A threshold, not a rate: 7 devices earn no point, 8 earn one, and 16 still earn only one.
constexpr int devicesForAPoint = 8;

// A break-in runs from start() either straight to the loot or through a fight to it. Both ways
// meet in elektrogeraete_stehlen_start, which sends the player into the maze, and
// elektrogeraete_stehlen_result then judges what he brought out. theftAtVilla selects texts,
// opponents and achievement throughout.
class Burglary : public Routine {
public:
    Burglary(HouseScene& scene, bool atVilla) : Routine(scene), theftAtVilla(atVilla) {}

    void start();

private:
    void enterUnnoticed();
    void meetVillaPeople();
    void meetStorePeople();
    void meetRivals();
    // Used for the encounters that end in a fight. The text starts at height 40, so n lines need a
    // battle button at 50 + 20n: five lines give 150, seven give 190.
    void tell(std::initializer_list<Text> lines) { page.say({50, 40}, lines); }
    void offerFight(float y, const gegnertyp& team);
    void elektrogeraete_stehlen_battleResult();
    void loseFight();

    void elektrogeraete_stehlen_start();
    void elektrogeraete_stehlen_result();
    void carryOff(int devicesStolen);

    bool theftAtVilla;
    // Stays null unless meetRivals sets it, and points into the wagenbesitzer table, so nothing is
    // to be freed. loseFight reads it after the battle, which is why it is a member and not a
    // local variable.
    const gegnertyp* rivalTeam = nullptr; // burglars themselves, who call no police
};

void Burglary::start()
{
    page.clearScreen();
    // Set before the roll, so the offence stands however the night ends, even if nothing is
    // stolen. No later step of this routine takes it back.
    verbrechen = haus;
    if (roll(2) == 1)
        enterUnnoticed();
    else if (theftAtVilla)
        meetVillaPeople();
    else
        meetStorePeople();
}

// The opening line is common to both places. The sentence then goes on at 60, one line further
// down, with the wording for the villa or the store.
void Burglary::enterUnnoticed()
{
    page.say(40, {{"Du kommst in der Nacht wieder und steigst heimlich in",
                   "You come back at night and break into the box"}});
    if (theftAtVilla) {
        page.say(60, {{"das Gebäude ein. Du hast Glück, es scheint niemand zu",
                       "secretly. You are lucky, nobody seems to be at "},
                      {"Hause zu sein.", "home."}});
    } else {
        page.say(60, {{"das Gebäude ein. Du hast Glück, es scheint dich niemand",
                       "secretly. You are lucky, nobody seems to have noticed"},
                      {"bemerkt zu haben.", "you."}});
    }
    // Follows on the same screen: the text above ends at 80 and the next begins at 100.
    elektrogeraete_stehlen_start();
}

// One of three opponents, each with a story of its own. All three fights lead to
// elektrogeraete_stehlen_battleResult, and rivalTeam stays null, so losing brings the police.
void Burglary::meetVillaPeople()
{
    switch (roll(3)) {
    case 0:
        tell({{"Du hattest gerade die Tür aufgebrochen, da tippt", "You have just broken open the door, as somebody"},
              {"dir von hinten jemand auf die Schulter.", "taps on your shoulder from behind."},
              {"Der Gärtner steht vor dir und wartet nur", "The gardener stands behind you and waits"},
              {"darauf, dich mit seiner Schrotflinte zu", "to sieve you with his double-barrelled"},
              {"durchsieben...", "shotgun...."}});
        return offerFight(150, villagegner[AtVilla::Gardener]);
    case 1:
        tell({{"Leider hattest du die unauffällig ums Haus", "Unfortunately, you have overlooked the "},
              {"patrouillierenden Sicherheitsleute übersehen.", "security men who patrol unobtrusivly around"},
              {"Du willst dich gerade an der Haustür zu schaffen", "the house. You just wanted to break open the door"},
              {"machen, da kommen sie auch schon auf dich ", "as they come up to you..."},
              {"zugestürmt...", ""}});
        return offerFight(150, villagegner[AtVilla::Security]);
    default:
        tell({{"Ungeschickterweise machst du beim Aufbrechen", "Unfortunately, you are so noisy while "},
              {"der Tür so viel Krach, dass du die ganze", "breaking open the door, that you wake"},
              {"Familie aufweckst. Da sie alle begeisterte", "up the whole family. Because they all are"},
              {"Waffennarren sind, kommst du Ihnen gerade", "fanatic weapon fans, you come very"},
              {"recht...", "handy for them..."}});
        return offerFight(150, villagegner[AtVilla::Family]);
    }
}

// Two of the three encounters differ from the plain pattern: the guards are armed at random
// instead of being taken from a table as they stand, and the rivals change what a defeat means.
void Burglary::meetStorePeople()
{
    switch (roll(3)) {
    case 0:
        tell({{"Du hattest gerade die Tür aufgebrochen, da tippt", "You have just broken open the door, as somebody"},
              {"dir von hinten jemand auf die Schulter.", "taps on your shoulder from behind."},
              {"Ein Trupp von Sicherheitsleuten steht hinter dir.", "A troop of security men stands behind you."},
              {"Sie warten nur darauf, dich fertigzumachen...", "They only wait to finish you..."}});
        // callGuards prepares the opponents itself. For that reason the battle is offered
        // directly; offerFight would convert another team on top of them.
        callGuards(Arsenal::Heavy);
        return page.offerBattle(130, {this, &Burglary::elektrogeraete_stehlen_battleResult});
    case 1:
        tell(
            {{"Dir gelingt es unbemerkt in den Kasten hineinzukommen.",
              "You succeed in breaking into the box unobtrusivly."},
             {"Als du allerdings durch die Spielzeugabteilung schleichst,",
              "As you creep through the toy section though,"},
             {"spielen dort einige Kinder. Zuerst fragst du dich", "several children play there around. First you ask"},
             {"nur, wie die Kinder wohl dorthin gekommen sind. Als",
              "yourself, how the children might have come there. But"},
             {"dann allerdings der erste das Feuer auf dich eröffnet,",
              "as the first opens the fire against you, you know"},
             {"kommst du schon gar nicht mehr dazu, darüber nachzu-", "that you haven't got the time to think about"},
             {"denken, was scharfe Waffen wohl in der Spielzeugabteilung", "such things..."},
             {"zu suchen haben.....", ""}});
        return offerFight(210, spielplatzgegner[AtPlayground::Children]);
    default: return meetRivals();
    }
}

void Burglary::meetRivals()
{
    // Picks one of five consecutive rows, from firstRivalGang on. It must be set before the text
    // below, which takes the name of the boss from it.
    rivalTeam = &wagenbesitzer[firstRivalGang + roll(5)];
    tell({{"Dir gelingt es mühelos, in das Gebäude einzudringen.", "You succeed in getting into the building."},
          {"Du willst dich gerade über die Elektrogeräte hermachen,",
           "You just want to set about the electronic devices"},
          {"da hörst du Geräusche aus einem anderen Teil des", "as you hear noises from another part of the"},
          {"Lagers. Du gehst der Sache auf den Grund und....es", "storehouse. You go to the bottom of this and....it"},
          {"ist {} mit seiner Gang. Er hatte zufällig", "is {} with his gang. By sheer chance he",
           rivalTeam->mitglied[bossMember].name},
          {"die gleiche Idee wie du. Natürlich ist er nicht bereit,",
           "had the same idea. Of course he is not willing to"},
          {"mit dir zu teilen....", "share with you...."}});
    offerFight(190, *rivalTeam);
}

void Burglary::offerFight(float y, const gegnertyp& team)
{
    // The conversion has to happen before the battle is offered, since offerBattle is given only a
    // position and a callback, not the team.
    konverttyp(&team);
    page.offerBattle(y, {this, &Burglary::elektrogeraete_stehlen_battleResult});
}

// Every battle of this routine returns here. A victory leads to the same looting as an unnoticed
// entry, while a defeat ends the burglary without loot.
void Burglary::elektrogeraete_stehlen_battleResult()
{
    page.clearScreen();
    if (!battleWon())
        return loseFight();

    // These lines end at 60 and leave the space from 100 on to elektrogeraete_stehlen_start, which
    // doesn't clear the screen.
    page.say(40, {{"Du hast den Kampf gewonnen. Nun kannst du dich", "You have won the battle. Now you can get"},
                  theftAtVilla ? Text{"an das Ausräumen der Bude machen.", "down to clearing the place."}
                               : Text{"an das Ausräumen des Lagers machen.", "down to clearing the storehouse."}});
    elektrogeraete_stehlen_start();
}

// Rival burglars only drive the player away, and he can leave. Everyone else has called the
// police, who get the leave callback for afterwards.
void Burglary::loseFight()
{
    if (rivalTeam) {
        const std::string& boss = rivalTeam->mitglied[bossMember].name;
        page.say(
            40,
            {{"Du hast den Kampf verloren und musst {} das", "You have lost the battle and must leave the field", boss},
             {"Feld überlassen. Wütend machst du dich aus dem Staub.", "to {}. You clear off furious.", boss}});
        page.offerLeave(90);
    } else {
        page.say(40, {{"Die Polizei wurde schon informiert und ist auf dem Weg",
                       "The police already was informed and is on the way"},
                      {"zum Tatort.", "to the scene of the crime."}});
        page.erw_polizei(page.leave());
    }
}

// Expects a screen on which nothing stands at 100 or below; both callers keep to that. The
// sentence begun at 100 runs on into the block at 140, so the two parts must be changed together.
void Burglary::elektrogeraete_stehlen_start()
{
    if (theftAtVilla) {
        page.say(100, {{"In diesem Haus gibt es viele Räume, die gefüllt sind",
                        "In this house there are many rooms which are filled"},
                       {"mit wertvollen Dingen. Du beschränkst dich darauf, nur",
                        "with valueable things. You confine yourself to"}});
    } else {
        page.say(100,
                 {{"Das Lager ist vollgestopft mit wertvollen und weniger",
                   "The storehouse is filled with valueable and less"},
                  {"wertvollen Dingen. Du beschränkst dich darauf, nur", "valueable things. You confine yourself to"}});
    }
    page.say(
        140,
        {{"elektrische Geräte zu stehlen, da sich diese am problem-", "steal electronic devices only, since they make"},
         {"losesten wieder verkaufen lassen.", "the least problems when reselling."},
         {"Du musst aber vor Ablauf der Zeit wieder draußen sein,", "You must be outside before the time is over,"},
         {"da sonst die Alarmanlage losgeht.", "otherwise the alarm will draw the attention to you."}});
    // The maze starts only when the player clicks on. The lambda delays the call and supplies the
    // kind of maze and the callback for the result.
    page.offerContinue(230, [this] { page.maze(MAZE_DIEBSTAHL, {this, &Burglary::elektrogeraete_stehlen_result}); });
}

// container_anzahl carries the result of the maze run: a special value for failure, otherwise the
// number of devices.
void Burglary::elektrogeraete_stehlen_result()
{
    page.clearScreen();
    // This test must stay first. containerRunFailed is no count, and in the last branch it would
    // be booked as loot.
    if (container_anzahl == containerRunFailed) {
        page.say(
            40, {{"Die Alarmanlage geht los und dadurch wird automatisch",
                  "The alarm system goes off and automatically the police"},
                 {"die Polizei informiert. Es dauert keine Minute....", "is being informed about the occurrence...."}});
        page.erw_polizei(page.leave());
    } else if (container_anzahl == 0) {
        // Coming out empty-handed brings neither police nor achievement, but verbrechen remains
        // set from start().
        page.say(40, {{"Du hast überhaupt gar nichts geklaut.", "You haven't stolen anything at all."},
                      {"Was ist los mit dir?", "What's the matter with you?"}});
        page.offerLeave(90);
    } else {
        carryOff(container_anzahl);
    }
}

// Only reached after a run that did not fail and did not end with 0 devices. The achievement
// depends on the place alone, so a single device is enough for it.
void Burglary::carryOff(int devicesStolen)
{
    achievementCompleted(theftAtVilla ? Achievement::BurgleVilla : Achievement::BurgleDepartmentStore);
    // Adds to loot from earlier thefts instead of replacing it, and stops at the cap. The text
    // below still names the full number taken from the maze.
    addCapped(gang().diebesgut, devicesStolen);
    if (devicesStolen >= devicesForAPoint)
        earnPoints(1);

    // Ending for the noun in the text: none for one device, for several "e" in German and "s" in
    // English, as in "3 Elektrogeräte" and "3 electronic devices".
    const char* ending = oneormore(devicesStolen, "", spr("e", "s"));
    page.say(40, {{"Du konntest {} Elektrogerät{} stehlen.", "You were able to steal {} electronic device{}.",
                   devicesStolen, ending},
                  {"Mit der Beute machst du dich so schnell wie", "With the loot you disappear as fast as"},
                  {"möglich aus dem Staub.", "possible."},
                  {"Frag' mal im Pub nach, um das Zeug wieder los-", "Ask the bartender in the pub to resell the"},
                  {"zuwerden.", "stuff."}});
    page.offerLeave(150);
}

} // namespace

// Entry point for both places. atVilla is fixed for the whole break-in.
void HouseScene::elektrogeraete_stehlen(bool atVilla)
{
    begin<Burglary>(atVilla).start();
}

} // namespace korvash
