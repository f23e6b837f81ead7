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
// The dialogs open in the saved-games folder, made first if the game has not
// written there yet.
QString dialogFolder() {
    const QString folder = savedGamesFolder();
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}
}  // namespace

std::optional<save::SavedGame> chooseSavedGame(QWidget* parent) {
    const QString path = fileDialog(parent, Texts::tr("Load Saved Game File"), filter(), false, dialogFolder());
    if (path.isEmpty()) return std::nullopt;
    save::LoadResult r = save::readFile(path);
    if (!r.game) {
        messageBox(parent, save::loadMessage(path, r), Texts::tr("Load Game"));
        return std::nullopt;
    }
    return std::move(r.game);
}

void saveGameAs(QWidget* parent, const save::SavedGame& game) {
    QString path = fileDialog(parent, Texts::tr("Save Game File"), filter(), true, dialogFolder());
    if (path.isEmpty()) return;
    path = save::withSavExtension(path);
    save::removeStaleTemporaries(QFileInfo(path).absolutePath());
    if (auto failed = save::writeFile(path, game)) messageBox(parent, save::saveFailureMessage(path, *failed));
}

}  // namespace sv
