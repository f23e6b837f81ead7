#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "platform/widgets/Controls.h"
#include "platform/windows/Dialogs.h"
#include "map/DrawingSurface.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/Twips.h"
#include "support/ModalResponder.h"

using namespace sv;

TEST(Platform, TwipsAndPoints) {
    EXPECT_EQ(px(12000), 800);
    EXPECT_EQ(px(9000), 600);
    EXPECT_EQ(twipRect(5640, 0, 2595, 7695), QRect(376, 0, 173, 513));
    EXPECT_EQ(pointsToPixels(8.25), 11);
    EXPECT_EQ(pointsToPixels(12), 16);
    EXPECT_EQ(pointsToPixels(13.5), 18);
    EXPECT_EQ(pointsToPixels(9.75), 13);
}

// The faces are the font packages' files, read by the game itself: nothing
// is left to the host's choice of a face for their names.
TEST(Platform, TheFacesAreTheFontPackagesFiles) {
    EXPECT_EQ(loadGameFonts(), QStringList()) << "files that could not be read";
    struct Case {
        QFont font;
        QString file;
    };
    for (const Case& c : {Case{screenFont(12), screenFontFile()}, Case{cardFont(36), cardFontFile()}}) {
        SCOPED_TRACE(c.file.toStdString());
        const QRawFont fromFile(c.file, c.font.pixelSize());
        ASSERT_TRUE(fromFile.isValid());
        EXPECT_EQ(c.font.family(), fromFile.familyName());
        EXPECT_EQ(QRawFont::fromFont(c.font).fontTable("head"), fromFile.fontTable("head"));
    }
}

// A text that fits keeps its font; one that does not gets the largest pixel
// size at which it fits.
TEST(Platform, AFittingFontIsTheLargestThatFits) {
    loadGameFonts();
    struct Case {
        const char* text;
        double points;
        int width;
    };
    for (Case c : {Case{"Escaped Into The Void Of Space", 50, 800}, Case{"The Year Is 2100", 50, 800},
                   Case{"KESTREL PRODUCTIONS", 36, 800}, Case{"KESTREL PRODUCTIONS", 36, 200},
                   Case{"STARVAULT", 50, 5}, Case{"", 50, 0}}) {
        const QFont designed = cardFont(c.points);
        const QString text = QString::fromUtf8(c.text);
        const QFont f = fittingFont(designed, text, c.width);
        auto width = [&](int pixels) {
            QFont at = designed;
            at.setPixelSize(pixels);
            const QFontMetrics m(at);
            return std::max(m.horizontalAdvance(text), m.boundingRect(text).width());
        };
        const std::string what = std::string(c.text) + " in " + std::to_string(c.width);
        EXPECT_EQ(f.family(), designed.family()) << what;
        EXPECT_EQ(f.bold(), designed.bold()) << what;
        if (width(designed.pixelSize()) <= c.width) {
            EXPECT_EQ(f, designed) << what;
        } else if (f.pixelSize() > 1) {
            EXPECT_LT(f.pixelSize(), designed.pixelSize()) << what;
            EXPECT_LE(width(f.pixelSize()), c.width) << what;
            EXPECT_GT(width(f.pixelSize() + 1), c.width) << what;
        } else {
            EXPECT_EQ(f.pixelSize(), 1) << what;  // nothing fits: the smallest size
        }
    }
    // The story card that the 50-point size cuts off on an 800-pixel screen.
    EXPECT_LT(fittingFont(cardFont(50), QStringLiteral("Escaped Into The Void Of Space"), 800).pixelSize(),
              cardFont(50).pixelSize());
}

// A caption the fit rule shrinks is drawn wholly inside its label. Qt sets
// a bordered label's text in from the edges it is aligned to (by half an
// "x"), so a text measured against the whole inside could wrap onto a line
// below the label's edge or run past its right edge.
TEST(Platform, AFittedCaptionIsDrawnWhollyInsideItsLabel) {
    loadGameFonts();
    QWidget screen;
    screen.resize(800, 600);
    struct Case {
        const char* text;
        int height;  // twips: 495 wraps, 375 is one line
        double points;
    };
    for (Case c : {Case{"Couleur de l\u2019empire\u00a0:", 495, kTitlePoints}, Case{"Nom de l\u2019empire\u00a0:", 495, kTitlePoints},
                   Case{"Farbe des Reichs:", 495, kTitlePoints}, Case{"Empire Colour:", 495, kTitlePoints},
                   Case{"Nombre de joueurs\u00a0:", 375, kButtonPoints}, Case{"Anzahl der Spieler:", 375, kButtonPoints}}) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        QLabel* fitted = captionLabel(&screen, QStringLiteral("fitted"), QRect(180, 2400, 2235, c.height), text, c.points);
        // The same caption in that font, in a label with room below it to show
        // where the text really ends.
        QLabel* tall = captionLabel(&screen, QStringLiteral("tall"), QRect(180, 2400, 2235, c.height + 3000), text, c.points);
        tall->setFont(fitted->font());
        QImage picture(tall->size(), QImage::Format_RGB32);
        picture.fill(Qt::black);
        tall->render(&picture);
        int bottom = -1, right = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor p = picture.pixelColor(x, y);
                if (p.red() > 100 && p.green() > 100 && p.blue() < 60) bottom = std::max(bottom, y), right = std::max(right, x);
            }
        ASSERT_GE(bottom, 0) << "no text drawn";
        const QRect inside = fitted->contentsRect();
        EXPECT_LE(bottom, inside.bottom()) << "at " << fitted->font().pixelSize() << " px";
        EXPECT_LE(right, inside.right()) << "at " << fitted->font().pixelSize() << " px";
        delete fitted;
        delete tall;
    }
}

// Points drawn on the surface show on the window over its background, the
// later over the earlier, and stay until cleared; the window keeps them
// through a repaint of the whole surface.
TEST(Platform, TheSurfaceShowsItsPointsUntilCleared) {
    DrawingSurface surface;
    surface.resize(40, 30);
    surface.setBackground(Qt::blue);
    surface.drawPoint({5, 5}, Qt::white);
    surface.drawPoint({20, 10}, Qt::red, 3);
    surface.drawPoint({21, 10}, Qt::green, 1);  // on the red square
    surface.drawPoint({-3, 4}, Qt::white);      // off the surface
    const QImage shown = surface.grab().toImage();
    struct Pixel { QPoint at; QColor colour; };
    for (const Pixel& p : {Pixel{{5, 5}, Qt::white}, Pixel{{6, 5}, Qt::blue}, Pixel{{19, 9}, Qt::red},
                           Pixel{{21, 11}, Qt::red}, Pixel{{21, 10}, Qt::green}, Pixel{{22, 12}, Qt::blue},
                           Pixel{{0, 4}, Qt::blue}})
        EXPECT_EQ(shown.pixelColor(p.at), p.colour) << p.at.x() << "," << p.at.y();
    EXPECT_EQ(surface.drawing().pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(surface.drawing().pixelColor(6, 5).alpha(), 0);

    surface.clearDrawing();
    EXPECT_EQ(surface.grab().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(surface.drawing().pixelColor(5, 5).alpha(), 0);
}

TEST(Platform, FileFilterListsTheSavedGamesPattern) {
    EXPECT_EQ(qtFileFilter(QStringLiteral("Saved Games (*.sav)|*.sav")),
              QStringLiteral("Saved Games (*.sav)"));
    EXPECT_EQ(qtFileFilter(QStringLiteral("Pictures|*.gif")), QStringLiteral("Pictures (*.gif)"));
}

TEST(Platform, BoxesStandCentredAndInsideTheScreen) {
    struct Case {
        const char* what;
        QSize box;
        QRect screen;
        std::optional<QRect> owner;
        QRect placed;
    };
    const Case cases[] = {
        {"start-up box at 1024 x 768: the middle of the screen", {300, 200}, {0, 0, 1024, 768},
         std::nullopt, {362, 284, 300, 200}},
        {"over a shown window: the middle of that", {200, 100}, {0, 0, 800, 600}, QRect(0, 0, 400, 300),
         {100, 100, 200, 100}},
        {"an owner at the screen's edge: pulled back inside", {200, 100}, {0, 0, 800, 600},
         QRect(700, 550, 100, 50), {600, 500, 200, 100}},
        {"at 320 x 240 a tall box keeps its buttons on the screen", {320, 300}, {0, 0, 320, 240},
         std::nullopt, {0, -60, 320, 300}},
        {"a box that fits 320 x 240 stands inside it", {300, 160}, {0, 0, 320, 240}, std::nullopt,
         {10, 40, 300, 160}},
    };
    for (const Case& c : cases) EXPECT_EQ(placeBox(c.box, c.screen, c.owner), c.placed) << c.what;
}

// The window system cuts a title wider than its box ("Insufficient...
// Resources"): a box with a short text is still as wide as its title in a
// bold face, with room for the title bar's buttons.
TEST(Platform, AMessageBoxIsWideEnoughForItsTitle) {
    for (const char* title : {"Insufficient Construction Resources", "Nicht genug Baumittel",
                              "Ressources de construction insuffisantes"}) {
        int width = 0;
        ModalResponder responder;
        responder.then([&](QDialog* box) {
            width = box->width();
            box->reject();
        });
        messageBox(nullptr, QStringLiteral("Too much."), QString::fromUtf8(title));
        EXPECT_TRUE(responder.done());
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(title)) + 90) << title;
    }
}

TEST(StartMenuPlaces, CentredOnAnEightHundredBySixHundredScreen) {
    struct Case { const char* what; int w, h; double left, top; };
    const Case cases[] = {
        {"imgStarShips", 9600, 7200, 1200, 900},
        {"fraMain", 5295, 4275, 3352.5, 2362.5},
        {"fraNewGame", 9615, 6075, 1192.5, 1462.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(centred(12000, c.w), c.left) << c.what;
        EXPECT_DOUBLE_EQ(centred(9000, c.h), c.top) << c.what;
    }
}

// The map's buttons stand in a main window, not in a box: the keys that
// press a button there are the keys that press it everywhere.
TEST(Platform, ReturnEnterAndSpacePressAButtonWithTheKeyboardOutsideABox) {
    QWidget window;
    QPushButton* button = flatButton(&window, QStringLiteral("cmdEndTurn"), QRect(0, 0, 1815, 795), QStringLiteral("END &TURN"), 13.5);
    window.show();
    button->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, key);
        EXPECT_EQ(clicked.count(), 1);
    }
}
