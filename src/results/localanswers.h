#pragma once
// The answers of the pupil's results file that the school's server does not
// have yet, for the sender. It reads and writes the file through a
// connection of its own, never the windows' one, opened on the sender's
// thread for each call and closed again at its end: a connection left open
// would hold on to a file that the windows move aside when it is damaged,
// and SQLite, closing it later, would remove the new file's log by its
// name. A file that is missing, locked or damaged only delays the sending.
#include "school/answersource.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace results {

class LocalAnswers : public school::AnswerSource {
public:
    // The answers of 'pupil' in the results file 'path'.
    LocalAnswers(QString path, QString pupil);
    ~LocalAnswers() override;

    bool Unsent(int limit, QList<school::Answer>* answers) override;
    bool MarkSent(const QList<QUuid>& ids) override;
    qint64 CountUnsent() override;
    void Close() override;

private:
    enum class Opened { Yes, NoFile, Failed };
    // Opens the connection for one call; Close() ends it.
    Opened Open();

    QString path_;
    QString pupil_;
    QString name_;
    QSqlDatabase db_;
    // The ids of the last answers given that the file holds otherwise.
    QHash<QUuid, QString> localIds_;
};

}  // namespace results
