/*
 * Sells weapons and opens the way to the training camp. A purchase runs through callbacks:
 * showWeapons lists the dealer's stock, buyWeapon shows the tapped weapon, buyWeaponYesNo checks
 * the money, buyWeaponSelectMember checks the bearer, and handOverWeapon makes the exchange.
 * chosenWeapon carries the choice through these steps, so buyWeapon must set it before the later
 * ones run. Money moves only in the last step, so declining or picking an unfit bearer costs
 * nothing.
 */
#include "buildings/weapon_dealer_scene.h"

#include "buildings/training_camp.h"
#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <array>

namespace korvash {
namespace {

/// The order in which every dealer lists his weapons. The worse he is stocked, the sooner his list ends.
constexpr std::array ww{Weapon::Knife,  Weapon::ThrowingStars, Weapon::RiotStick,  Weapon::Club,
                        Weapon::Pistol, Weapon::Rifle,         Weapon::MachineGun, Weapon::HandGrenades};

// Finds the dealer's place in w_angebot, starting at 1, and turns it into a number of weapons: the
// dealer at place 2 has 6. The search stops at the last place without comparing it, so a code
// found nowhere before gets that place's stock. stockByPlace needs an entry for each place in
// w_angebot, and none may exceed the 8 weapons in ww, or showWeapons would read past its end.
int weaponsInStockAt(int dealer)
{
    constexpr std::array stockByPlace{0, 8, 6, 5, 5, 4};
    std::size_t place = 1;
    while (place < w_angebot.size() - 1 && w_angebot[place] != dealer)
        ++place;
    return stockByPlace[place];
}

} // namespace

WeaponDealerScene::WeaponDealerScene() : BuildingScene({"Eddie`s Waffen-Center", "Eddie's weapons mall"}, 2) {}

void WeaponDealerScene::mainCallback()
{
    // Both training choices lead to the same camp; only their wording depends on whether the gang
    // has one member or more.
    const TargetCallback train = [this] { begin<TrainingCamp>().showCourses(); };
    const Choice trainMe{Symbol::Training,
                         train,
                         {"\"Kannst du mich im Trainingscamp ausbilden?", "\"I'm so worn-out at the moment. Can you"},
                         {" Ich bin mal wieder so schlapp.\"", " instruct me in your training camp a little bit?\""}};
    const Choice trainMyMen{
        Symbol::Training,
        train,
        {"\"Kannst du meine Jungs im Trainingscamp ausbilden?", "\"My men are so worn-out at the moment. Can you"},
        {" Die sind mal wieder so schlapp.\"", " instruct them in your training camp a little bit?\""}};

    showMenu({{"Da du einer seiner besten Kunden bist, empfängt", "Since you are one of his best customers Eddie"},
              {"dich Eddie persönlich und fragt dich nach deinen Wünschen.",
               "greets you personally and asks for your wishes."},
              {"Was willst du sagen?", "What do you want to say?"}},
             {{Symbol::Weapons,
               {this, &WeaponDealerScene::showWeapons},
               {"\"Ich brauch` mal wieder ein paar neue Waffen.", "\"Hey man, I badly need a couple of new weapons."},
               {" Zeig mir mal, was du hast.\"", " Could you show me what you have?\""}},
              gang().anzahl == 1 ? trainMe : trainMyMen},
             40);
}

void WeaponDealerScene::showWeapons()
{
    say({50, 30}, {{"\"Diese Waffen habe ich gerade im Angebot:", "\"At the moment I have these weapons in supply:"},
                   {" Welches Modell interessiert dich?\"", " In which model are you interested?\""}});

    constexpr Vec2 corner{70, 80};
    // The row after the last weapon: with 5 in stock, rows 1 to 5 are weapons and row 6 declines.
    const int offerEnd = weaponsInStockAt(haus) + 1;
    for (int row = 1; row < offerEnd; ++row) {
        const waffentyp& weapon = waffen[ww[row - 1]];
        offer(Buttons::lbutton(row, corner, 300, fmt::format("{}  {} EUR", weapon.name, weapon.preis),
                               {this, &WeaponDealerScene::buyWeapon}));
    }
    offer(Buttons::lbutton(offerEnd, corner, 300, {"Keines", "In no-one"}, leave()));
}

void WeaponDealerScene::buyWeapon(int row)
{
    // Rows count from 1 and ww from 0, hence the - 1. showWeapons labels its rows by the same
    // rule, so the two must stay in step or the player gets another weapon than the one tapped.
    chosenWeapon = ww[row - 1];
    clearScreen();
    // The frame's name is built from the weapon's number, so weapon 3 needs a frame called
    // waffe3.jpg.
    const auto photo = batchNode->add(Sprite::fromFrame(fmt::format("waffe{}.jpg", chosenWeapon)));
    photo->setScale(uiScale());
    photo->smooth = true;
    Utils::setPositionTranslated(*photo, {40, 40});

    const waffentyp& weapon = waffen[chosenWeapon];
    const auto facts = std::to_array<std::pair<Text, std::string>>({
        {{"Name ", "Name "}, weapon.name},
        {{"Preis", "Price"}, fmt::format("{} EUR", weapon.preis)},
        {{"Reichweite", "Reach"}, reichweiten[weapon.reichweite]},
        {{"Treffgenauigkeit", "Hit precision"}, treffgenauigkeiten[weapon.treffgenauigkeit]},
        {{"Wirkung", "Effect"}, wirkungen[weapon.wirkung]},
    });
    // y belongs to the loop and moves down by 20 after each fact, so the five rows stand at 40,
    // 60, 80, 100 and 120, above the question at 200.
    for (float y = 40; const auto& [label, value] : facts) {
        Graph::outtextxy(*this, 220, y, label);
        Graph::outtextxy(*this, 390, y, std::string(":"));
        Graph::outtextxy(*this, 410, y, value);
        y += 20;
    }
    askYesNo(200, {"Willst du diese Waffe kaufen?", "Do you want to buy this weapon?"},
             {this, &WeaponDealerScene::buyWeaponYesNo});
}

void WeaponDealerScene::buyWeaponYesNo(int answer)
{
    if (answer == No)
        return backToCity();
    // Only tests the money. Payment waits for handOverWeapon, because the member picked next may
    // still be refused.
    if (genuggeld(waffen[chosenWeapon].preis))
        zeige_mitglieder({"Wer soll die Waffe bekommen?", "Who shall get the weapon?"},
                         {this, &WeaponDealerScene::buyWeaponSelectMember});
}

void WeaponDealerScene::buyWeaponSelectMember()
{
    spielertyp& bearer = gang().mitglied[dieb];
    // A value equal to the minimum is enough. Intelligence is tested first, so a member who fails
    // both tests is told only about that one.
    if (bearer.i < waffen[chosenWeapon].min_i) {
        say(40, {{"{} hat zu wenig Intelligenz.", "{} has too little intelligence.", bearer.name}});
        offerLeave(70);
    } else if (bearer.b < waffen[chosenWeapon].min_b) {
        say(40, {{"{} ist nicht brutal genug.", "{} isn't brutal enough.", bearer.name}});
        offerLeave(70);
    } else {
        handOverWeapon(bearer);
    }
}

void WeaponDealerScene::handOverWeapon(spielertyp& bearer)
{
    if (chosenWeapon == Weapon::MachineGun)
        achievementCompleted(Achievement::BuyMachineGun);

    if (bearer.waffe == Weapon::Hands) {
        say(40, {{"Nachdem du das Geld bezahlt hast, überreicht", "After you have paid the money Eddie solemnly"},
                 {"dir Eddie feierlich deine neue Waffe.", "presents you your new weapon."}});
    } else {
        // The offer is rolled from a fifth of the old weapon's price, cut to a whole number: a
        // price of 1000 EUR gives roll(200). It has to be worked out before bearer.waffe is
        // overwritten below.
        const int buyBack = roll(waffen[bearer.waffe].preis / 5);
        earnMoney(buyBack);
        say(40,
            {{"Eddie gibt dir {} EUR für deine alte Waffe.", "Eddie gives you {} EUR for your old weapon.", buyBack},
             {"Dann überreicht er dir deine neue Waffe.", "Then he presents you your new weapon."}});
    }
    bearer.waffe = chosenWeapon;
    // The full price is charged. The money for the old weapon has been paid in separately and did
    // not count towards the check in buyWeaponYesNo.
    payMoney(waffen[chosenWeapon].preis);
    offerLeave(90);
}

} // namespace korvash
