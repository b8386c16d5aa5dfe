// What the drills keep of a pupil's work, read back from his results file
// after he has worked as pupils do: clicking, choosing and typing answers in
// several drills, leaving them, coming back.
#include "atoms/drilltables.h"
#include "naming/namingrows.h"
#include "reactions/reactiondrill.h"
#include "support/resultsdb.h"

#include <QFileInfo>
#include <QUuid>

using namespace ATOOMCST;
using resultsdb::Count;
using resultsdb::Rows;
using resultsdb::Value;

namespace {

const QList<drills::Entry> kAtoms = {
    {"H", "waterstof", "1", "Over waterstof.", "J"},
    {"Li", "lithium", "3", "Over lithium.", "J"},
    {"Na", "natrium", "11", "Over natrium.", "J"},
};

// The answers of one drill window, oldest first: question, part, right,
// first answer.
QList<QVariantList> AnswersOf(const char* window)
{
    return Rows(QStringLiteral("SELECT question_table, question, question_part, correct, first_answer FROM answers"
                               " WHERE drill_window = '%1' ORDER BY rowid")
                    .arg(QLatin1String(window)));
}

QVariantList Answer(const QString& table, const QString& question, const QString& part, int right, int first)
{
    return {table, question, part, right, first};
}

// The name the drill does not want for the symbol prompted.
QString AnotherName(const QString& prompt)
{
    for (const drills::Entry& e : kAtoms) {
        if (drills::Padded(e.symbol, 2) != prompt)
            return drills::Padded(e.name, 14);
    }
    return {};
}

QString NameFor(const QString& prompt)
{
    for (const drills::Entry& e : kAtoms) {
        if (drills::Padded(e.symbol, 2) == prompt)
            return drills::Padded(e.name, 14);
    }
    return {};
}

}  // namespace

class RecorderTest : public QObject {
    Q_OBJECT

private slots:
    // Starting the program and opening drills reads and writes nothing; the
    // first answer makes the file.
    void theFileIsMadeAtTheFirstAnswer()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "indexen");
        forms::Form* drill = wt::Window("indexoef");
        QVERIFY(drill);
        QVERIFY(!QFileInfo::exists(results::DatabasePath()));
        QVERIFY(!QSqlDatabase::connectionNames().contains(QStringLiteral("vonkraam-resultaten")));
        QVERIFY(results::DatabasePath().startsWith(session.dataHome() + QStringLiteral("/vonkraam/")));

        wt::Click(drill, "Option1(0)");
        wt::ClickItem(drill, "List1(0)", 0);
        QVERIFY(QFileInfo::exists(results::DatabasePath()));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM answers")), 1);
        QCOMPARE(Value(QStringLiteral("PRAGMA user_version")).toInt(), results::SchemaVersion());
        QVERIFY(session.messages().isEmpty());
    }

    // The combination drill: a wrong name, then the right one. The session
    // holds the score the window shows.
    void combinationAnswersAndScore()
    {
        wt::Session session(wt::Session::NoTables);
        drills::WriteTable(QStringLiteral("atoom"), drills::kAtomWidths, kAtoms);
        forms::Form* drill = drills::OpenDrill("atomen", 2);
        QVERIFY(drill);
        wt::Click(drill, "Option1(0)");
        const QString prompt = wt::Caption(drill, "Text1(0)");
        wt::ClickItem(drill, "List1(0)", wt::ItemRow(drill, "List1(0)", AnotherName(prompt)));
        wt::ClickItem(drill, "List1(0)", wt::ItemRow(drill, "List1(0)", NameFor(prompt)));
        QCOMPARE(wt::Caption(drill, "Label4"), QStringLiteral("SCORE\r\r 1/ 2"));

        const QString symbol = prompt.trimmed();
        QCOMPARE(AnswersOf("atoompt3"), (QList<QVariantList>{Answer("atoom", symbol, "", 0, 1),
                                                             Answer("atoom", symbol, "", 1, 0)}));
        const QList<QVariantList> sessions = Rows(QStringLiteral(
            "SELECT drill_topic, answers, correct_answers, questions, correct_first, pupil FROM sessions"));
        QCOMPARE(sessions, (QList<QVariantList>{{TopicAtoms, 2, 1, 1, 0, results::Pupil()}}));
        QVERIFY(!results::Pupil().isEmpty());
    }

    // The simple-or-compound drill keeps each question by its formula.
    void simpleOrCompoundByFormula()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules({naming::kRust, naming::kNitrogen});
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "enkelvoudigsamengesteld");
        forms::Form* drill = wt::Window("enkelsam");
        wt::Click(drill, "Command1");
        QStringList asked;
        for (int q = 0; q < 2; ++q) {
            const bool simple = FormulaColumn1[QuestionOrder[QuestionIndex]] == QLatin1String("E");
            asked << (simple ? QStringLiteral("N2") : QStringLiteral("Fe2O3"));
            // The first question answered wrong, then right; the second right.
            if (q == 0)
                wt::Click(drill, simple ? "Option1(1)" : "Option1(0)");
            wt::Click(drill, simple ? "Option1(0)" : "Option1(1)");
            if (q == 0)
                wt::Click(drill, "Command2");
        }
        QCOMPARE(AnswersOf("enkelsam"),
                 (QList<QVariantList>{Answer("FORMULES", asked[0], "", 0, 1), Answer("FORMULES", asked[0], "", 1, 0),
                                      Answer("FORMULES", asked[1], "", 1, 1)}));
        QCOMPARE(Value(QStringLiteral("SELECT drill_topic FROM answers LIMIT 1")).toInt(), int(TopicSimpleCompound));
    }

    // Naming a formula: every list choice, then the name typed.
    void formulaToNameChoicesAndTypedName()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules({naming::kSalt, naming::kPotassiumNitrate});
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "formulenaarbenaming");
        forms::Form* drill = wt::Window("formbena");
        wt::Click(drill, "Command1");
        const int shown = naming::ShownRow();
        const int other = 3 - shown;
        auto choose = [&](int list, const QString& piece) {
            const QString name = QStringLiteral("List%1").arg(list);
            const int item = wt::ItemRow(drill, name, QStringLiteral(" %1 ").arg(piece));
            QVERIFY2(item >= 0, qPrintable(piece));
            wt::ClickItem(drill, name, item);
        };
        choose(2, FormulaColumn3[other]);
        choose(2, FormulaColumn3[shown]);
        choose(4, FormulaColumn5[shown]);
        wt::Click(drill, "Command9");
        wt::Type(drill, "Text1", CurrentName);
        wt::Key(drill, Qt::Key_Return);
        const QString formula = shown == 1 ? QStringLiteral("NaCl") : QStringLiteral("KNO3");
        QCOMPARE(AnswersOf("formbena"),
                 (QList<QVariantList>{Answer("FORMULES", formula, "", 0, 1), Answer("FORMULES", formula, "", 1, 0),
                                      Answer("FORMULES", formula, "", 1, 0),
                                      Answer("FORMULES", formula, "intikken", 1, 1)}));
    }

    // The indices drill with the score it shows; the session ends when the
    // pupil leaves, and a new visit is a new session.
    void indicesAndTheSessionsTheyMake()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "indexen");
        forms::Form* drill = wt::Window("indexoef");
        wt::Click(drill, "Option1(1)");
        const QString prefix = wt::Caption(drill, "Text1(1)");
        const int pair = QuestionOrder[QuestionIndex];
        wt::ClickItem(drill, "List1(1)", wt::ItemRow(drill, "List1(1)", QString::number(pair % 8 + 1)));
        wt::ClickItem(drill, "List1(1)", wt::ItemRow(drill, "List1(1)", QString::number(pair)));
        QCOMPARE(wt::Caption(drill, "Label4"), QStringLiteral("SCORE\r\r 1/ 2"));
        QCOMPARE(AnswersOf("indexoef"), (QList<QVariantList>{Answer("indices", QStringLiteral("%1 = %2").arg(pair).arg(prefix), "", 0, 1),
                                                            Answer("indices", QStringLiteral("%1 = %2").arg(pair).arg(prefix), "", 1, 0)}));
        const QString lastAnswer = Value(QStringLiteral("SELECT MAX(answered_at) FROM answers")).toString();
        QCOMPARE(Value(QStringLiteral("SELECT ended_at FROM sessions")).toString(), lastAnswer);

        wt::Click(drill, "Command1");   // "Terug naar menu"
        QVERIFY(Value(QStringLiteral("SELECT ended_at FROM sessions")).toString() > lastAnswer);
        QCOMPARE(Value(QStringLiteral("SELECT correct_answers || '/' || answers FROM sessions")).toString(),
                 QStringLiteral("1/2"));

        wt::Choose(wt::Window("blz1"), "indexen");
        drill = wt::Window("indexoef");
        wt::Click(drill, "Option1(0)");
        wt::ClickItem(drill, "List1(0)", 0);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM sessions")), 2);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(DISTINCT session_id) FROM answers")), 2);
        // A new session asks afresh: its first answer is a first answer.
        QCOMPARE(Count(QStringLiteral("SELECT first_answer FROM answers ORDER BY rowid DESC LIMIT 1")), 1);
    }

    // Writing a reaction: every step is kept, under the reaction as a
    // chemist writes it.
    void reactionStepsAreKeptApart()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kSodiumChloride});
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "reactiesschrijven");
        forms::Form* drill = wt::Window("reacschr");
        wt::Click(drill, "Command5");
        wt::ClickItem(drill, "List1", 1);   // kind 2: wrong
        wt::ClickItem(drill, "List1", 0);   // kind 1: right
        wt::Click(drill, "Label1(6)");      // Cl where Na comes first: wrong
        const QList<QVariantList> kept = AnswersOf("reacschr");
        const QString reaction = QStringLiteral("2 Na + Cl2 -> 2 NaCl");
        QCOMPARE(kept, (QList<QVariantList>{Answer("REACTIES", reaction, QString::fromUtf8("soort"), 0, 1),
                                            Answer("REACTIES", reaction, QString::fromUtf8("soort"), 1, 0),
                                            Answer("REACTIES", reaction, QString::fromUtf8("eindproducten"), 0, 1)}));

        // The rest of the reaction, done right: every step has its answers.
        wt::Click(drill, "Label1(1)");
        wt::Click(drill, "Label1(6)");
        for (int index : {1, 1})
            wt::ClickItem(drill, "List2", index);
        for (int coefficient : {2, 1, 2})
            wt::ClickItem(drill, "List3", coefficient);
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("Verder oefenen"));
        QCOMPARE(Rows(QStringLiteral("SELECT question_part, COUNT(*), SUM(correct), SUM(first_answer) FROM answers"
                                     " GROUP BY question_part ORDER BY MIN(rowid)")),
                 (QList<QVariantList>{{QStringLiteral("soort"), 2, 1, 1},
                                      {QStringLiteral("eindproducten"), 3, 2, 1},
                                      {QStringLiteral("indexen"), 2, 2, 1},
                                      {QString::fromUtf8("coëfficiënten"), 3, 3, 1}}));
    }

    // What every answer carries, so that it can stand on its own elsewhere.
    void everyAnswerStandsOnItsOwn()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "indexen");
        forms::Form* drill = wt::Window("indexoef");
        wt::Click(drill, "Option1(0)");
        for (int i = 0; i < 5; ++i)
            wt::ClickItem(drill, "List1(0)", i);
        const QList<QVariantList> rows = Rows(QStringLiteral(
            "SELECT a.id, a.session_id, a.pupil, a.answered_at, s.id, a.sent_at FROM answers a"
            " JOIN sessions s ON s.id = a.session_id ORDER BY a.rowid"));
        QCOMPARE(rows.size(), 5);
        QSet<QString> ids;
        QString before;
        for (const QVariantList& row : rows) {
            QVERIFY(!QUuid::fromString(row[0].toString()).isNull());
            ids.insert(row[0].toString());
            QCOMPARE(row[2].toString(), results::Pupil());
            QVERIFY(row[3].toString() >= before);
            before = row[3].toString();
            QVERIFY(row[5].isNull());   // not sent anywhere
        }
        QCOMPARE(ids.size(), 5);
    }

    // A window that judges nothing keeps nothing, and a drill left without
    // an answer leaves no session.
    void noAnswerNoRecord()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "indexen");
        wt::Click(wt::Window("indexoef"), "Command1");
        drills::OpenDrill("atomen", 0);
        wt::Click(wt::Window("atoompt1"), "Command1");
        QVERIFY(!QFileInfo::exists(results::DatabasePath()));
    }
};

QTEST_MAIN(RecorderTest)
#include "tst_recorder.moc"
