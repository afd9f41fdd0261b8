/*
 * Calls the host functions of the game against a real Java machine and checks what arrives on the
 * other side. JniHost passes each call to a static method of hostClass, which writes it to a log
 * that takeLog fetches as text. The machine runs with its JNI checks on, and its warnings are
 * gathered in complaints, so each test also fails on a misuse that had no visible effect.
 */
#include "core/build_settings.h"
#include "core/host_bridge.h"
#include "engine/director.h"
#include "platform/jni_host.h"
#include "support/headless.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <thread>

// The Java machine uses segmentation faults for its own ends and never frees its memory.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:detect_stack_use_after_return=0";
}

namespace korvash {
namespace {

using build::hostClass;

// Everything that the machine prints, which is where -Xcheck:jni puts its warnings.
std::string complaints;

// Has the signature of vfprintf, as the machine calls it in place of that function. Longer
// messages are cut at 1023 characters, but the full length is returned, as vfprintf would.
jint JNICALL noteComplaint(FILE*, const char* format, va_list values)
{
    char line[1024];
    const int length = std::vsnprintf(line, sizeof line, format, values);
    complaints += line;
    return length;
}

struct Java {
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;

    Java()
    {
        // The options hold bare pointers into these strings, which therefore have to live until
        // the machine has been created.
        std::string check = "-Xcheck:jni";
        std::string classPath = "-Djava.class.path=" KORVASH_CLASSES;
        std::string hook = "vfprintf";
        JavaVMOption options[] = {
            {check.data()}, {classPath.data()}, {hook.data(), reinterpret_cast<void*>(&noteComplaint)}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
        if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
            throw std::runtime_error("no Java machine: " + complaints);
    }
};

const Java& java()
{
    // A process can have just one Java machine, so the tests share it and it is not shut down
    // between them.
    static const Java theOnlyOne;
    return theOnlyOne;
}

class JavaHosted : public testing::Test, protected Headless {
protected:
    // Declared before the engine, so that it exists when the engine is built and outlives it.
    JniHost jni{java().machine};
    Director engine{*this};

    Host& host() override { return jni; }

    static std::string takeLog()
    {
        JNIEnv& env = *java().env;
        const jclass standIn = env.FindClass(hostClass);
        const jmethodID method = env.GetStaticMethodID(standIn, "takeLog", "()Ljava/lang/String;");
        const auto log = static_cast<jstring>(env.CallStaticObjectMethod(standIn, method));
        EXPECT_FALSE(env.ExceptionCheck());
        std::string text(env.GetStringUTFLength(log), '\0');
        // The start and length count UTF-16 units, while the buffer is sized in bytes.
        env.GetStringUTFRegion(log, 0, env.GetStringLength(log), text.data());
        return text;
    }

    void TearDown() override
    {
        EXPECT_FALSE(java().env->ExceptionCheck());
        EXPECT_EQ(complaints, "");
    }
};

TEST_F(JavaHosted, AllElevenMethodsGetTheirArguments)
{
    share("Grüße 💰", "/a.png");
    openURL("");
    // Too large for 32 bits, so a number narrowed on the way would show in the log.
    NativeUtils::submitScore("money", 5'000'000'000);
    achievementCompleted(Achievement::BuyCar);
    achievementIncrement(Achievement::Escapes);
    NativeUtils::showAchievements();
    NativeUtils::showLeaderboards();
    NativeUtils::analyticLogStartGame(3);
    NativeUtils::analyticLogFinishGame(4);
    NativeUtils::requestReview();

    // Each achievement call first asks whether the player is signed in, hence twelve lines from
    // ten calls. Characters outside ASCII are logged as code points; the last one needs two UTF-16
    // units and must arrive as one character.
    EXPECT_EQ(takeLog(), fmt::format("share Gr<FC><DF>e <1F4B0> /a.png\n"
                                     "openURL \n"
                                     "submitScore money 5000000000\n"
                                     "isSignedIn\n"
                                     "unlockAchievement {}\n"
                                     "isSignedIn\n"
                                     "incrementAchievement {} 1\n"
                                     "showAchievements\n"
                                     "showLeaderboards\n"
                                     "analyticsLogStartGame 3\n"
                                     "analyticsLogFinishGame 4\n"
                                     "requestReview\n",
                                     achievementId(Achievement::BuyCar), achievementId(Achievement::Escapes)));
}

// Covers a missing class, a missing method, arguments that fit no method, a method that throws, no
// machine at all and a second thread. Calls that should answer give false. The log holds just the
// final call, which shows that the thread's question did not reach Java and that no exception was
// left to block later calls.
TEST_F(JavaHosted, WhatIsMissingOrThrowsDoesNoHarm)
{
    HostCalls::jniCommonVoidCall("requestReview", "no/such/Class");
    HostCalls::jniCommonVoidCall("noSuchMethod", hostClass, "text");
    HostCalls::jniCommonVoidCall("requestReview", hostClass, 1u);
    HostCalls::jniCommonVoidCall("fail", hostClass, "on purpose");
    EXPECT_FALSE(HostCalls::jniCommonBoolCall("isSignedIn", "no/such/Class"));
    EXPECT_FALSE(HostCalls::jniCommonBoolCall("noSuchMethod", hostClass));
    EXPECT_FALSE(HostCalls::jniCommonBoolCall("failToAnswer", hostClass));
    EXPECT_FALSE(JniHost(nullptr).callBool(hostClass, "isSignedIn"));
    std::thread([] { EXPECT_FALSE(NativeUtils::isSignedIn()); }).join();

    NativeUtils::requestReview();
    EXPECT_EQ(takeLog(), "requestReview\n");
}

// Java frees local references when a native method returns to it. Here the calls start from native
// code, so there is no such return, and each call has to release its own.
TEST_F(JavaHosted, NoReferenceOutlivesItsCall)
{
    openURL("https://example.org");
    EXPECT_TRUE(jni.callBool(hostClass, "lastLinkIsFreed"));
    EXPECT_EQ(takeLog(), "openURL https://example.org\n");
}

} // namespace
} // namespace korvash
