// Everything that the player taps. Positions (top left corners) and sizes are design units. The caller adds what it
// gets to its page: items to a menu, menus and layers to the page itself.
#pragma once

#include "core/grid.h"
#include "core/text.h"
#include "engine/menu.h"
#include "ui/symbols.h"

#include <string_view>

namespace korvash {

/// The tags of a yes/no prompt's buttons.
enum Answer : int { Yes = 1, No = 2 };

/// The atlas frame of the arrow that points this way.
const char* arrowFrame(Direction direction);

struct spielertyp;

// Two lines of a member's card, which the battle shows too.
Text describeAttributes(const spielertyp& member);
Text describeWeapon(const spielertyp& member);

class Buttons {
public:
    using Item = std::shared_ptr<MenuItem>;

    /// A box with a centred caption.
    static Item button(int tag, Vec2 position, float width, const Text& text, TargetCallback onTap,
                       std::uint8_t opacity = 255);
    /// An entry of a list: the caption stands on the left, and tag n lies n - 1 rows below the position.
    static Item lbutton(int tag, Vec2 position, float width, const Text& text, TargetCallback onTap);
    static Item symbutton(int tag, Vec2 position, float width, const Text& text, Symbol symbol, TargetCallback onTap);
    /// Row `tag` of a building's menu, as wide as the page allows.
    static Item hausbutton(int tag, const Text& line1, const Text& line2, Symbol symbol, TargetCallback onTap);
    /// A tinted atlas frame without a box, drawn smoothly unless asked for hard pixels.
    static Item sbutton(int tag, Vec2 position, Size size, std::string_view frame, TargetCallback onTap,
                        std::uint8_t opacity = 255, bool smooth = true);
    /// A box with an atlas frame in its middle, drawn with hard pixels; `scale` is in pixels per pixel of the frame.
    static Item spritebutton(int tag, Vec2 position, Size size, std::string_view frame, float scale,
                             TargetCallback onTap);
    static Item genbuttonLink(int tag, Vec2 position, const Text& text, TargetCallback onTap);
    /// The card of a member of the current gang. Only a selectable one looks pressed.
    static Item gangMember(int tag, Vec2 position, Size size, int member, bool selectable, TargetCallback onTap);

    /// A question with the buttons Yes and No below it.
    static std::shared_ptr<Layer> janein(Vec2 position, const Text& question, const TargetCallback& onAnswer);
    /// A question with the buttons 1 to 4 below it.
    static std::shared_ptr<Layer> eins2vier(Vec2 position, const Text& question, const TargetCallback& onAnswer);
    /// The continue button.
    static std::shared_ptr<Menu> warte(Vec2 position, TargetCallback onTap);
    /// Continues on a tap anywhere.
    static std::shared_ptr<Menu> warte2(TargetCallback onTap);
};

} // namespace korvash
