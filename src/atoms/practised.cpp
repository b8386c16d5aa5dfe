/*
 * Maps positions of the shuffled QuestionOrder to table rows and finds the next position to ask,
 * returning 0 whenever no usable row exists so a caller can stop instead of looping. The two
 * messages tell the pupil why a quiz table, or the information table, has nothing to ask.
 */
#include "atoms/practised.h"

#include "core/atoomcst.h"

using namespace ATOOMCST;

int PractisedRow(int position)
{
    // Both bounds use the smaller of RowCount and the array size, so a RowCount left by a larger
    // table cannot index past QuestionOrder or the topic arrays.
    if (position < 1 || position > std::min<int>(RowCount, kOrderSlots))
        return 0;
    const int row = QuestionOrder[position];
    return row >= 1 && row <= std::min<int>(RowCount, kTopicRows) ? row : 0;
}

int NextPractisedPosition(int from)
{
    const int length = std::min<int>(RowCount, kOrderSlots);
    if (length < 1)
        return 0;
    // An out-of-range start restarts at 1, and each position is tried once: with length 3 and from
    // 2, the loop tries 2, 3, then 1.
    int position = (from < 1 || from > length) ? 1 : from;
    for (int step = 0; step < length; ++step) {
        const int row = PractisedRow(position);
        if (row != 0 && (CurrentTopic != TopicAtoms || TopicColumn9[row] != QLatin1String("N")))
            return position;
        position = position >= length ? 1 : position + 1;
    }
    return 0;
}

QString NoQuestionsMessage()
{
    return QStringLiteral("Er zijn geen vragen om te oefenen: de tabel ") + QuizTableName +
           QStringLiteral(" ontbreekt of is leeg.");
}

QString NothingToPractiseMessage()
{
    if (CurrentTopic == TopicAtoms && RowCount > 0)
        return QStringLiteral("Er zijn geen atomen om te oefenen: elk atoom in de tabel is gemarkeerd met N.");
    if (CurrentTopic == TopicAtoms)
        return QStringLiteral("Er zijn geen atomen om te oefenen: de tabel is leeg.");
    return QStringLiteral("Er zijn geen verbindingsklassen om te oefenen: de tabel is leeg.");
}
