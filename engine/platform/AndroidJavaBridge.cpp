/*
 * Calls Java through JNI and hides its object references behind numbered handles. Objects that
 * come back from Java go through Keep into a map that owns the local reference; later calls look
 * the handle up with Object, and Release deletes the reference and the entry. A call finds its
 * member by name and signature, converts the arguments, calls, frees the temporaries and turns a
 * pending Java exception into a JavaError. JNI local references belong to the thread that obtained
 * them, so a handle must be used and released on that thread.
 */
#include "AndroidJavaBridge.h"

#include <SDL_system.h>

namespace
{
// The JNI return type of a signature: the character after ')' ('V', 'Z', 'I', 'L', '[', ...).
char ReturnType(const std::string& inSignature)
{
    // "(ILjava/lang/String;)Z" gives 'Z'. A signature with no ')' or with nothing after it counts
    // as void.
    const std::size_t close = inSignature.find(')');
    return close == std::string::npos || close + 1 >= inSignature.size() ? 'V' : inSignature[close + 1];
}
} // namespace

JNIEnv& AndroidJavaBridge::Environment() const
{
    // A JNI environment is valid only on its own thread, so it is asked for on each use and not
    // stored.
    auto* environment = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (environment == nullptr)
    {
        throw JavaError("No JNI environment on this thread");
    }
    return *environment;
}

jobject AndroidJavaBridge::Object(JavaRef inReference) const
{
    const auto found = _references.find(inReference.Id);
    if (found == _references.end())
    {
        throw JavaError("A Java reference was used after its release");
    }
    return found->second;
}

JavaRef AndroidJavaBridge::Keep(jobject inObject)
{
    // Null gets no entry in the map: a Java null reaches the caller as an empty reference, not as
    // an error.
    if (inObject == nullptr)
    {
        return {};
    }
    // The counter only goes up, so a released number is not handed out again and a stale copy of a
    // handle fails in Object instead of reaching another object.
    const JavaRef reference{++_nextId};
    _references.emplace(reference.Id, inObject);
    return reference;
}

// Must follow a JNI call that can raise before its result is used. Most JNI functions may not be
// called while an exception is pending, so it is cleared before the C++ exception leaves.
void AndroidJavaBridge::Check(const char* inWhat, const std::string& inName) const
{
    JNIEnv& environment = Environment();
    if (environment.ExceptionCheck() == JNI_FALSE)
    {
        return;
    }
    // The exception's own text would need more calls that may fail in turn; its place is in logcat.
    environment.ExceptionDescribe();
    environment.ExceptionClear();
    throw JavaError(std::string(inWhat) + " " + inName + " raised a Java exception");
}

JavaRef AndroidJavaBridge::CurrentActivity()
{
    return Keep(static_cast<jobject>(SDL_AndroidGetActivity()));
}

JavaRef AndroidJavaBridge::FindClass(const std::string& inClassName)
{
    // JNI wants slashes in the name, as in "java/lang/String". The check comes before Keep, so a
    // class that is not found throws and does not come back as an empty reference.
    jclass found = Environment().FindClass(inClassName.c_str());
    Check("Finding the class", inClassName);
    return Keep(found);
}

int AndroidJavaBridge::GetStaticIntField(JavaRef inClass, const std::string& inField)
{
    JNIEnv& environment = Environment();
    auto* type = static_cast<jclass>(Object(inClass));
    // "I" is the JNI signature of an int. A missing field gives a null ID and a pending exception,
    // so the ID must pass Check before it is used.
    jfieldID field = environment.GetStaticFieldID(type, inField.c_str(), "I");
    Check("Finding the field", inField);
    const jint value = environment.GetStaticIntField(type, field);
    Check("Reading the field", inField);
    return value;
}

JavaRef AndroidJavaBridge::GetStaticObjectField(JavaRef inClass, const std::string& inField,
                                                const std::string& inSignature)
{
    JNIEnv& environment = Environment();
    auto* type = static_cast<jclass>(Object(inClass));
    jfieldID field = environment.GetStaticFieldID(type, inField.c_str(), inSignature.c_str());
    Check("Finding the field", inField);
    jobject value = environment.GetStaticObjectField(type, field);
    Check("Reading the field", inField);
    return Keep(value);
}

// Builds the argument array for the JNI "A" calls, in the order given. outMade receives only the
// references created here, which the caller must delete after the call; those of JavaRef arguments
// still belong to the map, and deleting them would leave their handles dangling.
std::vector<jvalue> AndroidJavaBridge::Arguments(const std::vector<JavaValue>& inArguments,
                                                 std::vector<jobject>& outMade)
{
    JNIEnv& environment = Environment();
    std::vector<jvalue> values;
    for (const JavaValue& argument : inArguments)
    {
        // Zeroed first, so that an alternative not handled below would be passed as zero or null.
        jvalue value{};
        if (const bool* flag = std::get_if<bool>(&argument))
        {
            value.z = *flag ? JNI_TRUE : JNI_FALSE;
        }
        else if (const int* number = std::get_if<int>(&argument))
        {
            value.i = *number;
        }
        else if (const std::string* text = std::get_if<std::string>(&argument))
        {
            value.l = environment.NewStringUTF(text->c_str());
            outMade.push_back(value.l);
        }
        else if (const auto* texts = std::get_if<std::vector<std::string>>(&argument))
        {
            jclass stringClass = environment.FindClass("java/lang/String");
            jobjectArray array =
                environment.NewObjectArray(static_cast<jsize>(texts->size()), stringClass, nullptr);
            environment.DeleteLocalRef(stringClass);
            for (std::size_t i = 0; i < texts->size(); ++i)
            {
                jstring element = environment.NewStringUTF((*texts)[i].c_str());
                environment.SetObjectArrayElement(array, static_cast<jsize>(i), element);
                // The array holds the string by now. Freeing the local reference in each turn
                // keeps a long list from filling the limited local reference table.
                environment.DeleteLocalRef(element);
            }
            value.l = array;
            outMade.push_back(value.l);
        }
        else if (const JavaRef* reference = std::get_if<JavaRef>(&argument))
        {
            // An empty reference is passed as a Java null; looking it up would throw.
            value.l = *reference ? Object(*reference) : nullptr;
        }
        values.push_back(value);
    }
    return values;
}

// Reads the union member that the call stored for the same return type. Arrays are objects in JNI,
// so 'L' and '[' both become a kept reference, which the caller has to release; void gives a
// default JavaValue.
JavaValue AndroidJavaBridge::Result(char inReturnType, const jvalue& inValue)
{
    switch (inReturnType)
    {
    case 'Z':
        return inValue.z == JNI_TRUE;
    case 'I':
        return static_cast<int>(inValue.i);
    case 'L':
    case '[':
        return Keep(inValue.l);
    default:
        return {};
    }
}

JavaRef AndroidJavaBridge::NewObject(JavaRef inClass, const std::string& inSignature,
                                     const std::vector<JavaValue>& inArguments)
{
    JNIEnv& environment = Environment();
    auto* type = static_cast<jclass>(Object(inClass));
    // "<init>" is the JNI name of constructors, and their signature ends in V, as in "(I)V".
    jmethodID constructor = environment.GetMethodID(type, "<init>", inSignature.c_str());
    Check("Finding the constructor", inSignature);
    std::vector<jobject> made;
    const std::vector<jvalue> arguments = Arguments(inArguments, made);
    jobject object = environment.NewObjectA(type, constructor, arguments.data());
    // Freed before Check, which may throw and would then leak them. DeleteLocalRef is one of the
    // few JNI calls allowed while an exception is pending.
    for (jobject local : made)
    {
        environment.DeleteLocalRef(local);
    }
    Check("Constructing", inSignature);
    return Keep(object);
}

JavaValue AndroidJavaBridge::CallMethod(JavaRef inObject, const std::string& inMethod,
                                        const std::string& inSignature,
                                        const std::vector<JavaValue>& inArguments)
{
    JNIEnv& environment = Environment();
    jobject object = Object(inObject);
    // The lookup starts from the object's actual class and covers inherited methods too. The class
    // reference can go before the call, because the object itself keeps its class loaded and the
    // method ID valid.
    jclass type = environment.GetObjectClass(object);
    jmethodID method = environment.GetMethodID(type, inMethod.c_str(), inSignature.c_str());
    environment.DeleteLocalRef(type);
    Check("Finding the method", inMethod);
    std::vector<jobject> made;
    const std::vector<jvalue> arguments = Arguments(inArguments, made);
    jvalue result{};
    // JNI has a separate call for each kind of return value, and it must match the signature:
    // "(I)Z" needs the boolean call and fills z, the member that Result reads for 'Z'.
    switch (ReturnType(inSignature))
    {
    case 'V':
        environment.CallVoidMethodA(object, method, arguments.data());
        break;
    case 'Z':
        result.z = environment.CallBooleanMethodA(object, method, arguments.data());
        break;
    case 'I':
        result.i = environment.CallIntMethodA(object, method, arguments.data());
        break;
    default:
        result.l = environment.CallObjectMethodA(object, method, arguments.data());
        break;
    }
    // Only the temporaries go; the target object and JavaRef arguments stay usable for further
    // calls.
    for (jobject local : made)
    {
        environment.DeleteLocalRef(local);
    }
    Check("Calling", inMethod);
    return Result(ReturnType(inSignature), result);
}

JavaValue AndroidJavaBridge::CallStaticMethod(JavaRef inClass, const std::string& inMethod,
                                              const std::string& inSignature,
                                              const std::vector<JavaValue>& inArguments)
{
    JNIEnv& environment = Environment();
    auto* type = static_cast<jclass>(Object(inClass));
    // The lookup can run the class's static initialiser, so Check may also report an exception
    // raised there.
    jmethodID method = environment.GetStaticMethodID(type, inMethod.c_str(), inSignature.c_str());
    Check("Finding the method", inMethod);
    std::vector<jobject> made;
    const std::vector<jvalue> arguments = Arguments(inArguments, made);
    jvalue result{};
    // The same pairing of return type and union member as in CallMethod, here with the class in
    // place of an object.
    switch (ReturnType(inSignature))
    {
    case 'V':
        environment.CallStaticVoidMethodA(type, method, arguments.data());
        break;
    case 'Z':
        result.z = environment.CallStaticBooleanMethodA(type, method, arguments.data());
        break;
    case 'I':
        result.i = environment.CallStaticIntMethodA(type, method, arguments.data());
        break;
    default:
        result.l = environment.CallStaticObjectMethodA(type, method, arguments.data());
        break;
    }
    for (jobject local : made)
    {
        environment.DeleteLocalRef(local);
    }
    // After an exception the returned value means nothing, so Check has to come before Result
    // keeps it.
    Check("Calling", inMethod);
    return Result(ReturnType(inSignature), result);
}

std::string AndroidJavaBridge::StringOf(JavaRef inString)
{
    JNIEnv& environment = Environment();
    auto* string = static_cast<jstring>(Object(inString));
    const char* characters = environment.GetStringUTFChars(string, nullptr);
    Check("Reading", "a string");
    // Copied before the release, after which the characters are no longer valid. The Java string
    // itself stays in the map until its handle is released.
    std::string text(characters != nullptr ? characters : "");
    environment.ReleaseStringUTFChars(string, characters);
    return text;
}

void AndroidJavaBridge::Release(JavaRef inReference)
{
    const auto found = _references.find(inReference.Id);
    if (found == _references.end())
    {
        // Releasing an empty or already released handle does nothing, whereas using one throws in
        // Object.
        return;
    }
    Environment().DeleteLocalRef(found->second);
    _references.erase(found);
}
