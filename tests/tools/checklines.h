#pragma once
// What the table tool's check says about a directory, one problem a line.
#include "tabel.h"

#include <QStringList>
#include <QTextStream>

namespace checklines {

inline QStringList Check(const QString& dir)
{
    QString text;
    QTextStream out(&text);
    tabel::Report report(out);
    tabel::Check(dir, report);
    out.flush();
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace checklines
