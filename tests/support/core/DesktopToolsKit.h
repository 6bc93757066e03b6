#pragma once
// Desktop tools that record each run instead of starting a program.
#include <QList>
#include <QPair>
#include <QStringList>

#include "platform/DesktopTools.h"

class RecordingTools : public DesktopTools {
public:
    QList<QPair<QString, QStringList>> runs;
    void Run(const QString& program, const QStringList& args) override { runs.append({program, args}); }
};
