// The about screen through real widgets: opened from the start menu and from
// the map, closed by a click on the credits or the window but not the title,
// and its title, star field, scrolling and colours.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "core/GameState.h"
#include "intro/AboutScreen.h"
#include "map/MapWindow.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Twips.h"
#include "start/StartMenu.h"
#include "support/ModalResponder.h"
#include "support/RecordingMediaControl.h"
#include "support/PictureDifference.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

// Runs once on the about screen when it comes up.
class OnAbout {
public:
    explicit OnAbout(std::function<void(AboutScreen*)> step) : step_(std::move(step)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* about = qobject_cast<AboutScreen*>(QApplication::activeModalWidget());
            if (!about || ran_) return;
            ran_ = true;
            QPointer<AboutScreen> target(about);
            QTimer::singleShot(0, [this, target] {
                if (target) step_(target);
            });
        });
        timer_.start(10);
    }
    bool ran() const { return ran_; }

private:
    std::function<void(AboutScreen*)> step_;
    QTimer timer_;
    bool ran_ = false;
};

void clickAt(QWidget* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }

// The about screen's parts, by their names.
QLabel* titleOf(const AboutScreen& about) { return about.findChild<QLabel*>(QStringLiteral("lblTitle")); }
QLabel* creditsOf(const AboutScreen& about) { return about.findChild<QLabel*>(QStringLiteral("lblScroll")); }
GameTimer* timerOf(const AboutScreen& about, const char* name) {
    return about.findChild<GameTimer*>(QLatin1String(name));
}
// The colour of title, credits and border, as the title shows it.
QColor colourOf(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// Lets the title grow until its timer stops. It stops at the first width of
// at least the window's width less 200 twips: one point less was narrower.
void expectTitleGrownToTheWindowLess200(const AboutScreen& about) {
    QLabel* title = titleOf(about);
    GameTimer* timer = timerOf(about, "tmrTitle");
    const int limit = twips(about.width()) - 200;
    int before = title->width();
    for (int ticks = 0; timer->interval() != 0 && ticks < 200; ++ticks) {
        const int width = title->width();
        emit timer->tick();
        if (title->width() != width) before = width;
    }
    EXPECT_EQ(timer->interval(), 0);
    EXPECT_EQ(title->x(), 13);
    EXPECT_GE(twips(title->width()), limit);
    EXPECT_LT(twips(before), limit);
}

// The window as it looked when its labels drew their own text: the stars,
// each label's text drawn by a TextLabel in the colour, the border's line on top.
QImage drawnByLabels(const AboutScreen& about) {
    QImage img = about.stars().copy();
    const QColor colour = colourOf(titleOf(about));
    for (QLabel* l : {titleOf(about), creditsOf(about)}) {
        TextLabel ref(l->text());
        ref.setTextFormat(Qt::PlainText);
        ref.setFont(l->font());
        ref.setAlignment(l->alignment());
        ref.setWordWrap(l->wordWrap());
        QPalette pal = ref.palette();
        pal.setColor(QPalette::WindowText, colour);
        ref.setPalette(pal);
        ref.resize(l->size());
        ref.render(&img, l->pos(), QRegion(), QWidget::DrawChildren);
    }
    QPainter p(&img);
    const QRect b = about.findChild<QWidget*>(QStringLiteral("shpBorder"))->geometry();
    p.fillRect(QRect(b.left(), b.top(), b.width(), 5), colour);
    p.fillRect(QRect(b.left(), b.bottom() - 4, b.width(), 5), colour);
    p.fillRect(QRect(b.left(), b.top() + 5, 5, b.height() - 10), colour);
    p.fillRect(QRect(b.right() - 4, b.top() + 5, 5, b.height() - 10), colour);
    return img;
}

// The window as shown against the labels' own drawing: the same, but for
// pixels where two glyphs' ink overlaps (the labels blend the colour twice
// there, rounding each time, the window once). Over 300 random colours
// those were at most 10 pixels, 2 levels apart at most.
void expectAsDrawnByLabels(AboutScreen& about, const char* when) {
    const PictureDifference d = differenceOf(about.grab().toImage(), drawnByLabels(about));
    EXPECT_LE(d.most, 2) << when;
    EXPECT_LE(d.pixels, 20) << when;
}

// The regions Qt asked a widget to paint.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

qint64 area(const QRegion& r) {
    qint64 a = 0;
    for (const QRect& rect : r) a += qint64(rect.width()) * rect.height();
    return a;
}

}  // namespace

TEST(AboutScreen, OverTheStartMenuTheTitleKeepsItOpenTheCreditsCloseIt) {
    Game game;
    Random random;
    RecordingMediaControl recorder;
    ScopedMediaControl scoped{recorder};
    StartMenu menu(nullptr, game, random, QSize(800, 600), true);
    menu.show();
    bool openAfterTitleClick = false, closedByCredits = false;
    QRect place;
    int coveredClicks = 0;
    OnAbout step([&](AboutScreen* about) {
        place = about->geometry();
        // Clicks go where a player's would, through the window: on the title
        // alone, then on the title while the credits pass over it.
        const QPoint title = titleOf(*about)->geometry().center();
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, title);
        for (int i = 0; i < 400 && about->isVisible(); ++i) {
            emit timerOf(*about, "tmrText")->tick();
            if (!creditsOf(*about)->geometry().contains(title)) continue;
            QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, title);
            ++coveredClicks;
        }
        openAfterTitleClick = about->isVisible();
        // Bring the credits into view, then click them.
        while (creditsOf(*about)->y() > about->height() / 2) emit timerOf(*about, "tmrText")->tick();
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {},
                          creditsOf(*about)->geometry().topLeft() + QPoint(creditsOf(*about)->width() / 2, 5));
        closedByCredits = !about->isVisible();
        if (about->isVisible()) about->done(0);
    });
    recorder.statusReply = "playing";  // the start menu's poll finds its track going
    recorder.clear();
    QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("cmdAbout")), Qt::LeftButton);
    ASSERT_TRUE(step.ran());
    ASSERT_GT(coveredClicks, 0) << "the credits never passed over the title";
    EXPECT_TRUE(openAfterTitleClick);
    EXPECT_TRUE(closedByCredits);
    // 6465 x 5895 twips centred on 12000 x 9000: 2767.5, 1552.5.
    EXPECT_EQ(place, QRect(185, 104, 431, 393));
    // The start menu goes on as it was, with its music.
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(menu.findChild<QWidget*>(QStringLiteral("fraMain"))->isVisible());
    EXPECT_EQ(menu.findChild<GameTimer*>(QStringLiteral("tmrMusic"))->interval(), 100);
    // Nothing stopped or restarted the music meanwhile.
    EXPECT_EQ(std::count(recorder.commands.begin(), recorder.commands.end(), "close all"), 0);
}

TEST(AboutScreen, FromTheMapAClickOnTheWindowOrItsBorderClosesIt) {
    StartedGame started({.players = 1, .homeName = QStringLiteral("Home")});
    MapWindow& map = started.map();
    for (QPoint where : {QPoint(2, 2), QPoint(215, 60)}) {  // on the border line, on the bare window
        bool closed = false;
        OnAbout step([&](AboutScreen* about) {
            clickAt(about, where);
            closed = !about->isVisible();
            if (about->isVisible()) about->done(0);
        });
        map.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        ASSERT_TRUE(step.ran());
        EXPECT_TRUE(closed) << where.x() << "," << where.y();
    }
    EXPECT_EQ(musicPollMs(started.flow()), 100);
}

TEST(AboutScreen, TitleGrowsToTheWindowLess200StarsTwinkleCreditsScrollColoursChange) {
    Random random(1);
    AboutScreen about(nullptr, QSize(800, 600), random);
    QLabel* title = titleOf(about);
    QLabel* credits = creditsOf(about);
    GameTimer* titleTimer = timerOf(about, "tmrTitle");
    GameTimer* starsTimer = timerOf(about, "tmrStars");
    GameTimer* textTimer = timerOf(about, "tmrText");
    EXPECT_EQ(about.windowTitle(), "About: Starvault");
    EXPECT_EQ(title->text(), "ABOUT: STARVAULT");
    EXPECT_EQ(title->x(), 13);
    EXPECT_EQ(about.titlePoints(), 8.25);
    EXPECT_EQ(titleTimer->interval(), 100);
    EXPECT_EQ(starsTimer->interval(), 100);
    EXPECT_EQ(textTimer->interval(), 10);
    EXPECT_EQ(credits->text().split('\n').size(), 29);

    expectTitleGrownToTheWindowLess200(about);
    EXPECT_GE(about.titlePoints(), 8.25 + 10);

    emit starsTimer->tick();
    const QImage first = about.stars();
    emit starsTimer->tick();
    EXPECT_NE(about.stars(), first);
    int lit = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != qRgb(0, 0, 0)) ++lit;
    EXPECT_GT(lit, 900);

    // Credits start just below the bottom edge and rise 20 twips a tick.
    EXPECT_EQ(credits->y(), about.height());
    QColor last = colourOf(title);
    int changes = 0;
    for (int i = 0; i < 300; ++i) {
        emit textTimer->tick();
        const QColor c = colourOf(title);
        EXPECT_NE(c, QColor(0, 0, 0));
        EXPECT_EQ(colourOf(credits), c);
        if (c != last) ++changes;
        last = c;
    }
    EXPECT_GT(changes, 290);
    EXPECT_EQ(credits->y(), px(twips(about.height()) - 300 * 20));
}

TEST(AboutScreen, OnASmallScreenTheWindowStaysOnIt) {
    Random random(1);
    AboutScreen about(nullptr, QSize(320, 240), random);
    EXPECT_EQ(about.geometry(), QRect(0, 0, 320, 240));
    expectTitleGrownToTheWindowLess200(about);
}

TEST(AboutScreen, ShowsWhatItsLabelsDrewAsTheCreditsPassAndTheTitleGrows) {
    Random random(1);
    AboutScreen about(nullptr, QSize(800, 600), random);
    QLabel* credits = creditsOf(about);
    GameTimer* titleTimer = timerOf(about, "tmrTitle");
    GameTimer* starsTimer = timerOf(about, "tmrStars");
    GameTimer* textTimer = timerOf(about, "tmrText");
    emit starsTimer->tick();
    expectAsDrawnByLabels(about, "at the start");

    while (titleTimer->interval() != 0) emit titleTimer->tick();
    expectAsDrawnByLabels(about, "title grown");

    while (credits->y() > -credits->height() / 2) emit textTimer->tick();
    ASSERT_LT(credits->y(), 0);
    expectAsDrawnByLabels(about, "credits half off the top");
    emit starsTimer->tick();
    expectAsDrawnByLabels(about, "new stars beneath them");

    // Round again: the credits start below the bottom edge and rise into view.
    int last = credits->y();
    for (emit textTimer->tick(); credits->y() < last; emit textTimer->tick()) last = credits->y();
    EXPECT_EQ(credits->y(), about.height());
    for (int i = 0; i < 40; ++i) emit textTimer->tick();
    ASSERT_LT(credits->y(), about.height());
    expectAsDrawnByLabels(about, "rising again");
}

TEST(AboutScreen, ATickRepaintsWhatChangedNotTheCreditsWholeRectangle) {
    Random random(1);
    AboutScreen about(nullptr, QSize(800, 600), random);
    for (GameTimer* t : about.findChildren<GameTimer*>()) t->setInterval(0);
    GameTimer* textTimer = timerOf(about, "tmrText");
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (int i = 0; i < 300; ++i) emit textTimer->tick();
    // Every frame those ticks asked for is out (frames keep the screen's pace).
    QTest::qWait(100);
    const QRect creditsShown = creditsOf(about)->geometry() & about.rect();
    ASSERT_GT(area(creditsShown), area(about.rect()) * 3 / 4);

    PaintRecorder recorder;
    about.installEventFilter(&recorder);
    const QImage before = about.frame().copy();
    emit textTimer->tick();
    const QImage after = about.frame().copy();
    ASSERT_NE(after, before);
    auto unshown = [&] {
        int n = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y) && !recorder.painted.contains(QPoint(x, y))) ++n;
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return unshown() == 0; }, 2000)) << unshown() << " changed pixels not shown";
    EXPECT_LT(area(recorder.painted), area(about.rect()) / 2);
}
