// The gang war: the letter that challenges another player, and what the victor takes from the loser.
#include "turn/main_menu_scene.h"

#include "core/amounts.h"
#include "core/cars.h"
#include "core/city_map.h"
#include "core/game.h"
#include "core/gamestate.h"
#include "core/tables.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <optional>
#include <utility>

namespace korvash {
namespace {

/// The tags of the two cars between which the victor chooses.
enum KeptCar : int { OwnCar = 1, LosersCar };

/// Why this gang cannot take up a challenge, if it cannot.
std::optional<Text> excuseOf(const bandentyp& rival)
{
    // The tests stop at the first hit, so a gang that is both in prison and on holiday is excused
    // with the prison. They follow the order of MainMenuScene::mainCallback(), which keeps the
    // player on turn away from the hub for the same three counters: a gang that could not act
    // itself cannot be challenged either.
    const std::string& leader = rival.leader().name;
    if (rival.knast != 0)
        return Text{"{} sitzt gerade im Knast !", "{} is in prison at the moment!", leader};
    if (rival.arbeit != 0)
        return Text{"{} arbeitet gerade als ehrlicher Arbeitnehmer.", "{} works as a honest employee at the moment.",
                    leader};
    if (rival.urlaub != 0)
        return Text{"{} ist gerade im Urlaub.", "{} is on holidays at the moment.", leader};
    return std::nullopt;
}

/// Moves an amount from one gang's total to the other's, and returns it.
int seize(int amount, int& from, int& to)
{
    // The full amount leaves the one gang, while the other receives it through addCapped(), so
    // what a cap cuts off is lost and not left with the loser. The caller has to keep the amount
    // within what the first gang owns.
    from -= amount;
    addCapped(to, amount);
    return amount;
}

} // namespace

// Meaningful only once battleResult() has stored the gang numbers; until then they are 0, while
// the players' gangs count from 1. The reference leads into the global bande, so the pages after
// the fight change the real record even though this method is const.
bandentyp& MainMenuScene::victor() const
{
    return bande[victorGang];
}

bandentyp& MainMenuScene::loser() const
{
    return bande[loserGang];
}

// Both refusals come before the letter is drawn and change nothing, so the player just returns to
// the hub. The flag bandenkrieg is set by selectEnemy() when a fight starts and cleared by
// driveOff().
void MainMenuScene::gangWar()
{
    startPage({"Bandenkrieg", "Gang war"});
    if (anzahl_spieler == 1) {
        say(40, {{"Der Bandenkrieg ist nur möglich, wenn mehrere Spieler",
                  "The gang war only is possible if several players joined"},
                 {"mitspielen. Hier können sich die Spieler untereinander",
                  "the game. Here the players are given the possibility to"},
                 {"bekriegen.", "fight against each other."}});
        offerContinue(110, backToHub());
    } else if (bandenkrieg) {
        say(40,
            {{"Du hast diesen Monat schon einen Bandenkrieg hinter",
              "This month you had a gang war already. If you kindle"},
             {"dir. Wenn du zu viele Bandenkriege entfachst, machst", "too many gang wars, you get yourself disliked."},
             {"du dich unbeliebt.", ""}});
        offerContinue(110, backToHub());
    } else {
        writeLetter();
        offerRivals();
    }
}

void MainMenuScene::writeLetter()
{
    constexpr TextStyle ink{.color = colors::black};
    // Each entry holds the German and the English wording of the same row. The English letter
    // needs one row less, so an empty text keeps the closing line level in both languages.
    const std::initializer_list<Text> lines{
        {"Wir haben davon erfahren, dass Ihr", "We have heard that you have planned"},
        {"Aktionen gegen uns geplant habt.", "actions against us."},
        {"Um diese Auseinandersetzungen von", "To stop this confrontation from the"},
        {"vornherein zu unterbinden, fordern", "start we claim to meet you in"},
        {"wir Euch hiermit zu einem Bandenkrieg", "battle."},
        {"auf.", "Tomorrow at 18:00 o'clock we will"},
        {"Wir treffen uns morgen um 18:00 Uhr", "wait for you in the square grounds."},
        {"im Stadtpark.", ""},
        {"Seid pünktlich!!!", "Be on time!!!"}};

    const auto paper = batchNode->add(createPanel({{}, Size{700, 275} * uiScale()}, colors::white));
    Utils::setPositionTranslated(*paper, {60, 75});

    float y = 90;
    for (const Text& line : lines) {
        Graph::outtextxy(*this, 90, y, line, ink);
        y += 25;
    }
    // Nine rows of 25 starting at 90 leave y at 315 for the signature. The paper reaches from 75
    // to 350, so further rows need a taller panel.
    Graph::writeFitted(*this, 160, y, 570, gang().name, ink);
}

void MainMenuScene::offerRivals()
{
    Graph::outtextxy(*this, 145, 370, {"Wem willst du den Brief schicken?", "Whom do you want to send the letter?"});

    constexpr Vec2 list{140, 400};
    int row = 1;
    // The row advances only for gangs that are listed, so leaving out the one on turn makes no
    // gap. With three players and gang 2 on turn, gang 1 gets row 1, gang 3 gets row 2 and the
    // refusal row 3. Since row and gang number differ, each button captures its gang number
    // instead of relying on its tag.
    for (int player = 1; player <= anzahl_spieler; ++player) {
        if (player == current_gang)
            continue;
        const bandentyp& rival = bande[player];
        // Numbered placeholders let both languages share one argument list: the German plural
        // equals the singular and skips argument 2, the English one uses it for its "s".
        const Text caption{"{0} - {1} Gangster - {3} EUR",
                           "{0} - {1} gangster{2} - {3} EUR",
                           rival.name,
                           rival.anzahl,
                           oneormore(rival.anzahl, "", "s"),
                           rival.geld};
        offer(Buttons::lbutton(row++, list, 400, caption, [this, player] { selectEnemy(player); }));
    }
    offer(Buttons::lbutton(row, list, 400, {"Keinem", "No-one"}, backToHub()));
}

void MainMenuScene::selectEnemy(int rival)
{
    // Kept in a member because battleResult() needs it after the fight, when this call has long
    // returned.
    enemyGang = rival;
    clearScreen();
    if (const auto excuse = excuseOf(bande[enemyGang])) {
        say(40, {*excuse});
        offerContinue(70, backToHub());
        return;
    }
    // Set only after the excuse has been ruled out, so asking a gang that is away does not use up
    // the war. It is set before the fight, so it holds whatever the outcome.
    bandenkrieg = true;
    bande[enemyGang].automatic = false; // A damaged file may say otherwise, but players have no computer's figures.
    kampf(gang(), bande[enemyGang], {this, &MainMenuScene::battleResult});
}

void MainMenuScene::battleResult()
{
    // battleWon() speaks for the gang on turn, the challenger. Both roles are stored as gang
    // numbers because the pages that follow are reached by taps and go on using victor() and
    // loser().
    victorGang = battleWon() ? current_gang : enemyGang;
    loserGang = battleWon() ? enemyGang : current_gang;
    addCapped(victor().punkte, 1);
    addCapped(loser().punkte, -1);
    gGamestate->savestate->setLeaderBoardPoints();

    // The page speaks to the victor, so one who was not on turn is called by name.
    clearScreen();
    // The extra line for a challenger who lost moves the rest of the page down by 20. After a won
    // fight the booty starts at 80, after a lost one at 100.
    float y = 40;
    if (!battleWon()) {
        say(y, {{"Noch mal Glück gehabt, {}!", "That was lucky, {}!", victor().leader().name}});
        y += 20;
    }
    say(y, {{"Die {} geben sich geschlagen!", "After a long combat the {} are finished!", loser().name},
            {"Ohne Wiederstand \"überlassen\" sie dir ihren Besitz.",
             "Without resistance they leave their possession to you."}});
    plunder(y + 40);
}

void MainMenuScene::plunder(float y)
{
    // A quarter of the money is rolled and then tripled, so the loot cannot exceed three quarters
    // as long as roll(n) stays below n. With 1000 EUR, roll(251) gives at most 250 and the loot at
    // most 750; with 3 EUR or less it is 0.
    const int loot = seize(3 * roll(loser().geld / 4 + 1), loser().geld, victor().geld);
    gGamestate->savestate->setLeaderBoardMoney();
    say(y, {{"Du erbeutest {} EUR (z.T. Falschgeld).", "You get away with {} EUR (partly counterfeit money).", loot}});
    y += 20;

    if (loser().alkohol > 0) {
        // The added 1 makes the victor find at least one and at most all: with 5 in stock, 1 to 5
        // change hands. The test for a stock above 0 is needed because the 1 would otherwise be
        // taken from nothing.
        const int radios = seize(roll(loser().alkohol) + 1, loser().alkohol, victor().alkohol);
        say(y, {{"Zusätzlich findest du auch noch {} Autoradio{}", "In addition, you find {} car radio{} in their",
                 radios, oneormore(radios, "", "s")},
                {"bei ihnen.", "ownership."}});
        y += 40;
    }
    if (loser().diebesgut > 0) {
        const int devices = seize(roll(loser().diebesgut) + 1, loser().diebesgut, victor().diebesgut);
        say(y, {{"Außerdem kannst du Ihnen auch noch {} Elektrogerät{}", "Also you can take {} electronic device{}",
                 devices, oneormore(devices, "", spr("e", "s"))},
                {"abnehmen.", "with you."}});
        y += 40;
    }
    // The button follows the last paragraph printed. Starting at 80, it lands at 110 with money
    // alone and at 190 with both kinds of goods.
    offerContinue(y + 10, {this, &MainMenuScene::battleResult2});
}

void MainMenuScene::battleResult2()
{
    // A loser on foot has no car to give up, so the question is left out and the turn goes on at
    // the hub.
    if (loser().fahrzeug == Vehicle::Feet)
        return mainCallback();

    clearScreen();
    askYesNo(50, {"Willst du auch noch den {}?", "Do you want to get the {} also?", fahrzeuge[loser().fahrzeug].name},
             {this, &MainMenuScene::takeCar}, {this, &MainMenuScene::spareCar});
}

void MainMenuScene::spareCar()
{
    // The page is not cleared, so this answer appears below the question that battleResult2() put
    // at 50.
    say(135, {{"Glück für {}!", "Good luck for {}!", loser().leader().name}});
    add(Buttons::warte({55, 165}, backToHub()));
}

void MainMenuScene::takeCar()
{
    // Nobody may be left standing on the highway on foot.
    if (isHighway(typeAt(loser().cell()))) {
        say(135, {{"{} steht mit seinem Wagen zur Zeit", "{}'s car stands in the traffic jam", loser().leader().name},
                  {"im Stau auf der Autobahn. So ist es leider nicht möglich,",
                   "on the motorway at the moment. So it is not possible to"},
                  {"das Auto abzuholen.", "pick it up now."}});
        offerContinue(205, backToHub());
    } else if (victor().fahrzeug == Vehicle::Feet) {
        // The victor has no car to sell, so no choice is needed: the swap gives him the car and
        // leaves the loser with Vehicle::Feet.
        std::swap(victor().fahrzeug, loser().fahrzeug);
        mainCallback();
    } else {
        say(135, {{"Welchen Wagen willst du behalten?", "Which car do you want to keep?"}});
        // One callback serves both rows and must take effect only once. A second run of
        // battleResultWhichCar() would find the loser already on foot and treat Vehicle::Feet as
        // his car.
        const TargetCallback onChoice = once({this, &MainMenuScene::battleResultWhichCar});
        offer(Buttons::lbutton(OwnCar, {60, 165}, 450, describeCar(victor().fahrzeug), onChoice));
        offer(Buttons::lbutton(LosersCar, {60, 165}, 450, describeCar(loser().fahrzeug), onChoice));
    }
}

void MainMenuScene::battleResultWhichCar(int kept)
{
    // First the loser's car counts as the spare one and he is left on foot. If the victor prefers
    // that car, the swap hands it to him and makes his old one the spare. Either way exactly one
    // car remains to be sold.
    int spare = std::exchange(loser().fahrzeug, Vehicle::Feet);
    if (kept == LosersCar)
        std::swap(spare, victor().fahrzeug);

    // The value is rolled only after the swap, so that it belongs to the car being given away, and
    // rolled once, so that the page names the sum that was paid out.
    const int price = rollTradeInValue(spare);
    addCapped(victor().geld, price);
    gGamestate->savestate->setLeaderBoardMoney();

    say(260, {{"Den anderen Wagen kannst du für {} EUR beim", "You manage to sell the other car for {} EUR at ", price},
              {"Auto-Dealer absetzen.", "the car pusher."}});
    offerContinue(310, backToHub());
}

} // namespace korvash
