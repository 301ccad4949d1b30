#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A reference to a Java object or class held by the bridge; Id 0 is null.
struct JavaRef
{
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const JavaRef&) const = default;
};

// A value passed to a Java call or returned by one. Strings and string arrays become Java strings and
// String[] on the way in.
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, JavaRef>;

// A Java exception raised by a call; the bridge clears it before throwing this.
class JavaError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Calls into the Java classes of the platform (Android's, through SDL's JNI environment). Classes are named
// with slashes and '$' for nested classes ("android/os/Build$VERSION"); methods and fields take their JNI
// signatures ("(Ljava/lang/String;)Landroid/content/Intent;"). Every reference it returns is the caller's
// to Release. Calls that fail throw JavaError. Main thread only.
class JavaBridge
{
public:
    virtual ~JavaBridge() = default;

    // The bridge of the running platform: Android's, or none elsewhere (nothing to call). Tests install a
    // stand-in with SetCurrent.
    static JavaBridge* Current();
    // Installs a bridge; nullptr goes back to the platform's own. Returns the one installed before.
    static JavaBridge* SetCurrent(JavaBridge* inBridge);

    // The activity the game runs in.
    virtual JavaRef CurrentActivity() = 0;
    virtual JavaRef FindClass(const std::string& inClassName) = 0;
    virtual int GetStaticIntField(JavaRef inClass, const std::string& inField) = 0;
    virtual JavaRef GetStaticObjectField(JavaRef inClass, const std::string& inField,
                                         const std::string& inSignature) = 0;
    virtual JavaRef NewObject(JavaRef inClass, const std::string& inSignature,
                              const std::vector<JavaValue>& inArguments = {}) = 0;
    // The result is empty for void, bool for 'Z', int for 'I' and a reference for objects.
    virtual JavaValue CallMethod(JavaRef inObject, const std::string& inMethod,
                                 const std::string& inSignature,
                                 const std::vector<JavaValue>& inArguments = {}) = 0;
    virtual JavaValue CallStaticMethod(JavaRef inClass, const std::string& inMethod,
                                       const std::string& inSignature,
                                       const std::vector<JavaValue>& inArguments = {}) = 0;
    // The text of a java.lang.String.
    virtual std::string StringOf(JavaRef inString) = 0;
    virtual void Release(JavaRef inReference) = 0;
};

// Releases a bridge reference when it goes out of scope, also when a call in between throws.
class JavaLocal
{
public:
    JavaLocal(JavaBridge& inBridge, JavaRef inReference) : _bridge(inBridge), _reference(inReference) {}
    ~JavaLocal()
    {
        if (_reference)
        {
            _bridge.Release(_reference);
        }
    }
    JavaLocal(const JavaLocal&) = delete;
    JavaLocal& operator=(const JavaLocal&) = delete;

    JavaRef Get() const { return _reference; }
    operator JavaRef() const { return _reference; }

private:
    JavaBridge& _bridge;
    JavaRef _reference;
};
