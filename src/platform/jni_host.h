// The host when the game runs inside a Java program: calls go to static methods of its classes.
#pragma once

#include "engine/host.h"

#include <jni.h>

namespace korvash {

/// A call leaves nothing behind in the machine: no reference, and no exception, even one that the method threw.
class JniHost final : public Host {
public:
    /// Calls do nothing without a machine, or on a thread that is not attached to it.
    explicit JniHost(JavaVM* machine) : machine(machine) {}

    void callVoid(const std::string& className, const std::string& method,
                  const std::vector<Argument>& arguments) override;
    bool callBool(const std::string& className, const std::string& method) override;

private:
    JavaVM* machine;
};

} // namespace korvash
