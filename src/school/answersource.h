#pragma once
// What the sender sends, and where it takes it from: the answers that are
// kept on this machine and are not yet on the school's server.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

namespace school {

// One judged answer, as the school's server keeps it. The pupil is not in
// it: the server takes the role that sends it.
struct Answer {
    QUuid id;            // made on this machine when the answer was recorded; never changes
    QUuid session;       // the drill session it belongs to
    QDateTime answeredAt;
    QString drill;       // the window, such as "atoompt1"
    int topic = 0;       // CurrentTopic of the drill
    QString questionTable;
    QString question;    // the question's own text, its key in that table
    bool correct = false;
    bool firstAnswer = false;  // the first answer to this question in its session
};

// The answers waiting to be sent. Every call comes from the sender's own
// thread, one at a time, never from the windows' thread: an implementation
// over a database opens its own connection on that thread at the first call,
// and closes it in Close(). A call may take as long as the local store needs;
// the pupil never waits for it.
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // Up to 'limit' answers not yet marked as sent, oldest first, into
    // 'answers' (emptied first). False when the store cannot be read.
    virtual bool Unsent(int limit, QList<Answer>* answers) = 0;
    // These answers are on the server now. False when that could not be
    // written: they are then sent again later, which is harmless.
    virtual bool MarkSent(const QList<QUuid>& ids) = 0;
    // How many answers are not yet marked as sent; -1 when unknown.
    virtual qint64 CountUnsent() = 0;
    // The sender's thread ends: let go of what was opened on it.
    virtual void Close() {}
};

}  // namespace school
