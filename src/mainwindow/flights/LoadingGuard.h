#pragma once
// Sets the main window's Loading flag (or clears it) for one scope and puts the old
// value back on every way out, so a fill that stops early never leaves the handlers
// silenced or armed by mistake.
class LoadingGuard {
public:
    explicit LoadingGuard(bool& flag, bool value = true) : flag_(flag), old_(flag) { flag_ = value; }
    ~LoadingGuard() { flag_ = old_; }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    bool& flag_;
    bool old_;
};
