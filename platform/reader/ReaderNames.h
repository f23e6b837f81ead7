#pragma once
// What a screen reader finds on the game's screens. Every control is named in
// the player's words, by the caption it stands beside; a value label is read
// together with its caption ("Money: 1000") and not at all while it shows
// nothing; a caption that names a control is not read again on its own;
// pictures that only decorate are passed over; and a notice can be spoken
// without anything on the screen changing. The control builders of
// platform/Controls put this in place (installReaderNames), so it stands
// before any screen is built.
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QTimer;

namespace sv {

// Once for the whole program; later calls do nothing.
void installReaderNames();

// A caption's words, as a reader says them: "Money:" -> "Money", "&Name:" -> "Name".
QString captionWords(const QString& caption);

// Ties a control to the caption it stands beside: the caption labels it (the
// first control tied to a caption is the one the reader relates it to), and
// the reader names it by the caption's words or by `spoken` where those would
// not say what it is ("Residences to build"). A value label is read as its
// caption's words and its text: "Money: 1000". A caption (a CaptionLabel)
// tied to anything is no longer read on its own: what it names says its words.
void captionFor(QLabel* caption, QWidget* control, const QString& spoken = QString());
// One value label under two or more captions that share its figure, "Unemployed:"
// and "Employed:" over " 15/ 85": "Unemployed: 15, Employed: 85".
void captionsFor(std::initializer_list<QLabel*> captions, QLabel* value);

// What a reader says of value labels one after another, the empty ones left
// out: "Food Surplus: -4, Unemployed: 15, Employed: 85".
QString spokenValues(std::initializer_list<const QLabel*> values);

// Push buttons that stay pressed in as one choice of several (an exclusive
// group): a reader hears radio buttons; Tab stops only at the chosen one,
// and the arrow keys move on to the next or previous and choose it (a click).
void radioButtons(const QList<QAbstractButton*>& buttons);

// A picture that only decorates (a star field behind the controls, a copy of
// a picture the labels beside it describe): readers pass over it.
void silentForReaders(QWidget* w);
// A panel covered for good by another: readers pass over it and everything
// on it, as over a decoration.
void coveredForReaders(QWidget* panel);
// A label that is text of its own (the intro's cards): read as it shows, and
// not at all while it shows nothing.
void quietWhileEmpty(QLabel* l);

// A caption label: yellow text beside a control or a value. Read as itself
// until captionFor ties it to what it names.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A value label: white text that a caption names (see captionFor). A reader
// says nothing of it while it is empty.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // What a reader says of it: "Money: 1000"; empty while it shows nothing.
    QString spokenText() const;

private:
    friend void captionFor(QLabel*, QWidget*, const QString&);
    friend void captionsFor(std::initializer_list<QLabel*>, QLabel*);
    QList<QPointer<QLabel>> captions_;
    QString spoken_;
};

// A notice that a screen reader speaks as it comes (the role of a
// notification), with nothing on the screen: the turn that begins, say. To
// a reader it is the program's own notification, said alone, wherever it
// lies.
class ReaderNotice : public QWidget {
    Q_OBJECT
public:
    explicit ReaderNotice(QWidget* parent);
    void say(const QString& text);
    // Says `text` once the player has stopped for a moment: a slider moved
    // step by step is told its outcome once, not at every step; and not at
    // all when the outcome is the one said last.
    void sayWhenSettled(const QString& text);
    // A list's new entry is said when the player chooses it (a reader hears
    // nothing else of a change on the closed list).
    void sayChoice(QComboBox* list);

signals:
    // Sent with each notice a reader is given.
    void said(const QString& text);

private:
    QTimer* settle_ = nullptr;
    QString pending_;
};

}  // namespace sv
