/*
 * Each call builds a short-lived object that looks up the environment, class and method, makes the
 * call and cleans up in its destructor. A step that fails leaves its handle null, and the later
 * steps test for that, so a failed lookup ends as a call without effect or as false.
 */
#include "platform/jni_host.h"

#include <array>

namespace korvash {
namespace {

// One call of a static method. All references that it makes live in a frame of its own and end with it.
class StaticCall {
public:
    StaticCall(JavaVM* machine, const std::string& className, const std::string& name, const std::string& signature)
    {
        constexpr jint references = 16;
        if (!machine || machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
            return;
        // The frame has room for the class and for four references per text argument (class,
        // charset, bytes, string): three texts make 13.
        hasFrame = env->PushLocalFrame(references) == JNI_OK;
        if (hasFrame)
            owner = env->FindClass(className.c_str());
        if (owner)
            method = env->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    }

    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    ~StaticCall()
    {
        if (!env)
            return;
        // Clears what a failed lookup or the method itself has thrown, before control can return
        // to Java, where it would be raised.
        env->ExceptionClear();
        if (hasFrame)
            env->PopLocalFrame(nullptr);
    }

    void invoke(const std::vector<Host::Argument>& arguments)
    {
        if (!method)
            return;
        std::vector<jvalue> values;
        for (const Host::Argument& argument : arguments) {
            values.push_back(std::visit([this](const auto& value) { return this->toJava(value); }, argument));
            // With an exception pending, JNI allows hardly any further calls, so the method isn't
            // called with half its arguments.
            if (env->ExceptionCheck())
                return;
        }
        env->CallStaticVoidMethodA(owner, method, values.data());
    }

    // The exception is checked after the call, because the value returned by a method that threw
    // means nothing.
    bool ask() { return method && env->CallStaticBooleanMethod(owner, method) && !env->ExceptionCheck(); }

private:
    static jvalue toJava(std::int32_t number) { return {.i = number}; }
    static jvalue toJava(std::int64_t number) { return {.j = number}; }
    jvalue toJava(const std::string& text) { return {.l = decode(text)}; }

    // NewStringUTF wants Java's own dialect of UTF-8 and garbles characters of four bytes, such as emoji.
    // Null, with an exception pending, if a step fails.
    jobject decode(const std::string& text)
    {
        // Counted in bytes, not characters: "ü" makes 2.
        const auto length = static_cast<jsize>(text.size());
        jclass string = env->FindClass("java/lang/String");
        jmethodID construct = string ? env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V") : nullptr;
        jstring charset = construct ? env->NewStringUTF("UTF-8") : nullptr;
        jbyteArray bytes = charset ? env->NewByteArray(length) : nullptr;
        if (!bytes)
            return nullptr;
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        return env->NewObject(string, construct, bytes, charset);
    }

    JNIEnv* env = nullptr;
    bool hasFrame = false;
    jclass owner = nullptr;
    jmethodID method = nullptr;
};

// A text followed by a 32-bit number gives "(Ljava/lang/String;I)V". Java finds a method only by
// its exact signature, so the type of each argument chooses the overload.
std::string voidSignature(const std::vector<Host::Argument>& arguments)
{
    constexpr std::array types{"Ljava/lang/String;", "I", "J"}; // in the order of Argument's alternatives
    static_assert(types.size() == std::variant_size_v<Host::Argument>);

    std::string signature = "(";
    for (const Host::Argument& argument : arguments)
        signature += types[argument.index()];
    return signature + ")V";
}

} // namespace

void JniHost::callVoid(const std::string& className, const std::string& method, const std::vector<Argument>& arguments)
{
    // The temporary lives until the end of the statement, so its clean-up comes after the call.
    StaticCall(machine, className, method, voidSignature(arguments)).invoke(arguments);
}

bool JniHost::callBool(const std::string& className, const std::string& method)
{
    return StaticCall(machine, className, method, "()Z").ask();
}

} // namespace korvash
