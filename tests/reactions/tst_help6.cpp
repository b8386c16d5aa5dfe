// HELP6, the help on the nine kinds of reaction: F6 opens it from the main
// menu, each scheme shows its explanation to the character, and leaving it
// gives a fresh main menu.
#include "info/helpfixture.h"

#include <QRegularExpression>

using namespace ATOOMCST;

namespace {

// The paragraphs of each explanation and what stands between them.
const char* const kEmptyLine = "\r\r";
const char* const kLineBreak = "\r";

// Nine explanations, indexed by option 0 to 8 (the kind minus one), each kept as its paragraphs
// with the separators between them; Expected joins them back into the exact Label2 text. Only
// indices 6 and 7 (kinds 7 and 8) use kLineBreak, and everySchemeExplainsItsKind relies on that.
const QList<QList<const char*>> kExpected = {
        {"Als men een metaal laat reageren met een bepaald niet-metaal dan ontstaat er een zout.  In dit geval een binair zout.",
         kEmptyLine,
         "Eenvoudigweg betekent dit: een zout kan je maken (bereiden) uit een metaal en een niet-metaal.",
         kEmptyLine,
         "B.v.: indien met ijzer (= metaal) laat reageren met zwavel (= niet-metaal) bekomen we FeS (ijzersulfide genoemd).",
         kEmptyLine,
         "Men kan ook op andere manieren zouten bereiden.  Hiervoor moet je bij andere soorten reacties kijken."},
        {"Als je diwaterstof (= waterstofgas) laat reageren met een niet-metaal dan ontstaat er een zuur (een binair zuur in dit geval).",
         kEmptyLine,
         "Eenvoudigweg betekent dit: als je een diwaterstof (wordt meestal waterstofgas genoemd) in contact brengt met een niet-metaal (zoals dichloor, meestal chloorgas genoemd), ontstaat er een zuur (zoals waterstofchloride, ook wel zoutzuur of maagzuur genoemd)."},
        {"Als men een diwaterstofgas laat reageren met een bepaald niet-metaal dan kan er een bepaalde verbinding ontstaan die geen zuur (HR) of zout (MR) is.",
         kEmptyLine,
         "Eenvoudigweg betekent dit: een verbinding tussen nM en H2 kan je maken (bereiden) uit een niet-metaal en diwaterstofg.",
         kEmptyLine,
         "B.v.: indien met koolstof (niet-metaal) laat reageren met diwaterstof bekomen we CH4 (metaan = aardgas = moerasgas).",
         kEmptyLine,
         "B.v.: indien met distikstof (= een niet-metaal) laat reageren met diwaterstof bekomen we NH3 (ammoniak)."},
        {"Als men een metaal laat reageren met zuurstof uit de lucht dan ontstaat er een metaaloxide.",
         kEmptyLine,
         "Eenvoudigweg betekent dit: als je een metaal (zoals ijzer) laat roesten (= oxideren) ontstaat er een metaaloxide (zoals ijzeroxide = roest).",
         kEmptyLine,
         "Roesten is een verbrandingsreactie.  Oxideren is een verbrandingsreactie.  Dizuurstof (= zuurstof uit de lucht) bindt zich aan het metaal.  Alzo ontstaat een oxide, in dit geval een metaaloxide.",
         kEmptyLine,
         "Het achtervoegsel '-oxide' duidt immers op een geoxideerde stof = een stof verbonden met zuurstof (Oxygen = Latijnse naam voor zuurstof)."},
        {"Als men een niet-metaal laat reageren met zuurstof uit de lucht dan ontstaat er een niet-metaaloxide.",
         kEmptyLine,
         "Eenvoudigweg betekent dit: als je een niet-metaal (b.v. koolstof) laat verbranden (= oxideren) ontstaat er een niet-metaaloxide (b.v. koolstofdioxide = gas dat je ook in spuitwater aantreft).",
         kEmptyLine,
         "Oxideren is een verbrandingsreactie.  Dizuurstof (= zuurstof uit de lucht) bindt zich aan het niet-metaal.  Alzo ontstaat een oxide, in dit geval een niet-metaaloxide.",
         kEmptyLine,
         "Het achtervoegsel '-oxide' duidt immers op een geoxideerde stof = een stof verbonden met zuurstof (Oxygen = Latijnse naam voor zuurstof)."},
        {"Als men een niet-metaaloxide laat reageren met water dan ontstaat er een zuur, in dit geval een ternair zuur.",
         kEmptyLine,
         "Eenvoudigweg betekent dit: als je een niet-metaaloxide (zoals koolstofdioxide) in water brengt, ontstaat er een zuur (zoals koolzuur = zure prikkelende stof die ook in spuitwater aanwezig is)."},
        {"Als men een metaaloxide laat reageren met water dan ontstaat er een hydroxide.",
         kEmptyLine,
         "Eenvoudigweg betekent dit: als je een metaaloxide (zoals dinatriumoxide) in water brengt, ontstaat er een hydroxide (zoals natriumhydroxide).",
         kLineBreak,
         "Een hydroxide heet ook wel 'base'"},
        {"Als je een zuur (binair of ternair) laat reageren met een metaal, dan ontstaat er een zout (binair of ternair).",
         kEmptyLine,
         "Eenvoudigweg betekent dit: als je een zuur (zoals HCl = zoutzuur) in contact brengt met een metaal (zoals ijzer), dan wordt het ijzer aangetast.",
         kLineBreak,
         "Er ontstaan dan twee stoffen, namelijk een zout (zoals b.v. ijzerdichloride) en diwaterstof (meestal gewoon waterstofgas genoemd)."},
        {"Als je een zuur (binair of ternair) laat reageren met een hydroxide (= base) dan ontstaat er een zout (binair of ternair) en water.",
         kEmptyLine,
         "Eenvoudigweg betekent dit: als je een zuur (zoals HCl = zoutzuur) in contact brengt met een hydroxide (zoals NaOH = natriumhydroxide), ontstaan er twee stoffen, namelijk een zout (zoals NaCl = keukenzout) en water."},
};

// Concatenates the pieces of explanation k with nothing added between them, so the separators in
// kExpected are the only breaks; k must lie in 0 .. 8.
QString Expected(int k)
{
    QString text;
    for (const char* piece : kExpected[k])
        text += QString::fromUtf8(piece);
    return text;
}

// The captions of the nine Option1 buttons, index = kind minus one. Each "--->" begins at
// character 12, e.g. " M   + nM   " and "nM O + H2O  " are both twelve characters long, which the
// fixed-pitch test checks.
const char* const kSchemes[9] = {
    " M   + nM   --->   M R",
    " H2  + nM   --->   H R",
    " H2  + nM   --->  nM H",
    " M   + O2   --->   M O",
    "nM   + O2   --->  nM O",
    "nM O + H2O  --->   H R",
    " M O + H2O  --->   M OH",
    " H R + M    --->   M R + H2",
    " H R + M OH --->   M R + H2O",
};

}  // namespace

// Each slot opens its own wt::Session before it shows or opens a window.
class Help6Test : public QObject {
    Q_OBJECT

private slots:
    // F6 pressed on the main menu must open HELP6 as the active window and set CurrentTopic, with
    // the same menu item enabled that the menu path uses.
    void functionKeySixOpensTheHelp()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        QVERIFY(menu->menuItem(u"helpsoortenreacties")->isEnabled());
        wt::Key(menu, Qt::Key_F6);
        forms::Form* help = wt::Window("HELP6");
        QVERIFY(help && help->isVisible());
        QCOMPARE(forms::Active(), help);
        QCOMPARE(CurrentTopic, int(TopicHelpReactions));
        QCOMPARE(help->caption(), QStringLiteral("VERSCHILLENDE SOORTEN REACTIES"));
        QCOMPARE(wt::Caption(help, "Command1"), QStringLiteral("Help verlaten"));
        QCOMPARE(wt::Caption(help, "Label1"),
                 QStringLiteral("Indexen werden hier niet aangegeven.\rKlik op een bepaalde reactie voor meer uitleg."));
        // Before any click the explanation box is empty.
        QCOMPARE(wt::Caption(help, "Label2"), QString());
    }

    // One row per kind, named "kind 1" to "kind 9", carrying the 0-based option that indexes
    // Option1, kSchemes and kExpected alike.
    void everySchemeExplainsItsKind_data()
    {
        QTest::addColumn<int>("option");
        for (int k = 0; k < 9; ++k)
            QTest::addRow("kind %d", k + 1) << k;
    }

    void everySchemeExplainsItsKind()
    {
        QFETCH(int, option);
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "helpsoortenreacties");
        forms::Form* help = wt::Window("HELP6");
        QVERIFY(help);
        // Option1(n) names button n of the Option1 array, the same n as the data row.
        const QString name = QStringLiteral("Option1(%1)").arg(option);
        // The scheme caption is checked before the click; the click must then fill Label2 with the
        // complete joined explanation.
        QCOMPARE(wt::Caption(help, name), QString::fromUtf8(kSchemes[option]));
        wt::Click(help, name);
        QCOMPARE(wt::Caption(help, "Label2"), Expected(option));
        // Kinds 7 and 8 break one line only before their last paragraph.
        const QString text = wt::Caption(help, "Label2");
        // The pattern matches a lone carriage return with a non-\r character on each side, which
        // is kLineBreak only: the "\r\r" of kEmptyLine always has a \r neighbour. Option 6 has
        // ").\rEen" and matches; option 0 has only "\r\r" and does not.
        const bool singleBreak = text.contains(QRegularExpression(QStringLiteral("[^\r]\r[^\r]")));
        QCOMPARE(singleBreak, option == 6 || option == 7);
    }

    // Four screen sizes, from 1920x1080 down to 800x600; each row is named by its width and
    // height.
    void theSchemesLineUpInAFixedPitchFont_data()
    {
        QTest::addColumn<QSize>("screen");
        for (const QSize screen : {QSize(1920, 1080), QSize(1280, 720), QSize(1024, 768), QSize(800, 600)})
            QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
    }

    // On every screen the nine schemes are drawn in one fixed-pitch font at
    // one size, so that the arrows stand under each other.
    void theSchemesLineUpInAFixedPitchFont()
    {
        QFETCH(QSize, screen);
        wt::Session session;
        forms::Form* help = wt::Show("HELP6");
        // The window takes the whole screen size at the origin before any font is measured, so
        // each row checks the layout at that size.
        help->setGeometry(QRect(QPoint(0, 0), screen));
        wt::Settle();
        const QFont font = help->option(u"Option1", 0)->font();
        const QFontMetricsF metrics(font);
        // Equal advances of "M" and "i" are the test for a fixed-pitch font. A positive pixelSize
        // shows the size was set in pixels; Qt returns -1 when it was set in points.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("M")), metrics.horizontalAdvance(QStringLiteral("i")));
        QVERIFY(font.pixelSize() > 0);
        // -1 marks "no reference yet"; the first scheme's width sets the column that the other
        // eight must match.
        double arrow = -1;
        for (int k = 0; k < 9; ++k) {
            forms::Option* scheme = help->option(u"Option1", k);
            QCOMPARE(scheme->fontName(), QStringLiteral("Courier"));
            QCOMPARE(scheme->font().family(), font.family());
            QCOMPARE(scheme->font().pixelSize(), font.pixelSize());
            // A shared left edge is needed as well: equal prefix widths alone would not put the
            // arrows under each other if the buttons started at different x.
            QCOMPARE(scheme->QWidget::x(), help->option(u"Option1", 0)->QWidget::x());
            // The arrow of every scheme starts in the same column.
            const int at = scheme->caption().indexOf(QStringLiteral("--->"));
            QCOMPARE(at, 12);
            // Width of the twelve characters before the arrow, measured in that scheme's own font.
            const double x = QFontMetricsF(scheme->font()).horizontalAdvance(scheme->caption().left(at));
            if (arrow < 0)
                arrow = x;
            QCOMPARE(x, arrow);
        }
    }

    // A second click must replace Label2, not append to it. "diwaterstofg." occurs only in the
    // explanation of kind 3 (option 2), so its presence proves that first click took.
    void anotherSchemeReplacesTheExplanation()
    {
        wt::Session session;
        forms::Form* help = wt::Show("HELP6");
        wt::Click(help, "Option1(2)");
        QVERIFY(wt::Caption(help, "Label2").contains(QStringLiteral("diwaterstofg.")));
        wt::Click(help, "Option1(8)");
        // An exact match with kind 9's text shows nothing of kind 3 is left behind.
        QCOMPARE(wt::Caption(help, "Label2"), Expected(8));
    }

    // Command1 must close HELP6, clear the topic and show a main menu that is a new window. The
    // first explanation is opened first, so leaving is also tested with text shown.
    void leavingGivesAFreshMainMenu()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Key(menu, Qt::Key_F6);
        forms::Form* help = wt::Window("HELP6");
        QVERIFY(help);
        wt::Click(help, "Option1(0)");
        wt::Click(help, "Command1");
        QVERIFY(!wt::Window("HELP6"));
        QCOMPARE(CurrentTopic, int(TopicNone));
        forms::Form* fresh = wt::Window("blz1");
        QVERIFY(fresh && fresh->isVisible());
        // Only the pointers are compared; the menu from the start of the slot is not used again.
        QVERIFY(fresh != menu);
    }
};

// QTEST_MAIN rather than the GUI-less variant, since these slots show widgets and measure fonts.
QTEST_MAIN(Help6Test)
#include "tst_help6.moc"
