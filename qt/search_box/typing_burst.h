// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTimer>

// Gathers characters typed into a text too long for any search to match, and inserts them
// together once the keys pause.
//
// QLineEdit lays its whole text out again after every character it inserts, so a burst of keys
// into a long text took time in the square of its length. Once the text is too long for any
// search to match, characters that come faster than the box handles them wait for the burst to
// pause and are then inserted together, as one insertion: the key releases meanwhile search a
// text that matches nothing either way.
class TypingBurst : public QObject {
    Q_OBJECT
public:
    explicit TypingBurst(QLineEdit &box);

    // The longest text a search of the box's text can match. Until it is set, every character
    // is inserted at once.
    void setLongestSearchedLength(int length) { longestSearchedLength_ = length; }

    // Whether the key press's character waits with the burst: only what QLineEdit would insert
    // as typed, with no selection that it would replace, into a text that no search matches
    // before the insertion or after it.
    bool gathers(const QKeyEvent &press) const;
    // Adds a press that gathers() accepted; the burst is inserted once the box's queued events
    // have been handled.
    void add(const QKeyEvent &press);
    bool isGathering() const { return !gathered_.isEmpty(); }
    // Inserts what has been gathered, within the box's limit.
    void insert();

private:
    QLineEdit &box_;
    int longestSearchedLength_;
    QString gathered_;
    QTimer burstEnd_;
};
