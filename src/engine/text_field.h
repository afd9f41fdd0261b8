// One line of text that the player types.
#pragma once

#include "engine/label.h"

#include <string>
#include <string_view>

namespace korvash {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    /// The player has closed the keyboard.
    virtual void onTextFieldDetachWithIME(TextField& field) = 0;
};

/// Left-aligned in a box of fixed size; of a text that is too long for the box it shows the end.
class TextField : public Node {
public:
    TextField(std::string placeholder, Size box, const Font& font);

    TextFieldDelegate* delegate = nullptr;

    /// Takes the keyboard, for as long as the field is part of the running scene.
    void attachWithIME();
    /// Gives the keyboard back and tells the delegate.
    void detachWithIME();

    void insert(std::string_view characters);
    void deleteBackward();
    const std::string& text() const { return typed; }

private:
    void layOut();

    std::string typed;
    std::string hint;
    std::shared_ptr<Label> label;
    std::shared_ptr<Label> caret;
};

} // namespace korvash
