// The results plugin: the results database and the school's server, with
// Qt SQL, behind the program's calls (service.h). The program loads it when
// a drill first needs it, so that Qt SQL stays out of its start.
#include "results/results.h"
#include "results/sending.h"
#include "results/service.h"

#include <QObject>

namespace {

// Qt's plugin loader makes this object from the interface id in its metadata. It has no fields:
// every call goes to the free function of the same name, so all state lives in those functions'
// statics.
class ResultsService : public QObject, public results::Service {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VONKRAAM_RESULTS_SERVICE_IID)
    Q_INTERFACES(results::Service)

public:
    void setQuestionSource(results::QuestionSource source) override { results::SetQuestionSource(source); }
    void setMessenger(std::function<void(const QString&)> messenger) override
    {
        results::SetMessenger(std::move(messenger));
    }
    void begin(QStringView window, int topic) override { results::Begin(window, topic); }
    void end(QStringView window) override { results::End(window); }
    void answer(QStringView window, int row, bool correct, QStringView part) override
    {
        results::Answer(window, row, correct, part);
    }
    bool mistakesFirst() override { return results::MistakesFirst(); }
    std::optional<bool> mistakesFirstIfKnown() override { return results::MistakesFirstIfKnown(); }
    bool setMistakesFirst(bool on) override { return results::SetMistakesFirst(on); }
    void putMistakesFirst(std::span<std::int16_t> order) override { results::PutMistakesFirst(order); }
    bool myDrills(QList<results::DrillSummary>* drills, QString* why) override { return results::MyDrills(drills, why); }
    bool mySessions(const QString& window, int topic, QList<results::SessionShare>* sessions) override
    {
        return results::MySessions(window, topic, sessions);
    }
    bool myMostWrong(const QString& window, int topic, int limit, QList<results::WrongQuestion>* questions) override
    {
        return results::MyMostWrong(window, topic, limit, questions);
    }
    bool wipe(QString* why) override { return results::Wipe(why); }
    // StartSending with the default school.conf files reads them once per run. StopSendingAtTheEnd
    // ties StopSending to the application's aboutToQuit, and each call adds one more connection;
    // after the first one has run, the others find no sender and return at once.
    void startSending() override
    {
        results::StartSending();
        results::StopSendingAtTheEnd();
    }
    // Gives each problem once: a repeat of the problem told last comes back empty.
    QString takeSchoolProblem() override { return results::TakeSchoolProblem(); }
    QString schoolWaitingText() override { return results::SchoolWaitingText(); }
};

}  // namespace

#include "resultsplugin.moc"
