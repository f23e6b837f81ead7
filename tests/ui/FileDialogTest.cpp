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
#include <QTest>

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
