// The load and save dialogs only pick a name: they leave no settings file,
// and cannot make, rename or delete folders or files. Picking a file that
// exists asks whether to replace it; the dialog itself writes nothing. Their
// side bar leads with a place of the game's under a plain name.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/windows/Dialogs.h"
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
