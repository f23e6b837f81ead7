#pragma once
// Message boxes, the input box and the file dialog. A box given no title of
// its own carries the game's title, "Starvault".
#include <QString>
#include <optional>

class QWidget;

namespace sv {

inline const QString kAppTitle = QStringLiteral("Starvault");

enum class Answer { Ok, Cancel, Yes, No };

// OK only.
void messageBox(QWidget* parent, const QString& text, const QString& title = QString());
// OK and Cancel.
Answer okCancelBox(QWidget* parent, const QString& text, const QString& title = QString());
// Yes and No with a warning icon; Enter gives the default answer.
Answer yesNoWarningBox(QWidget* parent, const QString& text, const QString& title = QString(),
                       Answer defaultAnswer = Answer::Yes);
// Prompt, title and preset answer; nullopt when cancelled. The answer is a
// name: its box keeps to the name rule (platform/widgets/NameEntry.h). A
// reader hears `spokenNote` with the box's caption: what the name is for.
std::optional<QString> nameInputBox(QWidget* parent, const QString& prompt, const QString& title,
                                    const QString& preset, const QString& spokenNote = QString());

// A folder that the file dialog's side bar shows first, under a plain name
// of its own instead of the folder's name.
struct Place {
    QString name;
    QString folder;
};

// Shows an open or save dialog with a title and a filter written as
// "Description|pattern" pairs, opening in folder (the current folder if
// empty), with place at the top of its side bar (a folder that exists);
// returns the chosen path or an empty text. The save dialog adds the first
// pattern's extension to a name that does not end in it ("evening" and
// "Campaign v1.2" give "evening.sav" and "Campaign v1.2.sav" for "*.sav";
// platform/system/FileNames.h) and asks before it replaces the file of that
// name, No being the default: No leaves the dialog open.
QString fileDialog(QWidget* parent, const QString& title, const QString& filter, bool save,
                   const QString& folder = QString(), const std::optional<Place>& place = std::nullopt);

// The filter "Saved Games (*.sav)|*.sav" as the file dialog lists it.
QString qtFileFilter(const QString& filter);

}  // namespace sv
