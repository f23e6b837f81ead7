/*
 * Builds the research screen: three black frames, one per category, each holding six rows of
 * caption, level figure, slider and per-slide figure, stacked at the same place so that only one
 * shows at a time. Three checkable option buttons in an exclusive group pick the frame through
 * choose(). The sliders, figures and buttons are only laid out and named for screen readers. No
 * value is read back, and ACCEPT and CANCEL both just close the screen. The tab order is set by
 * hand once every widget exists.
 */
#include "colony/ResearchScreen.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "assets/Pictures.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Twips.h"

namespace sv {

namespace {

// Indexed by field number i = category * 6 + row, so entries 0-5 are civil, 6-11 military and
// 12-17 space. The context string matches the class, so tr() in the constructor finds the
// translations of these marked texts.
constexpr std::array<const char*, ResearchScreen::kFields> kFieldCaptions{
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Habitation:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Agriculture:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Refining:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Manufacturing:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Economy:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Pure Science:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "General Military Research:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Offensive Ground Tactics:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Defensive Ground Tactics:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Troop Weapons Research:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Troop Armor Research:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Personal Shield Research:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "General Space Research:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Offensive Space Tactics:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Defensive Space Tactics:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Ship Weapons Research:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Ship Armor Research:"),
    QT_TRANSLATE_NOOP("sv::ResearchScreen", "Ship Shield Research:")};

// One category's look: frame is the group box's object name, caption the frame title and the
// option button's text, frameWidth the frame's width in twips, face the colour the button's
// gradient and borders are derived from, and text the colour its caption is painted in.
struct Category {
    const char* frame;
    const char* caption;
    int frameWidth;
    QColor face, text;
};

// Indexed by category, the same number the button group ids, frames_ and options_ use. Civil's
// frame is 960 twips narrower than the other two, matching the narrower row layout the constructor
// picks when c == 0.
const std::array<Category, ResearchScreen::kCategories> kCategoryLooks{{
    {"fraCivil", QT_TRANSLATE_NOOP("sv::ResearchScreen", "Civil Research"), 6915, QColor(0, 255, 255), QColor(0, 0, 255)},
    {"fraMilitary", QT_TRANSLATE_NOOP("sv::ResearchScreen", "Military Research"), 7875, QColor(255, 192, 128), QColor(255, 0, 0)},
    {"fraSpace", QT_TRANSLATE_NOOP("sv::ResearchScreen", "Space Research"), 7875, QColor(192, 192, 255), QColor(128, 0, 128)},
}};

// A frame: black inside, its caption in yellow over the top edge.
QGroupBox* researchFrame(QWidget* parent, const Category& c) {
    auto* frame = new QGroupBox(ResearchScreen::tr(c.caption), parent);
    frame->setObjectName(QLatin1String(c.frame));
    frame->setGeometry(twipRect(240, 1380, c.frameWidth, 3735));
    frame->setFont(screenFont(9.75));
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { background-color: #000000; border: 1px solid #a0a0a0; margin-top: 0px;"
        " padding: 0px; }"
        "QGroupBox::title { subcontrol-origin: border; subcontrol-position: top left; left: 6px;"
        " top: 0px; padding: 0px 2px; color: #ffff00; background-color: #000000; }"));
    // Every frame starts hidden; choose() decides which one shows.
    frame->hide();
    return frame;
}

// A graphical option button: a push button that stays pressed in while it is
// the chosen one, its caption wrapped onto two lines where one is too narrow.
class OptionButton : public QPushButton {
public:
    OptionButton(QWidget* parent, const QString& name, QRect twips, const Category& look)
        : QPushButton(ResearchScreen::tr(look.caption), parent), text_(look.text) {
        setObjectName(name);
        setAccessibleName(text());
        setGeometry(twipRect(twips.x(), twips.y(), twips.width(), twips.height()));
        setFont(screenFont(9.75));
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
        // Fitted after setGeometry, so captionRoom() already has the button's final size. The font
        // is shrunk to fit the caption into that room, wrapping allowed.
        setFont(fittingFont(font(), text(), captionRoom().size(), true));
        const QColor& face = look.face;
        // All five colours come from face: a border darkened by 190, a gradient from 115 lighter
        // through face to 115 darker, and a flat 118-darker fill with a 2 px inset border while
        // checked or held down.
        setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 2px;"
                           " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2,"
                           " stop:0.5 %3, stop:1 %4); }"
                           "QPushButton:checked, QPushButton:pressed { background: %5;"
                           " border: 2px inset %1; }")
                .arg(face.darker(190).name(), face.lighter(115).name(), face.name(),
                     face.darker(115).name(), face.darker(118).name()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws only the button face. The text is cleared so that it is not drawn twice,
        // and it is painted below in text_ with word wrap instead.
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        QRect r = captionRoom();
        if (isChecked() || isDown()) r.translate(1, 1);  // pressed in
        p.setPen(text_);
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text());
    }

private:
    // The room the caption is fitted and wrapped into: 3 px in from each side and 2 px from the
    // top and bottom, so a 90 x 45 px button leaves 84 x 41.
    QRect captionRoom() const { return rect().adjusted(3, 2, -3, -2); }
    QColor text_;
};

}  // namespace

ResearchScreen::ResearchScreen(QWidget* owner, Game& game, MapLink& map)
    : ScreenFrame(owner, game, map, QStringLiteral("frmResearch"), tr("Research"), 9060,
                  6285, QRect(60, 60, 8895, 6135), arrayName("imgStars", 0)) {
    auto* title = titleLabel(this, QStringLiteral("lblTitle"), QRect(2520, 120, 3315, 435),
                             tr("Research Screen"));
    QLabel* excess = captionLabel(this, QStringLiteral("lblExcess"), QRect(2340, 660, 1275, 255),
                                  tr("Excess:"));
    QLabel* used = captionLabel(this, QStringLiteral("lblUsed"), QRect(3780, 660, 1275, 255),
                                tr("Used:"));
    // The single figure lblResearch is captioned by both the Excess and Used labels.
    captionsFor({excess, used}, valueLabel(this, QStringLiteral("lblResearch"), QRect(2940, 900, 1455, 255)));

    // Exclusive, so checking one option unchecks the others; each button's id is its category
    // number.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int c = 0; c < kCategories; ++c) {
        const Category& look = kCategoryLooks[c];
        QGroupBox* frame = researchFrame(this, look);
        frames_[c] = frame;
        // Civil rows use a 1455-twip caption and put level, slider and per-slide figure 1080 twips
        // further left (900/2100/5460 against 1980/3180/6540), to fit its narrower frame and star
        // field.
        const bool civil = c == 0;
        stretchedPicture(frame, arrayName("imgStars", c + 1), QRect(60, 240, civil ? 6795 : 7755, 3435),
                         pictures::starFieldFor);
        for (int r = 0; r < 6; ++r) {
            // Row r of category c: for c = 1, r = 2 this gives 8, "Defensive Ground Tactics:".
            // Rows sit 540 twips apart.
            const int i = c * 6 + r;
            // Each field's name is read once, by its slider: "Habitation".
            QLabel* caption = captionLabel(frame, arrayName("lblTech", i),
                                           QRect(120, 360 + 540 * r, civil ? 1455 : 2475, 255),
                                           tr(kFieldCaptions[i]));
            QLabel* level = valueLabel(frame, arrayName("lblTechLevel", i),
                                       QRect(civil ? 900 : 1980, 600 + 540 * r, 1095, 255), Qt::AlignRight);
            sliders_[i] = new TrackBar(frame, arrayName("sldResearch", i),
                                       QRect(civil ? 2100 : 3180, 360 + 540 * r, 3315, 450));
            // The caption names both the slider and, as "<caption words> level", the level figure;
            // the per-slide figure beside the slider is kept from screen readers.
            captionFor(caption, sliders_[i]);
            //: What a screen reader says of a research level: "Habitation level".
            captionFor(caption, level, tr("%1 level").arg(captionWords(caption->text())));
            silentForReaders(valueLabel(frame, arrayName("lblPerSlide", i),
                                        QRect(civil ? 5460 : 6540, 480 + 540 * r, 1095, 255), Qt::AlignRight));
        }

        // Graphical option buttons: push buttons of which the chosen one
        // stays pressed in.
        auto* option = new OptionButton(this, arrayName("optCategory", c),
                                        QRect(540 + 1500 * c, 5280, 1335, 675), look);
        group->addButton(option, c);
        options_[c] = option;
        // c is captured by value, so each button keeps its own category.
        connect(option, &QPushButton::clicked, this, [this, c] { choose(c); });
    }

    auto* accept = flatButton(this, QStringLiteral("cmdAccept"), QRect(6060, 5580, 1215, 495),
                              tr("&ACCEPT"));
    auto* cancel = flatButton(this, QStringLiteral("cmdClose"), QRect(7440, 5580, 1215, 495),
                              tr("&CANCEL"));
    // The keyboard goes through the sliders of the category shown, then the
    // categories, then the buttons.
    QWidget* previous = nullptr;
    // Chains each widget after the one before it. previous is captured by reference, so the lambda
    // is used only inside this constructor.
    auto next = [&previous](QWidget* w) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    // The order is the 18 sliders by field index, then the three options, then ACCEPT and CANCEL.
    for (QWidget* s : sliders_) next(s);
    for (QWidget* o : options_) next(o);
    next(accept);
    next(cancel);
    // Neither button stores anything; both end the dialog through done(Accepted).
    connect(accept, &QPushButton::clicked, this, &ResearchScreen::closeScreen);
    connect(cancel, &QPushButton::clicked, this, &ResearchScreen::closeScreen);

    // Load: the player's colour and the civil category.
    showPlayerColour(title);
    // Civil is checked before choose(0), so the checked button and the visible frame agree from
    // the first show.
    options_[0]->setChecked(true);
    radioButtons({options_.begin(), options_.end()});
    choose(0);
}

// Shows frame `category` and hides the others; a number outside 0-2 hides all three.
void ResearchScreen::choose(int category) {
    for (int c = 0; c < kCategories; ++c) frames_[c]->setVisible(c == category);
}

}  // namespace sv
