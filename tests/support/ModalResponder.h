#pragma once
// Answers the modal boxes that a test provokes, one scripted step per box, and
// keeps what each box showed so the test can check it after the fact.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

struct SeenBox {
    QString kind;     // "message", "input", "file", or the dialog's class name
    QString title;
    QString text;     // message text or input prompt
    QString value;    // input preset, or the file dialog's filters joined by ";;"
    QString objectName;
};

class ModalResponder {
public:
    // A step acts on the box (accept, reject, click) and may look at it.
    using Step = std::function<void(QDialog*)>;

    ModalResponder() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    ModalResponder& then(Step s) {
        steps_.push_back(std::move(s));
        return *this;
    }

    // Common steps.
    static Step press(QMessageBox::StandardButton b) {
        return [b](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) box->button(b)->click();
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
            if (!name) return;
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

    const std::vector<SeenBox>& seen() const { return seen_; }
    bool done() const { return steps_.empty(); }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || d == last_ || !d->isVisible()) return;
        // The start menu is played by StartMenuPlayer; the intro plays by
        // itself during start-up (on the tests' fast clock).
        if (d->objectName() == QLatin1String("frmStart") || d->objectName() == QLatin1String("frmIntro")) return;
        // Boxes of the game itself (colony screens) are left to the test.
        SeenBox seen;
        seen.objectName = d->objectName();
        seen.title = d->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            seen.kind = QStringLiteral("message");
            seen.text = box->text();
        } else if (auto* in = qobject_cast<QInputDialog*>(d)) {
            seen.kind = QStringLiteral("input");
            seen.text = in->labelText();
            seen.value = in->textValue();
        } else if (auto* f = qobject_cast<QFileDialog*>(d)) {
            seen.kind = QStringLiteral("file");
            seen.value = f->nameFilters().join(QStringLiteral(";;"));
        } else {
            seen.kind = QString::fromLatin1(d->metaObject()->className());
        }
        if (steps_.empty()) return;
        last_ = d;
        seen_.push_back(seen);
        Step s = std::move(steps_.front());
        steps_.pop_front();
        s(d);
    }

    QTimer timer_;
    std::deque<Step> steps_;
    std::vector<SeenBox> seen_;
    QPointer<QDialog> last_;
};
