#pragma once
// Ending the program. Every path that ends it goes through here; the hook
// (tests install their own) decides what ending means.

#include <functional>

namespace core {

class ProgramEnd {
public:
    static void Terminate();
    static bool Terminated();
    static void ResetTerminated();
    static void SetTerminateHook(std::function<void()> hook);
};

} // namespace core
