/*
 * Lists the current gang's affairs as rows of label and value, then moves on to its members'
 * cards. show() writes the rows from top to bottom and appends two more if a ransom is due. The
 * vehicle and the delivery place are buttons that open a window over the page. The continue button
 * leads to the cards, and from there whenSeen hands control back to the owner of the sheet.
 */
#include "turn/overview_sheet.h"

#include "core/city_map.h"
#include "core/game.h"
#include "core/tables.h"
#include "ui/mini_map_layer.h"
#include "ui/utils.h"

namespace korvash {
namespace {

// Design units, shared by the rows and the photo, so moving a column also changes the room for
// names in writeName().
constexpr float labelColumn = 30;
constexpr float valueColumn = 280;
constexpr float photoColumn = 600;

Text euros(int sum)
{
    return fmt::format("{} EUR", sum);
}

Text months(int count)
{
    // No blank is added here, so whatever separates number and word has to come from monat_sop().
    return std::to_string(count) + monat_sop(count);
}

Text describeGoods(int radios, int devices)
{
    // Both languages are filled from the same four arguments, so each ending must suit both. That
    // works for the radios' "s", but the devices need spr() to choose: 2 gives "2 Elektrogeräte"
    // or "2 electronic devices".
    return {"{} Autoradio{} & {} Elektrogerät{}",
            "{} car radio{} & {} electronic device{}",
            radios,
            oneormore(radios, "", "s"),
            devices,
            oneormore(devices, "", spr("e", "s"))};
}

} // namespace

void OverviewSheet::show()
{
    page.startPage({"Übersicht", "Overview"});
    const auto photo = page.add(Sprite::fromFrame("gangster1.jpg"));
    photo->setScale(uiScale()); // with hard pixels, as the hub draws all of its atlas pictures
    Utils::setPositionTranslated(*photo, {photoColumn, 70});

    const bandentyp& shown = gang();
    writeName(70, {"Name der Bande:", "Name of the gang:"}, shown.name);
    writeName(110, {"Name des Bandenchefs:", "Name of gang-leader:"}, shown.leader().name);
    offerRow(150, {"Fortbewegungsmittel:", "Moving method:"}, fahrzeuge[shown.fahrzeug].name,
             {this, &OverviewSheet::showCar});
    writeRow(190, {"Rang / Punkte:", "Status / Points:"}, fmt::format("{} / {}", raenge[shown.status], shown.punkte));
    writeRow(230, {"Kapital:", "Capital:"}, euros(shown.geld));
    writeRow(270, {"Bezahlte Miete:", "Paid rent:"}, months(shown.miete));
    // The field alkohol holds the number of car radios here, and diebesgut that of the electronic
    // devices.
    writeRow(310, {"Diebesgut:", "Stolen goods:"}, describeGoods(shown.alkohol, shown.diebesgut));
    writeRow(350, {"Bestechungsgelder:", "Bribes:"}, months(shown.bestech));
    writeRow(390, {"Kredit:", "Credit:"}, euros(shown.kredit));
    writeRow(430, {"Kreditdauer:", "Length of credit:"}, months(shown.kreditdauer));

    // A place of 0 means that no ransom is awaited. Otherwise writeRansom() fills the rows at 470
    // and 510, and the continue button moves from 470 down to 550.
    const bool awaitsRansom = shown.deport != 0 || shown.deport_pol != 0;
    if (awaitsRansom)
        writeRansom();
    page.offerContinue(awaitsRansom ? 550 : 470, {this, &OverviewSheet::showInfoContinue});
}

void OverviewSheet::writeRow(float y, const Text& label, const Text& value)
{
    Graph::outtextxy(page, labelColumn, y, label);
    Graph::outtextxy(page, valueColumn, y, value);
}

void OverviewSheet::writeName(float y, const Text& label, const std::string& name)
{
    Graph::outtextxy(page, labelColumn, y, label);
    // Leaves 600 - 280 - 10 = 310 units, so that a long name is fitted in before it reaches the
    // photo.
    Graph::writeFitted(page, valueColumn, y, photoColumn - valueColumn - 10, name);
}

void OverviewSheet::offerRow(float y, const Text& label, const Text& value, TargetCallback onTap)
{
    Graph::outtextxy(page, labelColumn, y, label);
    // Tag 1 keeps lbutton() from adding a row offset of its own. The box starts 10 units higher
    // than the label, so that its caption lines up with the text, and ends at 560, short of the
    // photo.
    page.offer(Buttons::lbutton(1, {valueColumn, y - 10}, 280, value, std::move(onTap)));
}

void OverviewSheet::writeRansom()
{
    // There is room for one ransom only, and a child's comes before a state visitor's.
    const bool forChild = gang().deport != 0;
    // Kept in a member because showRansomPlace() needs it later, when the button is tapped. Place
    // and sum are chosen by the same flag and so belong to the same ransom. A place of 47 takes
    // its street name from entry 47 / 10 = 4.
    ransomPlace = forChild ? gang().deport : gang().deport_pol;
    writeRow(470, {"Lösegeldforderung:", "Ransom:"}, euros(forChild ? gang().lgeld : gang().lgeld_pol));
    offerRow(510, {"Übergabeort:", "Delivery place:"},
             {"{} Nr. {}", "{} No. {}", hausnamen[ransomPlace / 10], numberOf(ransomPlace)},
             {this, &OverviewSheet::showRansomPlace});
}

void OverviewSheet::showCar()
{
    const fahrzeugtyp& car = fahrzeuge[gang().fahrzeug];
    // Going on foot has no price to show. Both branches name Text, since bare braces cannot stand
    // in a conditional expression.
    const Text value = gang().fahrzeug == Vehicle::Feet ? Text{"Wert : unbezahlbar", "Value : unpayable"}
                                                        : Text{"Wert : {} EUR", "Value : {} EUR", car.preis};

    Window& box = page.openWindow({500, 200}, {"Wagen - Information", "Car information"});
    Graph::outtextxy(box, 40, 495, car.name);
    Graph::outtextxy(box, 40, 525, value);
    Graph::outtextxy(box, 40, 555, {"Reichweite : {} Schritte", "Reach : {} steps", car.reichweite});
    box.add(Buttons::warte({180, 585}, {this, &OverviewSheet::closeWindowCallback}));
}

void OverviewSheet::showRansomPlace()
{
    Window& box = page.openWindow({350, 380}, {"Übergabeort", "Delivery Place"});
    box.add(MiniMapLayer::createForPlace(ransomPlace, {40, 315}));
    box.add(Buttons::warte({105, 585}, {this, &OverviewSheet::closeWindowCallback}));
}

void OverviewSheet::showInfoContinue()
{
    const Text heading = gang().anzahl == 1 ? Text{"Das bist du:", "This are your values:"}
                                            : Text{"Das sind deine Leute:", "This are your people:"};
    // whenSeen is passed on twice, to the cards and to the button, so it must not be moved from in
    // the first call.
    page.zeige_mitglieder(heading, whenSeen, false);
    page.offerCentredContinue(590 - Utils::yoffset(), whenSeen);
}

} // namespace korvash
