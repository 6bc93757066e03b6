#pragma once
// The message for a component the program needs but cannot create, after which the
// program ends at once (no window's close handling runs). endProgram is the ending;
// tests pass their own.
#include <functional>

class Prompts;

inline constexpr const char* kComponentOutOfDateText =
    "A component that this program uses is out of date, please visit\n"
    "the web site were you got this program and get the latest version.";

void ShowComponentOutOfDate(Prompts& prompts, const std::function<void()>& endProgram = {});
