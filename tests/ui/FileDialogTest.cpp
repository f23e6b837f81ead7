// The load and save dialogs only pick a name: they leave no settings file,
// and cannot make, rename or delete folders or files. Picking a file that
// exists asks whether to replace it; the dialog itself writes nothing. Their
// side bar leads with a place of the game's under a plain name.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QListWidget>
#include <QTest>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/FileNames.h"
#include "platform/windows/Dialogs.h"
#include "save/SaveGame.h"
#include "support/ModalResponder.h"

using namespace sv;

TEST(FileDialog, LoadAndSaveWriteNothingOfTheirOwn) {
    QTemporaryDir settings, games;
    QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, settings.path());
    {
        QFile old(games.filePath(QStringLiteral("old.sav")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("turn 7");
    }
    const QStringList gamesBefore = QDir(games.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    struct Seen {
        bool modelReadOnly = false;
        bool newFolderOffered = true;
    };
    Seen load, save;
    auto look = [](Seen& seen) {
        return [&seen](QDialog* d) {
            auto* model = d->findChild<QFileSystemModel*>();
            seen.modelReadOnly = model && model->isReadOnly();
            auto* newFolder = d->findChild<QWidget*>(QStringLiteral("newFolderButton"));
            seen.newFolderOffered = newFolder && newFolder->isVisibleTo(d) && newFolder->isEnabled();
        };
    };
    ModalResponder responder;
    responder
        .then([&](QDialog* d) {
            look(load)(d);
            d->reject();
        })
        .then([&](QDialog* d) {
            look(save)(d);
            ModalResponder::chooseFile(games.filePath(QStringLiteral("old.sav")), /*acceptLater=*/true)(d);
        })
        .then(ModalResponder::press(QMessageBox::Yes));

    EXPECT_EQ(fileDialog(nullptr, QStringLiteral("Load Saved Game File"),
                         QStringLiteral("Saved Games (*.sav)|*.sav"), false),
              QString());
    EXPECT_EQ(fileDialog(nullptr, QStringLiteral("Save Game File"),
                         QStringLiteral("Saved Games (*.sav)|*.sav"), true),
              games.filePath(QStringLiteral("old.sav")));
    ASSERT_EQ(responder.seen().size(), 3u);
    EXPECT_EQ(responder.seen()[2].text, "old.sav already exists.\nDo you want to replace it?");

    EXPECT_TRUE(load.modelReadOnly);
    EXPECT_TRUE(save.modelReadOnly);
    EXPECT_FALSE(load.newFolderOffered);
    EXPECT_FALSE(save.newFolderOffered);
    EXPECT_EQ(QDir(settings.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(games.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), gamesBefore);
    QFile old(games.filePath(QStringLiteral("old.sav")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "turn 7");
}

namespace {
QStringList sideBarNames(const QDialog* d) {
    QStringList names;
    const auto* bar = d->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    for (int row = 0; bar && row < bar->model()->rowCount(); ++row) names << bar->model()->index(row, 0).data().toString();
    return names;
}
}  // namespace

TEST(FileDialog, ThePlaceLeadsTheSideBarUnderItsOwnName) {
    QTemporaryDir root;
    const QString games = root.filePath(QStringLiteral("Starvault"));
    ASSERT_TRUE(QDir().mkpath(games));
    QStringList atOpen, afterBrowsing;
    QString tip, reached;
    ModalResponder responder;
    responder.then([&](QDialog* d) {
        auto* dlg = qobject_cast<QFileDialog*>(d);
        auto* bar = d->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        atOpen = sideBarNames(d);
        tip = bar->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        // Looking at the folder above reads the place's entry from disk again.
        dlg->setDirectory(root.path());
        QTest::qWait(300);
        afterBrowsing = sideBarNames(d);
        // A click on the place goes back into it.
        for (int row : {1, 0}) {
            const QRect entry = bar->visualRect(bar->model()->index(row, 0));
            QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, entry.center());
        }
        reached = dlg->directory().absolutePath();
        d->reject();
    });
    fileDialog(nullptr, QStringLiteral("Load Saved Game File"), QStringLiteral("Saved Games (*.sav)|*.sav"), false,
               root.path(), Place{QStringLiteral("Saved games"), games});
    ASSERT_TRUE(responder.done());
    ASSERT_FALSE(atOpen.isEmpty());
    EXPECT_EQ(atOpen[0], "Saved games");
    EXPECT_EQ(atOpen.count(QStringLiteral("Saved games")), 1);
    EXPECT_EQ(tip, QDir::toNativeSeparators(games));
    EXPECT_EQ(afterBrowsing.value(0), "Saved games") << afterBrowsing.join(", ").toStdString();
    EXPECT_EQ(reached, games);
}

// Run by ctest on a 320 x 240 screen (ui_tests ... .at320x240): every dialog
// stands inside the screen, the file dialog with its name box and buttons.
TEST(SmallScreen, TheDialogsStayInsideTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (screen.size() != QSize(320, 240)) GTEST_SKIP() << "needs a 320 x 240 screen";
    QTemporaryDir games;
    std::vector<QString> outside;
    auto look = [&](QDialog* d) {
        const QString what = d->windowTitle() + QLatin1Char(' ');
        const QRect frame = d->frameGeometry();
        if (!screen.contains(frame))
            outside.push_back(what + QStringLiteral("itself at %1,%2 %3 x %4")
                                         .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty()) continue;
            if (!screen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
                outside.push_back(what + w->objectName());
        }
        d->reject();
    };
    ModalResponder responder;
    responder.then(look).then(look).then(look).then(look);
    const QString filter = QStringLiteral("Saved Games (*.sav)|*.sav");
    fileDialog(nullptr, QStringLiteral("Load Saved Game File"), filter, false, games.path());
    fileDialog(nullptr, QStringLiteral("Save Game File"), filter, true, games.path());
    messageBox(nullptr, QStringLiteral("The game could not be saved to %1: the disk is full.").arg(games.filePath("a.sav")));
    nameInputBox(nullptr, QStringLiteral("Enter New Planet Name"), QStringLiteral("Name"), QStringLiteral("Terra"));
    EXPECT_TRUE(responder.done());
    for (const QString& o : outside) ADD_FAILURE() << "outside the screen: " << o.toStdString();
}

namespace {
// The names the load dialog lists in its folder, once it has read it.
QStringList listedNames(QDialog* d) {
    auto* dlg = qobject_cast<QFileDialog*>(d);
    auto* view = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QStringList names;
    if (!dlg || !view) return names;
    QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }, 3000);
    QTest::qWait(100);  // the rest of the folder, read in the same pass
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

void makeFile(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}
}  // namespace

// The name typed is given back with ".sav" unless it ends in it (in either
// case), and the question before replacing a file asks about that name, the
// one the game writes: "Campaign v1.2" replaces "Campaign v1.2.sav" only when
// the player agrees, and a file named "Campaign v1.2" is not asked about.
// The load dialog then lists every name so written.
TEST(FileDialog, SaveGivesAndAsksAboutTheNameEndingInSavWhichLoadLists) {
    QTemporaryDir games;
    for (const char* name : {"Campaign v1.2", "Campaign v1.2.sav", "evening.sav", "Upper.SAV", "notes.txt"})
        makeFile(games.filePath(QLatin1String(name)));
    struct Case { const char* typed; const char* given; bool asked; };
    const Case cases[] = {
        {"evening", "evening.sav", true},
        {"Campaign v1.2", "Campaign v1.2.sav", true},
        {"Campaign v1.3", "Campaign v1.3.sav", false},
        {"Upper.SAV", "Upper.SAV", true},
        {"notes.txt", "notes.txt.sav", false},
    };
    const QString filter = QStringLiteral("Saved Games (*.sav)|*.sav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ModalResponder responder;
        responder.then(ModalResponder::chooseFile(games.filePath(QLatin1String(c.typed)), /*acceptLater=*/true));
        if (c.asked) responder.then(ModalResponder::press(QMessageBox::Yes));
        const QString given = fileDialog(nullptr, QStringLiteral("Save Game File"), filter, true, games.path());
        EXPECT_TRUE(responder.done());
        EXPECT_EQ(given, games.filePath(QLatin1String(c.given)));
        if (c.asked && responder.seen().size() == 2)
            EXPECT_EQ(responder.seen()[1].text,
                      QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QLatin1String(c.given)));
        // The writer's rule gives the same name.
        EXPECT_EQ(save::withSavExtension(games.filePath(QLatin1String(c.typed))), given);
        if (!given.isEmpty() && !QFileInfo::exists(given)) makeFile(given);
    }
    QStringList listed;
    ModalResponder responder;
    responder.then([&](QDialog* d) {
        listed = listedNames(d);
        d->reject();
    });
    fileDialog(nullptr, QStringLiteral("Load Saved Game File"), filter, false, games.path());
    EXPECT_EQ(listed, (QStringList{"Campaign v1.2.sav", "Campaign v1.3.sav", "Upper.SAV", "evening.sav",
                                   "notes.txt.sav"}));
}

namespace {
// Makes a file whose name is bytes (not UTF-8 perhaps) in folder.
void makeFileByBytes(const QString& folder, const QByteArray& name) {
    const QByteArray path = fileNameBytes(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0) << path.toHex().constData();
    ::close(fd);
}

// Removes what a folder holds by its bytes when it goes out of scope: Qt
// cannot remove a name it cannot read.
struct EmptiedByBytes {
    QString folder;
    ~EmptiedByBytes() {
        const QByteArray path = fileNameBytes(folder);
        DIR* dir = ::opendir(path.constData());
        if (!dir) return;
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name = path + '/' + entry->d_name;
            if (std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, "..") && ::unlink(name.constData()) != 0)
                ::rmdir(name.constData());
        }
        ::closedir(dir);
    }
};

// What the list of names Qt cannot read shows, once the folder is read.
struct UnusualList {
    bool shown = false;
    bool titleShown = false;
    QString accessibleName;
    QStringList names;
};

UnusualList unusualList(QDialog* d, bool expectShown) {
    UnusualList seen;
    auto* list = d->findChild<QListWidget*>(QStringLiteral("namesNotUtf8"));
    auto* title = d->findChild<QLabel*>(QStringLiteral("namesNotUtf8Title"));
    if (!list || !title) return seen;
    (void)QTest::qWaitFor([&] { return list->isVisible() == expectShown; }, 3000);
    QTest::qWait(50);  // nothing more arrives
    seen.shown = list->isVisible();
    seen.titleShown = title->isVisible() && title->buddy() == list;
    seen.accessibleName = list->accessibleName();
    for (int row = 0; row < list->count(); ++row) seen.names << list->item(row)->text();
    return seen;
}
}  // namespace

// Qt's own list leaves out a name that is not UTF-8 (one made on a Latin-1
// system). The load dialog lists the saved games so named below, with the
// mark where the odd byte is, in a list that shows only in a folder that
// holds one and follows the folder shown; a double click or Return gives
// back the name with every byte kept.
TEST(FileDialog, LoadListsTheSavedGamesWhoseNamesAreNotUtf8AndGivesThemBack) {
    QTemporaryDir root;
    const QString plain = root.filePath(QStringLiteral("plain"));
    const QString latin = root.filePath(QStringLiteral("latin"));
    ASSERT_TRUE(QDir().mkpath(plain) && QDir().mkpath(latin));
    const EmptiedByBytes emptied{latin};
    makeFile(QDir(plain).filePath(QStringLiteral("evening.sav")));
    for (const QByteArray& name : {QByteArray("caf\xE9.sav"), QByteArray("\xC3\xA9t\xE9 \xFF.SAV"), QByteArray("Bar\xE9.sav"),
                                   QByteArray("\xF0\x9F\x9A\x80 ok.sav"),  // UTF-8: Qt's own list has it
                                   QByteArray("notes\xE9.txt"), QByteArray(".hidden\xE9.sav")})
        makeFileByBytes(latin, name);
    ASSERT_EQ(::mkdir((fileNameBytes(latin) + "/folder\xE9.sav").constData(), 0700), 0);
    ASSERT_EQ(::mkfifo((fileNameBytes(latin) + "/pipe\xE9.sav").constData(), 0600), 0);
    ASSERT_EQ(::symlink("caf\xE9.sav", (fileNameBytes(latin) + "/link\xE9.sav").constData()), 0);

    const QString mark(QChar::ReplacementCharacter);
    const QStringList shownInLatin{"Bar" + mark + ".sav", "caf" + mark + ".sav", "link" + mark + ".sav",
                                   QString::fromUtf8("\u00E9t") + mark + " " + mark + ".SAV"};
    const auto inLatin = [&](const char* bytes) { return fileNameFromBytes(fileNameBytes(latin) + '/' + bytes); };

    struct Case {
        const char* how;
        std::function<void(QListWidget*)> choose;
        QString given;
    };
    const Case cases[] = {
        {"double click on the third",
         [](QListWidget* list) {
             const QRect item = list->visualItemRect(list->item(2));
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
         },
         inLatin("link\xE9.sav")},
        {"Return on the first",
         [](QListWidget* list) {
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Return);
         },
         inLatin("Bar\xE9.sav")},
        {"Down and Return",
         [](QListWidget* list) {
             list->setFocus();
             for (int i = 0; i < 3; ++i) QTest::keyClick(list, Qt::Key_Down);
             QTest::keyClick(list, Qt::Key_Return);
         },
         inLatin("\xC3\xA9t\xE9 \xFF.SAV")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        UnusualList inPlain, afterEntering;
        ModalResponder responder;
        responder.then([&](QDialog* d) {
            inPlain = unusualList(d, false);
            // The player types the other folder's path and presses Return.
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(latin);
            QTest::keyClick(name, Qt::Key_Return);
            afterEntering = unusualList(d, true);
            auto* list = d->findChild<QListWidget*>(QStringLiteral("namesNotUtf8"));
            if (list && list->count() == shownInLatin.size()) c.choose(list);
            else d->reject();
        });
        const QString given = fileDialog(nullptr, QStringLiteral("Load Saved Game File"),
                                         QStringLiteral("Saved Games (*.sav)|*.sav"), false, plain);
        EXPECT_TRUE(responder.done());
        EXPECT_FALSE(inPlain.shown);
        EXPECT_FALSE(inPlain.titleShown);
        EXPECT_TRUE(afterEntering.shown);
        EXPECT_TRUE(afterEntering.titleShown);
        EXPECT_EQ(afterEntering.accessibleName, "Saved games with unusual names:");
        EXPECT_EQ(afterEntering.names, shownInLatin);
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(fileNameBytes(given), fileNameBytes(c.given));
    }
}
