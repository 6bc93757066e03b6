#pragma once
// The file, folder and colour dialogs the windows use. Every call is modal and shows no
// message of its own; a cancel gives what stands for no choice: an empty text, an empty
// list, or the colour passed in. Filters are in the form "Description|pattern|..."
// ("Sound file (*.wav)|*.wav") and match without regard to letter case.
// The program's real one is WidgetDialogService (services/gui/WidgetDialogs.h); tests use
// ScriptedDialogs (services/ScriptedDialogs.h).
#include <QString>
#include <QStringList>

// A Windows colour value &HBBGGRR (red in the lowest byte); with the high bit set it
// names a system colour (&H8000000F is the button face).
using ColorRef = quint32;

class DialogService {
public:
    virtual ~DialogService() = default;

    // One existing file; it starts in the folder stored under the setting settingName
    // (the home folder when none) and stores the chosen file's folder there.
    virtual QString OpenFileDialog(const QString& title, const QString& filter,
                                   const QString& settingName) = 0;
    // Empties files, then fills it with every chosen file's full path.
    virtual void OpenFilesDialog(QStringList& files, const QString& title, const QString& filter,
                                 const QString& settingName) = 0;
    // The path to save to; asks before an existing file is replaced. defaultName may be
    // a bare name or a full path.
    virtual QString SaveFileDialog(const QString& title, const QString& defaultName,
                                   const QString& filter, const QString& startFolder) = 0;
    virtual ColorRef ColorDialog(ColorRef initialColor) = 0;
    // The chosen folder ending with a separator ("/" stays "/").
    virtual QString FolderDialog(const QString& title, bool allowNewUI,
                                 const QString& startFolder) = 0;
};
