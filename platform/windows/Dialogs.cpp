#include "platform/windows/Dialogs.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <QMessageBox>
#include <QPushButton>

#include "platform/widgets/Fonts.h"
#include "platform/windows/ModalGuard.h"
#include "platform/widgets/NameEntry.h"
#include "platform/widgets/Placement.h"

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
        // The window system's frame stands around the box (where it is known
        // by now); box and frame together keep to the screen.
        const QSize frame = (this->frameGeometry().size() - this->size()).expandedTo(QSize(0, 0));
        const QSize room = area.size() - frame;
        // A box wider than the screen takes the screen's width and wraps its
        // text to it.
        if (this->width() > room.width() && this->layout() && this->layout()->hasHeightForWidth()) {
            const int h = this->layout()->totalHeightForWidth(room.width());
            this->setFixedSize(room.width(), h);
        }
        // A box that can shrink (the file dialog) shrinks to the screen.
        const QSize fitted = this->size().boundedTo(room);
        if (fitted != this->size() && this->minimumSize() != this->maximumSize()) {
            this->setMinimumSize(this->minimumSize().boundedTo(fitted));
            this->resize(fitted);
        }
        this->move(placeBox(this->size() + frame, area, ownerRect(this->parentWidget())).topLeft());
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
    // A reader says what the icon means.
    //: The name a screen reader gives a message box's icon.
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        picture->setAccessibleName(icon == QMessageBox::Warning       ? QCoreApplication::translate("sv::Dialogs", "Warning")
                                   : icon == QMessageBox::Critical    ? QCoreApplication::translate("sv::Dialogs", "Error")
                                   : icon == QMessageBox::Question    ? QCoreApplication::translate("sv::Dialogs", "Question")
                                                                      : QCoreApplication::translate("sv::Dialogs", "Information"));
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

std::optional<QString> nameInputBox(QWidget* parent, const QString& prompt, const QString& title,
                                    const QString& preset, const QString& spokenNote) {
    guardModalInput();
    PlacedBox<QInputDialog> dlg(parent);
    dlg.setObjectName(QStringLiteral("inputBox"));
    dlg.setWindowTitle(titleOr(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(QString());
    if (auto* entry = dlg.findChild<QLineEdit*>()) {
        keepToNameRule(entry);
        entry->setAccessibleDescription(spokenNote);
    }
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

namespace {
// The side bar names a folder after itself, and names it again whenever the
// folder's entry changes on disk; the place keeps its own name throughout.
void addPlace(QFileDialog& dlg, const Place& place) {
    const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(place.folder));
    QList<QUrl> urls = dlg.sidebarUrls();
    urls.removeAll(url);
    urls.prepend(url);
    dlg.setSidebarUrls(urls);
    auto* sidebar = dlg.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    QAbstractItemModel* model = sidebar ? sidebar->model() : nullptr;
    if (!model) return;
    auto name = [model, url, text = place.name] {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex entry = model->index(row, 0);
            const QMap<int, QVariant> roles = model->itemData(entry);
            const bool ours = std::any_of(roles.begin(), roles.end(), [&](const QVariant& v) {
                return v.typeId() == QMetaType::QUrl && v.toUrl() == url;
            });
            if (ours && entry.data().toString() != text) model->setData(entry, text);
        }
    };
    name();
    QObject::connect(model, &QAbstractItemModel::dataChanged, sidebar, name);
}

// The file dialog finds its place like the boxes, and its save side asks
// before it replaces a file: a saved game, a file of another kind, or what a
// symbolic link names (even nothing yet).
class FileDialog : public PlacedBox<QFileDialog> {
public:
    using PlacedBox<QFileDialog>::PlacedBox;

    void accept() override {
        if (acceptMode() == QFileDialog::AcceptSave && !replaceAgreed()) return;
        QFileDialog::accept();
    }

private:
    bool replaceAgreed() {
        const QStringList files = selectedFiles();  // with the default suffix
        if (files.isEmpty()) return true;
        const QFileInfo info(files.front());
        // A folder is opened, not replaced.
        if (info.isDir() || !(info.exists() || info.isSymLink())) return true;
        return yesNoWarningBox(this,
                               QCoreApplication::translate("sv::Dialogs", "%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
                               windowTitle(), Answer::No) == Answer::Yes;
    }
};

// "*.sav" gives "sav"; a pattern of any other shape gives nothing.
QString defaultSuffix(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2 || !parts[1].startsWith(QStringLiteral("*.")) || parts[1].contains(QLatin1Char(';')))
        return QString();
    const QString suffix = parts[1].mid(2);
    return suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ? QString() : suffix;
}
}  // namespace

QString fileDialog(QWidget* parent, const QString& title, const QString& filter, bool save,
                   const QString& folder, const std::optional<Place>& place) {
    guardModalInput();
    const NoSettingsWritten noSettings;
    FileDialog dlg(parent, title, folder, qtFileFilter(filter));
    dlg.setObjectName(QStringLiteral("dlgSaveLoad"));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog only picks a name: it makes, renames and deletes no folder
    // or file. Its own question about replacing a file is replaced by ours,
    // which knows the name with its suffix and asks about links too.
    dlg.setOption(QFileDialog::ReadOnly, true);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (place) addPlace(dlg, *place);
    if (save) dlg.setDefaultSuffix(defaultSuffix(filter));
    const int r = dlg.exec();
    returnKeyboardTo(parent);
    if (r != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().front();
}

}  // namespace sv
