#include "platform/reader/ReaderNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

namespace sv {

namespace {

constexpr char kSilent[] = "svSilent";
constexpr char kQuietWhileEmpty[] = "svQuietWhileEmpty";
constexpr char kRadio[] = "svRadio";
// A change is told once nothing else has changed for this long.
constexpr int kSettleMs = 1000;

// A value label: its caption's words and its text, and nothing while empty.
class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(ValueLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const ValueLabel*>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (static_cast<const ValueLabel*>(widget())->text().trimmed().isEmpty()) s.invisible = true;
        return s;
    }
};

// A caption, or a label of its own text: read as itself (not while it shows
// nothing) until it names a control or a value.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* l = static_cast<const QLabel*>(widget());
        if (l->buddy() || l->text().trimmed().isEmpty())
            s.invisible = true;
        return s;
    }
};

// A decoration: in the tree, as the window system needs, but never shown to a reader.
class SilentAccessible : public QAccessibleWidget {
public:
    explicit SilentAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
};

// A list to choose from, read as a reader reads a drop-down list: named by
// its caption ("Number of Players"), its value the entry it shows ("2"),
// which is also its text (Orca takes a closed list's value from its text),
// and opened by its press action.
class ChoiceListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return list()->currentText();
        if (t == QAccessible::Name && list()->accessibleName().isEmpty()) return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view() && list()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) list()->showPopup();
    }
    // The text: the entry shown, read only.
    QString text(int start, int end) const override { return list()->currentText().mid(start, end - start); }
    int characterCount() const override { return int(list()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// A push button that is one choice of several, read as a radio button.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) return captionWords(button()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The keys of a row of radio buttons.
class RadioKeys : public QObject {
public:
    RadioKeys(QObject* parent, QList<QAbstractButton*> buttons) : QObject(parent), buttons_(std::move(buttons)) {
        for (QAbstractButton* b : buttons_) {
            b->installEventFilter(this);
            connect(b, &QAbstractButton::toggled, this, &RadioKeys::oneTabStop);
        }
        oneTabStop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        int step = 0;
        if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) step = 1;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up) step = -1;
        const int at = int(buttons_.indexOf(static_cast<QAbstractButton*>(watched)));
        if (!step || at < 0) return false;
        const int n = int(buttons_.size());
        QAbstractButton* next = buttons_[(at + step + n) % n];
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        next->click();
        return true;
    }

private:
    // Tab reaches the chosen button only (the first while none is chosen).
    void oneTabStop() {
        QAbstractButton* stop = buttons_.isEmpty() ? nullptr : buttons_.first();
        for (QAbstractButton* b : buttons_)
            if (b->isChecked()) stop = b;
        for (QAbstractButton* b : buttons_) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QList<QAbstractButton*> buttons_;
};

// A notice is the program's own, as a desktop notification is, not a part of
// the window it lies in: a reader says a notice that comes inside a dialog
// after the dialog's whole text (its title and every label that names
// nothing), and one of the program alone.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Nothing to say yet: nothing to find.
        if (widget()->accessibleName().isEmpty()) s.invisible = true;
        return s;
    }
};

QAccessibleInterface* readerFactory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (w->property(kSilent).toBool()) return new SilentAccessible(w);
    if (className == QLatin1String("sv::CaptionLabel") || w->property(kQuietWhileEmpty).toBool())
        return new CaptionAccessible(static_cast<QLabel*>(w));
    if (className == QLatin1String("sv::ValueLabel")) return new ValueLabelAccessible(static_cast<ValueLabel*>(w));
    if (className == QLatin1String("sv::ReaderNotice")) return new NoticeAccessible(w);
    if (w->property(kRadio).toBool()) return new RadioAccessible(static_cast<QAbstractButton*>(w));
    if (auto* list = qobject_cast<QComboBox*>(w); list && !list->isEditable()) return new ChoiceListAccessible(list);
    // A plain frame around controls is an area like any other: taken as a
    // frame, it would be a window of its own to a reader.
    if (className == QLatin1String("QFrame")) return new QAccessibleWidget(w, QAccessible::Client);
    return nullptr;
}

bool installed = false;

// A decoration tells a reader nothing, not even that it shows or hides: the
// intro's stars and ships show and hide many times a second, and a reader
// kept busy with them answers for the player's keys only once D-Bus gives up
// waiting (25 s a key).
QAccessible::UpdateHandler passOn = nullptr;
void quietDecorations(QAccessibleEvent* e) {
    if (const auto* w = qobject_cast<const QWidget*>(e->object()); w && w->property(kSilent).toBool()) return;
    QAccessible::installUpdateHandler(passOn);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(quietDecorations);
}

}  // namespace

void installReaderNames() {
    if (installed) return;
    installed = true;
    QAccessible::installFactory(readerFactory);
    passOn = QAccessible::installUpdateHandler(quietDecorations);
}

QString captionWords(const QString& caption) {
    QString words = caption;
    words.remove(QLatin1Char('&'));
    words = words.simplified();
    while (words.endsWith(QLatin1Char(':'))) words.chop(1);
    return words.trimmed();
}

QString ValueLabel::spokenText() const {
    // What a player typed is read as typed, spaces and all.
    const QString shown = text();
    if (shown.trimmed().isEmpty()) return QString();
    QStringList words;
    if (!spoken_.isEmpty()) words << spoken_;
    else
        for (const QPointer<QLabel>& c : captions_)
            if (c) words << captionWords(c->text());
    if (words.isEmpty()) return shown;
    // A figure shared by its captions ("15/ 85" under "Unemployed:" and
    // "Employed:") is read part by part.
    const QStringList parts = shown.split(QLatin1Char('/'));
    if (words.size() > 1 && parts.size() == words.size()) {
        QStringList read;
        for (int i = 0; i < words.size(); ++i) read << words[i] + QStringLiteral(": ") + parts[i].trimmed();
        return read.join(QStringLiteral(", "));
    }
    return words.join(QLatin1Char('/')) + QStringLiteral(": ") + shown;
}

void captionFor(QLabel* caption, QWidget* control, const QString& spoken) {
    if (!caption || !control) return;
    if (!caption->buddy()) caption->setBuddy(control);
    if (auto* value = qobject_cast<ValueLabel*>(control)) {
        value->captions_ = {caption};
        value->spoken_ = spoken;
        return;
    }
    control->setAccessibleName(spoken.isEmpty() ? captionWords(caption->text()) : spoken);
}

void captionsFor(std::initializer_list<QLabel*> captions, QLabel* value) {
    auto* v = qobject_cast<ValueLabel*>(value);
    if (!v) return;
    v->captions_.clear();
    for (QLabel* c : captions) {
        if (!c) continue;
        if (!c->buddy()) c->setBuddy(v);
        v->captions_ << c;
    }
}

QString spokenValues(std::initializer_list<const QLabel*> values) {
    QStringList parts;
    for (const QLabel* l : values)
        if (const auto* v = qobject_cast<const ValueLabel*>(l); v && !v->spokenText().isEmpty()) parts << v->spokenText();
    return parts.join(QStringLiteral(", "));
}

namespace {
// A reader may have met the widget already as something else: it is read anew.
void readAnewAs(QWidget* w, const char* kind) {
    w->setProperty(kind, true);
    if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}
}  // namespace

void coveredForReaders(QWidget* panel) {
    installReaderNames();
    if (!panel) return;
    for (QWidget* w : panel->findChildren<QWidget*>()) readAnewAs(w, kSilent);
    readAnewAs(panel, kSilent);
}

void radioButtons(const QList<QAbstractButton*>& buttons) {
    installReaderNames();
    if (buttons.isEmpty()) return;
    for (QAbstractButton* b : buttons) readAnewAs(b, kRadio);
    new RadioKeys(buttons.first()->parentWidget(), buttons);
}

void silentForReaders(QWidget* w) {
    installReaderNames();
    if (w) w->setProperty(kSilent, true);
}

void quietWhileEmpty(QLabel* l) {
    installReaderNames();
    if (l) l->setProperty(kQuietWhileEmpty, true);
}

ReaderNotice::ReaderNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("readerNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    // Out of the way until it has something to say: a reader finds no empty notice.
    hide();
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    // Its name is what it said last.
    connect(settle_, &QTimer::timeout, this, [this] {
        if (pending_ != accessibleName()) say(pending_);
    });
    installReaderNames();
}

void ReaderNotice::sayWhenSettled(const QString& text) {
    pending_ = text;
    settle_->start();
}

void ReaderNotice::say(const QString& text) {
    // A notice said now replaces one still waiting to settle.
    settle_->stop();
    setAccessibleName(text);
    // A notification that comes into view is read out at once.
    if (isHidden()) {
        show();
    } else {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    emit said(text);
}

void ReaderNotice::sayChoice(QComboBox* list) {
    // The player's choice (arrow keys, wheel, the open list) is read as it
    // happens; the program's own changes are not choices.
    connect(list, &QComboBox::activated, this, [this, list] { say(list->currentText()); });
}

}  // namespace sv
