#pragma once
// Rows of the ladder table written the way a teacher reads them, for the
// tests of the table tool and of the windows alike.
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace ox {

// A ladder row: the element, then rung=examples pairs ("+VI=H2SO4, SO3").
inline QList<QByteArray> Ladder(const char* element, const QStringList& rungs = {})
{
    static const QStringList kRungs = {"+VII", "+VI", "+V", "+IV", "+III", "+II", "+I", "0", "-I", "-II", "-III", "-IV"};
    QList<QByteArray> row{element};
    for (int i = 0; i < kRungs.size(); ++i)
        row << QByteArray();
    for (const QString& rung : rungs) {
        const qsizetype at = rung.indexOf(QLatin1Char('='));
        row[1 + kRungs.indexOf(rung.left(at))] = rung.mid(at + 1).toLatin1();
    }
    return row;
}

inline const QList<int> kLadderWidths = {2, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44};

}  // namespace ox
