#include "save/SavedGames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Dialogs.h"

namespace sv {

namespace {
// The dialogs' titles and the file kind they list, translated in the player's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(sv::SavedGames)
};
QString filter() { return Texts::tr("Saved Games (*.sav)|*.sav"); }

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
    const QString path = fileDialog(parent, Texts::tr("Load Saved Game File"), filter(), false, place.folder, place);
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

void saveGameAs(QWidget* parent, const save::SavedGame& game) {
    const Place place = savedGamesPlace();
    QString path = fileDialog(parent, Texts::tr("Save Game File"), filter(), true, place.folder, place);
    if (path.isEmpty()) return;
    path = save::withSavExtension(path);
    save::removeStaleTemporaries(QFileInfo(path).absolutePath());
    if (auto failed = save::writeFile(path, game)) messageBox(parent, save::saveFailureMessage(path, *failed));
}

}  // namespace sv
