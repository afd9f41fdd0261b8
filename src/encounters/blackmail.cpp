// Confronting the master of a building with the material that the gang has bought in a pub.

#include "core/amounts.h"
#include "core/city_map.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "engine/platform.h"
#include "ui/house_scene.h"

#include <algorithm>

namespace korvash {
namespace {

// One row ties a kind of building to the title of its master in both languages and to the
// achievement for blackmailing him.
struct Victim {
    BuildingKind building;
    const char* german;
    const char* english;
    Achievement achievement;
};

// A search stops at the first match, so each kind of building has just one row. A kind without a
// row has no victim: victimAt returns null and no achievement follows.
constexpr auto victims = std::to_array<Victim>({
    {BuildingKind::CarDealer, "Autohändler", "car dealer", Achievement::BlackmailCarDealer},
    {BuildingKind::Bank, "Bankchef", "bank chief", Achievement::BlackmailBankChief},
    {BuildingKind::PoliceStation, "Polizeichef", "chief constable", Achievement::BlackmailChiefConstable},
    {BuildingKind::Casino, "Casinobesitzer", "casino owner", Achievement::BlackmailCasinoOwner},
    {BuildingKind::DepartmentStore, "Kaufhausbesitzer", "store owner", Achievement::BlackmailStoreOwner},
    {BuildingKind::Villa, "Fabrikbesitzer", "factory owner", Achievement::BlackmailFactoryOwner},
    {BuildingKind::TownHall, "Bürgermeister", "mayor", Achievement::BlackmailMayor},
});

/// Null where there is nobody to blackmail.
const Victim* victimAt(int code)
{
    // The projection compares only the building member of each row, so different houses of one
    // kind share a row.
    const auto* victim = std::ranges::find(victims, kindOf(code), &Victim::building);
    return victim != victims.end() ? victim : nullptr;
}

std::string opfername(int code)
{
    const Victim* victim = victimAt(code);
    return victim ? spr(victim->german, victim->english) : "";
}

/// Once shown, the material is worthless and the visit an offence.
void useUpMaterial()
{
    gang().erp_ort = 0;
    gang().erp_geld = 0;
    verbrechen = haus;
}

// One visit with the material. start() sorts out the visits that cannot go on, erpressenCallback1
// rolls the outcome, and each outcome that is reached uses the material up, some only after a
// further click. Callbacks carry a plain this pointer, so the object has to outlive the screens
// that it sets up.
class Blackmail : public Routine {
public:
    Blackmail(HouseScene& scene, TargetCallback onExit, TargetCallback onDeal)
        : Routine(scene), erpressenExitTarget(std::move(onExit)), erpressenDealTarget(std::move(onDeal))
    {
    }

    void start();

private:
    void erpressenCallback1();
    void victimOffersDeal();
    void victimPays();
    void materialIsHarmless();
    void victimIsSomeoneElse();
    // Shared end of the failed attempts. Nothing is used up until the player clicks on and
    // erpressenCallbackCaught runs.
    void offerGettingCaught(float y) { page.offerContinue(y, {this, &Blackmail::erpressenCallbackCaught}); }
    void erpressenCallbackCaught();

    TargetCallback exit() { return {this, &Blackmail::erpressenCallbackExit}; }
    void erpressenCallbackExit() { erpressenExitTarget(page); }

    TargetCallback erpressenExitTarget;
    // May be empty. erpressenCallback1 tests it before it lets the victim offer a deal.
    TargetCallback erpressenDealTarget;
    // Worked out once, when the routine is created, from the house being visited then. The texts
    // on the later screens reuse it.
    const std::string victim = opfername(haus);
};

// Two checks come before the confrontation. Neither a visit without material nor one to an absent
// victim touches erp_ort, erp_geld or verbrechen, so after "come back later" the same material can
// be tried again.
void Blackmail::start()
{
    page.clearScreen();
    if (gang().erp_ort == 0) {
        page.say(40,
                 {{"Du hast gar kein Material, mit dem du den {}", "You can't blackmail the {}. You haven't", victim},
                  {"erpressen könntest. Versuch es mal im Pub. Der Wirt dort",
                   "got any material for it. Try it in the pub, maybe the bartender"},
                  {"kann dir vielleicht weiterhelfen...", "there can help you..."}});
        // Here and below, buttons sit 30 under the last line of text, and lines are 20 apart:
        // three lines from 40 end at 80, which gives 110. Adding a line of text means moving the
        // button by 20.
        page.offerContinue(110, exit());
    } else if (roll(3) == 1) {
        page.say(40, {{"Der {} ist gerade nicht da. Komm", "The {} isn't there at the moment.", victim},
                      {"später noch mal wieder.", "Come back later."}});
        page.offerContinue(90, exit());
    } else {
        page.say(
            40,
            {{"Du gehst in das Büro des {}s und hälst ihm", "You go into the office of the {} and hold him", victim},
             {"die Kopien deines Materials vor die Nase.", "the copies of your material right under his nose."}});
        // The next step doesn't clear the screen. It writes from 90 downwards, beneath the two
        // lines placed at 40.
        page.pause(1500, {this, &Blackmail::erpressenCallback1});
    }
}

// Decides the outcome. With rolls counted from 0, the right victim finds the material harmless in
// 2 of 5 cases. The other 3 of 5 succeed, and where a deal is possible they split evenly into deal
// and payment.
void Blackmail::erpressenCallback1()
{
    // Compares the exact house, not its kind, so material about one villa fails at another villa.
    if (haus != gang().erp_ort)
        return victimIsSomeoneElse();
    if (roll(5) < 2)
        return materialIsHarmless();

    // Point and achievement come before the split, so a deal and a payment earn the same.
    earnPoints(1);
    if (const Victim* kind = victimAt(haus))
        achievementCompleted(kind->achievement);

    // Without a deal target the condition stops early, no roll is made, and the victim pays.
    if (erpressenDealTarget && roll(2) == 0)
        victimOffersDeal();
    else
        victimPays();
}

void Blackmail::victimOffersDeal()
{
    page.say(90,
             {{"Der {} wird ganz bleich und weiß gar nicht", "The {} turns pale and begins to tremble.", victim},
              {"mehr, was er tun soll. Er bietet dir folgendes Geschäft an:", "He offers you the following deal:"}});
    useUpMaterial(); // first, since a deal may wipe the offence out again
    // Control passes to the deal here. This branch offers no button of its own and doesn't call
    // the exit target.
    erpressenDealTarget(page);
}

void Blackmail::victimPays()
{
    page.say(90,
             {{"Der {} sieht sich das Material an und", "The {} takes a look at the material and", victim},
              {"ist auf einmal ganz niedergeschlagen. Er fragt dich,", "becomes very nervous suddenly. He asks you"},
              {"wieviel Geld du dafür bekommen willst. Du denkst dir,",
               "how much money you want to get for it. You think that"},
              {"dass {} EUR wohl ausreichen müssten.", "{} EUR should be enough.", gang().erp_geld},
              {"Der {} holt das geforderte Geld aus einer", "The {} gets the demanded money out of a", victim},
              {"Schublade und du verschwindest.", "drawer and you disappear."}});
    // Must come before useUpMaterial, which sets erp_geld to 0. With 5000 in it the player gets
    // 5000; the other way round he would get nothing, although the text had just named the sum.
    earnMoney(gang().erp_geld);
    useUpMaterial();
    page.offerContinue(220, exit());
}

// The right house, but worthless material. The three stories differ only in text and button
// height: three lines from 90 put the button at 160, four put it at 180.
void Blackmail::materialIsHarmless()
{
    switch (roll(3)) {
    case 0:
        page.say(90, {{"Der {} lacht nur und freut sich über", "The {} only laughs and enjoys the", victim},
                      {"die neuen Bilder von sich und seiner Frau.", "new pictures of him and his wife."},
                      {"Du hattest sie mit seiner Geliebten verwechselt!", "You have taken her for his mistress!"}});
        return offerGettingCaught(160);
    case 1:
        page.say(90, {{"Der {} freut sich, dass du ihn mit", "The {} is happy that you have ", victim},
                      {"seiner neuen Freundin fotografiert hast. Du hattest gar",
                       "photographed him with his new girlfriend. You have "},
                      {"nicht mitgekriegt, dass er schon immer Junggeselle war.",
                       "forgotten that he is still a bachelor."}});
        return offerGettingCaught(160);
    default:
        page.say(90,
                 {{"Der {} sieht sich die Papiere nur kurz an", "The {} only takes a short look at the papers", victim},
                  {"und wirft sie dann in den Papierkorb. Die Schmiergeldaffäre,",
                   "and throws them into the wastebasket. The bribe affair with"},
                  {"mit der du ihn erpressen wolltest, war in Wirklichkeit eine",
                   "which you wanted to blackmail him, was actually a legal"},
                  {"ganz legale Spendenzahlung.", "contribution."}});
        return offerGettingCaught(180);
    }
}

// Names the person whom the material really concerns. erp_ort can't be 0 here, because start() has
// already turned that case away.
void Blackmail::victimIsSomeoneElse()
{
    const int meant = gang().erp_ort;
    const Text mixUp =
        kindOf(meant) == kindOf(haus)
            ? Text{"Du hattest ihn nämlich mit dem {} Nr. {}", "You have taken him for the {} No. {}.",
                   opfername(meant), numberOf(meant)}
            : Text{"Du hattest ihn nämlich mit dem {}", "You have taken him for the {}.", opfername(meant)};
    page.say(90,
             {{"Der {} lacht nur und sagt: \"Das ist ja alles", "The {} only laughs and says: \"That's all", victim},
              {"schön und gut, aber das bin ich gar nicht auf dem Bild!\"",
               "very well, but I am not this person on the picture!\""},
              mixUp,
              {"verwechselt.", ""}});
    offerGettingCaught(180);
}

void Blackmail::erpressenCallbackCaught()
{
    // The failed attempt becomes an offence here, before the police are called. The material is
    // gone as well, so it can't be tried on the right victim afterwards.
    useUpMaterial();
    page.clearScreen();
    page.say(
        40,
        {{"Die Sekretärin des {}s hat inzwischen schon die", "The {}'s secretary has already called the", victim},
         {"Polizei gerufen, die dich vor dem Haus erwartet.", "police that now awaits you in front of the house."}});
    page.erw_polizei(exit());
}

} // namespace

// onExit takes over when the visit ends, whether by a button or after the police. onDeal may be
// empty, and then a successful attempt is always paid in money.
void HouseScene::erpressen(TargetCallback onExit, TargetCallback onDeal)
{
    begin<Blackmail>(std::move(onExit), std::move(onDeal)).start();
}

} // namespace korvash
