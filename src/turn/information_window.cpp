/*
 * Fills the information window from top to bottom: logo, two captions, credits, links and the
 * closing button. The page owns the window and closes it; the helpers here only add to the box
 * they are given. All rows have fixed heights, so a new one means moving those below it.
 */
#include "turn/information_window.h"

#include "core/host_bridge.h"
#include "core/links.h"
#include "ui/utils.h"

namespace korvash {
namespace {

void addCentred(Window& box, const std::shared_ptr<Node>& node, float y)
{
    // Centring works on the page, and the window stands in the middle of that.
    Utils::centerX(*box.add(node), y);
    // A node centred at x 300 on the page gets 150 in a window that starts at 150.
    node->position.x -= box.position.x;
}

void writeCredits(Window& box)
{
    Graph::outtextxy(box, 40, 240, {"Programmierung: das Korvash-Team", "Programming: the Korvash team"});
    Graph::outtextxy(box, 40, 270, {"Grafik: das Korvash-Team", "Graphics: the Korvash team"});
    Graph::outtextxy(box, 40, 300, {"Sound: das Korvash-Team", "Sound: the Korvash team"});
    Graph::outtextxy(box, 40, 330, {"Tests: das Korvash-Team", "Testing: the Korvash team"});
    Graph::outtextxy(box, 40, 360,
                     {"Bibliotheken: {}", "Libraries: {}", std::string_view{"SDL2, RapidJSON, pugixml, fmt"}});
    Graph::outtextxy(box, 40, 390, {"Schrift: Liberation Sans,", "Fonts: Liberation Sans,"});
    // Starts at 111 to continue the list of fonts beneath its first name, not beneath the caption.
    Graph::outtextxy(box, 111, 420, std::string("League Spartan, Comic Neue,"));
    Graph::outtextxy(box, 111, 450, std::string("DKG Handwriting"));
}

void offerLinks(Window& box)
{
    Graph::outtextxy(box, 40, 480, {"Support:", "Support:"});

    const auto menu = box.add(create<Menu>());
    const auto link = [&](int tag, float y, const Text& caption, const std::string& address) {
        // The address is copied into the callback, which runs on a later tap, when the reference
        // parameter is long gone.
        const auto openLink = [address] { openURL(address); };
        menu->add(Buttons::genbuttonLink(tag, {120, y}, caption, openLink));
    };
    // The first link shares its row with the "Support:" caption, so both have to stay at 480.
    link(1, 480, links::webAddress(), links::website());
    link(2, 510, links::mailAddress(), links::supportMail());
    link(3, 540, {"Datenschutzerklärung", "Privacy Policy"}, links::privacyPolicy());
}

} // namespace

std::shared_ptr<Sprite> createLogo()
{
    auto logo = Sprite::fromFrame("logo.png");
    logo->setScale(uiScale());
    return logo;
}

void showInformation(HouseScene& page)
{
    Window& box = page.openWindow({500, 600}, {"Info", "Information"});
    addCentred(box, createLogo(), 100);
    addCentred(box, Graph::createCaption({"Ein Gesellschaftsspiel für 1-4 Spieler", "A round game for 1-4 players"}),
               160);
    addCentred(box, Graph::createCaption({"Wer wird Chef der Unterwelt?", "Who will be boss of the underworld?"}), 190);
    writeCredits(box);
    offerLinks(box);
    // The callback goes to the page, since closeWindow is a method of the page and not of the box.
    box.add(Buttons::warte({185, 580}, {&page, &HouseScene::closeWindow}));
}

} // namespace korvash
