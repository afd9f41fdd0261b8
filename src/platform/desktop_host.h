// The host on a desktop: links open in the browser and a shared text goes to the clipboard.
// There is no game service, so the player is never signed in and the other calls do nothing.
#pragma once

#include "engine/host.h"

namespace korvash {

class DesktopHost final : public Host {
public:
    void callVoid(const std::string& className, const std::string& method,
                  const std::vector<Argument>& arguments) override;
    bool callBool(const std::string& className, const std::string& method) override;
};

} // namespace korvash
