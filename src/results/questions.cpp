/*
 * Maps each drill window to the table its questions come from, and turns a topic and row into a
 * readable question: a table name plus the question's own text, rebuilt from the ATOOMCST tables
 * at the moment of the call. Find looks the window up case-insensitively in kDrills, and each
 * public function starts from that lookup. QuestionOf chooses a builder by the drill's Source.
 * DrillOrder uses the drill's position in kDrills, so reordering that array changes the menu
 * order. DrillTitle works from the lower-cased window name.
 */
#include "results/questions.h"

#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/oxidationnumbers.h"

using namespace ATOOMCST;

namespace results {
namespace {

// Picks which table or builder QuestionOf reads for a drill.
enum class Source { Information, YesNo, Choice, Formula, Name, Prefix, Element, Oxidation, Reaction };

// One judged window and where its questions come from; its position in kDrills is also its menu
// place for DrillOrder.
struct Drill {
    const char* window;
    Source source;
};

// Every window that judges answers. The information browser and the
// memory training judge none.
const Drill kDrills[] = {
    {"atoompt3", Source::Information}, {"atoompt4", Source::YesNo},     {"atoompt5", Source::Choice},
    {"atoompt6", Source::Information}, {"enkelsam", Source::Formula},   {"forbijkl", Source::Formula},
    {"indexoef", Source::Prefix},      {"benaform", Source::Name},      {"formbena", Source::Formula},
    {"OTUITPS", Source::Element},      {"otuitfor", Source::Oxidation}, {"formutik", Source::Oxidation},
    {"soortrea", Source::Reaction},    {"reacschr", Source::Reaction},
};

// Linear search; the returned pointer points into kDrills, so DrillOrder can subtract the array
// start from it. Null for any window not listed.
const Drill* Find(QStringView window)
{
    for (const Drill& drill : kDrills) {
        if (window.compare(QLatin1String(drill.window), Qt::CaseInsensitive) == 0)
            return &drill;
    }
    return nullptr;
}

// The index prefixes of the indices drill, pair n being digit n.
const char* const kPrefixes[] = {"mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octo"};

// Rows count from 1, so index 0 of a column is never returned; any row outside the column gives an
// empty string, which callers treat as no question.
template <class Array> QString Entry(const Array& column, int row)
{
    return row >= 1 && row < int(column.size()) ? column[std::size_t(row)].trimmed() : QString();
}

// An index is written after its group unless it says 1 (or nothing).
QString WithIndex(const QString& group, const QString& index)
{
    const QString trimmed = index.trimmed();
    // Example: group " H " with index "2" gives "H2"; with index "1" it gives "H".
    return numeric::NumericValue(trimmed) > 1 ? group.trimmed() + trimmed : group.trimmed();
}

// A formula is two group/index pairs from columns 6 to 9; rows 1 to kFormulaRows inclusive are
// valid.
QString FormulaOfRow(int row)
{
    if (row < 1 || row > kFormulaRows)
        return QString();
    return WithIndex(FormulaColumn6[row], FormulaColumn7[row]) + WithIndex(FormulaColumn8[row], FormulaColumn9[row]);
}

QString NameOfRow(int row)
{
    if (row < 1 || row > kFormulaRows)
        return QString();
    // The four name columns are joined as they stand, and only the outer spaces of the whole are
    // trimmed.
    return (FormulaColumn2[row] + FormulaColumn3[row] + FormulaColumn4[row] + FormulaColumn5[row]).trimmed();
}

// A reaction as a chemist writes it: 2 Na + Cl2 -> 2 NaCl. Coefficients and
// indices of 1 are left out, however the table or a drill wrote them.
QString ReactionOfRow(int row)
{
    if (row < 1 || row > kReactionRows)
        return QString();
    QStringList sides[2];
    // Substance s is built from symbol fields 2s-1 and 2s, so substance 1 uses fields 1 and 2 and
    // substance 3 uses fields 5 and 6; substances 1 and 2 go on the left side, the rest on the
    // right.
    for (int s = 1; s <= kReactionSubstances; ++s) {
        QString substance;
        for (int p = 2 * s - 1; p <= 2 * s; ++p)
            substance += WithIndex(ReactionSymbolField(p)[row], ReactionIndex[row][p]);
        // An unused substance slot leaves no stray " + " behind.
        if (substance.isEmpty())
            continue;
        const QString coefficient = ReactionCoefficient[row][s].trimmed();
        if (numeric::NumericValue(coefficient) > 1)
            substance = coefficient + QLatin1Char(' ') + substance;
        sides[s <= 2 ? 0 : 1] << substance;
    }
    // A row with no substances on either side is no question at all, so the result is not a bare "
    // -> ".
    if (sides[0].isEmpty() && sides[1].isEmpty())
        return QString();
    return sides[0].join(QStringLiteral(" + ")) + QStringLiteral(" -> ") + sides[1].join(QStringLiteral(" + "));
}

QString TopicName(const TableNames& names, int topic)
{
    // A topic outside 0 to kTopicCount-1 gives an empty table name rather than an out-of-range
    // read.
    return topic >= 0 && topic < kTopicCount ? names[std::size_t(topic)] : QString();
}

}  // namespace

bool IsDrill(QStringView window) { return Find(window) != nullptr; }

// Returns an empty Question for a window that is no drill, and for a row that its builder cannot
// read.
Question QuestionOf(QStringView window, int topic, int row)
{
    const Drill* drill = Find(window);
    if (!drill)
        return {};
    switch (drill->source) {
    case Source::Information:
        // The explicit kTopicRows bound comes on top of Entry's own bound on the column size.
        return {TopicName(TopicTableName, topic), row <= kTopicRows ? Entry(TopicColumn1, row) : QString()};
    case Source::YesNo:
        return {TopicName(YesNoTableName, topic), row <= kTopicRows ? Entry(QuizQuestion, row) : QString()};
    case Source::Choice:
        return {TopicName(ChoiceTableName, topic), row <= kTopicRows ? Entry(QuizQuestion, row) : QString()};
    case Source::Formula:
        // Classifying names shows the name, not the formula.
        if (topic == TopicClassifyNames)
            return {QStringLiteral("FORMULES"), NameOfRow(row)};
        return {QStringLiteral("FORMULES"), FormulaOfRow(row)};
    case Source::Name:
        return {QStringLiteral("FORMULES"), NameOfRow(row)};
    case Source::Prefix:
        // Row n names prefix n: row 2 gives "2 = di"; rows past the eight prefixes give no
        // question.
        if (row < 1 || row > int(std::size(kPrefixes)))
            return {};
        return {QStringLiteral("indices"), QStringLiteral("%1 = %2").arg(row).arg(QLatin1String(kPrefixes[row - 1]))};
    case Source::Element:
        // The element rows count from 1 while ElementSymbol is given row - 1, so row 1 reads
        // element index 0.
        return {QStringLiteral("periodiek systeem"), oxidation::ElementSymbol(row - 1)};
    case Source::Oxidation:
        return {QStringLiteral("FORMULOT"), Entry(OxidationFormula, row)};
    case Source::Reaction:
        return {QStringLiteral("REACTIES"), ReactionOfRow(row)};
    }
    // Reached only when the source holds a value outside the enum.
    return {};
}

// Example: forbijkl is place 5, so it sorts as 8 + 2 * 1 = 10, or 11 under TopicClassifyNames.
// atoompt4 is 1 for atoms and 5 for TopicClasses, so all atom drills come before all class drills.
// Unknown windows get 1000.
int DrillOrder(QStringView window, int topic)
{
    const Drill* drill = Find(window);
    if (!drill)
        return 1000;
    // The atoms' four drills, then the compound classes', then the menu.
    const int place = int(drill - kDrills);
    if (place < 4)
        return (topic == TopicClasses ? 4 : 0) + place;
    return 8 + 2 * (place - 4) + (topic == TopicClassifyNames ? 1 : 0);
}

// Gives the spelling from kDrills, so "otuitps" comes back as "OTUITPS"; this keeps one spelling
// per drill in what is stored.
QString DrillWindow(QStringView window)
{
    const Drill* drill = Find(window);
    return drill ? QString::fromLatin1(drill->window) : QString();
}

// The name is lower-cased before comparing, so "otuitps" also matches "OTUITPS". Only the four
// atoompt drills take the "Klassen: " or "Atomen: " prefix, and an unknown window returns its own
// name.
QString DrillTitle(QStringView window, int topic)
{
    const QString kind = topic == TopicClasses ? QStringLiteral("Klassen: ") : QStringLiteral("Atomen: ");
    const QString name = window.toString().toLower();
    if (name == QLatin1String("atoompt3"))
        return kind + QStringLiteral("combinatie-oefeningen");
    if (name == QLatin1String("atoompt4"))
        return kind + QStringLiteral("ja / neen vragen");
    if (name == QLatin1String("atoompt5"))
        return kind + QStringLiteral("meer-antwoord-keuze-vragen");
    if (name == QLatin1String("atoompt6"))
        return kind + QStringLiteral("schriftelijk studeren");
    if (name == QLatin1String("enkelsam"))
        return QStringLiteral("Enkelvoudige of samengestelde stoffen");
    if (name == QLatin1String("forbijkl"))
        return topic == TopicClassifyNames ? QStringLiteral("Benamingen klasseren bij hun klasse")
                                           : QStringLiteral("Formules klasseren bij hun klasse");
    if (name == QLatin1String("indexoef"))
        return QStringLiteral("Indexen / indices");
    if (name == QLatin1String("benaform"))
        return QStringLiteral("Benaming ----> Formule");
    if (name == QLatin1String("formbena"))
        return QStringLiteral("Formule ----> Benaming");
    if (name == QLatin1String("otuitps"))
        return QStringLiteral("O.T. zoeken op tabel");
    if (name == QLatin1String("otuitfor"))
        return QString::fromUtf8("O.T. van één atoom zoeken");
    if (name == QLatin1String("formutik"))
        return QStringLiteral("Formules schrijven a.h.v. O.T.");
    if (name == QLatin1String("soortrea"))
        return QStringLiteral("Soorten reacties");
    if (name == QLatin1String("reacschr"))
        return QStringLiteral("Reacties schrijven");
    return window.toString();
}

}  // namespace results
