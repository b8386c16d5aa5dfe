#pragma once
// What the program asks of the results plugin (vonkraam-results): the
// results database and the school's server behind it, with Qt SQL, loaded
// when a drill first needs them rather than at start. Each call is the
// function of the same name in results.h or sending.h.
#include "results/overview.h"
#include "results/questions.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QtPlugin>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace results {

class Service {
public:
    virtual ~Service() = default;
    // The program's own QuestionOf: the plugin has no drill tables of its own.
    virtual void setQuestionSource(QuestionSource source) = 0;
    virtual void setMessenger(std::function<void(const QString&)> messenger) = 0;
    virtual void begin(QStringView window, int topic) = 0;
    virtual void end(QStringView window) = 0;
    virtual void answer(QStringView window, int row, bool correct, QStringView part) = 0;
    virtual bool mistakesFirst() = 0;
    virtual std::optional<bool> mistakesFirstIfKnown() = 0;
    virtual bool setMistakesFirst(bool on) = 0;
    virtual void putMistakesFirst(std::span<std::int16_t> order) = 0;
    virtual bool myDrills(QList<DrillSummary>* drills, QString* why) = 0;
    virtual bool mySessions(const QString& window, int topic, QList<SessionShare>* sessions) = 0;
    virtual bool myMostWrong(const QString& window, int topic, int limit, QList<WrongQuestion>* questions) = 0;
    virtual bool wipe(QString* why) = 0;
    // Starts sending to the school's server now, and stops when the program
    // ends.
    virtual void startSending() = 0;
    virtual QString takeSchoolProblem() = 0;
    virtual QString schoolWaitingText() = 0;
};

}  // namespace results

#define VONKRAAM_RESULTS_SERVICE_IID "nl.vonkraam.ResultsService/1"
Q_DECLARE_INTERFACE(results::Service, VONKRAAM_RESULTS_SERVICE_IID)
