#pragma once
// ATOOMCST: the state the windows share. Windows never pass arguments to each
// other; everything one window leaves for another lives here, under these
// names, for the whole run. Numbers start at 0 and texts empty.
#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace tablefile {
class Pair;
}

namespace ATOOMCST {

inline constexpr int kTopicCount = 11;       // topic codes 0 .. 10 have table names
inline constexpr int kTopicRows = 100;       // information and quiz tables
inline constexpr int kFormulaRows = 1100;    // FORMULES
inline constexpr int kHintRows = 20;         // HULPOG
inline constexpr int kOrderSlots = 1100;     // QuestionOrder(1 .. 1100)
inline constexpr int kOxidationRows = 1100;  // FORMULOT
inline constexpr int kElementCells = 96;     // ElementGroup(0 .. 95)
inline constexpr int kReactionRows = 1100;   // REACTIES
inline constexpr int kReactionSubstances = 4;  // two starting substances, two end products
inline constexpr int kReactionParts = 8;       // two formula parts per substance
inline constexpr int kExplanationLines = 8;
inline constexpr int kExplanationLineLength = 50;

using TopicTexts = std::array<QString, kTopicRows + 1>;      // entries 1 .. 100
using FormulaTexts = std::array<QString, kFormulaRows + 1>;  // entries 1 .. 1100
using HintTexts = std::array<QString, kHintRows + 1>;        // entries 1 .. 20
using OxidationTexts = std::array<QString, kOxidationRows + 1>;  // entries 1 .. 1100
using TableNames = std::array<QString, kTopicCount>;
using ReactionTexts = std::array<QString, kReactionRows + 1>;  // entries 1 .. 1100

// Topic codes of the menu items.
enum Topic : int {
    TopicNone = 0, TopicAtoms = 1, TopicMolecules = 2, TopicClasses = 3,
    TopicSimpleCompound = 4, TopicClassifyFormulas = 5, TopicClassifyNames = 6,
    TopicIndices = 7, TopicNameToFormula = 8, TopicFormulaToName = 9,
    TopicOxidationTable = 10, TopicOxidationAtom = 11, TopicFormulaFromOxidation = 12,
    TopicReactionKinds = 13, TopicReactionWriting = 14,
    TopicHelpIndex = 15, TopicHelpSimpleCompound = 16, TopicHelpClasses = 17,
    TopicHelpBinaryAcids = 18, TopicHelpTernaryAcids = 19, TopicHelpReactions = 20,
};

// Topic and question order.
extern int CurrentTopic;
extern TableNames TopicTableName;
extern TableNames YesNoTableName;
extern TableNames ChoiceTableName;
extern QString QuizTableName;
extern std::int16_t RowCount;
extern std::int16_t QuestionCount;
extern std::int16_t QuestionIndex;
extern std::array<std::int16_t, kOrderSlots + 1> QuestionOrder;

// Information tables (atoom, klasinf).
extern TopicTexts TopicColumn1, TopicColumn2, TopicColumn3, TopicColumn4, TopicColumn5,
    TopicColumn6, TopicColumn7, TopicColumn8, TopicColumn9;

// Quiz tables (yes/no and multiple choice).
extern TopicTexts QuizQuestion, QuizAnswer, QuizReplyTrue, QuizReplyFalse;
extern TopicTexts QuizChoice1, QuizChoice2, QuizChoice3, QuizChoice4;

// FORMULES.
extern FormulaTexts FormulaColumn1, FormulaColumn2, FormulaColumn3, FormulaColumn4,
    FormulaColumn5, FormulaColumn6, FormulaColumn7, FormulaColumn8, FormulaColumn9,
    FormulaColumn10, FormulaColumn11, FormulaColumn12;

// HULPOG.
extern std::int16_t HintRowCount;
extern HintTexts HintColumn1, HintColumn2, HintColumn3, HintColumn4, HintColumn5,
    HintColumn6, HintColumn7, HintColumn8, HintColumn9, HintColumn10, HintColumn11,
    HintColumn12, HintColumn13;

// FORMULOT: a formula, the symbol and oxidation number of each of its atom
// symbols, its two particles with their sums and indices, the total sum,
// the elements of the index hint's ladders and the formula's charge.
extern OxidationTexts OxidationFormula;
extern OxidationTexts AtomSymbol1, AtomSymbol2, AtomSymbol3, AtomSymbol4;
extern OxidationTexts AtomOxidation1, AtomOxidation2, AtomOxidation3, AtomOxidation4;
extern OxidationTexts ParticleSumText1, ParticleSumText2, ParticleCharge1, ParticleCharge2;
extern OxidationTexts ParticleText1, ParticleText2, ParticleIndex1, ParticleIndex2;
extern OxidationTexts TotalSum, LadderElement1, LadderElement2, FormulaCharge;
// The fields of atom k (1 .. 4): AtomSymbol1 .. 4 and AtomOxidation1 .. 4.
OxidationTexts& AtomSymbolField(int k);
OxidationTexts& AtomOxidationField(int k);

// REACTIES: per row, the coefficient of each substance (positions 1 .. 4),
// the symbol, index and oxidation-number note of each formula part (parts
// 1 .. 8 in reading order, two per substance), the kind of the reaction
// (1 .. 9) and its explanation cut into lines of 50 characters. An empty
// coefficient or index means 1.
extern std::array<std::array<QString, kReactionSubstances + 1>, kReactionRows + 1> ReactionCoefficient;
extern std::array<std::array<QString, kReactionParts + 1>, kReactionRows + 1> ReactionIndex;
extern ReactionTexts ReactionSymbol1, ReactionSymbol2, ReactionSymbol3, ReactionSymbol4,
    ReactionSymbol5, ReactionSymbol6, ReactionSymbol7, ReactionSymbol8;
extern ReactionTexts ReactionNote1, ReactionNote2, ReactionNote3, ReactionNote4,
    ReactionNote5, ReactionNote6, ReactionNote7, ReactionNote8;
extern std::array<std::int16_t, kReactionRows + 1> ReactionKind;
extern ReactionTexts ReactionExplanation1, ReactionExplanation2, ReactionExplanation3,
    ReactionExplanation4, ReactionExplanation5, ReactionExplanation6, ReactionExplanation7,
    ReactionExplanation8;
// The fields of part p (1 .. 8) and explanation line k (1 .. 8).
ReactionTexts& ReactionSymbolField(int p);
ReactionTexts& ReactionNoteField(int p);
ReactionTexts& ReactionExplanationField(int k);
// The explanation of row r, its lines joined; empty outside the table.
QString ReactionExplanation(int r);
// The oxidation number of part p (1 .. 8) of row r as a hint writes it: the
// text of its note after the first "=", blanks kept, or the whole note when
// it has none. Empty when the note is, or outside the table: worked out from
// the row alone, so no number of another reaction can ever show up.
QString ReactionPartOxidation(int r, int p);
// The hint numbers of a reaction's end products afresh: entry k (1 .. 4) is
// ReactionPartOxidation(r, 4 + k), entry 0 empty. A window that takes all
// four for every reaction never shows a number left from an earlier one.
std::array<QString, 5> ProductPartOxidations(int r);

// The group number of each cell of the periodic table (9: no group).
extern std::array<std::int16_t, kElementCells> ElementGroup;

// The formula last laid out on letter cells.
extern std::array<QString, 8> FormulaParts;  // slots 1 .. 7
extern int FormulaPartCount;
extern QString CurrentName;

// Scratch values of the answer checks and the drills' shared settings.
extern std::int16_t ExpectedAnswer;
extern QString TypedAnswer;
extern int StudyMode;
extern std::int16_t MemoryTickCount;

// The colour scheme: colour numbers red + 256 * green + 65536 * blue.
extern std::int32_t TextBackColour;
extern std::int32_t TextForeColour;
extern std::int32_t LabelBackColour;
extern std::int32_t LabelForeColour;
extern std::int32_t WindowBackColour;
extern std::int32_t OptionBackColour;
extern std::int32_t OptionForeColour;

// True after the pupil's colours could not be saved: they stay in use for
// the rest of the run instead of the table's.
extern bool ColourSchemeUnsaved;
// True once the pupil was told that the colour table could not be used.
extern bool ColourWarningGiven;

// The explanations of the compound classes help.
extern QString ClassHelpText1, ClassHelpText2, ClassHelpText3, ClassHelpText4,
    ClassHelpText5, ClassHelpText6, ClassHelpText7;

// Fills the per-topic table names (atoms and compound classes only).
void SetTableNames();

// Fills QuestionOrder(1 .. RowCount) with a permutation of 1 .. RowCount.
void ShuffleQuestions();

// What may change an order just shuffled: it gets slots 1 .. RowCount and
// may move rows within them (the pupil's own mistakes to the front). The
// draws of the shuffle are the same with or without it.
using OrderPreference = void (*)(std::span<std::int16_t> slots);
void SetOrderPreference(OrderPreference preference);

// The next number of the program's pseudo-random sequence, in [0, 1). The
// sequence starts from the same state at every launch.
float Rnd();

// The loaders: each reads its table pair from the current directory into
// the arrays above and stores its usable-row count.
void LoadTopicTable();
void LoadQuizTable();
void LoadFormulaTable();
void LoadHintTable();
void LoadOxidationTable();
void LoadReactionTable();
void LoadColourTable();
// The same loaders over a given table pair: its files, or its bytes with no
// file in between (how the fuzzer reaches the decoding).
void LoadTopicTable(const tablefile::Pair& pair);
void LoadQuizTable(const tablefile::Pair& pair);
void LoadFormulaTable(const tablefile::Pair& pair);
void LoadHintTable(const tablefile::Pair& pair);
void LoadOxidationTable(const tablefile::Pair& pair);
void LoadReactionTable(const tablefile::Pair& pair);
void LoadColourTable(const tablefile::Pair& pair);
// False when the colours last loaded would hide text: no colour record, or a
// text colour equal to the background it stands on.
bool ColourSchemeReadable();
// The standard colours (kleursta.che, or the shipped ones when that file is
// unusable too) for the rest of the run; the colour table stays as it is.
void UseStandardColours();

// Copies kleursta.che over kleurbes.che. False, with a message for the pupil
// and nothing changed on disk, when it cannot be done.
bool RestoreStandardColours(QString* message = nullptr);

// Writes the colour scheme as record 1 of KLEURBES.CHE, carrying columns 9
// and 10 of the table along. Atomic: the file holds the old table or the new
// one. False, with a message for the pupil and nothing changed, on failure.
bool SaveColourTable(QString* message = nullptr);

}  // namespace ATOOMCST

// Test hooks: the launch state of the random sequence.
namespace ATOOMCST::testing {
void RestartRandomSequence();
}
