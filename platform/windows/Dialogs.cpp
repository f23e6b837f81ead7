#include "platform/windows/Dialogs.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSettings>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <QMessageBox>
#include <QPushButton>

#include "platform/system/FileNames.h"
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

// The window system writes a box's title above it in a face of its own, with
// its buttons beside it, and cuts a title wider than the box. The box is at
// least as wide as the title in a large bold face with room for the buttons.
void keepTitleWhole(QMessageBox& box) {
    constexpr int kTitleButtons = 120;  // the icon, three buttons and the margins
    QFont face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    face.setBold(true);
    face.setPointSizeF(std::max(face.pointSizeF(), 11.0));
    const int width = QFontMetrics(face).horizontalAdvance(box.windowTitle()) + kTitleButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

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
    keepTitleWhole(box);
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

// "*.sav" gives "sav"; a pattern of any other shape gives nothing.
QString filterExtension(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2 || !parts[1].startsWith(QStringLiteral("*.")) || parts[1].contains(QLatin1Char(';')))
        return QString();
    const QString suffix = parts[1].mid(2);
    return suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ? QString() : suffix;
}

// The file dialog finds its place like the boxes, and its save side asks
// before it replaces a file: a saved game, a file of another kind, or what a
// symbolic link names (even nothing yet). It asks about the name it gives
// back, the filter's extension added as the writer adds it.
//
// The dialog's own list leaves out every name that is not UTF-8 (one made on
// a Latin-1 system). The open side lists the files of the filter's extension
// so named in a list of its own below, shown only while the folder holds
// one; choosing one there (a double click, Return) gives back its name with
// every byte kept, which the game opens by its bytes.
class FileDialog : public PlacedBox<QFileDialog> {
public:
    using PlacedBox<QFileDialog>::PlacedBox;

    void setExtension(const QString& extension) { extension_ = extension; }

    void listNamesNotUtf8() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid || extension_.isEmpty()) return;
        //: Above a list of the saved games whose names were written on another system.
        unusualTitle_ = new QLabel(QCoreApplication::translate("sv::Dialogs", "Saved games with unusual names:"), this);
        unusualTitle_->setObjectName(QStringLiteral("namesNotUtf8Title"));
        unusual_ = new QListWidget(this);
        unusual_->setObjectName(QStringLiteral("namesNotUtf8"));
        unusual_->setAccessibleName(unusualTitle_->text());
        unusual_->setMaximumHeight(unusual_->fontMetrics().height() * 4 + 2 * unusual_->frameWidth());
        unusualTitle_->setBuddy(unusual_);
        const int row = grid->rowCount();
        grid->addWidget(unusualTitle_, row, 0, 1, grid->columnCount());
        grid->addWidget(unusual_, row + 1, 0, 1, grid->columnCount());
        showUnusual({});
        connect(unusual_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            byBytes_ = QDir(folder_).filePath(item->data(Qt::UserRole).toString());
            QFileDialog::done(QDialog::Accepted);
        });
        // The list follows the folder shown, however it was reached (a
        // double click, a typed path, the side bar, the folder box).
        if (auto* model = findChild<QFileSystemModel*>())
            connect(model, &QFileSystemModel::rootPathChanged, this, &FileDialog::readFolder);
        else
            connect(this, &QFileDialog::directoryEntered, this, &FileDialog::readFolder);
        readFolder(directory().absolutePath());
    }

    // The name chosen, as it is given back: on the save side, with the
    // extension; empty when none is.
    QString chosen() const {
        if (!byBytes_.isEmpty()) return byBytes_;
        const QStringList files = selectedFiles();
        if (files.isEmpty()) return QString();
        if (acceptMode() != QFileDialog::AcceptSave || extension_.isEmpty() || QFileInfo(files.front()).isDir())
            return files.front();
        return withExtension(files.front(), extension_);
    }

    void accept() override {
        if (acceptMode() == QFileDialog::AcceptSave && !replaceAgreed()) return;
        QFileDialog::accept();
    }

private:
    // The folder is read on a thread of its own, as the dialog reads its
    // own list: a slow or stalled disk does not hold the window. What comes
    // back for a folder left meanwhile is dropped.
    void readFolder(const QString& folder) {
        folder_ = folder;
        auto found = std::make_shared<QStringList>();
        QThread* reader = QThread::create([folder, extension = extension_, found] {
            *found = namesNotUtf8(folder, extension);
        });
        connect(reader, &QThread::finished, this, [this, folder, found] {
            if (folder == folder_) showUnusual(*found);
        });
        connect(reader, &QThread::finished, reader, &QObject::deleteLater);
        reader->start();
    }

    void showUnusual(const QStringList& names) {
        unusual_->clear();
        for (const QString& name : names) {
            auto* item = new QListWidgetItem(shownFileName(name), unusual_);
            item->setData(Qt::UserRole, name);
        }
        if (unusual_->count() > 0) unusual_->setCurrentRow(0);
        unusual_->setVisible(!names.isEmpty());
        unusualTitle_->setVisible(!names.isEmpty());
    }

    bool replaceAgreed() {
        const QString name = chosen();
        if (name.isEmpty()) return true;
        const QFileInfo info(name);
        // A folder is opened, not replaced.
        if (info.isDir() || !(info.exists() || info.isSymLink())) return true;
        return yesNoWarningBox(this,
                               QCoreApplication::translate("sv::Dialogs", "%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
                               windowTitle(), Answer::No) == Answer::Yes;
    }

    QString extension_;
    QLabel* unusualTitle_ = nullptr;
    QListWidget* unusual_ = nullptr;
    QString folder_;   // the folder whose unusual names are listed
    QString byBytes_;  // the name chosen from them
};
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
    // which knows the name with its extension and asks about links too. Qt's
    // default suffix is not set: it would add the extension only to a name
    // without a dot, where the game adds it to every other name.
    dlg.setOption(QFileDialog::ReadOnly, true);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (place) addPlace(dlg, *place);
    dlg.setExtension(filterExtension(filter));
    if (!save) dlg.listNamesNotUtf8();
    const int r = dlg.exec();
    returnKeyboardTo(parent);
    return r == QDialog::Accepted ? dlg.chosen() : QString();
}

}  // namespace sv
