#pragma once
// "Error.txt": one line per entry, the message immediately followed by its source
// (no separator, no date), CR LF, UTF-8: it holds folder and file names of every
// language. A line that cannot be written is lost; logging never stops the program. A log
// kept as a link is written where the link leads, and the link stays.
#include <QString>

class ErrorLog {
public:
    explicit ErrorLog(QString path = {}) : path_(std::move(path)) {}
    void SetPath(const QString& path) { path_ = path; }
    const QString& Path() const { return path_; }

    void LogError(const QString& text, const QString& source) const;
    // Deletes the log file; start-up begins each run with an empty log.
    void Delete() const;

private:
    QString path_;
};
