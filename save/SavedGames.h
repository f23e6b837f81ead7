#pragma once
// The file side of "&Save Game", "&Load Game", the start menu's "Load Game"
// and the autosave: the dialogs, the player's saved-games folder and the
// messages. What a saved game holds and how it is checked: save/SaveGame.h.
#include <QString>
#include <optional>

#include "save/SaveGame.h"

class QWidget;

namespace sv {

// The player's data folder, where the autosave is written and the dialogs
// open. Tests point it elsewhere with setSavedGamesFolder.
QString savedGamesFolder();
void setSavedGamesFolder(const QString& folder);

// The load dialog in the saved-games folder (made when missing, so the
// dialog always opens there), then the chosen file read and checked. A
// refused file is reported in a box titled "Load Game"; nothing is returned
// then, nor when the dialog is cancelled.
std::optional<save::SavedGame> chooseSavedGame(QWidget* parent);

// The saved game at path, read and checked; a refused file is reported as
// chooseSavedGame reports it, and nothing is returned.
std::optional<save::SavedGame> readSavedGame(QWidget* parent, const QString& path);

// The save dialog in the saved-games folder, which asks before it replaces a
// file; the chosen file (".sav" added to a name without extension), or an
// empty text when the dialog is cancelled. The flow writes it (PlayerSave).
QString chooseSaveFile(QWidget* parent);

// Says that the player's Save to path failed, and why, in a message box.
void reportSaveFailure(QWidget* parent, const QString& path, const QString& reason);

}  // namespace sv
