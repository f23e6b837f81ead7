#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Fonts.h"
#include "platform/ModalGuard.h"
#include "platform/Placement.h"

namespace sv {

namespace {
QString titleOr(const QString& t) { return t.isEmpty() ? kAppTitle : t; }

std::optional<QRect> ownerRect(const QWidget* owner) {
    if (!owner || !owner->window()->isVisible()) return std::nullopt;
    return owner->window()->frameGeometry();
}

QRect screenArea(const QWidget* owner) {
    const QScreen* s = owner && owner->window()->isVisible() ? owner->window()->screen()
                                                              : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// Boxes find their place when their size is known, just before they show.
template <class Box>
class PlacedBox : public Box {
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent* e) override {
        Box::showEvent(e);
        const QRect area = screenArea(this->parentWidget());
        if (area.isEmpty()) return;
        // A box wider than the screen takes the screen's width and wraps its
        // text to it.
        if (this->width() > area.width() && this->layout() && this->layout()->hasHeightForWidth()) {
            const int h = this->layout()->totalHeightForWidth(area.width());
            this->setFixedSize(area.width(), h);
        }
        this->move(placeBox(this->size(), area, ownerRect(this->parentWidget())).topLeft());
    }
};

int runBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title,
           QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    // Texts break their lines with CR LF; the box shows each as one line break.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    guardModalInput();
    PlacedBox<QMessageBox> box(icon, titleOr(title), shown, buttons, parent);
    box.setTextFormat(Qt::PlainText);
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
    guardModalInput();
    PlacedBox<QInputDialog> dlg(parent);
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

namespace {
// The file dialog keeps its history, last folder and column widths in the
// user's settings when it closes. For as long as one lives, settings of the
// user's scope point at a place where no file can be made, so it leaves
// nothing behind; the place is restored afterwards.
class NoSettingsWritten {
public:
    NoSettingsWritten() {
        const QSettings probe(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("QtProject"));
        folder_ = QFileInfo(probe.fileName()).absolutePath();
        QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("/dev/null"));
    }
    ~NoSettingsWritten() { QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, folder_); }
    NoSettingsWritten(const NoSettingsWritten&) = delete;
    NoSettingsWritten& operator=(const NoSettingsWritten&) = delete;

private:
    QString folder_;
};
}  // namespace

QString fileDialog(QWidget* parent, const QString& title, const QString& filter, bool save,
                   const QString& folder) {
    guardModalInput();
    const NoSettingsWritten noSettings;
    QFileDialog dlg(parent, title, folder, qtFileFilter(filter));
    dlg.setObjectName(QStringLiteral("dlgSaveLoad"));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog only picks a name: it makes, renames and deletes no folder
    // or file, and asks nothing about replacing one (saving does the writing).
    dlg.setOption(QFileDialog::ReadOnly, true);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const int r = dlg.exec();
    returnKeyboardTo(parent);
    if (r != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().front();
}

}  // namespace sv
