#pragma once
// The drills whose answers are kept, and what each calls a question: the
// table it comes from and its own text (a symbol, a formula, a statement),
// never its row number, which changes when a teacher edits the table.
#include <QString>
#include <QStringView>

namespace results {

struct Question {
    QString table;   // the table, or what stands in for one ("periodiek systeem")
    QString text;    // empty: no question (a row outside the table)
};

// True for a window whose answers are kept.
bool IsDrill(QStringView window);

// The question that drill window 'window' asks under topic 'topic' as row
// 'row' of its question order: the number QuestionOrder holds for it (the
// yes/no and multiple-choice windows, which do not shuffle: QuestionIndex).
// Read from the tables as they are loaded now.
Question QuestionOf(QStringView window, int topic, int row);

// Where the recorder finds the question of a row: QuestionOf unless set.
// The results plugin has no drill tables of its own (the shared state it
// would see is an empty copy), so the program hands it its QuestionOf.
using QuestionSource = Question (*)(QStringView window, int topic, int row);
void SetQuestionSource(QuestionSource source);

// The drill as the pupil knows it, from the menu and the drill buttons.
QString DrillTitle(QStringView window, int topic);

// Where a drill stands in the menu, for sorting; unknown drills last.
int DrillOrder(QStringView window, int topic);

// The window's name as the drills are known by ("OTUITPS", "atoompt3"),
// whatever its capitals; empty for a window that is no drill.
QString DrillWindow(QStringView window);

}  // namespace results
