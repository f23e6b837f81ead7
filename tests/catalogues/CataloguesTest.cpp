// The translation catalogues: every text translated, its placeholders kept,
// and the access keys of each menu and screen still unique. The catalogues
// read are those in STARVAULT_CATALOGUES (a folder), else the game's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <vector>

namespace {

// One message of a .ts catalogue: its context, source and comment, and either one translation or,
// for a plural message, each form in order. type is the translation's type attribute, empty when
// it has none.
struct Message {
    QString context, comment, source, translation, type;
    bool numerus = false;  // a count's plural forms, one text each
    QStringList forms;
};

// Streams the file once, carrying the current context name from element to element; a message
// fills as its children arrive and is kept when its end tag is read. A failed open or parse is
// recorded with EXPECT rather than ASSERT, so the test goes on with what was read.
std::vector<Message> readCatalogue(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) messages.push_back(m);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("message")) {
            // A fresh message keeps only the running context, so nothing from the previous
            // message, its plural forms included, leaks into it.
            m = Message{context, {}, {}, {}, {}};
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds numerusform children, so its text is not read here; the
            // reader stays on the element and meets each form below as its own start element.
            if (!m.numerus) m.translation = xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            m.forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString folder() {
    const QByteArray given = qgetenv("STARVAULT_CATALOGUES");
    // A variable that is set but empty counts as unset and falls back to the source tree's
    // translations folder.
    return given.isEmpty() ? QStringLiteral(STARVAULT_SOURCE_DIR "/translations") : QString::fromLocal8Bit(given);
}

QStringList catalogues() {
    QStringList paths;
    // Only starvault_*.ts files, sorted by name; a missing folder gives an empty list.
    for (const QString& f : QDir(folder()).entryList({QStringLiteral("starvault_*.ts")}, QDir::Files, QDir::Name))
        paths << QDir(folder()).filePath(f);
    return paths;
}

// A multiset, so order does not count but repeats do: "%2 %1" matches "%1 %2", while "%1 of %1"
// does not match "%1". "%L1" is its own mark, and "%n" is never matched.
std::multiset<QString> placeholders(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%L?\\d+"));
    std::multiset<QString> found;
    for (const auto& m : mark.globalMatch(text)) found.insert(m.captured());
    return found;
}

// The access key a caption marks with "&" ("&&" is a plain "&"), lower case; none gives 0.
QChar accessKey(const QString& caption) {
    // The loop stops one short of the end, so a trailing "&" marks nothing; in "Save && &Quit" the
    // pair is skipped and the key is q.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) { ++i; continue; }
        return caption[i + 1].toLower();
    }
    return QChar();
}

std::string where(const QString& path, const Message& m) {
    return (QFileInfo(path).fileName() + QStringLiteral(": ") + m.context + QStringLiteral(" \"") + m.source +
            QStringLiteral("\""))
        .toStdString();
}

}  // namespace

TEST(Catalogues, EveryTextIsTranslatedWithItsPlaceholders) {
    const QStringList paths = catalogues();
    EXPECT_EQ(paths.size(), 2) << folder().toStdString();
    for (const QString& path : paths) {
        const std::vector<Message> messages = readCatalogue(path);
        // More than 100 messages guards against a truncated catalogue or one the reader mostly
        // failed to parse.
        EXPECT_GT(messages.size(), 100u) << path.toStdString();
        for (const Message& m : messages) {
            // Any type attribute on a translation fails, so an unfinished or obsolete entry cannot
            // pass.
            EXPECT_TRUE(m.type.isEmpty()) << where(path, m) << " is " << m.type.toStdString();
            if (m.numerus) {
                // Every plural form, the count %n included.
                EXPECT_TRUE(m.source.contains(QLatin1String("%n"))) << where(path, m);
                EXPECT_FALSE(m.forms.isEmpty()) << where(path, m);
                for (const QString& form : m.forms) {
                    EXPECT_FALSE(form.trimmed().isEmpty()) << where(path, m);
                    EXPECT_TRUE(form.contains(QLatin1String("%n"))) << where(path, m) << ": " << form.toStdString();
                    // %n is checked on its own above, since the numbered marks compared here never
                    // include it.
                    EXPECT_EQ(placeholders(form), placeholders(m.source)) << where(path, m);
                }
                continue;
            }
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where(path, m);
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where(path, m);
        }
    }
}

// A context (with its comment, for the map's menus) is one screen or menu:
// two of its captions may share an access key only where the English ones do.
TEST(Catalogues, AccessKeysStayUniqueInEachMenuAndScreen) {
    for (const QString& path : catalogues()) {
        std::map<QString, std::vector<Message>> groups;
        for (const Message& m : readCatalogue(path)) {
            // Captions without a key in English are left out, so each group holds only keyed
            // captions.
            if (accessKey(m.source).isNull()) continue;
            EXPECT_FALSE(accessKey(m.translation).isNull()) << where(path, m) << " lost its access key";
            // Context and comment together name a group, so menus sharing a context but not a
            // comment are checked apart.
            groups[m.context + QLatin1Char('|') + m.comment].push_back(m);
        }
        EXPECT_GE(groups.size(), 8u) << path.toStdString();
        for (const auto& [group, captions] : groups)
            for (std::size_t i = 0; i < captions.size(); ++i)
                for (std::size_t j = i + 1; j < captions.size(); ++j) {
                    const Message &a = captions[i], &b = captions[j];
                    // Pairs whose English captions already share a key are exempt; every other
                    // pair must differ in translation.
                    if (accessKey(a.source) == accessKey(b.source)) continue;
                    EXPECT_NE(accessKey(a.translation), accessKey(b.translation))
                        << where(path, a) << " and \"" << b.source.toStdString() << "\" share a key";
                }
    }
}
