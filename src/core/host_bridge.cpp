/*
 * Passes the game's requests on to static methods of one host class, whose name comes from the
 * build settings. Most calls run from a named function through a `HostCalls` form, which puts the
 * arguments into a list and hands them to the platform's host object. Achievements are first
 * translated from the enum into the service's own id, and are sent only after the host has
 * confirmed the sign-in.
 */
#include "core/host_bridge.h"

#include "core/build_settings.h"
#include "engine/host.h"
#include "engine/platform.h"

namespace korvash {

using build::hostClass;

void share(const std::string& text, const std::string& imagePath)
{
    // This goes to the host directly, because `HostCalls` has no form that takes two strings.
    platform().host().callVoid(hostClass, "share", {text, imagePath});
}

void openURL(const std::string& link)
{
    HostCalls::jniCommonVoidCall("openURL", hostClass, link);
}

// The sign-in is asked of the host on every call and not remembered, so a player who signs in
// during the game is noticed. An achievement reached while signed out is dropped here, not queued.
void achievementCompleted(Achievement achievement)
{
    if (NativeUtils::isSignedIn())
        NativeUtils::unlockAchievement(achievementId(achievement));
}

void achievementIncrement(Achievement achievement)
{
    if (NativeUtils::isSignedIn())
        NativeUtils::incrementAchievement(achievementId(achievement), 1);
}

const char* achievementId(Achievement achievement)
{
    // The enum's value is the index, so the ids in the build settings must stand in the order of
    // the enum.
    return build::achievements.at(static_cast<std::size_t>(achievement));
}

bool NativeUtils::isSignedIn()
{
    return HostCalls::jniCommonBoolCall("isSignedIn", hostClass);
}

void NativeUtils::submitScore(const std::string& leaderboard, std::int64_t score)
{
    HostCalls::jniCommonVoidCall("submitScore", hostClass, leaderboard, score);
}

void NativeUtils::unlockAchievement(const std::string& id)
{
    HostCalls::jniCommonVoidCall("unlockAchievement", hostClass, id);
}

void NativeUtils::incrementAchievement(const std::string& id, int steps)
{
    HostCalls::jniCommonVoidCall("incrementAchievement", hostClass, id, steps);
}

void NativeUtils::showAchievements()
{
    HostCalls::jniCommonVoidCall("showAchievements", hostClass);
}

void NativeUtils::showLeaderboards()
{
    HostCalls::jniCommonVoidCall("showLeaderboards", hostClass);
}

void NativeUtils::analyticLogStartGame(int players)
{
    HostCalls::jniCommonVoidCall("analyticsLogStartGame", hostClass, players);
}

void NativeUtils::analyticLogFinishGame(int players)
{
    HostCalls::jniCommonVoidCall("analyticsLogFinishGame", hostClass, players);
}

void NativeUtils::requestReview()
{
    HostCalls::jniCommonVoidCall("requestReview", hostClass);
}

void HostCalls::jniCommonVoidCall(const char* method, const char* className)
{
    platform().host().callVoid(className, method, {});
}

void HostCalls::jniCommonVoidCall(const char* method, const char* className, const std::string& text)
{
    platform().host().callVoid(className, method, {text});
}

void HostCalls::jniCommonVoidCall(const char* method, const char* className, const std::string& text, std::int64_t n)
{
    platform().host().callVoid(className, method, {text, n});
}

// An `int` count of steps lands here and a 64-bit score in the form above. The argument's type
// thus decides which integer width the host receives.
void HostCalls::jniCommonVoidCall(const char* method, const char* className, const std::string& text, std::int32_t n)
{
    platform().host().callVoid(className, method, {text, n});
}

void HostCalls::jniCommonVoidCall(const char* method, const char* className, unsigned n)
{
    platform().host().callVoid(className, method, {static_cast<std::int32_t>(n)});
}

bool HostCalls::jniCommonBoolCall(const char* method, const char* className)
{
    return platform().host().callBool(className, method);
}

} // namespace korvash
