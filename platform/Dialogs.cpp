#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Fonts.h"
#include "platform/Surface.h"

namespace sv {

namespace {
QString titleOr(const QString& t) { return t.isEmpty() ? kAppTitle : t; }

int runBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title,
           QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    // Texts break their lines with CR LF; the box shows each as one line break.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, titleOr(title), shown, buttons, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setFont(screenFont(8.25));
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    const int r = box.exec();
    returnKeyboardTo(parent);
    return r;
}
}  // namespace

void messageBox(QWidget* parent, const QString& text, const QString& title) {
    runBox(parent, QMessageBox::NoIcon, text, title, QMessageBox::Ok);
}

Answer okCancelBox(QWidget* parent, const QString& text, const QString& title) {
    int r = runBox(parent, QMessageBox::NoIcon, text, title, QMessageBox::Ok | QMessageBox::Cancel);
    return r == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

Answer yesNoWarningBox(QWidget* parent, const QString& text, const QString& title, Answer defaultAnswer) {
    int r = runBox(parent, QMessageBox::Warning, text, title, QMessageBox::Yes | QMessageBox::No,
                   defaultAnswer == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<QString> inputBox(QWidget* parent, const QString& prompt, const QString& title,
                                const QString& preset) {
    QInputDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("inputBox"));
    dlg.setWindowTitle(titleOr(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(preset);
    dlg.setFont(screenFont(8.25));
    const int r = dlg.exec();
    returnKeyboardTo(parent);
    if (r != QDialog::Accepted) return std::nullopt;
    return dlg.textValue();
}

QString qtFileFilter(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& desc = parts[i];
        const QString& pattern = parts[i + 1];
        // The dialog reads the patterns from the parentheses of the description.
        out << (desc.contains(QLatin1Char('(') + pattern + QLatin1Char(')'))
                    ? desc
                    : desc + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

QString fileDialog(QWidget* parent, const QString& title, const QString& filter, bool save,
                   const QString& folder) {
    QFileDialog dlg(parent, title, folder, qtFileFilter(filter));
    dlg.setObjectName(QStringLiteral("dlgSaveLoad"));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const int r = dlg.exec();
    returnKeyboardTo(parent);
    if (r != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().front();
}

}  // namespace sv
