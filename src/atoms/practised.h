#pragma once
// The entries the atom and class drills ask, in the shuffled question
// order. Atoms flagged "N" are not asked; for the classes the flag means
// nothing.
#include "core/atoomcst.h"

#include <QString>

// The table row at a position of the order: 0 (whose texts are empty)
// outside the order, or for a row past the information arrays, which a
// count left by a larger table could point at.
int PractisedRow(int position);

// The first position from 'from' on (going round past the last to 1) whose
// entry is asked; 0 when a whole round finds none, so that a table without
// an entry to ask cannot keep a drill turning for ever.
int NextPractisedPosition(int from);

// Why there is nothing to ask, for the pupil.
QString NothingToPractiseMessage();

// Why the quiz table QuizTableName has no question to ask, for the pupil.
QString NoQuestionsMessage();

// Entry n of a column of the information or quiz tables; empty outside the
// arrays (an index can stand at 0 when a table has no usable rows, and entry
// 0 is never filled).
inline QString Entry(const ATOOMCST::TopicTexts& column, int n)
{
    return n >= 0 && n < int(column.size()) ? column[std::size_t(n)] : QString();
}
