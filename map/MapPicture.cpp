/*
 * Gives map pictures their mouse and screen-reader behaviour. A press and release inside the
 * picture emits clicked, and a double click emits doubleClicked. Pictures made bodies are shown to
 * assistive technology as selectable buttons whose name, description and selected state come from
 * the picture. Changes to these are announced to the reader.
 */
#include "map/MapPicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

#include "platform/widgets/Twips.h"

namespace sv {

namespace {

// A body as a reader finds it: a button named by what the current player
// knows of it, which a press clicks.
class BodyAccessible : public QAccessibleWidget {
public:
    explicit BodyAccessible(MapPicture* body) : QAccessibleWidget(body, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return body()->spoken();
        if (t == QAccessible::Description) return body()->description();
        return QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = body()->isMarked();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) emit body()->clicked();
        else QAccessibleWidget::doAction(action);
    }

private:
    MapPicture* body() const { return static_cast<MapPicture*>(widget()); }
};

QAccessibleInterface* bodyFactory(const QString& className, QObject* object) {
    // The factory is asked about accessible objects of every class. It answers only for MapPicture
    // instances made bodies and returns nullptr for everything else.
    if (className != QLatin1String("sv::MapPicture")) return nullptr;
    auto* picture = static_cast<MapPicture*>(object);
    return picture->isBody() ? new BodyAccessible(picture) : nullptr;
}

}  // namespace

MapPicture::MapPicture(QWidget* parent, const QString& name, QSize size) : QLabel(parent) {
    // The function-local static installs the factory once, on whichever picture is constructed
    // first.
    static const bool factory = (QAccessible::installFactory(bodyFactory), true);
    (void)factory;
    setObjectName(name);
    resize(size);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void MapPicture::makeBody() { body_ = true; }

namespace {
// A reader keeps what it was told of a body: it hears of every change.
// True when a body's text changed.
bool changeTold(MapPicture* picture, QString& text, const QString& now, QAccessible::Event told) {
    // The text is stored even for pictures that are not bodies, but only bodies notify the reader.
    // An unchanged text sends nothing, so repeated refreshes make no announcements.
    if (now == text) return false;
    text = now;
    if (!picture->isBody()) return false;
    QAccessibleEvent changed(picture, told);
    QAccessible::updateAccessibility(&changed);
    return true;
}
}  // namespace

void MapPicture::setSpoken(const QString& spoken) {
    if (changeTold(this, spoken_, spoken, QAccessible::NameChanged)) emit spokenChanged();
}

void MapPicture::setDescription(const QString& description) {
    changeTold(this, description_, description, QAccessible::DescriptionChanged);
}

void MapPicture::setMarked(bool marked) {
    if (marked == marked_) return;
    marked_ = marked;
    if (!body_) return;
    // The event carries only which state flag changed. The reader then asks state(), which reports
    // isMarked().
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent changed(this, selected);
    QAccessible::updateAccessibility(&changed);
}

void MapPicture::moveToTwips(const MapPos& pos) {
    move(px(pos.left), px(pos.top));
}

void MapPicture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void MapPicture::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs a left press and a left release, with the release inside the picture. Dragging
    // off the picture before letting go cancels it.
    if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    pressed_ = false;
    e->accept();
}

void MapPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
    e->accept();
}

}  // namespace sv
