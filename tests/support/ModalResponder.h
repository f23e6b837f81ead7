#pragma once
// Plays the modal windows that a test provokes (message boxes, the input box,
// file dialogs, the colony screens), one scripted step per window in order,
// and keeps what each window showed so the test can check it after the fact.
//
// A modal exec() blocks the test until something closes the window, so a
// window the script has no step for must not be left open: it is closed at
// once and the test fails with the window's class, name, title and text.
// The same goes for a window whose step is not the next one, for one that
// comes after the steps ran out, and for one that its step left open longer
// than the patience allows.
//
// Left alone: windows already shown when the responder starts (the test's
// own), and the intro and the start menu, which play themselves or are played
// by StartMenuPlayer. While a newer responder lives, an older one rests: the
// newest script plays.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

struct SeenBox {
    QString kind;     // "message", "input", "file", or the window's class name
    QString title;
    QString text;     // message text, input prompt, or the labels of any other window
    QString value;    // input preset, or the file dialog's filters joined by ";;"
    QString objectName;
    QMessageBox::Icon icon = QMessageBox::NoIcon;  // message boxes
    int buttons = 0;                               // message boxes: how many buttons
};

class ModalResponder {
public:
    // A step acts on the window (accept, reject, click) and may look at it.
    // It runs from a posted call, so a step may open a further modal window
    // whose own step then runs inside it.
    using Step = std::function<void(QDialog*)>;

    // patienceMs: how long a window may stay open once its step has run.
    explicit ModalResponder(int patienceMs = 5000) : patienceMs_(patienceMs) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before_.push_back(w);
        live().push_back(this);
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ~ModalResponder() { std::erase(live(), this); }
    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;

    // The next modal window, whichever it is.
    ModalResponder& then(Step s) { return then(QString(), std::move(s)); }
    // The next modal window, which must have this object name ("frmColony",
    // "messageBox", "inputBox", "dlgSaveLoad").
    ModalResponder& then(const QString& objectName, Step s) {
        steps_.push_back({objectName, std::move(s)});
        return *this;
    }

    // Common steps.
    static Step press(QMessageBox::StandardButton b) {
        return [b](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            QAbstractButton* button = box ? box->button(b) : nullptr;
            if (button) {
                button->click();
                return;
            }
            ADD_FAILURE() << "no such button on " << describe(d).toStdString();
            d->done(QDialog::Rejected);
        };
    }
    // Clicks a screen's button by its object name ("cmdClose").
    static Step click(const QString& button) {
        return [button](QDialog* d) {
            if (auto* b = d->findChild<QAbstractButton*>(button)) {
                b->click();
                return;
            }
            ADD_FAILURE() << "no button " << button.toStdString() << " on " << describe(d).toStdString();
            d->done(QDialog::Rejected);
        };
    }
    static Step answer(const QString& text) {
        return [text](QDialog* d) {
            if (auto* in = qobject_cast<QInputDialog*>(d)) in->setTextValue(text);
            d->accept();
        };
    }
    // Types path into a file dialog's name box, as a player does, and then
    // accepts. (QFileDialog::selectFile leaves the box alone while it has the
    // keyboard, and when the box gets it is up to the window system.)
    static Step chooseFile(const QString& path, bool acceptLater = false) {
        return [path, acceptLater](QDialog* d) {
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return;  // not a file dialog: left open, and so reported
            name->setText(path);
            // A later accept lets the next step answer a question the dialog asks.
            if (acceptLater)
                QTimer::singleShot(0, d, [d] { d->accept(); });
            else
                d->accept();
        };
    }
    static Step reject() {
        return [](QDialog* d) { d->reject(); };
    }

    // Every window a step acted on, in order.
    const std::vector<SeenBox>& seen() const { return seen_; }
    // Their object names.
    QStringList opened() const {
        QStringList names;
        for (const SeenBox& s : seen_) names << s.objectName;
        return names;
    }
    // The windows closed because the script had no step for them, as reported.
    const QStringList& failures() const { return failures_; }
    // Every step ran, and no window came that the script had no step for.
    bool done() const { return steps_.empty() && failures_.isEmpty(); }

    // What a failure message says of a window: class, name, title and text.
    static QString describe(QWidget* w) {
        const SeenBox s = look(w);
        QString d = QStringLiteral("%1 \"%2\" titled \"%3\"")
                        .arg(QString::fromLatin1(w->metaObject()->className()), s.objectName, s.title);
        if (!s.text.isEmpty()) d += QStringLiteral(": \"%1\"").arg(s.text);
        return d;
    }

private:
    struct Pending {
        QString name;  // empty: any window
        Step step;
    };

    // The responders alive, oldest first.
    static std::vector<ModalResponder*>& live() {
        static std::vector<ModalResponder*> responders;
        return responders;
    }

    static SeenBox look(QWidget* w) {
        SeenBox seen;
        seen.objectName = w->objectName();
        seen.title = w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen.kind = QStringLiteral("message");
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = static_cast<int>(box->buttons().size());
        } else if (auto* in = qobject_cast<QInputDialog*>(w)) {
            seen.kind = QStringLiteral("input");
            seen.text = in->labelText();
            seen.value = in->textValue();
        } else if (auto* f = qobject_cast<QFileDialog*>(w)) {
            seen.kind = QStringLiteral("file");
            seen.value = f->nameFilters().join(QStringLiteral(";;"));
        } else {
            seen.kind = QString::fromLatin1(w->metaObject()->className());
            QStringList labels;
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisibleTo(w) && !l->text().isEmpty()) labels << l->text();
            seen.text = labels.join(QStringLiteral(" | ")).left(300);
        }
        return seen;
    }

    bool leftAlone(QWidget* w) const {
        if (w->objectName() == QLatin1String("frmStart") || w->objectName() == QLatin1String("frmIntro")) return true;
        for (const QPointer<QWidget>& b : before_)
            if (b == w) return true;
        return false;
    }
    bool handledBefore(QWidget* w) const {
        for (const QPointer<QWidget>& h : handled_)
            if (h == w) return true;
        return false;
    }
    bool running(QWidget* w) const {
        for (const QPointer<QWidget>& r : running_)
            if (r == w) return true;
        return false;
    }

    void poll() {
        if (live().back() != this) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || pending_ || running(w) || leftAlone(w)) {
            lingering_.invalidate();
            return;
        }
        // A window whose step has run may close a moment later (an animated
        // click, a posted accept), but not never. That holds too for one that
        // a later step's window lay over: a file dialog whose question was
        // just answered is active again until its accept() returns.
        if (w == last_ || (steps_.empty() && handledBefore(w))) {
            if (!lingering_.isValid()) lingering_.start();
            if (lingering_.elapsed() > patienceMs_) fail(w, QStringLiteral("it stayed open after its step"));
            return;
        }
        lingering_.invalidate();
        if (steps_.empty()) {
            fail(w, QStringLiteral("no step was left for it"));
            return;
        }
        if (!steps_.front().name.isEmpty() && steps_.front().name != w->objectName()) {
            fail(w, QStringLiteral("the next step is for %1").arg(steps_.front().name));
            return;
        }
        auto* d = qobject_cast<QDialog*>(w);
        if (!d) {
            fail(w, QStringLiteral("it is no dialog"));
            return;
        }
        seen_.push_back(look(d));
        last_ = d;
        handled_.push_back(d);
        Step step = std::move(steps_.front().step);
        steps_.pop_front();
        pending_ = true;
        QPointer<QDialog> target(d);
        QTimer::singleShot(0, &timer_, [this, step, target] {
            pending_ = false;
            if (!target) return;
            running_.push_back(target.data());
            step(target);
            running_.pop_back();
        });
    }

    // Closes the window so that its exec() returns, and fails the test.
    void fail(QWidget* w, const QString& why) {
        const QString message = QStringLiteral("unexpected modal window %1 (%2)").arg(describe(w), why);
        failures_ << message;
        ADD_FAILURE() << message.toStdString();
        lingering_.invalidate();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    }

    int patienceMs_;
    QTimer timer_;
    std::deque<Pending> steps_;
    std::vector<SeenBox> seen_;
    QStringList failures_;
    std::vector<QPointer<QWidget>> before_;
    std::vector<QPointer<QWidget>> running_;
    QPointer<QWidget> last_;
    std::vector<QPointer<QWidget>> handled_;
    QElapsedTimer lingering_;
    bool pending_ = false;
};
