#pragma once
// A local store of answers in memory, for the tests and the benchmark of the
// sender: what it holds, what it has been told is sent, and whether any call
// came from the windows' thread.
#include "school/answersource.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <mutex>

namespace memorysource {

using school::Answer;

class MemorySource : public school::AnswerSource {
public:
    // 'count' answers of one new session. Each has a question of its own,
    // or with a pool, one of that many questions in turn; 'questionLength'
    // makes the questions that long.
    QList<Answer> Add(int count, int questionLength = 0)
    {
        std::lock_guard lock(mutex_);
        QList<Answer> added;
        const QUuid session = QUuid::createUuid();
        const QDateTime start(QDate(2024, 3, 1), QTime(9, 15, 0, 250), Qt::UTC);
        static const QStringList drills = {"atoompt1", "benaform", "reacschr"};
        for (int i = 0; i < count; ++i, ++made_) {
            Answer a;
            a.id = QUuid::createUuid();
            a.session = session;
            a.answeredAt = start.addMSecs(qint64(made_) * 1500);
            a.drill = drills[made_ % drills.size()];
            a.topic = made_ % 7;
            a.questionTable = QStringLiteral("FORMULES");
            const int question = pool_ > 0 ? made_ % pool_ : made_;
            a.question = questionLength > 0 ? QString(questionLength, QLatin1Char('x'))
                                            : QStringLiteral("vraag %1 met \"aanhalingstekens\", 'quotes' en ; \\").arg(question);
            a.correct = made_ % 3 != 0;
            a.firstAnswer = made_ % 4 != 0;
            added << a;
        }
        answers_ += added;
        return added;
    }
    // An answer of the caller's own making.
    void Put(const Answer& answer)
    {
        std::lock_guard lock(mutex_);
        answers_ << answer;
    }

    bool Unsent(int limit, QList<Answer>* answers) override
    {
        std::lock_guard lock(mutex_);
        Note();
        answers->clear();
        for (const Answer& a : answers_) {
            if (answers->size() == limit)
                break;
            if (!sent_.contains(a.id))
                answers->append(a);
        }
        return true;
    }
    bool MarkSent(const QList<QUuid>& ids) override
    {
        std::lock_guard lock(mutex_);
        Note();
        if (markFailures_ > 0) {
            --markFailures_;
            return false;
        }
        for (const QUuid& id : ids)
            sent_.insert(id);
        return true;
    }
    qint64 CountUnsent() override
    {
        std::lock_guard lock(mutex_);
        Note();
        return answers_.size() - sent_.size();
    }
    void Close() override
    {
        std::lock_guard lock(mutex_);
        ++closed_;
    }

    qint64 unsent()
    {
        std::lock_guard lock(mutex_);
        return answers_.size() - sent_.size();
    }
    QList<Answer> all()
    {
        std::lock_guard lock(mutex_);
        return answers_;
    }
    void setQuestionPool(int questions)
    {
        std::lock_guard lock(mutex_);
        pool_ = questions;
    }
    void failMarks(int times)
    {
        std::lock_guard lock(mutex_);
        markFailures_ = times;
    }
    bool calledFromTheWindowsThread()
    {
        std::lock_guard lock(mutex_);
        return fromMain_;
    }
    int closed()
    {
        std::lock_guard lock(mutex_);
        return closed_;
    }

private:
    void Note()
    {
        if (QThread::currentThread() == qApp->thread())
            fromMain_ = true;
    }

    std::mutex mutex_;
    QList<Answer> answers_;
    QSet<QUuid> sent_;
    int made_ = 0;
    int pool_ = 0;
    int markFailures_ = 0;
    int closed_ = 0;
    bool fromMain_ = false;
};

}  // namespace memorysource
