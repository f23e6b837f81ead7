#include "save/SavedGames.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmapCache>
#include <QStandardPaths>

#include "platform/windows/Dialogs.h"
#include "platform/system/Memory.h"

namespace sv {

namespace {
// The dialogs' titles and the file kind they list, translated in the player's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(sv::SavedGames)
};
QString filter() { return Texts::tr("Saved Games (*.sav)|*.sav"); }

// The file dialog, and after it what its painting left in Qt's pixmap cache
// (the style's pictures of its controls): nothing on the map needs them, and
// whatever does draws them again.
QString chooseFile(QWidget* parent, const QString& title, bool save, const Place& place) {
    const QString path = fileDialog(parent, title, filter(), save, place.folder, place);
    QPixmapCache::clear();
    returnFreedMemory();
    return path;
}

QString& folderOverride() {
    static QString folder;
    return folder;
}
}  // namespace

QString savedGamesFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setSavedGamesFolder(const QString& folder) { folderOverride() = folder; }

namespace {
// The saved-games folder, made first if the game has not written there yet:
// the dialogs open in it and show it in their side bar, which shows only a
// folder that exists.
Place savedGamesPlace() {
    const QString folder = savedGamesFolder();
    if (!folder.isEmpty()) QDir().mkpath(folder);
    //: The file dialogs' side bar: the place where the game keeps saved games.
    return {Texts::tr("Saved games"), folder};
}
}  // namespace

std::optional<save::SavedGame> chooseSavedGame(QWidget* parent) {
    const Place place = savedGamesPlace();
    const QString path = chooseFile(parent, Texts::tr("Load Saved Game File"), false, place);
    if (path.isEmpty()) return std::nullopt;
    return readSavedGame(parent, path);
}

std::optional<save::SavedGame> readSavedGame(QWidget* parent, const QString& path) {
    save::LoadResult r = save::readFile(path);
    if (!r.game) {
        messageBox(parent, save::loadMessage(path, r), Texts::tr("Load Game"));
        return std::nullopt;
    }
    return std::move(r.game);
}

QString chooseSaveFile(QWidget* parent) {
    const Place place = savedGamesPlace();
    const QString path = chooseFile(parent, Texts::tr("Save Game File"), true, place);
    return path.isEmpty() ? path : save::withSavExtension(path);
}

void reportSaveFailure(QWidget* parent, const QString& path, const QString& reason) {
    messageBox(parent, save::saveFailureMessage(path, reason));
}

}  // namespace sv
