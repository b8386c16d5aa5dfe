#include "tabel.h"

#include "core/atoomcst.h"
#include "core/cp1252.h"
#include "core/numeric.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabel {
namespace {

QString Msg(const char* text) { return QString::fromUtf8(text); }

// Restores the current directory when the check is done.
class InDirectory {
public:
    explicit InDirectory(const QString& dir) : previous_(QDir::currentPath())
    {
        ok_ = QDir::setCurrent(dir);
    }
    ~InDirectory() { QDir::setCurrent(previous_); }
    bool ok() const { return ok_; }

private:
    QString previous_;
    bool ok_ = false;
};

bool Exists(const QString& name) { return QFileInfo::exists(tablefile::ResolvePath(name)); }

struct ContentRule {
    QStringList tables;
    ContentCheck check;
};

QList<ContentRule>& ContentRules()
{
    static QList<ContentRule> rules;
    return rules;
}

QList<FolderCheck>& FolderRules()
{
    static QList<FolderCheck> rules;
    return rules;
}

}  // namespace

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

const TableKind* KindOf(const QString& name)
{
    for (const TableKind& kind : Kinds()) {
        if (kind.name.compare(name, Qt::CaseInsensitive) == 0)
            return &kind;
    }
    return nullptr;
}

// ---------------------------------------------------------------- dump

int Dump(const QString& name, QTextStream& out, QTextStream& err)
{
    using namespace ATOOMCST;
    const TableKind* kind = KindOf(name);
    if (!kind) {
        err << Msg("Onbekende tabel: ") << name << Msg(".  Bekende tabellen:");
        for (const TableKind& k : Kinds())
            err << ' ' << k.name;
        err << '\n';
        return 2;
    }
    const QString base = kind->name;
    bool missing = false;
    for (const QString& suffix : {QStringLiteral(".STR"), QStringLiteral(".CHE")}) {
        if (!Exists(base + suffix)) {
            err << base + suffix << Msg(": het bestand ontbreekt in deze map.\n");
            missing = true;
        }
    }
    if (missing)
        return 2;

    auto row = [&](int r, std::initializer_list<const QString*> columns) {
        out << r;
        for (const QString* column : columns)
            out << '\t' << *column;
        out << '\n';
    };

    SetTableNames();
    if (base == QLatin1String("atoom") || base == QLatin1String("klasinf")) {
        CurrentTopic = base == QLatin1String("atoom") ? TopicAtoms : TopicClasses;
        LoadTopicTable();
        out << RowCount << '\n';
        for (int r = 1; r <= RowCount; ++r)
            row(r, {&TopicColumn1[r], &TopicColumn2[r], &TopicColumn3[r], &TopicColumn4[r], &TopicColumn5[r],
                    &TopicColumn6[r], &TopicColumn7[r], &TopicColumn8[r], &TopicColumn9[r]});
    } else if (base.endsWith(QLatin1String("jn")) || base.endsWith(QLatin1String("mak"))) {
        CurrentTopic = base.startsWith(QLatin1String("atoom")) ? TopicAtoms : TopicClasses;
        QuizTableName = base;
        LoadQuizTable();
        out << QuestionCount << '\n';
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
        out << 1 << '\n' << 1;
        for (std::int32_t colour : {TextBackColour, TextForeColour, LabelBackColour, LabelForeColour,
                                    WindowBackColour, OptionBackColour, OptionForeColour})
            out << '\t' << colour;
        out << '\n';
    }
    return 0;
}

// ---------------------------------------------------------------- build

namespace {

// The rows of a TSV source as a spreadsheet program writes it: fields
// separated by TABs, rows by line feeds (a carriage return before one is
// dropped). A field that starts with a double quote and ends with one right
// before a TAB or the end of its row is a quoted field: it may hold TABs and
// line breaks, and "" in it stands for one quote. Any other field is taken as
// it stands, quotes included.
QList<QStringList> ParseTsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList fields;
    const qsizetype n = text.size();
    auto rowEndsAt = [&](qsizetype i) {
        return i == n || text[i] == QLatin1Char('\n')
               || (text[i] == QLatin1Char('\r') && (i + 1 == n || text[i + 1] == QLatin1Char('\n')));
    };
    qsizetype i = 0;
    for (;;) {
        QString field;
        bool quoted = false;
        if (i < n && text[i] == QLatin1Char('"')) {
            QString value;
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == QLatin1Char('"')) {
                    if (j + 1 < n && text[j + 1] == QLatin1Char('"')) {
                        value += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += text[j++];
            }
            if (j < n && (rowEndsAt(j + 1) || text[j + 1] == QLatin1Char('\t'))) {
                field = value;
                i = j + 1;
                quoted = true;
            }
        }
        if (!quoted) {
            const qsizetype begin = i;
            while (i < n && text[i] != QLatin1Char('\t') && !rowEndsAt(i))
                ++i;
            field = text.mid(begin, i - begin);
        }
        fields << field;
        if (i < n && text[i] == QLatin1Char('\t')) {
            ++i;
            continue;
        }
        rows << fields;
        fields.clear();
        if (i < n && text[i] == QLatin1Char('\r'))
            ++i;
        if (i >= n)
            break;
        ++i;  // the line feed
        if (i == n)
            break;
    }
    // Blank lines at the end are no rows.
    while (!rows.isEmpty() && rows.last().size() == 1 && rows.last().first().isEmpty())
        rows.removeLast();
    return rows;
}

// The text of a source file: UTF-8, or UTF-16 when a byte order mark says
// so, as spreadsheet programs save "Unicode text". A byte order mark is
// dropped. False when the bytes are not what they claim to be.
bool DecodeSource(const QByteArray& bytes, QString* text)
{
    const auto bom = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(bom.value_or(QStringConverter::Utf8));
    *text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The name to write a table file under: a file of the same name in any case
// is the one the program reads, so a rebuild replaces it instead of leaving
// it beside a new one; a new file of a known table takes the table's name.
QString TargetPath(const QDir& dir, const QString& base, const QString& suffix)
{
    const QString exact = dir.filePath(base + suffix);
    const QString existing = tablefile::ResolvePath(exact);
    if (QFileInfo::exists(existing))
        return existing;
    if (const TableKind* kind = KindOf(base))
        return dir.filePath(kind->name + suffix);
    return exact;
}

}  // namespace

int Build(const QString& tsvPath, const QString& outDir, QTextStream& err)
{
    QFile source(tsvPath);
    if (!source.open(QIODevice::ReadOnly)) {
        err << tsvPath << Msg(": het bestand kan niet gelezen worden.\n");
        return 2;
    }
    QString text;
    if (!DecodeSource(source.readAll(), &text)) {
        err << tsvPath
            << Msg(":0:0: het bestand is geen UTF-8-tekst; bewaar het in het rekenblad als tekst (CSV) "
                   "met tekenset Unicode (UTF-8) en tabs tussen de velden.\n");
        return 1;
    }
    const QList<QStringList> lines = ParseTsv(text);

    int problems = 0;
    auto problem = [&](int row, int column, const QString& message) {
        err << tsvPath << ':' << row << ':' << column << ": " << message << '\n';
        ++problems;
    };
    if (lines.isEmpty()) {
        problem(1, 0, Msg("de eerste regel moet de kolombreedtes geven."));
        return 1;
    }

    QList<int> widths;
    const QStringList& widthTexts = lines.first();
    qint64 total = 0;
    for (int c = 0; c < widthTexts.size(); ++c) {
        bool ok = false;
        const int width = widthTexts[c].trimmed().toInt(&ok);
        if (!ok || width < 1 || width > tablefile::kMaxTotalWidth) {
            problem(1, c + 1, Msg("een kolombreedte moet een geheel getal van 1 tot 32765 zijn, niet \"")
                                  + widthTexts[c] + QLatin1Char('"'));
            continue;
        }
        widths << width;
        total += width;
    }
    if (widthTexts.size() > tablefile::kWidthPositions)
        problem(1, tablefile::kWidthPositions + 1, Msg("een tabel heeft hoogstens 13 kolommen."));
    if (total > tablefile::kMaxTotalWidth)
        problem(1, 0, Msg("de kolommen samen zijn breder dan 32765 tekens."));
    if (problems)
        return 1;

    const qint64 recordLength = total + 2;
    QByteArray rows;
    for (int r = 1; r < lines.size(); ++r) {
        const QStringList& fields = lines[r];
        if (fields.size() > widths.size()) {
            problem(r, widths.size() + 1, Msg("meer velden dan kolommen."));
            continue;
        }
        QByteArray record;
        for (int c = 0; c < widths.size(); ++c) {
            const QString field = c < fields.size() ? fields[c] : QString();
            QByteArray bytes;
            qsizetype bad = 0;
            if (!cp1252::Encode(field, &bytes, &bad)) {
                problem(r, c + 1, Msg("het teken \"") + field.mid(bad, 1)
                                      + Msg("\" bestaat niet in Windows-1252."));
                continue;
            }
            if (bytes.size() > widths[c]) {
                problem(r, c + 1, Msg("de tekst is %1 tekens lang; de kolom is %2 breed.")
                                      .arg(bytes.size()).arg(widths[c]));
                continue;
            }
            record += bytes.leftJustified(widths[c], ' ');
        }
        QByteArray full(2, '\0');
        full[0] = char(record.size() & 0xFF);
        full[1] = char((record.size() >> 8) & 0xFF);
        full += record;
        rows += full.leftJustified(qsizetype(recordLength), ' ', true);
    }
    if (problems)
        return 1;

    QByteArray layout;
    auto layoutRecord = [&](const QByteArray& t) {
        QByteArray record(2, '\0');
        record[0] = char(t.size());
        record += t;
        layout += record.leftJustified(tablefile::kLayoutRecordLength, ' ');
    };
    for (int c = 0; c < widths.size(); ++c) {
        layoutRecord("KOLOM " + QByteArray::number(c + 1));
        layoutRecord(QByteArray::number(widths[c]));
    }

    const QFileInfo info(tsvPath);
    const QDir dir(outDir.isEmpty() ? info.path() : outDir);
    const QString base = info.completeBaseName();
    QSaveFile str(TargetPath(dir, base, QStringLiteral(".STR")));
    QSaveFile che(TargetPath(dir, base, QStringLiteral(".CHE")));
    if (!str.open(QIODevice::WriteOnly) || !che.open(QIODevice::WriteOnly) || str.write(layout) != layout.size()
        || che.write(rows) != rows.size() || !str.commit() || !che.commit()) {
        err << dir.filePath(base) << Msg(": de tabel kan niet geschreven worden.\n");
        return 2;
    }
    return 0;
}

// ---------------------------------------------------------------- export

namespace {

// A field as a spreadsheet program reads it back unchanged: quoted when it
// holds a TAB or a line break, or starts with a quote.
QString TsvField(const QString& text)
{
    if (!text.startsWith(QLatin1Char('"')) && !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

int Export(const QString& name, const QString& target, QTextStream& out, QTextStream& err)
{
    QString base = name;
    for (const char* suffix : {".STR", ".CHE", ".tsv"}) {
        if (base.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            base.chop(4);
    }
    const QString che = tablefile::ResolvePath(base + QStringLiteral(".CHE"));
    if (base.isEmpty() || base.contains(QLatin1Char('/')) || !QFileInfo::exists(che)) {
        err << base + QStringLiteral(".CHE") << Msg(": het bestand ontbreekt in deze map.\n");
        return 2;
    }
    // The name as it stands in the directory: building the export writes
    // over these very files.
    base = QFileInfo(che).completeBaseName();
    QString layoutBase = base;
    if (!Exists(base + QStringLiteral(".STR"))) {
        // The standard colours have no layout of their own: they are read
        // with the colour table's.
        if (base.compare(QLatin1String("kleursta"), Qt::CaseInsensitive) == 0
            && Exists(QStringLiteral("KLEURBES.STR"))) {
            layoutBase = QStringLiteral("KLEURBES");
        } else {
            err << base + QStringLiteral(".STR") << Msg(": het bestand ontbreekt in deze map.\n");
            return 2;
        }
    }

    const tablefile::Layout layout = tablefile::ReadLayout(layoutBase, tablefile::kWidthPositions);
    bool contiguous = layout.usable;
    for (int p = layout.columns; p < tablefile::kWidthPositions; ++p)
        contiguous = contiguous && layout.widths[p] == 0;
    if (!contiguous) {
        err << layoutBase + QStringLiteral(".STR")
            << Msg(": de kolombreedtes zijn onbruikbaar of sluiten niet aaneen; vonkraam-tabel check toont "
                   "waar.\n");
        return 1;
    }

    QString text(QChar(0xFEFF));  // so that every spreadsheet program reads UTF-8
    for (int c = 0; c < layout.columns; ++c)
        text += (c ? QStringLiteral("\t") : QString()) + QString::number(layout.widths[c]);
    text += QLatin1Char('\n');
    tablefile::ForEachRow(base, layout, std::numeric_limits<int>::max(), [&](int, const tablefile::Row& row) {
        for (int c = 1; c <= layout.columns; ++c) {
            // The build pads every field to its width again.
            QString field = tablefile::Untrimmed(row.column(c));
            qsizetype end = field.size();
            while (end > 0 && field[end - 1] == QLatin1Char(' '))
                --end;
            field.truncate(end);
            text += (c > 1 ? QStringLiteral("\t") : QString()) + TsvField(field);
        }
        text += QLatin1Char('\n');
        return false;
    });

    if (target == QLatin1String("-")) {
        out << text;
        out.flush();
        return 0;
    }
    const QString path = target.isEmpty() ? base + QStringLiteral(".tsv") : target;
    if (QFileInfo::exists(path)) {
        err << path
            << Msg(": dit bestand bestaat al en wordt niet overschreven; geef een andere bestandsnaam of "
                   "verwijder het eerst.\n");
        return 2;
    }
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << path << Msg(": het bestand kan niet geschreven worden.\n");
        return 2;
    }
    return 0;
}

// ---------------------------------------------------------------- check

QString Table::rawCell(int r, int c) const
{
    if (r < 1 || r > rows.size() || c < 1 || c > rows[r - 1].size())
        return QString();
    return rows[r - 1][c - 1];
}

QString Table::cell(int r, int c) const
{
    QString text = rawCell(r, c);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

void Report::problem(const QString& file, int row, int column, const QString& message)
{
    out_ << file << ':' << row << ':' << column << ": " << message << '\n';
    ++count_;
}

bool RegisterContentCheck(const QStringList& tableNames, ContentCheck check)
{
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
    QFile file(tablefile::ResolvePath(strName));
    if (!file.open(QIODevice::ReadOnly)) {
        report.problem(strName, 0, 0, Msg("het bestand kan niet gelezen worden."));
        return;
    }
    const QByteArray bytes = file.read(64 * tablefile::kLayoutRecordLength);
    const qint64 size = file.size();
    if (size % tablefile::kLayoutRecordLength != 0)
        report.problem(strName, 0, 0, Msg("de lengte (%1 bytes) is geen veelvoud van 22.").arg(size));
    const qint64 records = tablefile::RecordCount(size, tablefile::kLayoutRecordLength);
    if ((records + 1) / 2 > tablefile::kWidthPositions)
        report.problem(strName, 0, tablefile::kWidthPositions + 1,
                       Msg("meer dan 13 kolombreedtes: de kolommen na kolom 13 worden niet gelezen."));
    bool gap = false;
    for (qint64 i = 1, column = 1; i <= records && column <= kind.positions; i += 2, ++column) {
        const QByteArrayView text = tablefile::RecordText(bytes, tablefile::kLayoutRecordLength, i + 1);
        const QString width = tablefile::Untrimmed(text);
        const double value = numeric::NumericValue(width);
        if (text.isEmpty() || value == 0) {
            if (!width.trimmed().isEmpty() && width.trimmed() != QLatin1String("0"))
                report.problem(strName, int(i + 1), int(column),
                               Msg("\"") + width + Msg("\" is geen kolombreedte."));
            gap = true;
            continue;
        }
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
    const QString base = cheName.left(cheName.size() - 4);
    tablefile::ForEachRow(base, table.layout, limit, [&](int, const tablefile::Row& row) {
        QStringList columns;
        for (int c = 1; c <= table.layout.columns; ++c)
            columns << tablefile::Untrimmed(row.column(c));
        table.rows << columns;
        return true;
    });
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
        const QByteArray bytes = raw.read(qint64(table.rows.size()) * layout.recordLength());
        for (int r = 1; r <= table.rows.size(); ++r) {
            const qint64 start = (r - 1) * layout.recordLength();
            if (start + 2 > bytes.size())
                break;
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + start);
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
    bool emptySeen = false;
    for (int r = 1; r <= std::min<int>(table.rows.size(), kind.capacity); ++r) {
        const bool usable = Usable(kind, table, r);
        if (!usable)
            emptySeen = true;
        else if (emptySeen)
            report.problem(file, r, 0,
                           Msg("deze rij volgt op een lege rij: het programma gebruikt alleen de rijen voor "
                               "de eerste lege rij."));
    }
}

void CheckColours(const Table& table, const QString& file, Report& report)
{
    for (int c = 1; c <= std::min(8, table.layout.columns); ++c) {
        if (table.layout.widths[c - 1] < 9)
            report.problem(file, 0, c, Msg("een kleurkolom moet minstens 9 tekens breed zijn, anders past "
                                           "16777215 (helder wit) er niet in."));
    }
    for (int r = 1; r <= table.rows.size(); ++r) {
        for (int c = 1; c <= std::min(8, table.layout.columns); ++c) {
            const double value = numeric::NumericValue(table.rawCell(r, c));
            if (value < 0 || value > 16777215 || value != std::floor(value))
                report.problem(file, r, c, Msg("\"") + table.cell(r, c) + Msg("\" is geen kleurnummer (0 tot 16777215)."));
        }
    }
    if (table.rows.isEmpty())
        report.problem(file, 0, 0, Msg("de kleurentabel is leeg: zonder kleuren zou alle tekst zwart op zwart "
                                       "staan.  Het programma gebruikt dan de standaardkleuren."));
    if (table.rows.size() > 1)
        report.problem(file, 2, 0, Msg("een kleurentabel heeft één rij: het programma bewaart de kleuren in "
                                       "rij 1 en leest de laatste rij."));
    // Pairs of a background and the text on it, as the colour scheme orders them.
    const struct {
        int back, fore;
        const char* what;
    } pairs[] = {{1, 2, "tekstvelden"}, {3, 4, "vaste tekst (labels)"}, {7, 8, "optieknoppen"}};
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

int Check(const QString& dir, Report& report)
{
    const int before = report.count();
    InDirectory in(dir);
    if (!in.ok()) {
        report.problem(dir, 0, 0, Msg("de map bestaat niet."));
        return report.count() - before;
    }
    QList<Table> tables;
    for (const TableKind& kind : Kinds()) {
        const QString strName = kind.name + QStringLiteral(".STR");
        const QString cheName = kind.name + QStringLiteral(".CHE");
        const bool hasStr = Exists(strName);
        const bool hasChe = Exists(cheName);
        if (!hasStr && !hasChe)
            continue;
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
        if (kind.name == QLatin1String("KLEURBES")) {
            CheckColours(table, cheName, report);
            if (Exists(QStringLiteral("kleursta.che"))) {
                const Table standard = ReadTable(kind, QStringLiteral("kleursta.che"));
                if (standard.rows.isEmpty())
                    report.problem(QStringLiteral("kleursta.che"), 0, 0, Msg("de standaardkleuren ontbreken."));
                CheckColours(standard, QStringLiteral("kleursta.che"), report);
            }
            continue;
        }
        for (const ContentRule& rule : ContentRules()) {
            if (rule.tables.contains(kind.name))
                rule.check(table, report);
        }
        tables << table;
    }
    for (FolderCheck check : FolderRules())
        check(tables, report);
    return report.count() - before;
}

}  // namespace tabel
