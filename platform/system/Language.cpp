/*
 * Swaps the game's and Qt's translation catalogues at run time, holding the installed pair in one
 * function-local static. useLanguage always clears what is installed first, so a catalogue that
 * fails to load leaves English in place. desktopLanguage passes the shipped names and getenv to
 * chooseLanguage.
 */
#include "platform/system/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "core/Texts.h"
#include "platform/system/rules/LanguageChoice.h"

namespace sv {

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");

struct Installed {
    QString language;
    std::unique_ptr<QTranslator> game, qt;
};

Installed& installed() {
    static Installed i;
    return i;
}

std::string translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// The translator leaves the application before it is deleted, so Qt never holds a dangling
// pointer.
void remove(std::unique_ptr<QTranslator>& t) {
    if (t) QCoreApplication::removeTranslator(t.get());
    t.reset();
}

}  // namespace

QStringList shippedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kCatalogues).entryList({QStringLiteral("starvault_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(10, file.size() - 13);
    return languages;
}

QString desktopLanguage() {
    std::vector<std::string> shipped;
    for (const QString& l : shippedLanguages()) shipped.push_back(l.toStdString());
    return QString::fromStdString(chooseLanguage([](const char* name) { return std::getenv(name); }, shipped));
}

bool useLanguage(const QString& language) {
    static const QLocale desktopLocale;  // as the program found it
    Installed& i = installed();
    remove(i.game);
    remove(i.qt);
    i.language.clear();
    setTranslator(nullptr);
    QLocale::setDefault(desktopLocale);
    if (language.isEmpty()) return true;
    auto game = std::make_unique<QTranslator>();
    // On failure the new translator is deleted and the reset state, English, stands.
    if (!game->load(QStringLiteral("starvault_") + language, kCatalogues)) return false;
    QCoreApplication::installTranslator(game.get());
    i.game = std::move(game);
    // Qt's own words (the file dialog, the boxes' buttons), where the system has them.
    auto qt = std::make_unique<QTranslator>();
    // A missing qtbase catalogue leaves Qt's dialogs in English but is not a failure.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        i.qt = std::move(qt);
    }
    i.language = language;
    QLocale::setDefault(QLocale(language));
    setTranslator(translated);
    return true;
}

QString currentLanguage() { return installed().language; }

char decimalMark() {
    // For "de" the locale's mark is ',', so this returns ','; English always gives '.'.
    return installed().language.isEmpty() ? '.' : QLocale(installed().language).decimalPoint().at(0).toLatin1();
}

}  // namespace sv
