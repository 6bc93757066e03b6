#pragma once
// Every window restores its top-left corner when it loads and saves it when it unloads,
// under "<objectName>Top" and "<objectName>Left" (pixels). Nothing stored opens the window
// at (0, 0); a stored position is used only when the window would be seen there (its
// top edge on a screen, and a piece of it that can be grabbed): a window saved minimized,
// on a screen that is gone, or with a value such as "9e9" is centred instead.
class QWidget;
class Settings;

void RestoreFormPosition(QWidget& window, const Settings& settings);
void SaveFormPosition(const QWidget& window, Settings& settings);
void CenterForm(QWidget& window);
