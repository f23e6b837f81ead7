/*
 * Converts raw file-name bytes to a QString and back without loss: each well-formed UTF-8 sequence
 * decodes as usual, and each other byte becomes one lone surrogate U+DC80..U+DCFF, which
 * fileNameBytes turns back into that byte. shownFileName masks those characters for display, and
 * namesNotUtf8 lists folder entries through fileNameFromBytes.
 */
#include "platform/system/FileNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace sv {

namespace {
constexpr char16_t kKeptByte = 0xDC00;  // + the byte (0x80..0xFF)

// The length of the well-formed UTF-8 sequence at bytes[i] (overlong forms,
// surrogates and code points past U+10FFFF are not), or 0.
int sequenceAt(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char b = at(i);
    if (b < 0x80) return 1;
    int n = 0;
    // Lead bytes E0, ED, F0 and F4 narrow this range: E0 and F0 shut out overlong forms, ED the
    // surrogates, and F4 everything past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end of the name is not one, so its lead byte is kept alone.
    if (i + n > bytes.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (int k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

bool isKeptByte(QChar c) { return c.unicode() >= kKeptByte + 0x80 && c.unicode() <= kKeptByte + 0xFF; }
}  // namespace

QString fileNameFromBytes(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int n = sequenceAt(bytes, i);
        // In "caf\xE9.sav", 0xE9 asks for three bytes but '.' is no continuation byte, so it
        // becomes U+DCE9 and reading goes on at the dot.
        if (n == 0) {
            name += QChar(char16_t(kKeptByte + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.constData() + i, n);
            i += n;
        }
    }
    return name;
}

QByteArray fileNameBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        // A character past U+FFFF is held as two surrogates and is encoded whole, as one four-byte
        // sequence.
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        // A kept byte gives back its own value: U+DCE9 - 0xDC00 = 0xE9.
        if (isKeptByte(name[i]))
            bytes += char(u - kKeptByte);
        else
            bytes += QStringView(name).mid(i, pair ? 2 : 1).toUtf8();
        if (pair) ++i;
    }
    return bytes;
}

QString shownFileName(const QString& name) {
    QString shown = name;
    for (QChar& c : shown)
        if (isKeptByte(c)) c = QChar::ReplacementCharacter;
    return shown;
}

QStringList namesNotUtf8(const QString& folder, const QString& extension) {
    QStringList names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(fileNameBytes(folder).constData()), ::closedir);
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (entry->d_name[0] == '.') continue;
        const QString name = fileNameFromBytes(QByteArray(entry->d_name));
        // Only names with at least one kept byte that already carry the extension are listed.
        if (std::none_of(name.begin(), name.end(), isKeptByte) || withExtension(name, extension) != name) continue;
        // What a link names, or an entry of a kind the folder does not say,
        // is looked up (without opening it).
        struct stat st {};
        const bool file = entry->d_type == DT_REG ||
                          ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
                           ::fstatat(::dirfd(dir.get()), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode));
        if (file) names << name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString withExtension(const QString& path, const QString& extension) {
    const QString ending = QLatin1Char('.') + extension;
    // With no '/', lastIndexOf gives -1 and the whole path is the name, so a dot in a folder never
    // counts; "saves/Campaign v1.2" with "sav" becomes "saves/Campaign v1.2.sav".
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

}  // namespace sv
