// The game in every shipped language: every screen's texts fit their controls
// at a readable size, and the texts come from the catalogue in use.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "colony/ConstructionScreen.h"
#include "colony/ForcesScreens.h"
#include "colony/ResearchScreen.h"
#include "core/Texts.h"
#include "intro/AboutScreen.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Fonts.h"
#include "platform/system/Language.h"
#include "start/StartMenu.h"
#include "support/StartedGame.h"
#include "ui/ColonyTestSupport.h"

using namespace sv;

namespace {

// Below this many pixels a bold face is no longer easily read.
constexpr int kReadablePixels = 9;
// The smallest share of its designed size a text may shrink to, in per cent.
constexpr int kSmallestShare = 85;
// The screens' sizes in pixels (8.25, 9.75, 12 and 13.5 points) and the about title's.
const QList<int> kDesignedPixels{11, 13, 16, 18, 21};

class LanguagesTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override { ASSERT_TRUE(useLanguage(GetParam())); }
    void TearDown() override { useLanguage(QString()); }
};

// Every text of the window's labels, buttons, frames and lists: within its
// control at the size drawn, and not below the floor. Returns how many were seen.
int expectTextsFit(QWidget* window) {
    const std::string where = window->objectName().toStdString();
    int seen = 0;
    auto check = [&](QWidget* control, const QString& text, const QFont& font, QSize room, bool wrap) {
        if (text.trimmed().isEmpty()) return;
        ++seen;
        const std::string what = where + "/" + control->objectName().toStdString() + " \"" + text.toStdString() + "\"";
        EXPECT_GE(QFontInfo(font).pixelSize(), kReadablePixels) << what;
        // The English texts are the design's, each at its designed size.
        if (currentLanguage().isEmpty()) {
            EXPECT_TRUE(kDesignedPixels.contains(QFontInfo(font).pixelSize())) << what;
        }
        EXPECT_TRUE(textFits(font, text, room, wrap))
            << what << " needs " << QFontMetrics(font).horizontalAdvance(text) << " of " << room.width();
        // A translation too long for its control is worded shorter, not set
        // much smaller than its neighbours.
        const QVariant designed = control->property(sv::kDesignedPixels);
        if (designed.isValid()) {
            EXPECT_GE(QFontInfo(font).pixelSize() * 100, designed.toInt() * kSmallestShare)
                << what << " at " << QFontInfo(font).pixelSize() << " px of " << designed.toInt();
        }
    };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->textFormat() != Qt::PlainText || qobject_cast<QLineEdit*>(l->parentWidget())) continue;
        l->ensurePolished();
        check(l, l->text(), l->font(), textRoom(l), l->wordWrap());
    }
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        b->ensurePolished();
        // The research screen's option buttons draw their caption over two lines.
        const bool wrap = b->objectName().startsWith(QStringLiteral("optCategory"));
        check(b, shownText(b->text()), b->font(), wrap ? b->size() - QSize(6, 4) : textRoom(b), wrap);
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) check(g, g->title(), g->font(), g->size() - QSize(12, 0), false);
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
        c->ensurePolished();
        for (int i = 0; i < c->count(); ++i) check(c, c->itemText(i), c->font(), textRoom(c), false);
    }
    return seen;
}

}  // namespace

TEST_P(LanguagesTest, EveryScreensTextsFitAtAReadableSize) {
    const QString language = GetParam().isEmpty() ? QStringLiteral("en") : GetParam();
    auto grab = [&](QWidget* w, const QString& what) { colonytest::grabIfAsked(w, language + "-" + what); };
    Game game;
    Random random(1);
    StartMenu menu(nullptr, game, random, QSize(800, 600), true);
    EXPECT_GE(expectTextsFit(&menu), 20);
    AboutScreen about(nullptr, QSize(800, 600), random);
    EXPECT_GE(expectTextsFit(&about), 1);
    grab(&menu, QStringLiteral("start"));
    for (const char* panel : {"fraMain", "fraNewGame"})
        if (auto* w = menu.findChild<QWidget*>(QLatin1String(panel))) grab(w, QLatin1String(panel));
    grab(&about, QStringLiteral("about"));

    colonytest::AllColonyScreens screens;
    for (QDialog* screen : screens.all()) {
        screen->show();
        EXPECT_GE(expectTextsFit(screen), 10);
        grab(screen, screen->objectName());
        screen->hide();
    }

    StartedGame started;
    // The side panel with a planet, a sun and an asteroid field chosen.
    started.map().contents().selectPlanet(0);
    EXPECT_GE(expectTextsFit(&started.map()), 10);
    grab(&started.map(), QStringLiteral("map"));
    for (const char* body : {"imgSun(0)", "imgAsteroid(0)", "imgPlanet(26)"}) {
        auto* picture = started.map().findChild<QWidget*>(QLatin1String(body));
        ASSERT_TRUE(picture) << body;
        QTest::mouseClick(picture, Qt::LeftButton);
        expectTextsFit(&started.map());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguagesTest, ::testing::Values(QString(), QStringLiteral("de"), QStringLiteral("fr")),
                         [](const auto& info) { return info.param.isEmpty() ? std::string("en") : info.param.toStdString(); });

// The catalogues are built in and the plain C++ code's texts follow the
// language in use; a language without one leaves the game in English.
TEST(Languages, CataloguesAreBuiltInAndReachThePlainCode) {
    EXPECT_EQ(shippedLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
    ASSERT_TRUE(useLanguage(QStringLiteral("de")));
    EXPECT_EQ(currentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("sv::MapView", "END &TURN"), QStringLiteral("&ZUG BEENDEN"));
    EXPECT_EQ(gameText("sv::Selection", "UNEXPLORED"), "UNERFORSCHT");
    // Qt's own words, from the system's catalogue.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    EXPECT_EQ(decimalMark(), ',');
    EXPECT_FALSE(useLanguage(QStringLiteral("xx")));
    EXPECT_EQ(currentLanguage(), QString());
    EXPECT_EQ(gameText("sv::Selection", "UNEXPLORED"), "UNEXPLORED");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    EXPECT_EQ(decimalMark(), '.');
}
