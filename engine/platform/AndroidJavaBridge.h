#pragma once

#include "JavaBridge.h"

#include <jni.h>

#include <cstdint>
#include <unordered_map>

// The Java bridge of Android, over the JNI environment SDL gives the main thread. It keeps the local
// references it hands out under numbered ids and deletes them on Release.
class AndroidJavaBridge : public JavaBridge
{
public:
    JavaRef CurrentActivity() override;
    JavaRef FindClass(const std::string& inClassName) override;
    int GetStaticIntField(JavaRef inClass, const std::string& inField) override;
    JavaRef GetStaticObjectField(JavaRef inClass, const std::string& inField,
                                 const std::string& inSignature) override;
    JavaRef NewObject(JavaRef inClass, const std::string& inSignature,
                      const std::vector<JavaValue>& inArguments) override;
    JavaValue CallMethod(JavaRef inObject, const std::string& inMethod, const std::string& inSignature,
                         const std::vector<JavaValue>& inArguments) override;
    JavaValue CallStaticMethod(JavaRef inClass, const std::string& inMethod, const std::string& inSignature,
                               const std::vector<JavaValue>& inArguments) override;
    std::string StringOf(JavaRef inString) override;
    void Release(JavaRef inReference) override;

private:
    JNIEnv& Environment() const;
    jobject Object(JavaRef inReference) const;
    JavaRef Keep(jobject inObject);
    // Throws JavaError, naming inWhat, when the last call raised a Java exception.
    void Check(const char* inWhat, const std::string& inName) const;
    // The arguments as JNI values; strings made here are deleted by the caller through outMade.
    std::vector<jvalue> Arguments(const std::vector<JavaValue>& inArguments, std::vector<jobject>& outMade);
    JavaValue Result(char inReturnType, const jvalue& inValue);

    std::unordered_map<std::uint64_t, jobject> _references;
    std::uint64_t _nextId = 0;
};
