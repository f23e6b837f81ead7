// The responder that plays the tests' modal windows: a window it has no step
// for is closed at once (its exec() returns) and fails the test with what the
// window showed, instead of blocking the test until the runner's time-out.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "platform/windows/Dialogs.h"
#include "support/ModalResponder.h"

using namespace sv;

namespace {

// A modal window of the game's own kind, with a title and a line of text.
int execOddWindow() {
    QDialog odd;
    odd.setObjectName(QStringLiteral("frmOdd"));
    odd.setWindowTitle(QStringLiteral("Odd Window"));
    auto* layout = new QVBoxLayout(&odd);
    layout->addWidget(new QLabel(QStringLiteral("Nothing planned for this"), &odd));
    return odd.exec();
}

}  // namespace

TEST(ModalResponder, AWindowWithoutAStepIsClosedAtOnceAndFailsTheTestNamingIt) {
    struct Case {
        const char* what;
        std::function<void(ModalResponder&)> script;
        std::function<void()> provoke;
        std::vector<const char*> said;  // all in the one failure message
        size_t played;                  // windows the script's steps acted on
        int patienceMs = 5000;
    };
    const Case cases[] = {
        {"no step at all", [](ModalResponder&) {},
         [] { messageBox(nullptr, QStringLiteral("The disk is full."), QStringLiteral("Save Game")); },
         {"QMessageBox", "\"messageBox\"", "\"Save Game\"", "\"The disk is full.\"", "no step was left"}, 0},
        {"the steps ran out", [](ModalResponder& r) { r.then(ModalResponder::press(QMessageBox::Ok)); },
         [] {
             messageBox(nullptr, QStringLiteral("First."));
             messageBox(nullptr, QStringLiteral("Second."), QStringLiteral("Load Game"));
         },
         {"QMessageBox", "\"Load Game\"", "\"Second.\"", "no step was left"}, 1},
        {"the next step is for another window",
         [](ModalResponder& r) { r.then(QStringLiteral("frmColony"), ModalResponder::click(QStringLiteral("cmdClose"))); },
         [] { yesNoWarningBox(nullptr, QStringLiteral("Replace it?")); },
         {"QMessageBox", "\"Replace it?\"", "the next step is for frmColony"}, 0},
        {"a window of the game's own kind", [](ModalResponder&) {}, [] { EXPECT_EQ(execOddWindow(), QDialog::Rejected); },
         {"QDialog", "\"frmOdd\"", "\"Odd Window\"", "\"Nothing planned for this\""}, 0},
        {"its step left it open", [](ModalResponder& r) { r.then([](QDialog*) {}); },
         [] { nameInputBox(nullptr, QStringLiteral("Enter New Planet Name"), QString(), QStringLiteral("Home")); },
         {"QInputDialog", "\"inputBox\"", "\"Enter New Planet Name\"", "stayed open after its step"}, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::testing::TestPartResultArray failures;
        ModalResponder responder(c.patienceMs);
        c.script(responder);
        QElapsedTimer clock;
        clock.start();
        {
            ::testing::ScopedFakeTestPartResultReporter catcher(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            c.provoke();
        }
        EXPECT_LT(clock.elapsed(), 3000) << "the window was not closed at once";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_EQ(failures.size(), 1);
        const ::testing::TestPartResult& failure = failures.GetTestPartResult(0);
        EXPECT_TRUE(failure.nonfatally_failed());
        const std::string message = failure.message();
        for (const char* part : c.said) EXPECT_NE(message.find(part), std::string::npos) << part << " in: " << message;
        EXPECT_FALSE(responder.done());
        ASSERT_EQ(responder.failures().size(), 1);
        EXPECT_NE(message.find(responder.failures()[0].toStdString()), std::string::npos) << message;
        EXPECT_EQ(responder.seen().size(), c.played);
    }
}

// The test's own modal window, shown before the responder started, is left
// to the test even while boxes over it are answered.
TEST(ModalResponder, LeavesTheTestsOwnWindowsAlone) {
    QDialog own;
    own.setObjectName(QStringLiteral("frmOwn"));
    own.setModal(true);
    own.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &own);
    ModalResponder responder;
    responder.then(ModalResponder::press(QMessageBox::Ok));
    QTest::qWait(100);
    EXPECT_TRUE(own.isVisible());
    messageBox(&own, QStringLiteral("Over the test's window."));
    QTest::qWait(100);
    EXPECT_TRUE(own.isVisible());
    EXPECT_TRUE(responder.done());
    EXPECT_EQ(responder.opened(), QStringList{QStringLiteral("messageBox")});
}

// A responder whose script has run out rests while a newer one plays, and
// plays again once the newer one is gone.
TEST(ModalResponder, TheNewestResponderPlays) {
    ModalResponder older;
    {
        ModalResponder newer;
        newer.then(ModalResponder::press(QMessageBox::Ok));
        messageBox(nullptr, QStringLiteral("For the newer one."));
        EXPECT_TRUE(newer.done());
        EXPECT_EQ(newer.seen().size(), 1u);
    }
    EXPECT_TRUE(older.done());
    EXPECT_TRUE(older.seen().empty());
    older.then(ModalResponder::press(QMessageBox::Ok));
    messageBox(nullptr, QStringLiteral("For the older one."));
    EXPECT_TRUE(older.done());
    ASSERT_EQ(older.seen().size(), 1u);
    EXPECT_EQ(older.seen()[0].text, "For the older one.");
}
