/*
 * Turns a failed check into a panic whose message joins the caller's name for the value with the
 * fault. Checks that name a value go through Check, which passes failures to IsTrue, the one place
 * that looks at the build and calls Panic. The source location is taken in the outermost call and
 * handed down, so the logged line names the method that made the check.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "foundation/debug_utils.h"
#include "foundation/enum_utils.h"

// Argument checks that panic in a development build and do nothing in a shipped one.
namespace lf::DebugUtils::Assert {

inline void IsTrue(bool condition, std::string_view message, Caller caller = Caller::current()) {
    if (build::IsDev && !condition) Panic(message, caller);
}

inline void IsFalse(bool condition, std::string_view message, Caller caller = Caller::current()) {
    IsTrue(!condition, message, caller);
}

// Formats the text only after a failure, so a passing check builds no string. HasIndex with index
// 3 on a three-element list named "slots" gives "slots lacks the index". The caller has no default
// here, so a helper that forgets to pass it on does not compile.
inline void Check(bool condition, std::string_view valueName, std::string_view fault, Caller caller) {
    if (!condition) IsTrue(false, fmt::format("{} {}", valueName, fault), caller);
}

// A Ref to a destroyed object counts as null.
void IsNotNull(const auto& obj, std::string_view valueName, Caller caller = Caller::current()) {
    Check(static_cast<bool>(obj), valueName, "is null", caller);
}

void IsNull(const auto& obj, std::string_view valueName, Caller caller = Caller::current()) {
    Check(!obj, valueName, "is not null", caller);
}

template <class T>
void AreEqual(const T& expected, const T& actual, std::string_view valueName, Caller caller = Caller::current()) {
    Check(expected == actual, valueName, "is not the expected value", caller);
}

template <class T>
void AreNotEqual(const T& notExpected, const T& actual, std::string_view valueName, Caller caller = Caller::current()) {
    Check(notExpected != actual, valueName, "has a forbidden value", caller);
}

template <class Enum>
void IsValidEnum(Enum value, std::string_view valueName, std::initializer_list<Enum> invalids = {},
                 Caller caller = Caller::current()) {
    // A declared member still fails when it is listed in `invalids`; with the default empty list,
    // being declared is enough.
    Check(EnumUtils::IsDefined(value) && std::ranges::count(invalids, value) == 0, valueName, "is not valid", caller);
}

void HasIndex(const auto& list, int index, std::string_view valueName, Caller caller = Caller::current()) {
    // std::ssize is signed, so a negative index is compared as it is.
    Check(index >= 0 && index < std::ssize(list), valueName, "lacks the index", caller);
}

void HasElement(const auto& list, const auto& element, std::string_view valueName, Caller caller = Caller::current()) {
    Check(std::ranges::find(list, element) != std::end(list), valueName, "lacks the element", caller);
}

void HasKey(const auto& dict, const auto& key, std::string_view valueName, Caller caller = Caller::current()) {
    Check(dict.contains(key), valueName, "lacks the key", caller);
}

void HasNotKey(const auto& dict, const auto& key, std::string_view valueName, Caller caller = Caller::current()) {
    Check(!dict.contains(key), valueName, "has the key already", caller);
}

void HasNotNull(const auto& list, std::string_view valueName, Caller caller = Caller::current()) {
    // An empty list passes. In a development build the first null throws, which ends the walk.
    for (const auto& element : list) Check(static_cast<bool>(element), valueName, "holds a null", caller);
}

}  // namespace lf::DebugUtils::Assert
