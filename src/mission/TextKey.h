#pragma once
// A short text (a flight's name, a value of a mission line) as the key of a QHash. Qt
// hashes a string with the processor's AES unit where there is one; for texts this short
// that costs many times the lookup itself (about 90 ns a key against 5 ns for the loop
// below, measured on our build machine), and a mission's read looks up thousands.
#include <QHash>
#include <QStringView>

struct TextKey {
    QStringView text;

    friend bool operator==(TextKey a, TextKey b) { return a.text == b.text; }
};

// FNV-1a over the UTF-16 code units, its high half folded into the low bits QHash uses.
inline size_t qHash(TextKey key, size_t seed = 0) {
    quint64 hash = 14695981039346656037ULL ^ seed;
    for (const QChar c : key.text) {
        hash ^= c.unicode();
        hash *= 1099511628211ULL;
    }
    return size_t(hash ^ (hash >> 32));
}
