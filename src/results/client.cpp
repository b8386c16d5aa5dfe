// The program's side of the results: each call is handed to the results
// plugin (service.h), loaded when a drill first needs it, so that Qt SQL is
// no part of the program's start. The tests and the table tool link the
// results themselves instead of this.
#include "results/client.h"

#include "forms/plugins.h"
#include "results/afterfirstframe.h"
#include "results/results.h"
#include "results/sending.h"
#include "results/service.h"


namespace results {
namespace {

struct Client {
    QString plugin = QStringLiteral("vonkraam-results");
    bool tried = false;
    Service* service = nullptr;
    QString why;   // why the plugin could not be loaded
    std::function<void(const QString&)> messenger;
    bool told = false;
};

Client& C()
{
    static Client c;
    return c;
}

// Why nothing is kept or read when the plugin cannot be loaded.
QString NoPlugin()
{
    return QStringLiteral("het deel van Vonkraam dat de resultaten bewaart, ontbreekt of is kapot (%1)").arg(C().why);
}

// The plugin, loaded at the first call that needs it; null when it cannot
// be, and then the pupil hears once, as of a results file that cannot be
// written, that his results are not kept.
Service* Load()
{
    Client& c = C();
    if (!c.tried) {
        c.tried = true;
        QObject* root = forms::LoadPlugin(c.plugin, &c.why);
        c.service = qobject_cast<Service*>(root);
        if (root && !c.service)
            c.why = QStringLiteral("%1: geen plugin voor de resultaten").arg(c.plugin);
        if (c.service) {
            c.service->setQuestionSource(&QuestionOf);
            if (c.messenger)
                c.service->setMessenger(c.messenger);
        }
    }
    if (!c.service && !c.told) {
        c.told = true;
        if (c.messenger)
            c.messenger(QStringLiteral("Je resultaten worden niet bewaard: %1.  Je kunt gewoon verder oefenen.")
                            .arg(NoPlugin()));
    }
    return c.service;
}

// Only what the plugin has done so far: nothing to ask it before it is loaded.
Service* Loaded() { return C().service; }

}  // namespace

void SetMessenger(std::function<void(const QString&)> messenger)
{
    C().messenger = messenger;
    if (Service* s = Loaded())
        s->setMessenger(std::move(messenger));
}

// The main window opens at start and is no drill: its opening and closing
// load nothing.
void Begin(QStringView window, int topic)
{
    if (!IsDrill(window))
        return;
    if (Service* s = Load())
        s->begin(window, topic);
}

void End(QStringView window)
{
    if (Service* s = Loaded())
        s->end(window);
}

void Answer(QStringView window, int row, bool correct, QStringView part)
{
    if (Service* s = Load())
        s->answer(window, row, correct, part);
}

bool MistakesFirst()
{
    Service* s = Load();
    return s && s->mistakesFirst();
}

std::optional<bool> MistakesFirstIfKnown()
{
    Service* s = Loaded();
    return s ? s->mistakesFirstIfKnown() : std::nullopt;
}

bool SetMistakesFirst(bool on)
{
    Service* s = Load();
    return s && s->setMistakesFirst(on);
}

void PutMistakesFirst(std::span<std::int16_t> order)
{
    if (Service* s = Load())
        s->putMistakesFirst(order);
}

bool MyDrills(QList<DrillSummary>* drills, QString* why)
{
    if (Service* s = Load())
        return s->myDrills(drills, why);
    if (why)
        *why = NoPlugin();
    return false;
}

bool MySessions(const QString& window, int topic, QList<SessionShare>* sessions)
{
    Service* s = Load();
    return s && s->mySessions(window, topic, sessions);
}

bool MyMostWrong(const QString& window, int topic, int limit, QList<WrongQuestion>* questions)
{
    Service* s = Load();
    return s && s->myMostWrong(window, topic, limit, questions);
}

bool Wipe(QString* why)
{
    if (Service* s = Load())
        return s->wipe(why);
    if (why)
        *why = NoPlugin();
    return false;
}

void StartSendingAfterFirstFrame()
{
    AfterFirstFrame([] {
        if (Service* s = Load())
            s->startSending();
    });
}

QString TakeSchoolProblem()
{
    Service* s = Loaded();
    return s ? s->takeSchoolProblem() : QString();
}

QString SchoolWaitingText()
{
    Service* s = Loaded();
    return s ? s->schoolWaitingText() : QString();
}

}  // namespace results

namespace results::client {

void UsePlugin(const QString& base)
{
    Client& c = C();
    c.plugin = base;
    c.tried = false;
    c.service = nullptr;
    c.told = false;
}

}  // namespace results::client
