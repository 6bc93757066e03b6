#pragma once
// Every window restores its top-left corner when it loads and saves it when it unloads,
// under "<objectName>Top" and "<objectName>Left" (pixels). Nothing stored opens the window
// at (0, 0); a window saved minimized (negative Left + Top) is centred instead.
class QWidget;
class Settings;

void RestoreFormPosition(QWidget& window, const Settings& settings);
void SaveFormPosition(const QWidget& window, Settings& settings);
void CenterForm(QWidget& window);
