#pragma once
// vonkraam-tabel resultaten as a test runs it: its exit status and what it
// printed.
#include "resultaten.h"

#include <QString>
#include <QTextStream>

namespace overviewrun {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

inline Run Overview(const QStringList& args)
{
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = tabel::Resultaten(args, out, err);
    out.flush();
    err.flush();
    return run;
}

}  // namespace overviewrun
