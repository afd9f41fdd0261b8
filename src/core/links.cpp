/*
 * Hands out the addresses from the build settings, choosing by the current language where German
 * and English have separate pages.
 */
#include "core/links.h"

#include "core/build_settings.h"
#include "core/text.h"

namespace korvash::links {

std::string storePage()
{
    return build::storePage;
}

std::string stores()
{
    return std::string(build::storePage) + " - " + build::secondStorePage;
}

std::string website()
{
    return spr_string(build::germanWebsite, build::englishWebsite);
}

std::string privacyPolicy()
{
    return spr_string(build::germanPrivacyPolicy, build::englishPrivacyPolicy);
}

std::string supportMail()
{
    // The scheme and the subject are added only here, because `mailAddress` is also shown to the
    // player as it is.
    return "mailto:" + mailAddress() + "?subject=Korvash";
}

std::string webAddress()
{
    return build::webAddress;
}

std::string mailAddress()
{
    return build::mailAddress;
}

} // namespace korvash::links
