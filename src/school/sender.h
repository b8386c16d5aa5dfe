#pragma once
// The sender: a thread of its own that takes the answers not yet on the
// school's server from an AnswerSource and sends them in batches, each
// answer by its own id, so that sending one again changes nothing on the
// server. When the server cannot be reached it tries again later, waiting
// longer each time, and the answers wait where they are.
//
// Its public calls are for the windows' thread and never wait for the server,
// the network or the source: they exchange a few values under a lock that the
// sender's thread holds only for that exchange.
#include "school/answersource.h"
#include "school/connection.h"
#include "school/settings.h"

#include <chrono>
#include <memory>
#include <thread>

namespace school {

struct SenderOptions {
    int batchSize = 200;
    // After a nudge, the sender waits this long for more answers, so that a
    // pupil's answers go in batches and the server is not called for each.
    std::chrono::milliseconds gatherDelay{10000};
    // The first wait after a failure, doubled after each next one up to the
    // longest (each with a little chance in it, so that a whole school does
    // not call again at the same moment).
    std::chrono::milliseconds firstRetry{2000};
    std::chrono::milliseconds longestRetry{120000};
    // With nothing to send, the sender looks again this often, for answers
    // recorded without a nudge. It keeps no connection open meanwhile.
    std::chrono::milliseconds idleCheck{60000};
    ConnectOptions connect;
};

struct SenderStatus {
    bool connected = false;  // the last contact with the server went well
    qint64 waiting = -1;     // answers not yet on the server, as last counted; -1: not counted yet
    QString problem;         // why nothing can be sent now, in Dutch; empty when all is well
    QString detail;          // the server's or libpq's words for it, for the log
    qint64 sent = 0;         // answers this sender put on the server
    qint64 refused = 0;      // answers the server will never take (they stay on this machine)
};

// What the results window says about answers that wait: "Niet verbonden met
// de school: N antwoorden wachten."; empty while connected or with none
// waiting.
QString WaitingText(const SenderStatus& status);

class Sender {
public:
    Sender(ServerSettings server, std::shared_ptr<AnswerSource> source, SenderOptions options = {});
    // Stop() with its default grace.
    ~Sender();
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // Starts the thread, which first sends what was left from before.
    void Start();
    // Answers were recorded: send them soon.
    void Nudge();
    SenderStatus Status() const;
    // Asks the thread to stop and waits for it at most 'grace'. A thread
    // still waiting for the server then is left to end by itself when its
    // statement ends (the connection and statement time limits bound that);
    // what it was sending is sent again next time. True when it had ended.
    bool Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(200));

    // What the two threads share; it lives as long as either needs it.
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    ServerSettings server_;
    std::shared_ptr<AnswerSource> source_;
    SenderOptions options_;
    std::thread thread_;
};

}  // namespace school
