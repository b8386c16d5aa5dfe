#pragma once
// vonkraam-tabel resultaten: a class overview from the pupils' results
// files, for the teacher who collected them.
#include <QStringList>
#include <QTextStream>

namespace tabel {

// args: the files and folders (searched for *.sqlite files), and
// "--tsv FILE" to write the overview as a spreadsheet file too. Prints per
// pupil and drill the sessions, the questions and the share right at the
// first answer, then the questions the class answers wrong most often. An
// answer found in two files counts once. Returns the exit status: 0 all
// read, 1 a file that is no (whole) results file, 2 wrong use or a file or
// folder that cannot be read or written.
int Resultaten(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace tabel
