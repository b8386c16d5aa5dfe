/*
 * Runs the table tool's dump and check commands over the table pairs in the current folder, where
 * each pair is a NAME.STR layout file and a NAME.CHE row file. Kinds() is the one list of known
 * tables. Dump takes its name and prints through the program's own loaders and globals. Check
 * changes into the folder and, for each kind found, runs CheckLayout, ReadTable and CheckRows,
 * then the content rules registered for that name and the folder rules over all tables read. Every
 * finding goes through Report, which in Spreadsheet mode renumbers rows to the source the teacher
 * edits, looked up once per table and kept in sources_.
 */
#include "tabel.h"

#include "source.h"

#include "core/atoomcst.h"
#include "core/numeric.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace tabel {
namespace {

// Decodes the literal as UTF-8, so accented Dutch text in messages such as "één" is kept.
QString Msg(const char* text) { return QString::fromUtf8(text); }

// Tests the path tablefile::ResolvePath gives, not the literal name, so existence is judged on the
// same path the loaders use.
bool Exists(const QString& name) { return QFileInfo::exists(tablefile::ResolvePath(name)); }

// A content check with the table names it applies to; Check runs it for a kind only when the
// kind's exact name is in the list, because contains() here compares with case.
struct ContentRule {
    QStringList tables;
    ContentCheck check;
};

// The function-local static is built on first use, so a registration that runs during another
// file's static initialization still finds a constructed list.
QList<ContentRule>& ContentRules()
{
    static QList<ContentRule> rules;
    return rules;
}

// Same first-use construction as ContentRules, for the checks that compare whole folders.
QList<FolderCheck>& FolderRules()
{
    static QList<FolderCheck> rules;
    return rules;
}

}  // namespace

// The folder before the change is recorded first so the destructor can go back to it; ok_ is false
// when setCurrent fails, and the current folder then stays as it was.
InDirectory::InDirectory(const QString& dir) : previous_(QDir::currentPath()) { ok_ = QDir::setCurrent(dir); }

// Runs even when the change failed; previous_ is then still the current folder.
InDirectory::~InDirectory() { QDir::setCurrent(previous_); }

// Each entry is name, positions, capacity and minColumns, in that order. Check walks the kinds in
// this order, and TableNames appends kleursta after them. KLEURBES holds a single row.
const QList<TableKind>& Kinds()
{
    static const QList<TableKind> kinds = {
        {QStringLiteral("atoom"), 10, ATOOMCST::kTopicRows, 9},
        {QStringLiteral("klasinf"), 10, ATOOMCST::kTopicRows, 9},
        {QStringLiteral("atoomjn"), 10, ATOOMCST::kTopicRows, 4},
        {QStringLiteral("klasjn"), 10, ATOOMCST::kTopicRows, 4},
        {QStringLiteral("atoommak"), 10, ATOOMCST::kTopicRows, 8},
        {QStringLiteral("klasmak"), 10, ATOOMCST::kTopicRows, 8},
        {QStringLiteral("FORMULES"), 12, ATOOMCST::kFormulaRows, 12},
        {QStringLiteral("HULPOG"), 13, ATOOMCST::kHintRows, 1},
        {QStringLiteral("FORMULOT"), 13, ATOOMCST::kOxidationRows, 13},
        {QStringLiteral("REACTIES"), 13, ATOOMCST::kReactionRows, 13},
        {QStringLiteral("KLEURBES"), 10, 1, 8},
    };
    return kinds;
}

// Returns the first case-insensitive match as a pointer into the static list, so it stays valid
// for the whole run.
const TableKind* KindOf(const QString& name)
{
    for (const TableKind& kind : Kinds()) {
        if (kind.name.compare(name, Qt::CaseInsensitive) == 0)
            return &kind;
    }
    return nullptr;
}

// kleursta is no kind of its own: Check reads it with the KLEURBES kind.
bool IsTableName(const QString& name)
{
    return KindOf(name) || name.compare(QLatin1String("kleursta"), Qt::CaseInsensitive) == 0;
}

QStringList TableNames()
{
    QStringList names;
    for (const TableKind& kind : Kinds())
        names << kind.name;
    return names << QStringLiteral("kleursta");
}

// The last name is split off so it can be joined with " en ", giving "atoom, klasinf, …, KLEURBES
// en kleursta". The list is never empty because kleursta is always appended.
QString TableNamesText()
{
    QStringList names = TableNames();
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" en ") + last;
}

// ---------------------------------------------------------------- dump

int Dump(const QString& name, QTextStream& out, QTextStream& err)
{
    using namespace ATOOMCST;
    // An unknown name ends with exit status 2 after listing every kind.
    const TableKind* kind = KindOf(name);
    if (!kind) {
        err << Msg("Onbekende tabel: ") << name << Msg(".  Bekende tabellen:");
        for (const TableKind& k : Kinds())
            err << ' ' << k.name;
        err << '\n';
        return 2;
    }
    // The kind's spelling is used from here on, so "formules" opens and dumps FORMULES.
    const QString base = kind->name;
    bool missing = false;
    // Both files are tested before returning, so each one that is missing is reported.
    for (const QString& suffix : {QStringLiteral(".STR"), QStringLiteral(".CHE")}) {
        if (!Exists(base + suffix)) {
            err << base + suffix
                << Msg(": het bestand ontbreekt in deze map.  Ga eerst naar de map met de tabellen, na de "
                       "installatie met cd ~/.local/share/vonkraam.\n");
            missing = true;
        }
    }
    if (missing)
        return 2;

    // Prints the row number and then each column after a TAB. The columns are passed as pointers
    // into the loader's arrays.
    auto row = [&](int r, std::initializer_list<const QString*> columns) {
        out << r;
        for (const QString* column : columns)
            out << '\t' << *column;
        out << '\n';
    };

    SetTableNames();
    // CurrentTopic picks which topic the loader fills: atoom reads atoms, klasinf reads classes.
    if (base == QLatin1String("atoom") || base == QLatin1String("klasinf")) {
        CurrentTopic = base == QLatin1String("atoom") ? TopicAtoms : TopicClasses;
        LoadTopicTable();
        out << RowCount << '\n';
        // The loader's arrays start at index 1, so rows run from 1 to the count the loader
        // reported.
        for (int r = 1; r <= RowCount; ++r)
            row(r, {&TopicColumn1[r], &TopicColumn2[r], &TopicColumn3[r], &TopicColumn4[r], &TopicColumn5[r],
                    &TopicColumn6[r], &TopicColumn7[r], &TopicColumn8[r], &TopicColumn9[r]});
    } else if (base.endsWith(QLatin1String("jn")) || base.endsWith(QLatin1String("mak"))) {
        // Names starting with "atoom" (atoomjn, atoommak) load atoms, and klasjn and klasmak load
        // classes. QuizTableName must be set before LoadQuizTable runs.
        CurrentTopic = base.startsWith(QLatin1String("atoom")) ? TopicAtoms : TopicClasses;
        QuizTableName = base;
        LoadQuizTable();
        out << QuestionCount << '\n';
        // Yes/no tables print four fields. Multiple-choice tables print eight, with the false
        // reply before the true one.
        const bool yesNo = base.endsWith(QLatin1String("jn"));
        for (int r = 1; r <= QuestionCount; ++r) {
            if (yesNo)
                row(r, {&QuizQuestion[r], &QuizAnswer[r], &QuizReplyTrue[r], &QuizReplyFalse[r]});
            else
                row(r, {&QuizQuestion[r], &QuizChoice1[r], &QuizChoice2[r], &QuizChoice3[r], &QuizChoice4[r],
                        &QuizAnswer[r], &QuizReplyFalse[r], &QuizReplyTrue[r]});
        }
    } else if (base == QLatin1String("FORMULES")) {
        LoadFormulaTable();
        out << QuestionCount << '\n';
        for (int r = 1; r <= QuestionCount; ++r)
            row(r, {&FormulaColumn1[r], &FormulaColumn2[r], &FormulaColumn3[r], &FormulaColumn4[r],
                    &FormulaColumn5[r], &FormulaColumn6[r], &FormulaColumn7[r], &FormulaColumn8[r],
                    &FormulaColumn9[r], &FormulaColumn10[r], &FormulaColumn11[r], &FormulaColumn12[r]});
    } else if (base == QLatin1String("HULPOG")) {
        LoadHintTable();
        // HULPOG has its own count, HintRowCount, instead of QuestionCount.
        out << HintRowCount << '\n';
        for (int r = 1; r <= HintRowCount; ++r)
            row(r, {&HintColumn1[r], &HintColumn2[r], &HintColumn3[r], &HintColumn4[r], &HintColumn5[r],
                    &HintColumn6[r], &HintColumn7[r], &HintColumn8[r], &HintColumn9[r], &HintColumn10[r],
                    &HintColumn11[r], &HintColumn12[r], &HintColumn13[r]});
    } else if (base == QLatin1String("FORMULOT")) {
        LoadOxidationTable();
        out << QuestionCount << '\n';
        // The fields as the loader splits them, in the order of the columns.
        for (int r = 1; r <= QuestionCount; ++r)
            row(r, {&OxidationFormula[r], &AtomSymbol1[r], &AtomOxidation1[r], &AtomSymbol2[r], &AtomOxidation2[r],
                    &AtomSymbol3[r], &AtomOxidation3[r], &AtomSymbol4[r], &AtomOxidation4[r], &ParticleSumText1[r],
                    &ParticleCharge1[r], &ParticleSumText2[r], &ParticleCharge2[r], &ParticleText1[r],
                    &ParticleIndex1[r], &ParticleText2[r], &ParticleIndex2[r], &TotalSum[r], &LadderElement1[r],
                    &LadderElement2[r], &FormulaCharge[r]});
    } else if (base == QLatin1String("REACTIES")) {
        LoadReactionTable();
        out << QuestionCount << '\n';
        // Per substance its coefficient and its two parts, each as symbol,
        // index and note; then the kind and the explanation lines joined.
        for (int r = 1; r <= QuestionCount; ++r) {
            out << r;
            // Substance s owns parts 2s - 1 and 2s, so substance 2 prints parts 3 and 4, each as
            // symbol, index and note.
            for (int s = 1; s <= kReactionSubstances; ++s) {
                out << '\t' << ReactionCoefficient[r][s];
                for (int p = 2 * s - 1; p <= 2 * s; ++p)
                    out << '\t' << ReactionSymbolField(p)[r] << '\t' << ReactionIndex[r][p] << '\t'
                        << ReactionNoteField(p)[r];
            }
            out << '\t' << ReactionKind[r] << '\t' << ReactionExplanation(r) << '\n';
        }
    } else if (base == QLatin1String("KLEURBES")) {
        LoadColourTable();
        // KLEURBES always prints a count of 1 and row 1, followed by the seven colour values in
        // this order.
        out << 1 << '\n' << 1;
        for (std::int32_t colour : {TextBackColour, TextForeColour, LabelBackColour, LabelForeColour,
                                    WindowBackColour, OptionBackColour, OptionForeColour})
            out << '\t' << colour;
        out << '\n';
    }
    return 0;
}

// ---------------------------------------------------------------- check

QString Table::rawCell(int r, int c) const
{
    // A row or column outside what was read gives an empty string, so rules may ask for columns
    // past the layout.
    if (r < 1 || r > rows.size() || c < 1 || c > rows[r - 1].size())
        return QString();
    return rows[r - 1][c - 1];
}

QString Table::cell(int r, int c) const
{
    // Only spaces are stripped, not tabs or other white space as QString::trimmed would strip.
    QString text = rawCell(r, c);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

namespace {

// The table whose files these are: the name before .STR or .CHE; empty for
// any other file.
QString TableOfFileName(const QString& file, bool* layout = nullptr)
{
    // The suffix is compared without case. completeBaseName keeps every part but the last suffix,
    // so "FORMULES.vorige.STR" gives "FORMULES.vorige", which Check skips by its ".vorige" ending.
    const QFileInfo info(file);
    const bool isLayout = info.suffix().compare(QLatin1String("STR"), Qt::CaseInsensitive) == 0;
    if (layout)
        *layout = isLayout;
    if (!isLayout && info.suffix().compare(QLatin1String("CHE"), Qt::CaseInsensitive) != 0)
        return QString();
    return info.completeBaseName();
}

// Counted(1, "rij", "rijen") gives "1 rij"; Counted(3, ...) gives "3 rijen".
QString Counted(int n, const char* one, const char* more)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : more);
}

}  // namespace

const Report::Source& Report::sourceOf(const QString& table)
{
    // Looked up in the folder being checked, the current one.
    const QString key = QDir::currentPath() + QLatin1Char('/') + table.toLower();
    auto found = sources_.find(key);
    if (found == sources_.end()) {
        const SourceFile file = FindSource(QDir::currentPath(), table);
        found = sources_.insert(key, {file.name, file.exists, file.firstRow()});
    }
    return *found;
}

// In Stored mode, and for files that belong to no table, the stored number is kept.
int Report::rowAsShown(const QString& file, int row)
{
    bool layout = false;
    const QString table = TableOfFileName(file, &layout);
    if (places_ == Places::Stored || table.isEmpty())
        return row;
    // The widths are the first row of the source, whichever record of the
    // layout file holds them.
    if (layout)
        return 1;
    // Row 0 (the whole file) stays 0. Otherwise the row is shifted by the source's first data row:
    // with the default firstRow of 3, row 12 of FORMULES.CHE is shown as row 14.
    return row > 0 ? row + sourceOf(table).firstRow - 1 : row;
}

QString Report::where(const QString& file, int row)
{
    const QString table = TableOfFileName(file);
    // Names the row file itself in Stored mode, and otherwise the source the spreadsheet shows.
    const QString name = places_ == Places::Stored || table.isEmpty() ? file : sourceOf(table).name;
    return QStringLiteral("%1 rij %2").arg(name).arg(rowAsShown(file, row));
}

void Report::problem(const QString& file, int row, int column, const QString& message)
{
    // The total and the per-table tally grow in both modes; the tally is keyed in capitals to
    // match tableChecked's lookup.
    ++count_;
    const QString table = TableOfFileName(file);
    if (!table.isEmpty())
        ++perTable_[table.toUpper()];
    if (places_ == Places::Stored) {
        // Stored mode prints file:row:column, where a 0 stands for the whole file or the whole
        // row.
        out_ << file << ':' << row << ':' << column << ": " << message << '\n';
        return;
    }
    // What concerns a whole file is said of that file; everything else is
    // found in the source.
    if (table.isEmpty() || (row == 0 && column == 0)) {
        out_ << file << ": " << message << '\n';
        return;
    }
    // The heading is added only when a column is named; a whole-row problem shows the row alone.
    out_ << Place(sourceOf(table).name, rowAsShown(file, row), column, column > 0 ? Heading(table, column) : QString())
         << ": " << message << '\n';
}

void Report::tableChecked(const QString& table, int rows)
{
    // Only the teacher's mode gets a summary line per table.
    if (places_ != Places::Spreadsheet)
        return;
    const int problems = perTable_.value(table.toUpper());
    out_ << table << ": " << Counted(rows, "rij", "rijen") << " gecontroleerd, "
         << (problems ? Counted(problems, "probleem", "problemen") : QStringLiteral("geen problemen")) << ".\n";
    const Source& source = sourceOf(table);
    // When the places refer to a source that is not in the folder, the teacher is told how to make
    // it.
    if (problems && !source.exists)
        out_ << QString::fromUtf8("   De plaatsen hierboven zijn die van %1 in het rekenblad; dat bestand staat niet "
                                  "in deze map: vonkraam-tabel export %2 maakt het.\n")
                    .arg(source.name, table);
}

bool RegisterContentCheck(const QStringList& tableNames, ContentCheck check)
{
    // Rules run in the order they were added. The true return lets a registration initialize a
    // static variable.
    ContentRules().append({tableNames, check});
    return true;
}

bool RegisterFolderCheck(FolderCheck check)
{
    FolderRules().append(check);
    return true;
}

namespace {

// The rows the program's loader for this kind counts as usable.
bool Usable(const TableKind& kind, const Table& table, int r)
{
    const QString name = kind.name;
    if (name == QLatin1String("atoom") || name == QLatin1String("klasinf"))
        return !table.cell(r, 1).isEmpty() || !table.cell(r, 2).isEmpty();
    if (name.endsWith(QLatin1String("jn")))
        return !table.cell(r, 1).isEmpty() || !table.cell(r, 2).isEmpty();
    if (name.endsWith(QLatin1String("mak")))
        return !table.cell(r, 1).isEmpty() || !table.cell(r, 6).isEmpty();
    if (name == QLatin1String("FORMULES"))
        return !table.cell(r, 1).isEmpty() || !table.cell(r, 7).isEmpty();
    if (name == QLatin1String("REACTIES")) {
        // The symbol of the first part: the text before the first comma.
        const QString part = table.cell(r, 2);
        const qsizetype comma = part.indexOf(QLatin1Char(','));
        const QString symbol = part.left(comma);
        return comma > 0 && std::any_of(symbol.begin(), symbol.end(), [](QChar c) { return c != u' '; });
    }
    return !table.cell(r, 1).isEmpty();
}

void CheckLayout(const TableKind& kind, const QString& strName, Report& report)
{
    // An unreadable layout file is reported for the whole file and ends this check.
    QFile file(tablefile::ResolvePath(strName));
    if (!file.open(QIODevice::ReadOnly)) {
        report.problem(strName, 0, 0, Msg("het bestand kan niet gelezen worden."));
        return;
    }
    // Only the first 64 records are read for widths, while the record count comes from the full
    // file size.
    const QByteArray bytes = file.read(64 * tablefile::kLayoutRecordLength);
    const qint64 size = file.size();
    if (size % tablefile::kLayoutRecordLength != 0)
        report.problem(strName, 0, 0, Msg("de lengte (%1 bytes) is geen veelvoud van 22.").arg(size));
    const qint64 records = tablefile::RecordCount(size, tablefile::kLayoutRecordLength);
    // Widths sit in every second record, so (records + 1) / 2 is how many widths the file can
    // hold.
    if ((records + 1) / 2 > tablefile::kWidthPositions)
        report.problem(strName, 0, tablefile::kWidthPositions + 1,
                       Msg("meer dan 13 kolombreedtes: de kolommen na kolom 13 worden niet gelezen."));
    bool gap = false;
    // Record i + 1 holds the width of column: column 1 comes from record 2, column 2 from record
    // 4, and so on, up to the kind's positions.
    for (qint64 i = 1, column = 1; i <= records && column <= kind.positions; i += 2, ++column) {
        const QByteArrayView text = tablefile::RecordText(bytes, tablefile::kLayoutRecordLength, i + 1);
        const QString width = tablefile::Untrimmed(text);
        const double value = numeric::NumericValue(width);
        // A missing or zero width marks a gap and is not checked further. Only text that is
        // neither blank nor "0" but still yields zero is reported as no width.
        if (text.isEmpty() || value == 0) {
            if (!width.trimmed().isEmpty() && width.trimmed() != QLatin1String("0"))
                report.problem(strName, int(i + 1), int(column),
                               Msg("\"") + width + Msg("\" is geen kolombreedte."));
            gap = true;
            continue;
        }
        // Every nonzero width after a gap is reported, because the layout reader stops at the
        // first empty width.
        if (gap)
            report.problem(strName, int(i + 1), int(column),
                           Msg("de kolombreedtes moeten aaneensluiten vanaf kolom 1: deze kolom volgt "
                               "op een lege breedte en wordt niet gelezen."));
        if (value < 0 || value != std::floor(value))
            report.problem(strName, int(i + 1), int(column),
                           Msg("een kolombreedte moet een positief geheel getal zijn, niet \"") + width
                               + QLatin1Char('"'));
    }
}

Table ReadTable(const TableKind& kind, const QString& cheName)
{
    Table table;
    table.kind = &kind;
    table.cheName = cheName;
    table.layout = tablefile::ReadLayout(kind.name, kind.positions);
    // Enough rows to see that a table is too long, not every row of a huge file.
    const int limit = kind.capacity + 100;
    // Drops the four characters of ".CHE" to give the base name ForEachRow expects.
    const QString base = cheName.left(cheName.size() - 4);
    tablefile::ForEachRow(base, table.layout, limit, [&](int, const tablefile::Row& row) {
        QStringList columns;
        for (int c = 1; c <= table.layout.columns; ++c)
            columns << tablefile::Untrimmed(row.column(c));
        table.rows << columns;
        return true;
    });
    // Only rows within capacity are counted, just as the loader stops at its arrays' size.
    for (int r = 1; r <= std::min<int>(table.rows.size(), kind.capacity); ++r) {
        if (Usable(kind, table, r))
            ++table.usableRows;
    }
    return table;
}

void CheckRows(const TableKind& kind, const Table& table, Report& report)
{
    const QString& file = table.cheName;
    const tablefile::Layout& layout = table.layout;
    // Without usable widths no row can be cut out of the file, so the remaining checks are
    // skipped.
    if (!layout.usable) {
        report.problem(file, 0, 0, Msg("de kolombreedtes van de tabel zijn onbruikbaar: de tabel heeft geen rijen."));
        return;
    }
    if (layout.columns < kind.minColumns)
        report.problem(file, 0, layout.columns + 1,
                       Msg("de tabel heeft %1 kolommen; het programma leest er %2.")
                           .arg(layout.columns).arg(kind.minColumns));

    QFile raw(tablefile::ResolvePath(file));
    if (raw.open(QIODevice::ReadOnly)) {
        const qint64 size = raw.size();
        if (size % layout.recordLength() != 0)
            report.problem(file, 0, 0, Msg("de lengte (%1 bytes) is geen veelvoud van de recordlengte %2.")
                                           .arg(size).arg(layout.recordLength()));
        // Only the records that ReadTable kept are read again, to look at their length prefixes.
        const QByteArray bytes = raw.read(qint64(table.rows.size()) * layout.recordLength());
        for (int r = 1; r <= table.rows.size(); ++r) {
            const qint64 start = (r - 1) * layout.recordLength();
            // A record too short to hold its two-byte prefix ends the scan.
            if (start + 2 > bytes.size())
                break;
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + start);
            // The first two bytes are a little-endian text length: bytes 0x2C and 0x01 give 300.
            const int length = p[0] | (p[1] << 8);
            if (length > layout.total)
                report.problem(file, r, 0, Msg("de tekst (%1 tekens) is langer dan het record (%2 tekens).")
                                               .arg(length).arg(layout.total));
        }
    }
    if (table.rows.size() > kind.capacity)
        report.problem(file, kind.capacity + 1, 0,
                       Msg("het programma leest hoogstens %1 rijen: de rijen vanaf hier worden niet gelezen.")
                           .arg(kind.capacity));
    // The windows take the number of usable rows and show that many rows
    // from the top: an empty row among them is shown as an empty one, and
    // as many usable rows at the bottom are never shown.
    const int loaded = std::min<int>(table.rows.size(), kind.capacity);
    QList<bool> usable(loaded + 1, false);
    int lastUsable = 0;
    for (int r = 1; r <= loaded; ++r) {
        usable[r] = Usable(kind, table, r);
        if (usable[r])
            lastUsable = r;
    }
    // When no row up to lastUsable is empty, find returns lastUsable + 1 and nothing is reported.
    // Example: usable rows 1, 2, 4 and 5. Then lastUsable is 5, firstEmpty is 3, shown is 4,
    // emptyShown counts row 3 as 1, and dropped counts row 5 as 1, so firstDropped is 5.
    const int firstEmpty = int(std::find(usable.begin() + 1, usable.begin() + lastUsable + 1, false) - usable.begin());
    if (firstEmpty < lastUsable) {
        const int shown = table.usableRows;
        const int emptyShown = int(std::count(usable.begin() + 1, usable.begin() + shown + 1, false));
        const int dropped = int(std::count(usable.begin() + shown + 1, usable.end(), true));
        const int firstDropped = int(std::find(usable.begin() + shown + 1, usable.end(), true) - usable.begin());
        const QString lost =
            dropped == 1 ? Msg("Rij %1, een gevulde rij, komt nooit aan bod.").arg(report.rowAsShown(file, firstDropped))
                         : Msg("De %1 gevulde rijen vanaf rij %2 komen nooit aan bod.")
                               .arg(dropped)
                               .arg(report.rowAsShown(file, firstDropped));
        report.problem(file, firstEmpty, 0,
                       Msg("deze rij is leeg, maar er volgen nog gevulde rijen.  Vonkraam telt de gevulde rijen "
                           "(%1) en toont er zoveel van bovenaf: rij %2 tot %3, met daarin %4 die leeg op het "
                           "scherm %5.  ")
                               .arg(shown)
                               .arg(report.rowAsShown(file, 1))
                               .arg(report.rowAsShown(file, shown))
                               .arg(Counted(emptyShown, "lege rij", "lege rijen"))
                               .arg(emptyShown == 1 ? Msg("komt") : Msg("komen"))
                           + lost + Msg("  Haal de lege rijen weg."));
    }
}

void CheckColours(const Table& table, const QString& file, Report& report)
{
    // Only the first eight columns hold colours. Each must be at least 9 characters wide so that
    // the largest value fits.
    for (int c = 1; c <= std::min(8, table.layout.columns); ++c) {
        if (table.layout.widths[c - 1] < 9)
            report.problem(file, 0, c, Msg("een kleurkolom moet minstens 9 tekens breed zijn, anders past "
                                           "16777215 (helder wit) er niet in."));
    }
    for (int r = 1; r <= table.rows.size(); ++r) {
        for (int c = 1; c <= std::min(8, table.layout.columns); ++c) {
            // The stored text is parsed, so a value cut off by a narrow column shows up here as an
            // out-of-range or fractional number.
            const double value = numeric::NumericValue(table.rawCell(r, c));
            if (value < 0 || value > 16777215 || value != std::floor(value))
                report.problem(file, r, c, Msg("\"") + table.cell(r, c) + Msg("\" is geen kleurnummer (0 tot 16777215)."));
        }
    }
    if (table.rows.isEmpty())
        report.problem(file, 0, 0, Msg("de kleurentabel is leeg: zonder kleuren zou alle tekst zwart op zwart "
                                       "staan.  Het programma gebruikt dan de standaardkleuren."));
    // The problem is placed at row 2, the first row the program does not keep.
    if (table.rows.size() > 1)
        report.problem(file, 2, 0, Msg("een kleurentabel heeft één rij: het programma bewaart de kleuren in "
                                       "rij 1 en leest de laatste rij."));
    // Pairs of a background and the text on it, as the colour scheme orders them.
    const struct {
        int back, fore;
        const char* what;
    } pairs[] = {{1, 2, "tekstvelden"}, {3, 4, "vaste tekst (labels)"}, {7, 8, "optieknoppen"}};
    // The pairs are compared on the last row because that is the row the program reads. A pair is
    // skipped when its text column is beyond the layout.
    if (!table.rows.isEmpty()) {
        const int r = int(table.rows.size());
        for (const auto& pair : pairs) {
            if (pair.fore > table.layout.columns)
                continue;
            if (numeric::NumericValue(table.rawCell(r, pair.back)) == numeric::NumericValue(table.rawCell(r, pair.fore)))
                report.problem(file, r, pair.fore,
                               Msg("de tekstkleur van de ") + Msg(pair.what) +
                                   Msg(" is gelijk aan hun achtergrondkleur: die tekst is onleesbaar."));
        }
    }
}

}  // namespace

QString UnknownTableAdvice(const QString& name)
{
    // The longest table name in it: "atoommak kopie" means atoommak, not atoom.
    QString meant;
    // The longest name contained wins: "atoommak kopie" contains both atoom and atoommak and gives
    // atoommak. With no match the advice lists every table Vonkraam reads.
    for (const QString& known : TableNames()) {
        if (name.contains(known, Qt::CaseInsensitive) && known.size() > meant.size())
            meant = known;
    }
    if (meant.isEmpty())
        return Msg("Vonkraam leest alleen de tabellen ") + TableNamesText() + QLatin1Char('.');
    return Msg("Bedoel je %1?  Bewaar het bestand dan als %1.tsv (of %1.csv) en typ vonkraam-tabel build %1.tsv; "
               "%2.STR en %2.CHE mag je weggooien.")
        .arg(meant, name);
}

int Check(const QString& dir, Report& report)
{
    // Only the problems found by this call are returned, even when the report is shared across
    // several folders.
    const int before = report.count();
    // While `in` lives, every relative name below refers to dir; the previous folder comes back on
    // every return.
    InDirectory in(dir);
    if (!in.ok()) {
        report.problem(dir, 0, 0, Msg("de map bestaat niet."));
        return report.count() - before;
    }
    QList<Table> tables;
    int found = 0;
    // Said after every rule has run, the rules over the whole folder too,
    // so that a table's line counts every problem found in it.
    QList<std::pair<QString, int>> checked;
    for (const TableKind& kind : Kinds()) {
        const QString strName = kind.name + QStringLiteral(".STR");
        const QString cheName = kind.name + QStringLiteral(".CHE");
        const bool hasStr = Exists(strName);
        const bool hasChe = Exists(cheName);
        // Kinds with neither file are not counted in found. A pair missing one file gets a single
        // problem and no further checks.
        if (!hasStr && !hasChe)
            continue;
        ++found;
        if (!hasStr) {
            report.problem(strName, 0, 0, Msg("het bestand ontbreekt naast ") + cheName + QLatin1Char('.'));
            continue;
        }
        if (!hasChe) {
            report.problem(cheName, 0, 0, Msg("het bestand ontbreekt naast ") + strName + QLatin1Char('.'));
            continue;
        }
        CheckLayout(kind, strName, report);
        const Table table = ReadTable(kind, cheName);
        CheckRows(kind, table, report);
        // The colour table skips the content rules and is not added to tables, so folder checks
        // never see it.
        if (kind.name == QLatin1String("KLEURBES")) {
            CheckColours(table, cheName, report);
            checked.append({kind.name, int(table.rows.size())});
            // kleursta is read with the KLEURBES kind, so it gets the same layout and capacity.
            if (Exists(QStringLiteral("kleursta.che"))) {
                const Table standard = ReadTable(kind, QStringLiteral("kleursta.che"));
                if (standard.rows.isEmpty())
                    report.problem(QStringLiteral("kleursta.che"), 0, 0, Msg("de standaardkleuren ontbreken."));
                CheckColours(standard, QStringLiteral("kleursta.che"), report);
                checked.append({QStringLiteral("kleursta"), int(standard.rows.size())});
            }
            continue;
        }
        for (const ContentRule& rule : ContentRules()) {
            if (rule.tables.contains(kind.name))
                rule.check(table, report);
        }
        checked.append({kind.name, int(table.rows.size())});
        tables << table;
    }
    // Folder rules run after every kind is read. The summary lines come after them so that their
    // problems are counted.
    for (FolderCheck check : FolderRules())
        check(tables, report);
    for (const auto& [name, rows] : checked)
        report.tableChecked(name, rows);

    // Tables that Vonkraam does not read: most often a source saved under
    // another name, whose table the teacher then looks for in vain. The
    // tables that a build replaced are kept on purpose.
    QMap<QString, QStringList> unknown;
    // The name-sorted listing and the QMap give a stable order of messages. Files are grouped by
    // base name, so a stray X.STR and X.CHE are reported together.
    for (const QString& name : QDir().entryList(QDir::Files, QDir::Name)) {
        const QFileInfo info(name);
        const QString base = info.completeBaseName();
        // Files other than .STR and .CHE, known names in any case, and tables kept by a build (the
        // ".vorige" copies) are not reported.
        if (TableOfFileName(name).isEmpty() || IsTableName(base)
            || base.endsWith(QLatin1String(".vorige"), Qt::CaseInsensitive))
            continue;
        unknown[base].append(name);
    }
    for (auto it = unknown.cbegin(); it != unknown.cend(); ++it)
        report.problem(it.value().join(Msg(" en ")), 0, 0,
                       Msg("Vonkraam leest geen tabel met de naam \"%1\"; ze is niet gecontroleerd.  ").arg(it.key())
                           + UnknownTableAdvice(it.key()));

    // Only a folder with neither known nor unknown tables gets the hint about where the tables are
    // after installation.
    if (found == 0 && unknown.isEmpty())
        report.problem(dir, 0, 0,
                       Msg("in deze map staan geen tabellen van Vonkraam (bestanden zoals FORMULES.STR en "
                           "FORMULES.CHE).  Na de installatie staan je eigen tabellen in ~/.local/share/vonkraam: "
                           "typ cd ~/.local/share/vonkraam en dan opnieuw vonkraam-tabel check."));
    return report.count() - before;
}

}  // namespace tabel
