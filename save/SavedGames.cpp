#include "save/SavedGames.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/Dialogs.h"

namespace sv {

namespace {
const QString kFilter = QStringLiteral("Saved Games (*.sav)|*.sav");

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
// The folder as the dialogs' side bar shows it; made when missing, as the
// side bar shows only folders that exist.
Place savedGamesPlace() {
    const QString folder = savedGamesFolder();
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return {QStringLiteral("Saved games"), folder};
}
}  // namespace

std::optional<save::SavedGame> chooseSavedGame(QWidget* parent) {
    const QString path = fileDialog(parent, QStringLiteral("Load Saved Game File"), kFilter, false, savedGamesFolder(),
                                    savedGamesPlace());
    if (path.isEmpty()) return std::nullopt;
    return readSavedGame(parent, path);
}

std::optional<save::SavedGame> readSavedGame(QWidget* parent, const QString& path) {
    save::LoadResult r = save::readFile(path);
    if (!r.game) {
        messageBox(parent, save::loadMessage(path, r), QStringLiteral("Load Game"));
        return std::nullopt;
    }
    return std::move(r.game);
}

void saveGameAs(QWidget* parent, const save::SavedGame& game) {
    QString path = fileDialog(parent, QStringLiteral("Save Game File"), kFilter, true, savedGamesFolder(), savedGamesPlace());
    if (path.isEmpty()) return;
    path = save::withSavExtension(path);
    if (auto failed = save::writeFile(path, game)) messageBox(parent, save::saveFailureMessage(path, *failed));
}

bool autosave(const save::SavedGame& game) {
    const QString folder = savedGamesFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    return !save::writeFile(QDir(folder).filePath(save::kAutosaveName), game);
}

}  // namespace sv
