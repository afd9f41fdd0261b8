// What changes hands under the pub's counter: car radios, electronic devices and kidnapped children.
#include "buildings/pub_scene.h"
#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <algorithm>

namespace korvash {
namespace {

// A deal of more pieces than this earns a point.
constexpr int manyRadios = 150;
// The test is a strict "more than": 20 devices earn no point, 21 earn one. Devices only count on a
// sale, since the pub sells none.
constexpr int manyDevices = 20;

// Each step of status adds 2 EUR, so status 3 and a roll of 10 give 56 + 6 + 10 = 72. Buying
// passes a spread of 50 and selling one of 60, so a sale can reach a slightly higher price at the
// same status.
int rollRadioPrice(int spread)
{
    return 56 + 2 * gang().status + roll(spread);
}

} // namespace

// Sets `itemPrice`, which buyAmountCallback() reads once the keypad returns. Half the time the
// radios are sold out and the visit ends without a price.
void PubScene::buyRadios()
{
    roll(2); // Every pub rolls whether its barkeeper would buy, though this one only sells.
    if (roll(2) == 0) {
        say(40,
            {{"\"Pech gehabt! Gerade eben hab' ich die letzten", "\"Tough luck! Unfortunately, I have sold the last"},
             {" Autoradios verkauft. Komm nächsten Monat wieder.\"", " radios just now. Come back next month.\""}});
        offerLeave(90);
        return;
    }

    // Gives 2 to 201 pieces, so there is more than one radio on offer even on the lowest roll.
    const int stock = roll(200) + 2;
    itemPrice = rollRadioPrice(50);
    say(40, {{"\"Ich hab gerade zufällig ne' neue Ladung Autoradios",
              "\"By sheer chance I just now received a delivery of"},
             {" reingekriegt. Ich kann dir aber leider", " very good car radios. Unfortunately, I can only"},
             {" nur {} Stück verkaufen. Dafür", " sell {} pieces to you. ", stock},
             {" kriegst du sie aber auch zu einem spottbilligem", " But you get them for a dirt-cheap price of "},
             {" Preis von nur {} EUR pro Radio.", " just {} EUR per radio.", itemPrice}});

    // The division rounds down, so the purchase never costs more than the gang has: 1000 EUR at 70
    // apiece allow 14 radios for 980 EUR. With less money than one radio costs, the limit is 0 and
    // the player can only decline.
    const int most = std::min(stock, gang().geld / itemPrice);
    const auto question =
        say({45, 160}, {{" Wie viele willst du?\" (0-{}) :", " How many do you want?\" (0-{}) :", most}});
    // The text width is divided by the UI scale to bring it into the layout's units; the 60 on top
    // keeps the keypad to the right of the question.
    showKeypad({question->size.width / uiScale() + 60, 160}, 0, most, {this, &PubScene::buyAmountCallback});
}

// `count` lies between 0 and the limit given to the keypad. That limit keeps the product below
// within the gang's money, so plain int is enough here, unlike in sellAmountCallback().
void PubScene::buyAmountCallback(int count)
{
    if (count == 0)
        return backToCity();

    const int sum = count * itemPrice;
    // The car radios are kept in `alkohol`, whatever the name says; offerGoods() and sell() read
    // the same field.
    addCapped(gang().alkohol, count);
    payMoney(sum);
    if (count > manyRadios)
        earnPoints(1);
    say(190, {{"Die Ware wird ausgetauscht und du bezahlst", "The radios are handed over and you pay"},
              {"die {} EUR.", "the {} EUR.", sum}});
    offerLeave(240);
}

// Decides whether the barkeeper buys before the player picks any goods, but sell() only reveals it
// afterwards. A gang with both kinds is asked which to offer, a gang with one kind goes straight
// to sell(), and an empty-handed one gets a hint where to find some.
void PubScene::offerGoods()
{
    // Near the police the left side is false, so no roll is made and the answer is fixed.
    // Elsewhere it is one chance in two.
    barkeeperBuys = pubKind != Kind::NearPolice && roll(2) == 1;

    const bool hasRadios = gang().alkohol > 0;
    const bool hasDevices = gang().diebesgut > 0;
    if (hasRadios && hasDevices) {
        say(40, {{"Möchtest du dem Wirt Autoradios oder lieber", "Do you want to offer the bartender car radios"},
                 {"Elektrogeräte anbieten?", "or electronic devices?"}});
        // Both buttons share this callback, and their ids, Radios and Devices, come back as its
        // argument.
        const TargetCallback onChoice{this, &PubScene::sellCallback};
        offer(Buttons::lbutton(Radios, {70, 95}, 200, {"Autoradios", "Car radios"}, onChoice));
        offer(Buttons::lbutton(Devices, {70, 95}, 200, {"Elektrogeräte", "Electronic devices"}, onChoice));
    } else if (hasRadios || hasDevices) {
        goodsKind = hasRadios ? Radios : Devices;
        sell();
    } else {
        say(40, {{"Du hast gar kein Diebesgut.", "You have absolutely no stolen goods."},
                 {"Du könntest es in der Bahnhofskneipe versuchen.", "You could try it in the stations pub."},
                 {"Möglicherweise verkauft dir der Wirt dort etwas.",
                  "Perhaps you can buy something from the bartender there."},
                 {"Oder du gehst auf Einbruchstour im Villen-", "Or you go on burglary-tour in the residential"},
                 {"viertel der Stadt.", "area of the city."}});
        offerLeave(150);
    }
}

void PubScene::sellCallback(int goods)
{
    goodsKind = goods;
    sell();
}

// Expects `goodsKind` and `barkeeperBuys` to be set by offerGoods() or sellCallback(). Leaves the
// price in `itemPrice` for sellAmountCallback().
void PubScene::sell()
{
    // Wipes the question and its buttons when the player came through the choice of goods.
    clearScreen();
    if (!barkeeperBuys) {
        say(40, {{"\"Nein, die Polizei kommt hier öfter mal", "\"No, the police drop in here now and then. The"},
                 {" vorbei. Da ist mir die Sache zu heiß.\"", " thing is too hot for me, you know...\""}});
        offerLeave(90);
        return;
    }

    const bool radios = goodsKind == Radios;
    // Devices bring 600 to 1190 EUR in steps of 10, whatever the gang's status; only the radio
    // price depends on it.
    itemPrice = radios ? rollRadioPrice(60) : 600 + 10 * roll(60);
    say(40, {radios ? Text{"\"Ja, ich hätte wohl Interesse an ein paar Radios.",
                           "\"Yea, perhaps I'm interested in a couple of radios."}
                    : Text{"\"Ja, ich hätte wohl Interesse an ein paar Elektrogeräten.",
                           "\"Yea, perhaps I'm interested in a couple of electronic devices."},
             {" Ich nehme aber nur hochwertige Ware.", " But I only take high-quality products, good stuff,"}});
    const auto bid = say(83, {radios ? Text{" Ich gebe dir {} EUR für jedes Radio.",
                                            " you know.... I give you {} EUR for every radio.", itemPrice}
                                     : Text{" Ich gebe dir {} EUR für jedes Gerät.",
                                            " you know.... I give you {} EUR for every device.", itemPrice}});

    // The stock alone limits a sale. It is also the keypad's maximum, which keeps the subtraction
    // in sellAmountCallback() from going below zero.
    const int held = radios ? gang().alkohol : gang().diebesgut;
    const auto question = say(
        {45, 103}, {{"Wie viele verkaufst du mir?\" (0-{}) :", "How many do you want to sell me?\" (0-{}) :", held}});
    // The keypad reaches up into the bid, and has to clear that too.
    const float x = std::max(question->size.width / uiScale() + 100, bid->size.width / uiScale() + 50);
    showKeypad({x, 103}, 0, held, {this, &PubScene::sellAmountCallback});
}

void PubScene::sellAmountCallback(int count)
{
    // Leaves before the achievement is granted, so at least one piece must change hands for it.
    if (count == 0)
        return backToCity();

    const bool radios = goodsKind == Radios;
    // Multiplies in 64 bits because a large stock can exceed int: 30 million radios at 100 EUR
    // make 3 billion. capped() then brings the sum back to what an int holds.
    const int sum = capped(std::int64_t{count} * itemPrice);
    achievementCompleted(radios ? Achievement::SellCarRadios : Achievement::SellDevices);
    (radios ? gang().alkohol : gang().diebesgut) -= count;
    earnMoney(sum);
    if (count > (radios ? manyRadios : manyDevices))
        earnPoints(1);

    say(130,
        {radios
             ? Text{"Die Ware wird ausgetauscht und du verschwindest", "The radios are handed over and you disappear"}
             : Text{"Die Ware wird ausgetauscht und du verschwindest", "The devices are handed over and you disappear"},
         {"mit den {} EUR.", "with the {} EUR.", sum}});
    offerLeave(180);
}

void PubScene::offerChild()
{
    // Rolled even if there is no child to sell. Two times in three he is interested, but the
    // missing child is reported first, whatever the roll.
    const bool interested = roll(3) != 0;
    if (gang().kind == 0) {
        say(40, {{"Wie willst du ein Kind verkaufen, das du gar nicht",
                  "How will you manage to sell a child, which you not"},
                 {"entführt hast.", "yet have kidnapped?"}});
        offerLeave(90);
        return;
    }
    if (!interested) {
        say(40, {{"\"Nein, zur Zeit habe ich kein Interesse.\"", "\"No, I am not interested at the moment.\""}});
        offerLeave(70);
        return;
    }

    // Between 7000 and 10999 EUR; kept in a member because the payment happens later, in
    // sellChildYesNo().
    childPrice = roll(4000) + 7000;
    say(40, {{"\"Ok, der Junge sieht ja recht kräftig aus.", "\"Okay, the boy is built quite powerfully."},
             {" Ich gebe dir {} EUR für ihn.\"", " I give you {} EUR for him.\"", childPrice}});
    askYesNo({80, 90}, {"Machst du das?", "Close the deal?"}, {this, &PubScene::sellChildYesNo});
}

// Only `No` declines; any other answer closes the deal at the price in `childPrice`.
void PubScene::sellChildYesNo(int answer)
{
    if (answer == No) {
        say(180,
            {{"\"So ein gutes Angebot kriegst du nie wieder!\"", "\"You'll never get such a good offer again!\""}});
        offerLeave(210);
        return;
    }

    achievementCompleted(Achievement::SellChild);
    earnPoints(1);
    earnMoney(childPrice);
    // Zero means that the gang holds no child, so the next offer ends at the first check in
    // offerChild().
    gang().kind = 0;
    say(180, {{"Die Ware wird ausgetauscht, und du verschwindest ", "The product is handed over and you disappear"},
              {"mit dem Geld.", "with the money."}});
    offerLeave(230);
}

} // namespace korvash
