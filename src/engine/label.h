// Text on the screen.
#pragma once

#include "engine/node.h"

#include <string>

namespace korvash {

/// UTF-8 text in one font. It is as large as its text, and its lines are centred on the widest.
/// Anchored at its centre until told otherwise.
class Label : public Node {
public:
    Label(const std::string& text, Font font);

    void setText(const std::string& text);
    /// Keeps the text.
    void setFont(Font font);
    const std::string& text() const { return content; }

protected:
    void draw(DrawList& list, const Transform& toScreen) const override;

private:
    Font face;
    std::string content;
    std::vector<std::shared_ptr<const Image>> lines;
};

} // namespace korvash
