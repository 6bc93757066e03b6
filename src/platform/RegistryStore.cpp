/*
 * Keeps a registry-like tree as one JSON object per root, addressing each root by its number as
 * text and each key path by lower-cased parts. Every change runs the same way: Load the content,
 * rebuild the changed branch with the recursive Modify, then Commit. Commit writes at once, or,
 * while a Batch lives, keeps the result in held_ for the last Batch's destructor to write. Outside
 * a batch, Load rereads the file on every call; inside one it reads once and caches through
 * mutable members. ReadFile renames an unparsable file aside, so the next Write cannot overwrite
 * it.
 */
#include "platform/RegistryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

// File layout: { "<root number>": key }, key = { "keys": { name: key }, "values": { name: value }
// }, value = { "name": original name, "type": "sz" | "dword", "data": text | number }. Object
// member names are the lower-cased names, so look-ups ignore letter case.
namespace {

// The root's enum value as decimal text, so CurrentUser (0x80000001) is stored under "2147483649".
QString RootName(RootKey root) { return QString::number(static_cast<quint32>(root)); }

QStringList SplitKey(const QString& subKey) {
    QStringList parts;
    // Both '/' and '\' separate parts, and empty parts from doubled or edge separators are
    // dropped, so "A//b\" gives a, b.
    for (const QString& part : QString(subKey).replace('/', '\\').split('\\', Qt::SkipEmptyParts))
        parts << part.toLower();
    return parts;
}

// Finds the key object along parts; returns false when a key is missing.
bool FindKey(const QJsonObject& rootKey, const QStringList& parts, QJsonObject* found) {
    // An empty parts list finds the root key itself, so KeyExists with an empty subKey is true
    // even on an empty store.
    QJsonObject key = rootKey;
    for (const QString& part : parts) {
        const QJsonObject keys = key.value("keys").toObject();
        if (!keys.contains(part)) return false;
        key = keys.value(part).toObject();
    }
    *found = key;
    return true;
}

// Applies change to the key at parts (created with its parents when create is set).
template <typename Change>
QJsonObject Modify(QJsonObject key, const QStringList& parts, int depth, Change change) {
    // Copies each level on the way down, applies change at the target, and reinserts the copies on
    // the way up, since value() hands out copies. A missing key reads as an empty object and is
    // created by the reinsertion.
    if (depth == parts.size()) {
        change(key);
        return key;
    }
    QJsonObject keys = key.value("keys").toObject();
    keys.insert(parts[depth],
                Modify(keys.value(parts[depth]).toObject(), parts, depth + 1, change));
    key.insert("keys", keys);
    return key;
}

QString DatedCopyName(const QString& path) {
    // The timestamp has one-second resolution, so a second copy set aside within the same second
    // gets "-2", then "-3", from the loop.
    const QString base =
        path + ".unreadable-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n) name = base + "-" + QString::number(n);
    return name;
}

}  // namespace

QJsonObject RegistryStore::Load() const {
    // Outside a batch every call rereads the file, so a change written by another running instance
    // is seen.
    if (batches_ == 0) return ReadFile();
    if (!cached_) {
        held_ = ReadFile();
        cached_ = true;
    }
    return held_;
}

QJsonObject RegistryStore::ReadFile() const {
    // Opened without waiting. What is no file (a pipe, a folder, a link that leads nowhere)
    // holds no settings and is left where it stands: the write refuses it.
    if (!IsRegularFile(filePath_)) return {};
    const FileRead read = ReadRegularFile(filePath_);
    const bool readable = read.ok;
    const QByteArray& bytes = read.bytes;
    // A file that is empty or holds only whitespace is an empty store and is not set aside.
    if (readable && bytes.trimmed().isEmpty()) return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A failed read also falls through to the set-aside, as does valid JSON whose top level is not
    // an object.
    if (readable && error.error == QJsonParseError::NoError && document.isObject())
        return document.object();
    // Keep what the user had; the next write must not replace it. A link's target is
    // kept beside itself, so that the link stays and the next write makes its target anew.
    const QString file = ResolvedFilePath(filePath_);
    const QString copy = DatedCopyName(file);
    // setAside_ changes only when the rename succeeds; in either case this call returns an empty
    // store.
    if (QFile::rename(file, copy)) setAside_ = copy;
    return {};
}

void RegistryStore::Commit(const QJsonObject& before, const QJsonObject& all) {
    // The comparison is with the content read before the change, so writing a value that is
    // already there causes no write and sets no batch flag.
    if (all == before) return;
    if (batches_ > 0) {
        // held_ takes the change and Load returns it next, so later calls within the batch build
        // on it.
        held_ = all;
        changed_ = true;
        return;
    }
    Write(all);
}

void RegistryStore::Write(const QJsonObject& all) {
    // Counts attempts, failed ones included.
    ++writes_;
    const QString folder = QFileInfo(filePath_).absolutePath();
    QString error;
    // mkpath creates the config folder on first use and succeeds when it already exists.
    if (!QDir().mkpath(folder)) {
        error = "Cannot create the folder " + folder;
    } else {
        const WriteOutcome out = WriteFileAtomic(filePath_, QJsonDocument(all).toJson(),
                                                 IfExists::Replace, nullptr, AtLink::Own);
        if (!out.ok) error = out.error;
    }
    // A later success clears writeError_, but failureTold_ stays set, so the handler fires only
    // for the first failure in this store's life.
    writeError_ = error;
    if (error.isEmpty() || failureTold_) return;
    failureTold_ = true;
    if (onWriteFailed_) onWriteFailed_(error);
}

template <typename Change>
void RegistryStore::ModifyFile(RootKey root, const QString& subKey, Change change) {
    const QJsonObject before = Load();
    QJsonObject all = before;
    all.insert(RootName(root),
               Modify(all.value(RootName(root)).toObject(), SplitKey(subKey), 0, change));
    Commit(before, all);
}

RegistryStore::RegistryStore(QString filePath) : filePath_(std::move(filePath)) {}

RegistryStore::Batch::Batch(RegistryStore& store) : store_(store) { ++store_.batches_; }

RegistryStore::Batch::~Batch() {
    // Only the outermost Batch writes; a nested one only lowers the count.
    if (--store_.batches_ > 0) return;
    if (store_.changed_) store_.Write(store_.held_);
    // Clearing cached_ and held_ makes the next Load read the file again.
    store_.changed_ = store_.cached_ = false;
    store_.held_ = {};
}

QString RegistryStore::DefaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath("ZEV Edit/registry.json");
}

QVariant RegistryStore::Read(RootKey root, const QString& subKey, const QString& valueName) const {
    QJsonObject key;
    // A missing key on the path gives an invalid QVariant, as a missing value does.
    if (!FindKey(Load().value(RootName(root)).toObject(), SplitKey(subKey), &key)) return {};
    const QJsonObject values = key.value("values").toObject();
    const QString name = valueName.toLower();
    if (!values.contains(name)) return {};
    const QJsonObject value = values.value(name).toObject();
    const QString type = value.value("type").toString();
    if (type == "sz") return value.value("data").toString();
    // Data is stored as a JSON double, which holds every 32-bit value exactly, and is cast back to
    // quint32; an unknown type reads as nothing.
    if (type == "dword") return static_cast<quint32>(value.value("data").toDouble());
    return {};
}

bool RegistryStore::KeyExists(RootKey root, const QString& subKey) const {
    QJsonObject key;
    return FindKey(Load().value(RootName(root)).toObject(), SplitKey(subKey), &key);
}

void RegistryStore::CreateKey(RootKey root, const QString& subKey) {
    // An empty change still runs Modify, which creates every missing key on the path; when all
    // keys exist, Commit sees no difference and writes nothing.
    ModifyFile(root, subKey, [](QJsonObject&) {});
}

void RegistryStore::WriteText(RootKey root, const QString& subKey, const QString& valueName,
                              const QString& value) {
    ModifyFile(root, subKey, [&](QJsonObject& key) {
        QJsonObject values = key.value("values").toObject();
        // The value is stored under its lower-cased name but keeps its spelling in "name", so
        // writing "PATH" after "Path" replaces the single entry.
        values.insert(valueName.toLower(),
                      QJsonObject{{"name", valueName}, {"type", "sz"}, {"data", value}});
        key.insert("values", values);
    });
}

void RegistryStore::WriteDword(RootKey root, const QString& subKey, const QString& valueName,
                               quint32 value) {
    ModifyFile(root, subKey, [&](QJsonObject& key) {
        QJsonObject values = key.value("values").toObject();
        values.insert(valueName.toLower(), QJsonObject{{"name", valueName},
                                                       {"type", "dword"},
                                                       {"data", static_cast<double>(value)}});
        key.insert("values", values);
    });
}

void RegistryStore::DeleteTree(RootKey root, const QString& subKey) {
    QStringList parts = SplitKey(subKey);
    // Deleting a key that does not exist returns before any change, so nothing is written.
    if (!KeyExists(root, subKey)) return;
    const QJsonObject before = Load();
    QJsonObject all = before;
    if (parts.isEmpty()) {
        // An empty subKey removes the root's whole entry from the file.
        all.remove(RootName(root));
    } else {
        // Modify walks to the parent and removes the last part from its keys. KeyExists has
        // already confirmed the path, so no key is created on the way.
        const QString last = parts.takeLast();
        all.insert(RootName(root),
                   Modify(all.value(RootName(root)).toObject(), parts, 0, [&](QJsonObject& parent) {
                       QJsonObject keys = parent.value("keys").toObject();
                       keys.remove(last);
                       parent.insert("keys", keys);
                   }));
    }
    Commit(before, all);
}
