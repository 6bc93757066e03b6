#pragma once
// What the preferences tests share: a small game folder on disk, a recorder for the
// desktop tools, and finding the dialog's controls by name.
#include <QAbstractButton>

#include "DesktopToolsKit.h"
#include "TestKit.h"

// A game folder under the test's root: an "il2fb.exe", one skin folder with two skins,
// one pilot and one nose-art picture, all named with tag so that two games differ.
inline QString MakeGame(const TestEnv& env, const QString& relative, const QString& tag) {
    env.WriteFile(relative + "/il2fb.exe", "");
    env.WriteFile(relative + "/PaintSchemes/Skins/Bf-109G-2/" + tag + "_a.bmp", "BM");
    env.WriteFile(relative + "/PaintSchemes/Skins/Bf-109G-2/" + tag + "_b.bmp", "BM");
    env.WriteFile(relative + "/PaintSchemes/Pilots/" + tag + "_pilot.bmp", "BM");
    env.WriteFile(relative + "/PaintSchemes/Noseart/" + tag + "_nose.bmp", "BM");
    return env.Path(relative);
}

template <typename T = QAbstractButton>
T* Control(QWidget& window, const char* name) {
    return window.findChild<T*>(name);
}
