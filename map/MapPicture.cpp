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
        return QString();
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
    if (className != QLatin1String("sv::MapPicture")) return nullptr;
    auto* picture = static_cast<MapPicture*>(object);
    return picture->isBody() ? new BodyAccessible(picture) : nullptr;
}

}  // namespace

MapPicture::MapPicture(QWidget* parent, const QString& name, QSize size) : QLabel(parent) {
    static const bool factory = (QAccessible::installFactory(bodyFactory), true);
    (void)factory;
    setObjectName(name);
    resize(size);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void MapPicture::makeBody() { body_ = true; }

void MapPicture::setSpoken(const QString& spoken) {
    if (spoken == spoken_) return;
    spoken_ = spoken;
    // A reader keeps the names it was told: it hears of every change.
    if (!body_) return;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    emit spokenChanged();
}

void MapPicture::moveToTwips(const MapPos& pos) {
    move(px(pos.left), px(pos.top));
}

void MapPicture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void MapPicture::mouseReleaseEvent(QMouseEvent* e) {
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
