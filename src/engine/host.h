// The way out to whatever hosts the game: calls of static methods, by name, that nobody waits for.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace korvash {

class Host {
public:
    /// A UTF-8 text, an int or a long. The arguments' types make the method's signature.
    using Argument = std::variant<std::string, std::int32_t, std::int64_t>;

    virtual ~Host() = default;

    /// Does nothing if the host has no such class or method.
    virtual void callVoid(const std::string& className, const std::string& method,
                          const std::vector<Argument>& arguments) = 0;
    /// False if the host has no such class or method.
    virtual bool callBool(const std::string& className, const std::string& method) = 0;
};

} // namespace korvash
