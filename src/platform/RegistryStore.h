#pragma once
// Our stand-in for the registry: a tree of keys holding named text or 32-bit values,
// kept in one JSON file. Key and value names compare without regard to letter case.
// Each call reads the file afresh and every change is written back at once (atomically and
// flushed to disk), so two running instances see each other's writes; a change that leaves
// the store as it was writes nothing. Within a Batch the file is read once and written
// once at its end. A read that fails gives "nothing" (an invalid QVariant). A write that
// fails is lost, as callers expect, but never silently: the first one of a run is handed
// to the handler set with OnWriteFailed (the window tells the user and logs it), and
// WriteError keeps the last reason.
// A settings file kept as a link (a dotfiles folder) is the user's own: it is written at
// the link's target, wherever that is, atomically, and the link stays; a link that leads
// nowhere makes its target when the target's folder exists.
// A file that cannot be read as a store is never written over: it is renamed to a dated
// copy beside it ("registry.json.unreadable-yyyyMMdd-hhmmss") and the store starts empty;
// SetAsideCopy names that copy so that the program can tell the user. What is no file at
// the name (a pipe, a folder, a link that leads nowhere) holds no settings and stays as it
// is: it is never written.
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <functional>

enum class RootKey : quint32 { ClassesRoot = 0x80000000u, CurrentUser = 0x80000001u };

class RegistryStore {
public:
    explicit RegistryStore(QString filePath);

    // The user's store: "registry.json" in the user's config folder for this program.
    static QString DefaultFilePath();

    const QString& FilePath() const { return filePath_; }

    // QString for text values, quint32 for 32-bit values, invalid for nothing.
    // An empty valueName reads the key's default value.
    QVariant Read(RootKey root, const QString& subKey, const QString& valueName) const;
    bool KeyExists(RootKey root, const QString& subKey) const;

    void CreateKey(RootKey root, const QString& subKey);
    void WriteText(RootKey root, const QString& subKey, const QString& valueName,
                   const QString& value);
    void WriteDword(RootKey root, const QString& subKey, const QString& valueName, quint32 value);
    // Removes the key with all its sub-keys and values; an empty subKey empties the root.
    void DeleteTree(RootKey root, const QString& subKey);

    // The dated copy an unreadable file was kept as in this run; "" when none.
    const QString& SetAsideCopy() const { return setAside_; }
    // How often this store has written its file.
    int Writes() const { return writes_; }
    // Why the last write failed; "" when every write went to disk.
    const QString& WriteError() const { return writeError_; }
    // Called with the reason of the first write of this store that fails (once a run).
    void OnWriteFailed(std::function<void(const QString&)> handler) {
        onWriteFailed_ = std::move(handler);
    }

    // While one lives, the store works on the content it read first and keeps its changes;
    // the last one to end writes them, once. For a sequence such as the start-up, where no
    // other instance runs.
    class Batch {
    public:
        explicit Batch(RegistryStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        RegistryStore& store_;
    };

private:
    QJsonObject Load() const;
    QJsonObject ReadFile() const;
    // Writes all unless it equals what the file held before the change.
    void Commit(const QJsonObject& before, const QJsonObject& all);
    void Write(const QJsonObject& all);
    template <typename Change>
    void ModifyFile(RootKey root, const QString& subKey, Change change);

    QString filePath_;
    mutable QString setAside_;
    int batches_ = 0;
    mutable bool cached_ = false;  // held_ is the content while a batch lives
    mutable QJsonObject held_;
    bool changed_ = false;  // held_ differs from the file
    int writes_ = 0;
    QString writeError_;
    bool failureTold_ = false;
    std::function<void(const QString&)> onWriteFailed_;
};
