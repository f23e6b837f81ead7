#include "platform/reader/ReaderNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace sv {

namespace {

constexpr char kSilent[] = "svSilent";
constexpr char kQuietWhileEmpty[] = "svQuietWhileEmpty";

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
// nothing) until it names a control or a value. A list
// keeps its caption: on Linux a reader names a list by its choice and finds
// the caption through the label relation.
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
        if ((l->buddy() && !qobject_cast<const QComboBox*>(l->buddy())) || l->text().trimmed().isEmpty())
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

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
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
    return nullptr;
}

bool installed = false;

}  // namespace

void installReaderNames() {
    if (installed) return;
    installed = true;
    QAccessible::installFactory(readerFactory);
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
    installReaderNames();
}

void ReaderNotice::say(const QString& text) {
    setAccessibleName(text);
    // A notification that comes into view is read out at once.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace sv
