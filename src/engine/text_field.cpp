/*
 * Edits a line of UTF-8 text and shows it with two labels, one for the text or its hint and one
 * for the caret. Each edit changes the typed bytes and then calls layOut(), which refits the text
 * and moves the caret. Taking or giving back the keyboard starts or stops the caret's blinking.
 */
#include "engine/text_field.h"

#include "engine/director.h"

#include <algorithm>
#include <cctype>

namespace korvash {
namespace {

// Far more than any page has room for; it only keeps a stuck key from bloating the saved game.
constexpr std::size_t longestText = 200;

constexpr Color hintColor{150, 150, 190};

bool startsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx: of the two bytes of "é", C3 A9, only C3 passes.
    return (byte & 0xC0) != 0x80;
}

} // namespace

TextField::TextField(std::string placeholder, Size box, const Font& font)
    : hint(std::move(placeholder)), label(add(create<Label>("", font))), caret(add(create<Label>("|", font)))
{
    size = box;
    label->anchor = {0, 0.5};
    label->position = {0, box.height / 2};
    caret->visible = false;
    layOut();
}

void TextField::attachWithIME()
{
    director().giveKeyboardTo(std::static_pointer_cast<TextField>(shared_from_this()));
    // Without this, attaching twice would leave two blinking actions running on the caret.
    caret->stopAllActions();
    caret->visible = true;
    caret->run(repeatForever(sequence({show(), delay(0.5f), hide(), delay(0.5f)})));
}

void TextField::detachWithIME()
{
    director().giveKeyboardTo(nullptr);
    caret->stopAllActions();
    caret->visible = false;
    if (delegate)
        delegate->onTextFieldDetachWithIME(*this);
}

void TextField::insert(std::string_view characters)
{
    for (const char byte : characters) {
        // The limit counts bytes but is tested only where a character starts, so one begun at byte
        // 199 is still completed.
        if (startsCharacter(byte) && typed.size() >= longestText)
            break;
        if (!std::iscntrl(static_cast<unsigned char>(byte)))
            typed += byte;
    }
    layOut();
}

void TextField::deleteBackward()
{
    const auto last = std::find_if(typed.rbegin(), typed.rend(), startsCharacter);
    // A reverse iterator's base() lies one past its element, hence the - 1. Empty text has no
    // match and stays as it is.
    if (last != typed.rend())
        typed.erase(last.base() - 1, typed.end());
    layOut();
}

void TextField::layOut()
{
    label->color = typed.empty() ? hintColor : colors::white;
    label->setText(typed.empty() ? hint : typed);
    // Drops whole characters from the front until the rest fits. Only the label is shortened; the
    // typed text stays complete.
    for (auto first = typed.begin(); first != typed.end() && label->size.width > size.width;) {
        first = std::find_if(first + 1, typed.end(), startsCharacter);
        label->setText(std::string(first, typed.end()));
    }
    caret->position = {typed.empty() ? 0 : label->size.width + 1, size.height / 2};
}

} // namespace korvash
