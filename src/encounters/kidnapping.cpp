// Kidnapping a child from a playground or the garden of a villa, for a ransom or for sale.

#include "core/amounts.h"
#include "core/enemies.h"
#include "core/host_bridge.h"
#include "encounters/ransom.h"
#include "engine/platform.h"
#include "ui/house_scene.h"

namespace korvash {
namespace {

// Runs as a chain of callbacks on one page: start() either refuses or leads to chooseChild(), a
// pause leads to entfuehrenContinue(), and from there the way goes straight to carryOffChild() or
// through a battle first. Each step ends by offering a button, pausing or leaving, and the next
// one begins only when its callback comes. The callbacks hold `this`, so the object has to live
// until the last of them has run.
class Kidnapping : public Routine {
public:
    Kidnapping(HouseScene& scene, bool atPlayground) : Routine(scene), kidnapAtPlayground(atPlayground) {}

    void start();

private:
    void refuseSecondAttempt();
    void refuseWithoutRoom();
    void refuseSecondHostage();
    void chooseChild();

    void entfuehrenContinue();
    void meetPlaygroundPeople(int which);
    void meetVillaPeople(int which);
    // The text begins at a fixed height, so whoever calls this has to choose the height of the
    // following button by the number of lines: 140 after two lines, 160 after three, 200 or more
    // after five.
    void tell(std::initializer_list<Text> lines) { page.say({50, 90}, lines); }
    void offerFight(float y, const gegnertyp& team);
    void entfuehrenBattleResult();
    void carryOffChild(float y);

    void entfuehrenAskForNextStep();
    void entfuehrenAskForLocation() { demandRansom(page, Hostage::Child, kidnapAtPlayground ? 15000 : 20000); }
    void entfuehrenAskForNextStepSell();

    // Set once by the constructor and not changed afterwards. It picks the texts, the opponents,
    // the achievement and the amount that goes to demandRansom, so a kidnapping stays tied to its
    // place across the battle.
    bool kidnapAtPlayground;
};

// The first obstacle that applies decides the page. Someone who has already tried and also has no
// room is told about the earlier attempt, not about the room.
void Kidnapping::start()
{
    page.clearScreen();
    if (entfuehrung)
        refuseSecondAttempt();
    else if (gang().hotel == 0)
        refuseWithoutRoom();
    else if (holdsHostage())
        refuseSecondHostage();
    else
        chooseChild();
}

// Reached while `entfuehrung` is set, whatever became of the earlier attempt. Nothing in this
// class resets the flag.
void Kidnapping::refuseSecondAttempt()
{
    page.say(
        40,
        {{"Eine Entführung pro Monat reicht! Nach den vielen", "One kidnapping per month is more than enough! After"},
         {"Entführungen in letzter Zeit fährt die Polizei nämlich",
          "the many kidnappings in the last time the police go"},
         kidnapAtPlayground
             ? Text{"öfter mal Streife in der Nähe von Spielplätzen.", "on patrol near playgrounds more often."}
             : Text{"öfter mal Streife in dieser Gegend.", "on patrol in this area more often."}});
    page.offerLeave(110);
}

void Kidnapping::refuseWithoutRoom()
{
    page.say(40, {{"Du hast noch kein Hotelzimmer, wo du das Kind", "You don't have a hotel room where you "},
                  {"verstecken könntest.", "could hide the child."}});
    page.offerLeave(90);
}

// A `deport_pol` other than 0 means that the room is taken by the president; with any other
// hostage the text speaks of a child.
void Kidnapping::refuseSecondHostage()
{
    if (gang().deport_pol != 0) {
        page.say(40, {{"Versuche erstmal, den Staatsgast wieder loszuwerden.",
                       "First try to get rid of the president. Slowly but"},
                      {"Dein Hotelzimmer wird so langsam zu eng.", "surely your hotel room is going to be crowded."}});
    } else {
        page.say(40, {{"Ein Kind reicht! Für zwei Kinder wäre dein", "One child is enough! Your hotel room would be"},
                      {"Hotelzimmer zu klein.", "too small for two children."}});
    }
    page.offerLeave(90);
}

void Kidnapping::chooseChild()
{
    if (kidnapAtPlayground) {
        page.say(40,
                 {{"Du suchst dir ein Kind aus, das ziemlich reich ", "You choose a child that looks quite rich and "},
                  {"aussieht, und schleichst dich langsam heran....", "creep close slowly...."}});
    } else {
        page.say(40, {{"Im Garten spielen ein paar Kinder. Du suchst", "Several children play in the garden. You"},
                      {"dir das am wohlhabensten aussehende heraus....", "choose the one who looks quite rich...."}});
    }
    // The attempt counts before its outcome is known, so a lost fight uses it up just as a success
    // does. The three refusals do not touch the flag.
    entfuehrung = true;
    page.pause(2000, {this, &Kidnapping::entfuehrenContinue});
}

void Kidnapping::entfuehrenContinue()
{
    // One draw decides both whether somebody interferes and who it is. Of the values 0 to 4, the
    // first three lead to a meeting and are passed on as its number; 3 and 4 mean that nobody
    // notices. A 1 at the playground, for example, brings the father, and at the villa the
    // security service.
    if (const int luck = roll(5); luck < 3)
        return kidnapAtPlayground ? meetPlaygroundPeople(luck) : meetVillaPeople(luck);

    tell({{"Du hast es geschafft! Das Kind wehrt sich zwar,", "You have made it! The child defends itself but"},
          {"aber du kannst es entführen, ohne dass jemand", "you can carry it off without anybody "},
          {"den Vorfall bemerkt.", "noticing the occurrence."}});
    carryOffChild(160);
}

// `which` runs from 0 to 2, so the default case stands for 2. A further meeting would need its own
// case here and a higher limit in entfuehrenContinue().
void Kidnapping::meetPlaygroundPeople(int which)
{
    switch (which) {
    case 0:
        tell({{"Du willst gerade das Kind ergreifen, da kommt", "You just want to seize the child, as a horde"},
              {"eine Horde Kinder mit Maschinengewehren bewaffnet", "of machine-gun armed children jumps behind"},
              {"aus dem Gebüsch gesprungen...", "the bushes...."},
              {"Du denkst, die Spielzeugwaffen könnten dir nichts", "You think, the toy weapons were unable to get"},
              {"anhaben, doch sie erweisen sich als echt....", "at you, but they turn out to be real...."}});
        return offerFight(200, spielplatzgegner[AtPlayground::Children]);
    case 1:
        tell({{"Der Vater des Kindes ist zufällig auch auf dem", "Unfortunately, the child's father is also on"},
              {"Spielplatz. Als er dich sieht, fällt er über ", "the playground. As he sees you, he falls"},
              {"dich her....", "upon you immediately...."}});
        return offerFight(160, spielplatzgegner[AtPlayground::Father]);
    default:
        tell({{"Du hast die alten Omas unterschätzt. Diese kommen", "You have underestimated the old grandmas. They "},
              {"nämlich gerade vom Selbstverteidigungskursus...", "just come from a self-defence lesson..."}});
        return offerFight(140, spielplatzgegner[AtPlayground::Grandmas]);
    }
}

// Takes the same numbers as meetPlaygroundPeople(), so both places carry the same risk of a
// meeting and differ only in the opponents. The heights follow the texts: six lines need 220 or
// 230, five need 200.
void Kidnapping::meetVillaPeople(int which)
{
    switch (which) {
    case 0:
        tell({{"Du willst gerade das Kind ergreifen, da tippt", "You just want to seize the child, as somebody"},
              {"dir von hinten jemand auf die Schulter.", "taps on your shoulder from behind."},
              {"Du hattest den Gärtner übersehen. Jetzt steht", "You have overlooked the gardener. Now he "},
              {"er mit einer Schrotflinte vor dir und dir", "stands behind you with his shotgun and"},
              {"bleibt nichts anderes übrig, als dich zum Kampf", "you have no other chance than meeting him in"},
              {"zu stellen...", "battle..."}});
        return offerFight(230, villagegner[AtVilla::Gardener]);
    case 1:
        tell({{"Die in dieser Villa residierende Familie", "The family who lives in this villa is"},
              {"ist so reich, dass sie sich einen eigenen", "so rich that they can afford an own"},
              {"Sicherheitsdienst leisten kann.", "security service."},
              {"Du hast noch nicht einmal einen Fuß in den", "You have not even put a foot in the garden"},
              {"Garten gesetzt, da stürmen auch schon ein", "as several heavily-armed guys come around"},
              {"paar schwerbewaffnete Leibwächter auf dich zu...", "a corner..."}});
        return offerFight(220, villagegner[AtVilla::Security]);
    default:
        tell({{"Du hast die Familie unterschätzt. Sie sind", "You have underestimated the family. They all"},
              {"alle komplette Waffennarren und warten nur", "are fanatic weapon fans and only wait for"},
              {"darauf, endlich mal eine Anwendung für ihr", "new victims."},
              {"Hobby zu bekommen. Da kommst du Ihnen gerade", "So you come very handy for them...."},
              {"recht...", ""}});
        return offerFight(200, villagegner[AtVilla::Family]);
    }
}

void Kidnapping::offerFight(float y, const gegnertyp& team)
{
    // The team has to be handed over before the battle is offered, because offerBattle() learns
    // only the height of its button and the callback, not who the opponents are.
    konverttyp(&team);
    page.offerBattle(y, {this, &Kidnapping::entfuehrenBattleResult});
}

// A victory joins the same path as an unnoticed kidnapping. A defeat ends with the police and
// never reaches carryOffChild(), so it brings neither the achievement nor the point, while
// `entfuehrung` stays set.
void Kidnapping::entfuehrenBattleResult()
{
    page.clearScreen();
    if (battleWon()) {
        page.say(40, {{"Du hast den Kampf gewonnen!", "You have won the fight!"},
                      {"Du machst dich mit dem Jungen aus dem Staub.",
                       "You clear off with the boy as quickly as possible."}});
        carryOffChild(90);
    } else {
        page.say(40, {{"Die Polizei ist schon auf dem Weg, dich festzunehmen.",
                       "The police are already on the way to arrest you."}});
        page.erw_polizei(page.leave());
    }
}

// Both successful ways meet here, at height 160 after the unnoticed kidnapping and at 90 after a
// battle, whose result page has less text. The achievement is due now, before the player decides
// what to do with the child.
void Kidnapping::carryOffChild(float y)
{
    achievementCompleted(kidnapAtPlayground ? Achievement::KidnapAtPlayground : Achievement::KidnapAtVilla);
    page.offerContinue(y, {this, &Kidnapping::entfuehrenAskForNextStep});
}

void Kidnapping::entfuehrenAskForNextStep()
{
    // The point is earned on arrival at this page, so it does not depend on whether ransom or
    // resale is chosen.
    earnPoints(1);
    page.clearScreen();
    page.say(40, {{"Was willst du mit dem Kind machen?", "What do you want to do with the child?"}});
    page.offer(Buttons::symbutton(1, {60, 70}, 330, {"Lösegeld fordern", "Demand ransom"}, Symbol::Ransom,
                                  {this, &Kidnapping::entfuehrenAskForLocation}));
    // The resale step writes its text at 180, below these buttons, without clearing the page
    // first. Its callback is the one that goes through page.once().
    page.offer(Buttons::symbutton(2, {60, 110}, 330, {"Für Weiterverkauf behalten", "Keep it for resale"},
                                  Symbol::Handshake, page.once({this, &Kidnapping::entfuehrenAskForNextStepSell})));
}

void Kidnapping::entfuehrenAskForNextStepSell()
{
    // An assignment is enough, with no adding up, because start() turns away anyone who already
    // holds a hostage.
    gang().kind = 1;
    page.say(180, {{"Du entscheidest dich, das Kind für den Weiterverkauf zu behalten und verschwindest.",
                    "You decide to keep the child for resale and disappear."}});
    page.offerLeave(210);
}

} // namespace

void HouseScene::entfuehren(bool atPlayground)
{
    // start() only shows the first page and returns; everything after it is driven by the
    // callbacks.
    begin<Kidnapping>(atPlayground).start();
}

} // namespace korvash
