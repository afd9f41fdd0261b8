// The base of every screen that is a run of pages: the buildings, the hub, the wizard, the battle, the road events.
#pragma once

#include "core/text.h"
#include "ui/buttons.h"
#include "ui/graph.h"
#include "ui/panel.h"
#include "ui/window.h"

#include <initializer_list>
#include <string>

namespace korvash {

struct bandentyp;
class HouseScene;
class Input;

enum MazeType : int { MAZE_FLUCHT, MAZE_FANGEN, MAZE_CONTAINER, MAZE_DIEBSTAHL, MAZE_ZUG, MAZE_SCHLEICHEN };

/// A story that plays on another scene's pages, as the arrest and the shared offences do. The scene owns it.
class Routine {
public:
    explicit Routine(HouseScene& scene) : page(scene) {}
    virtual ~Routine() = default;

protected:
    HouseScene& page;
};

class HouseScene : public Layer {
public:
    /// Saves the running game, as the start of every such scene does. An override calls this first.
    virtual void init();

    // Writing a page. Heights are design units; lines stand 20 units apart, at x 40 unless a position is given.

    /// Starts a new page, on blue or over a picture (an atlas frame, or a file that is shown dimmed).
    void clearScreen(const std::string& image = plainFrame);
    /// Starts a blue page under a new title.
    void startPage(const Text& title);
    /// Returns the last line.
    std::shared_ptr<Label> say(float y, std::initializer_list<Text> lines);
    std::shared_ptr<Label> say(Vec2 position, std::initializer_list<Text> lines);
    /// Adds a button to the page's menu.
    Buttons::Item offer(Buttons::Item button) { return menu->add(std::move(button)); }

    // Waiting for the player. Each of these takes one answer only: it disables the page's buttons before it goes on.

    void offerContinue(float y, TargetCallback next);
    /// The same in the middle of the screen, below a page that is not running text.
    void offerCentredContinue(float y, TargetCallback next);
    /// A continue button that ends the visit.
    void offerLeave(float y);
    /// The answer is the sender's tag: Yes or No.
    void askYesNo(float y, const Text& question, TargetCallback onAnswer);
    void askYesNo(Vec2 position, const Text& question, TargetCallback onAnswer);
    void askYesNo(float y, const Text& question, const TargetCallback& onYes, const TargetCallback& onNo);
    /// A question with the keypad to its right. The number is the sender's tag; the keypad is gone by then.
    void askNumber(float y, const Text& question, int minimum, int maximum, TargetCallback onNumber);
    /// The same, where the keypad would reach up into the text above its question: then it stands right of that text.
    void askNumberClearOfText(float y, const Text& question, int minimum, int maximum, TargetCallback onNumber);
    /// The same keypad at a design position of its own.
    std::shared_ptr<Input> showKeypad(Vec2 position, int minimum, int maximum, TargetCallback onNumber);

    /// Wraps a handler so that the page's buttons are disabled before it runs.
    TargetCallback once(TargetCallback handler);
    /// Disables the buttons of the page, its prompts and its windows.
    void deactivateButtons();

    /// A page of the current gang's members. Picking one leaves his number in `dieb` and a cleared page.
    void zeige_mitglieder(const Text& heading, TargetCallback onPicked, bool selectable = true);
    /// True if the current gang can pay. If not, it says so in a window and then calls `onShortfall`.
    bool genuggeld(std::int64_t amount, TargetCallback onShortfall);
    /// The same, where a shortfall ends the visit.
    bool genuggeld(std::int64_t amount) { return genuggeld(amount, leave()); }

    /// Leaves the page's buttons as they are meanwhile.
    void pause(int milliseconds, TargetCallback waitTarget);
    void continueWithTarget(const TargetCallback& next) { next(*this); }

    /// Shows a picture file at full height on a black page.
    std::shared_ptr<Sprite> loadImage(const std::string& file);
    /// Shows a title picture until a tap, unless the options say to skip it.
    void showTitle(int number, TargetCallback next);

    /// Opens a window above the page and keeps it in `window`.
    Window& openWindow(Size size, const Text& title);
    void closeWindow();

    // Leaving.
    void backToCity();
    void backCallback() { backToCity(); }
    /// The continuation that ends the visit.
    TargetCallback leave() { return {this, &HouseScene::backCallback}; }

    // The encounters, each defined in its own file in encounters/.

    /// Pushes a battle. When `onResult` runs, `fight_winner` is set and the battle is about to close.
    void kampf(bandentyp& gang1, bandentyp& gang2, TargetCallback onResult);
    /// A continue button that starts the current gang's battle against `gegnerbande`.
    void offerBattle(float y, TargetCallback onResult);
    /// Pushes a maze of a random level. When `onResult` runs, `maze_success` is set.
    void maze(MazeType type, TargetCallback onResult);
    /// Pushes a container maze; level 0 is a random one.
    void container(TargetCallback onResult, int level = 0);

    /// The police arrest, drawn from y 80 down. It calls `onEnd` exactly once.
    void erw_polizei(TargetCallback onEnd);
    /// Starts the arrest and returns true if the gang has come back to the scene of this turn's last offence.
    bool testwh(TargetCallback onEnd);
    void wagendiebstahl(bool atDealer);
    /// `onDeal` goes on from y 130 down and ends the visit itself.
    void erpressen(TargetCallback onExit, TargetCallback onDeal);
    void taschendiebstahl(int difficulty);
    void elektrogeraete_stehlen(bool atVilla);
    void entfuehren(bool atPlayground);

    /// Makes a routine that lives as long as this scene.
    template <class T, class... Arguments>
    T& begin(Arguments&&... arguments)
    {
        auto routine = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& result = *routine;
        routines.push_back(std::move(routine));
        return result;
    }

protected:
    std::shared_ptr<BatchNode> batchNode;
    Text pageTitle{std::string()};
    std::shared_ptr<Menu> menu;
    std::shared_ptr<Window> window;

private:
    void titel(const std::string& image);
    void selectMemberCallback(int member);
    void genuggeldCallback();

    TargetCallback genuggeldTarget;
    TargetCallback memberTarget;
    std::vector<std::unique_ptr<Routine>> routines;
};

} // namespace korvash
