/*
 * Stands in for the Java side so that Android code can run and be checked without a Java machine.
 * A reference is a number whose name is kept in one table, and log lines are built from those
 * names, so a call reads as text instead of numbers. Field and method calls are logged first, then
 * fail if asked to, and make their result last, so a failed call shows in the log but leaves no
 * reference behind. Nested bridges must end in the reverse order of their creation, since a bridge
 * puts back the one it replaced.
 */
#pragma once

#include "engine/platform/JavaBridge.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// A Java bridge for tests: it writes every call, in order, as one line into Calls, hands out references
// named after what made them, answers static int fields from StaticInts and getPackageName with
// PackageName, and throws JavaError for a field or method named in Failing. Live() counts the references
// not released.
class FakeJavaBridge : public JavaBridge
{
public:
    std::vector<std::string> Calls;
    // The key is the class name as given to FindClass, a dot and the field: field X of class a/b/C
    // is "a/b/C.X". A field without an entry reads as 0.
    std::map<std::string, int> StaticInts;
    std::string PackageName = "org.dravik.solvenne";
    // Holds bare names without the class, so an entry fails that name in whichever class it is
    // used. FindClass, NewObject and CurrentActivity do not look here.
    std::set<std::string> Failing;

    // Installed while it lives.
    FakeJavaBridge() { _previous = JavaBridge::SetCurrent(this); }
    ~FakeJavaBridge() override { JavaBridge::SetCurrent(_previous); }

    // Asking for the same class or activity twice makes two references, and both must be released
    // before this is 0 again.
    std::size_t Live() const { return _names.size(); }

    JavaRef CurrentActivity() override
    {
        Calls.push_back("CurrentActivity");
        return Make("activity");
    }

    JavaRef FindClass(const std::string& inClassName) override
    {
        Calls.push_back("FindClass " + inClassName);
        return Make(inClassName);
    }

    int GetStaticIntField(JavaRef inClass, const std::string& inField) override
    {
        // The full class name stays here, unlike in GetStaticObjectField, because it is also the
        // key into StaticInts.
        const std::string name = NameOf(inClass) + "." + inField;
        Calls.push_back("GetStaticIntField " + name);
        FailIfAsked(inField);
        const auto found = StaticInts.find(name);
        return found != StaticInts.end() ? found->second : 0;
    }

    JavaRef GetStaticObjectField(JavaRef inClass, const std::string& inField, const std::string&) override
    {
        const std::string name = ShortName(NameOf(inClass)) + "." + inField;
        Calls.push_back("GetStaticObjectField " + name);
        FailIfAsked(inField);
        return Make(name);
    }

    JavaRef NewObject(JavaRef inClass, const std::string& inSignature,
                      const std::vector<JavaValue>& inArguments) override
    {
        // The signature is logged for constructors alone, so one without arguments ends in
        // "()V()": first the signature, then the empty argument list.
        Calls.push_back("NewObject " + NameOf(inClass) + " " + inSignature + Render(inArguments));
        return Make(ShortName(NameOf(inClass)));
    }

    JavaValue CallMethod(JavaRef inObject, const std::string& inMethod, const std::string& inSignature,
                         const std::vector<JavaValue>& inArguments) override
    {
        Calls.push_back(NameOf(inObject) + "." + inMethod + Render(inArguments));
        FailIfAsked(inMethod);
        // The result is named after the method, except for getPackageName, whose name is a marker
        // that StringOf turns into PackageName.
        return Result(inSignature, inMethod == "getPackageName" ? "packageName" : inMethod);
    }

    JavaValue CallStaticMethod(JavaRef inClass, const std::string& inMethod, const std::string& inSignature,
                               const std::vector<JavaValue>& inArguments) override
    {
        Calls.push_back(ShortName(NameOf(inClass)) + "::" + inMethod + Render(inArguments));
        FailIfAsked(inMethod);
        return Result(inSignature, inMethod);
    }

    std::string StringOf(JavaRef inString) override
    {
        // A string reference other than the marker has its own name as its text.
        return NameOf(inString) == "packageName" ? PackageName : NameOf(inString);
    }

    // Leaves no line in Calls. Releasing the same reference again erases nothing and leaves Live
    // unchanged.
    void Release(JavaRef inReference) override { _names.erase(inReference.Id); }

private:
    JavaRef Make(const std::string& inName)
    {
        // Numbers start at 1 and are not used again, so a released reference cannot come to mean a
        // newer object.
        const JavaRef reference{++_next};
        _names[reference.Id] = inName;
        return reference;
    }

    std::string NameOf(JavaRef inReference) const
    {
        const auto found = _names.find(inReference.Id);
        // Use after release does not stop the test but shows up as "<released>" in the log line.
        return found != _names.end() ? found->second : "<released>";
    }

    static std::string ShortName(const std::string& inClassName)
    {
        // "android/content/Intent" becomes "Intent"; a name without a slash stays whole.
        const std::size_t slash = inClassName.rfind('/');
        return slash == std::string::npos ? inClassName : inClassName.substr(slash + 1);
    }

    JavaValue Result(const std::string& inSignature, const std::string& inName)
    {
        // The return type follows the closing parenthesis: "(I)Z" gives 'Z', a boolean, and 'L' or
        // '[' an object or array. Without a parenthesis, npos + 1 wraps to 0 and the first
        // character decides.
        const char type = inSignature[inSignature.find(')') + 1];
        if (type == 'Z')
        {
            return true;
        }
        if (type == 'L' || type == '[')
        {
            return Make(inName);
        }
        // Other return types, void and numbers among them, get a default-constructed value.
        return {};
    }

    void FailIfAsked(const std::string& inName) const
    {
        if (Failing.count(inName) != 0)
        {
            throw JavaError(inName + " failed");
        }
    }

    // Writes arguments as they might stand in source: true, 7 and the list a, b become (true, 7,
    // ["a", "b"]). References appear by name without quotes, which tells them from strings.
    std::string Render(const std::vector<JavaValue>& inArguments) const
    {
        std::string text = "(";
        for (std::size_t i = 0; i < inArguments.size(); ++i)
        {
            text += i == 0 ? "" : ", ";
            const JavaValue& value = inArguments[i];
            if (const auto* flag = std::get_if<bool>(&value))
            {
                text += *flag ? "true" : "false";
            }
            else if (const auto* number = std::get_if<int>(&value))
            {
                text += std::to_string(*number);
            }
            else if (const auto* string = std::get_if<std::string>(&value))
            {
                text += "\"" + *string + "\"";
            }
            else if (const auto* strings = std::get_if<std::vector<std::string>>(&value))
            {
                text += "[";
                for (std::size_t j = 0; j < strings->size(); ++j)
                {
                    text += (j == 0 ? "\"" : ", \"") + (*strings)[j] + "\"";
                }
                text += "]";
            }
            else if (const auto* reference = std::get_if<JavaRef>(&value))
            {
                text += NameOf(*reference);
            }
        }
        return text + ")";
    }

    JavaBridge* _previous = nullptr;
    std::map<std::uint64_t, std::string> _names;
    std::uint64_t _next = 0;
};
