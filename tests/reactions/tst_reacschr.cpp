// reacschr, writing a reaction in four steps, driven as a pupil would: the
// kind, the end products clicked together from the starting substances,
// the indices and the coefficients; the exceptions of kinds 6, 7, 8 and 9,
// the wrong and the zero answers, and the navigation that refuses to leave
// a begun reaction until it is done, but never holds the pupil in one that
// cannot be done.
#include "reactions/reactiondrill.h"

using namespace ATOOMCST;

namespace {

const forms::Colour kGreen = forms::Rgb(0, 255, 0);
const forms::Colour kBlack = forms::Rgb(0, 0, 0);
const forms::Colour kWhite = forms::Rgb(255, 255, 255);

const QString kRefusal =
    QStringLiteral("Je bent met deze oefening begonnen.  Je moet ze ook voltooien.  Doe je best!");
const QString kFollowTheScheme =
    QStringLiteral("Kijk goed naar het schema dat je moet volgen.  Het staat boven de formule.");
const QString kRightPart = QStringLiteral("Goed.  Zoek het volgende atoom (of atoomgroep).    ");

bool Refused(forms::Form* drill)
{
    return wt::Caption(drill, "Text1") == kRefusal && wt::Back(drill, "Text1") == kBlack
           && wt::Fore(drill, "Text1") == kWhite;
}

}  // namespace

class ReacschrTest : public QObject {
    Q_OBJECT

private slots:
    void loadsWithTheStrategyAndTheNineSchemes()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* menu = wt::Show("blz1");
        QVERIFY(menu->menuItem(u"reactiesschrijven")->isEnabled());
        QVERIFY(menu->menuItem(u"soortenreacties")->isEnabled());
        wt::Choose(menu, "reactiesschrijven");
        forms::Form* drill = wt::Window("reacschr");
        QVERIFY(drill && drill->isVisible());
        QCOMPARE(CurrentTopic, int(TopicReactionWriting));
        QVERIFY(wt::Caption(drill, "Text1").startsWith(
            QStringLiteral("Reacties schrijven gebeurt altijd in 4 belangrijke stappen:\r\n1. REACTIESOORT ZOEKEN,\r\n")));
        QVERIFY(wt::Caption(drill, "Text1").endsWith(QStringLiteral("\r\n4. COEFFICIENT ZOEKEN.\r\nJe zult volgens deze strategie moeten werken.   Ik weet wel dat een HR + MOH hetzelfde is dan MOH + HR, want als je nu een zuur bij een hydroxide doet of omgekeerd, het maakt geen verschil.  Toch gaan we ons houden aan het schema dat het SOORT REACTIE ons voorschrijft.")));
        QVERIFY(wt::Visible(drill, "Command5"));
        QVERIFY(!wt::Visible(drill, "Command3"));
        QVERIFY(!wt::Visible(drill, "List1"));
        auto* kinds = drill->list(u"List1");
        QCOMPARE(kinds->listCount(), 9);
        QCOMPARE(kinds->list(7), QStringLiteral(" H R  + M    -->  M R  +  H2"));
        QCOMPARE(drill->list(u"List2")->listCount(), 9);
        QCOMPARE(drill->list(u"List3")->listCount(), 20);
        QCOMPARE(drill->list(u"List3")->list(19), QStringLiteral("19"));
        QVERIFY(drill->command(u"Command5")->isDefaultButton());
    }

    // Each exception kind all the way through, with the pupil's clicks
    // spelled out: which starting part builds each product part.
    void aReactionOfAnExceptionKindAllTheWay_data()
    {
        QTest::addColumn<rx::Fields>("row");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QList<int>>("coefficients");
        QTest::addColumn<QStringList>("scheme");
        // Kind 6: the H of the water, then any cell for the acid rest (here
        // the index cell of the oxide).
        QTest::newRow("kind 6") << rx::kCarbonicAcid << QList<int>{6, 2} << QList<int>{2, 1} << QList<int>{1, 1, 1}
                                << QStringList{"nM", "O", "H2", "O", "H", "R", "", ""};
        // Kind 7: the metal, then any cell for the OH group.
        QTest::newRow("kind 7") << rx::kSodiumHydroxide << QList<int>{1, 8} << QList<int>{1, 1}
                                << QList<int>{1, 1, 2} << QStringList{"M", "O", "H2", "O", "M", "OH", "", ""};
        // Kind 8: the metal, the acid rest, the hydrogen; the product step
        // ends after cell 16.
        QTest::newRow("kind 8") << rx::kZincChloride << QList<int>{6, 3, 1} << QList<int>{1, 2, 2}
                                << QList<int>{2, 1, 1, 1} << QStringList{"H", "R", "M", "", "M", "R", "H2", ""};
        // Kind 9: the O of the water taken from the bracketed OH group.
        QTest::newRow("kind 9") << rx::kSodiumSulfate << QList<int>{6, 3, 1, 8} << QList<int>{2, 1, 2, 1}
                                << QList<int>{1, 2, 1, 2} << QStringList{"H", "R", "M", "OH", "M", "R", "H2", "O"};
    }

    void aReactionOfAnExceptionKindAllTheWay()
    {
        QFETCH(rx::Fields, row);
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, indices);
        QFETCH(QList<int>, coefficients);
        QFETCH(QStringList, scheme);
        wt::Session session(wt::Session::NoTables);
        rx::Write({row});
        forms::Form* drill = rx::StartWriting();
        QVERIFY(drill);
        QCOMPARE(QuestionCount, std::int16_t(1));
        const int kind = ReactionKind[rx::Row()];
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("Welk soort reactie is dit?"));
        // Only the starting substances show, without their coefficients.
        QList<int> shown;
        for (int part : rx::kStartCells) {
            if (!rx::Cell(drill, part).isEmpty())
                shown << part << part + 1;
        }
        for (int cell = 0; cell < 20; ++cell)
            QCOMPARE(wt::Visible(drill, rx::CellName(cell)), shown.contains(cell));
        QVERIFY(wt::Visible(drill, "Label5(0)"));
        QVERIFY(!wt::Visible(drill, "Label4(0)"));

        // Step 1: the kind.
        const int beeps = wt::Beeps();
        wt::ClickItem(drill, "List1", kind - 1);
        QCOMPARE(wt::Back(drill, "Text1"), kGreen);
        QVERIFY(wt::Caption(drill, "Text1").startsWith(QStringLiteral("Goed zo!  Bekijk nu goed welk reactieschema")));
        QVERIFY(!wt::Visible(drill, "List1"));
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("Klik nu de juiste atomen (of atoomgroepen) aan"));
        for (int j = 0; j < 8; ++j) {
            QVERIFY(wt::Visible(drill, QStringLiteral("Label4(%1)").arg(j)));
            QCOMPARE(wt::Caption(drill, QStringLiteral("Label4(%1)").arg(j)), scheme[j]);
        }
        QCOMPARE(wt::Visible(drill, "Label3(3)"), kind == 8 || kind == 9);
        // A begun reaction holds the pupil.
        wt::Click(drill, "Command3");
        QVERIFY(Refused(drill));
        QCOMPARE(wt::Beeps(), beeps + 1);

        // Step 2: the end products.
        const QList<int> products = rx::ProductCells(drill);
        QCOMPARE(products.size(), clicks.size());
        for (int i = 0; i < clicks.size(); ++i) {
            wt::Click(drill, rx::CellName(clicks[i]));
            QVERIFY2(wt::Visible(drill, rx::CellName(products[i])), qPrintable(QString::number(i)));
            if (i + 1 < clicks.size()) {
                QCOMPARE(wt::Back(drill, "Text1"), kGreen);
                QVERIFY(wt::Caption(drill, "Text1").startsWith(kRightPart));
            }
            // Kinds 6 and 7 prepare the free click on the second part.
            if (i == 0 && (kind == 6 || kind == 7))
                QVERIFY(wt::Caption(drill, "Text1").endsWith(kind == 6 ? QStringLiteral("Klik maar op nM of op O. ")
                                                                       : QStringLiteral("Klik maar op O of op H.  ")));
            if (i == 1 && kind == 9)
                QVERIFY(wt::Caption(drill, "Text1").endsWith(QStringLiteral("Klik maar op H (van het zuur HR).  ")));
        }
        QCOMPARE(wt::Caption(drill, "Text1"),
                 QStringLiteral("En nu de indexen zoeken.  Zoek de index die hoort bij ") + rx::Cell(drill, 11)
                     + QStringLiteral(".  "));
        QVERIFY(wt::Visible(drill, "List2"));
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("Zoek nu de juiste indexen.   M.a.w. schrijf juiste formules."));
        // The notes under every part, between blanks.
        QCOMPARE(wt::Caption(drill, "Label2(5)"), QStringLiteral(" ") + ReactionNote6[rx::Row()] + QStringLiteral(" "));
        QVERIFY(wt::Visible(drill, "Label2(5)"));
        QVERIFY(wt::Visible(drill, "Line2(30)"));

        // Step 3: the indices.
        QCOMPARE(indices.size(), products.size());
        for (int i = 0; i < indices.size(); ++i) {
            wt::ClickItem(drill, "List2", indices[i]);
            QCOMPARE(wt::Back(drill, "Text1"), kGreen);
            QVERIFY(wt::Visible(drill, rx::CellName(products[i] + 1)));
            if (i + 1 < indices.size())
                QCOMPARE(wt::Caption(drill, "Text1"),
                         QStringLiteral("Dit was inderdaad de juiste index bij ") + rx::Cell(drill, products[i])
                             + QStringLiteral(".  Zoek nu de index die hoort bij ") + rx::Cell(drill, products[i + 1])
                             + QStringLiteral("."));
        }
        // The praise of the last index gives way to the coefficient step.
        QVERIFY(wt::Caption(drill, "Text1").startsWith(QStringLiteral("En nu de coëfficiënten zoeken.\r\n")));
        QVERIFY(wt::Caption(drill, "Text1").endsWith(QStringLiteral("Zoek eerst het getal voor de formule ")
                                                     + rx::Cell(drill, 1) + rx::Cell(drill, 2).mid(1)
                                                     + QStringLiteral(" ") + rx::Cell(drill, 3)
                                                     + rx::Cell(drill, 4).mid(1) + QStringLiteral(" ")));
        QVERIFY(!wt::Visible(drill, "List2"));
        QVERIFY(wt::Visible(drill, "List3"));
        QVERIFY(!wt::Visible(drill, "Label2(5)"));
        QVERIFY(!wt::Visible(drill, "Label4(0)"));

        // Step 4: the coefficients; a one stays unwritten on black.
        for (int i = 0; i < coefficients.size(); ++i) {
            wt::ClickItem(drill, "List3", coefficients[i]);
            const QString cell = rx::CellName(5 * i);
            QVERIFY(wt::Visible(drill, cell));
            QCOMPARE(wt::Caption(drill, cell), coefficients[i] == 1 ? QString() : QString::number(coefficients[i]));
            QCOMPARE(wt::Back(drill, cell), kBlack);
        }
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("En nu de volgende oefening. "));
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("Verder oefenen"));
        QVERIFY(!wt::Visible(drill, "List3"));
        QCOMPARE(wt::Beeps(), beeps + 1);

        // Done: the navigation works again (the one reaction is the last).
        wt::Click(drill, "Command4");
        QVERIFY(!Refused(drill));
        QVERIFY(wt::Visible(drill, "List1"));
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("Welk soort reactie is dit?"));
        QCOMPARE(wt::Caption(drill, "Text1"), QString());
    }

    void wrongAnswersBeepAndExplainWithoutChangingTheStep()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kSodiumSulfate});
        forms::Form* drill = rx::StartWriting();
        QVERIFY(drill);
        int beeps = wt::Beeps();
        // A wrong kind: the explanation of the row.
        wt::ClickItem(drill, "List1", 0);
        QCOMPARE(wt::Beeps(), ++beeps);
        QCOMPARE(wt::Caption(drill, "Text1"),
                 QStringLiteral("Niet juist!  Een zuur en een hydroxide vormen een zout en water."));
        QCOMPARE(wt::Back(drill, "Text1"), TextBackColour);
        QVERIFY(wt::Visible(drill, "List1"));
        // A wrong first click does not free the reaction again.
        wt::Click(drill, "Command3");
        QVERIFY(Refused(drill));
        ++beeps;
        wt::ClickItem(drill, "List1", 8);
        QCOMPARE(wt::Beeps(), beeps);

        // The OH group is no metal; an index cell is no part.
        for (int cell : {8, 2}) {
            wt::Click(drill, rx::CellName(cell));
            QCOMPARE(wt::Beeps(), ++beeps);
            QCOMPARE(wt::Caption(drill, "Text1"), kFollowTheScheme);
            QVERIFY(!wt::Visible(drill, "Label1(11)"));
        }
        for (int cell : {6, 3, 1, 8})
            wt::Click(drill, rx::CellName(cell));
        QCOMPARE(wt::Beeps(), beeps);
        QVERIFY(wt::Visible(drill, "Label1(18)"));

        // Zero is refused with its own words and is no attempt on the part.
        wt::ClickItem(drill, "List2", 0);
        QCOMPARE(wt::Beeps(), ++beeps);
        QCOMPARE(wt::Caption(drill, "Text1"),
                 QStringLiteral("Waarom kies je 0 (nul).  Je bedoelt dat er geen enkel atoom (of atoomgroep) mag "
                                "staan.  Dat is absurd, vind je niet."));
        // A wrong index: the worked hint of the first end product, whose
        // acid rest's number keeps the blank after the "=".
        wt::ClickItem(drill, "List2", 3);
        QCOMPARE(wt::Beeps(), ++beeps);
        QCOMPARE(wt::Caption(drill, "Text1"),
                 QStringLiteral("Reken eens uit wat de juiste index moet zijn.  Dit kun je doen aan de hand van de "
                                "oxidatiegetallen.  HINT: zoek de oplossing van volgende vraagtekens zodat de som van "
                                "de oxidatietrappen = 0.\r\nVERGELIJKING = (+I) x ?   +  ( -II) x ?  =  O.   Zoek de "
                                "kleinst mogelijke waarden voor deze twee vraagtekens.\r\nOxidatiegetallen: Na: +I    "
                                "(SO4) :  -II.  \r\nZoek nu de index die hoort bij Na."));
        QVERIFY(!wt::Visible(drill, "Label1(12)"));
        for (int digit : {2, 1, 2, 1})
            wt::ClickItem(drill, "List2", digit);
        QCOMPARE(wt::Beeps(), beeps);

        wt::ClickItem(drill, "List3", 0);
        QCOMPARE(wt::Beeps(), ++beeps);
        QCOMPARE(wt::Caption(drill, "Text1"),
                 QStringLiteral("Waarom kies je 0 (nul).  Je bedoelt dat er geen enkele formule mag staan.  Dat is "
                                "absurd, vind je niet."));
        wt::ClickItem(drill, "List3", 1);
        wt::ClickItem(drill, "List3", 3);
        QCOMPARE(wt::Beeps(), ++beeps);
        QVERIFY(wt::Caption(drill, "Text1").startsWith(QStringLiteral("Misschien moet je eerst op een kladpapiertje")));
        QVERIFY(!wt::Visible(drill, "Label1(5)"));
        wt::ClickItem(drill, "List3", 2);
        QCOMPARE(wt::Back(drill, "Text1"), kGreen);
        QCOMPARE(wt::Caption(drill, "Text1"),
                 QStringLiteral("Dit was inderdaad de juiste coëfficiënt bij Na (OH) .  Zoek nu de coëfficiënt van "
                                "het eerste eindproduct: Na2 (SO4) ."));
    }

    void theHydrogenOfKindEightHasItsOwnWords()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kZincChloride});
        forms::Form* drill = rx::StartWriting();
        QVERIFY(drill);
        wt::ClickItem(drill, "List1", 7);
        // "M" stands over the metal of the starting side and of the salt.
        QCOMPARE(wt::Caption(drill, "Label4(2)"), QStringLiteral("M"));
        QCOMPARE(wt::Caption(drill, "Label4(4)"), QStringLiteral("M"));
        for (int cell : {6, 3, 1})
            wt::Click(drill, rx::CellName(cell));
        QVERIFY(wt::Visible(drill, "List2"));
        QVERIFY(!wt::Visible(drill, "Label1(18)"));
        wt::ClickItem(drill, "List2", 1);
        wt::ClickItem(drill, "List2", 2);
        const int beeps = wt::Beeps();
        wt::ClickItem(drill, "List2", 1);
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("We bekomen diwaterstofgas.  Het is een diatomisch molecule."));
        wt::ClickItem(drill, "List2", 2);
        QVERIFY(wt::Visible(drill, "List3"));
    }

    // Before any click on the list of kinds the pupil moves freely; after
    // the last coefficient too.
    void theNavigationIsFreeBeforeAndAfterAReaction()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kSodiumChloride, rx::kZincChloride, rx::kSodiumSulfate});
        forms::Form* drill = rx::StartWriting();
        QVERIFY(drill);
        QCOMPARE(QuestionCount, std::int16_t(3));
        QVERIFY(wt::Caption(drill, "Text1").startsWith(QStringLiteral("Reacties schrijven")));
        const int first = rx::Row();
        wt::Click(drill, "Command3");
        QCOMPARE(QuestionIndex, std::int16_t(2));
        QVERIFY(rx::Row() != first);
        QCOMPARE(wt::Caption(drill, "Text1"), QString());
        QString why;
        QVERIFY2(rx::Solve(drill, &why), qPrintable(why));
        const int beeps = wt::Beeps();
        wt::Click(drill, "Command3");
        QCOMPARE(QuestionIndex, std::int16_t(3));
        // The choices of the finished reaction are not judged again.
        QCOMPARE(wt::Beeps(), beeps);
        QCOMPARE(wt::Caption(drill, "Text1"), QString());
        QVERIFY(!wt::Visible(drill, "Command3"));
        wt::ClickItem(drill, "List1", 0);
        wt::Click(drill, "Command4");
        QVERIFY(Refused(drill));
        QCOMPARE(QuestionIndex, std::int16_t(3));
        QVERIFY2(rx::Solve(drill, &why), qPrintable(why));
        // Back from the last reaction the way forward opens again.
        wt::Click(drill, "Command4");
        QCOMPARE(QuestionIndex, std::int16_t(2));
        QVERIFY(wt::Visible(drill, "Command3"));
        wt::Click(drill, "Command4");
        QVERIFY(!wt::Visible(drill, "Command4"));
        QVERIFY(wt::Visible(drill, "Command3"));
        // "Einde oefening" always leaves.
        wt::Click(drill, "Command1");
        QVERIFY(!wt::Window("reacschr"));
        QCOMPARE(CurrentTopic, int(TopicNone));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    // A reaction the table cannot let the pupil finish never holds the
    // pupil in it: a kind outside the nine, no end products, an index above
    // the list's 8, a coefficient above its 19, a first end product of one
    // part before a second one.
    void aReactionThatCannotBeFinishedNeverHoldsThePupil_data()
    {
        QTest::addColumn<rx::Fields>("row");
        QTest::addColumn<int>("kindClicked");
        rx::Fields badKind = rx::kSodiumChloride;
        badKind[12] = "12,Een soort die niet bestaat.";
        rx::Fields noProducts = rx::kSodiumChloride;
        for (int c = 6; c <= 11; ++c)
            noProducts[c] = "";
        rx::Fields bigIndex = rx::kSodiumChloride;
        bigIndex[8] = "Cl,9,-I";
        rx::Fields bigCoefficient = rx::kSodiumChloride;
        bigCoefficient[0] = "20";
        rx::Fields splitProduct = rx::kZincChloride;
        splitProduct[8] = "";
        QTest::newRow("kind 12") << badKind << 0;
        QTest::newRow("no end products") << noProducts << 0;
        QTest::newRow("index 9") << bigIndex << 0;
        QTest::newRow("coefficient 20") << bigCoefficient << 0;
        QTest::newRow("one-part first end product") << splitProduct << 7;
    }

    void aReactionThatCannotBeFinishedNeverHoldsThePupil()
    {
        QFETCH(rx::Fields, row);
        QFETCH(int, kindClicked);
        wt::Session session(wt::Session::NoTables);
        rx::Write({row, rx::kSodiumChloride});
        forms::Form* drill = rx::StartWriting();
        QVERIFY(drill);
        QCOMPARE(QuestionCount, std::int16_t(2));
        // To the reaction that cannot be finished.
        if (rx::Row() != 1)
            wt::Click(drill, "Command3");
        QCOMPARE(rx::Row(), 1);
        wt::ClickItem(drill, "List1", kindClicked);
        // Take it as far as it goes.
        if (!wt::Visible(drill, "List1")) {
            for (int target : rx::ProductCells(drill)) {
                const int source = rx::SourceOf(drill, target);
                if (source >= 0)
                    wt::Click(drill, rx::CellName(source));
            }
            for (int k = 0; k < 4 && wt::Visible(drill, "List2"); ++k) {
                if (!rx::Cell(drill, rx::kProductCells[k]).isEmpty())
                    wt::ClickItem(drill, "List2", std::min(8, rx::IndexOf(5 + k)));
            }
        }
        QVERIFY(wt::Caption(drill, "Label6") != QStringLiteral("Verder oefenen"));
        const int other = QuestionIndex == 1 ? 2 : 1;
        wt::Click(drill, other == 2 ? "Command3" : "Command4");
        QVERIFY(!Refused(drill));
        QCOMPARE(int(QuestionIndex), other);
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("Welk soort reactie is dit?"));
        QVERIFY(wt::Visible(drill, "List1"));
        // Nothing of the left reaction stays on the screen.
        for (int j = 0; j < 8; ++j)
            QVERIFY(!wt::Visible(drill, QStringLiteral("Label2(%1)").arg(j)));
        QVERIFY(!wt::Visible(drill, "List2"));
        // The reaction that can be finished holds the pupil as before.
        wt::ClickItem(drill, "List1", 1);
        wt::Click(drill, other == 2 ? "Command4" : "Command3");
        QVERIFY(Refused(drill));
    }

    // A product part without a note shows no number of an earlier reaction
    // in its hint.
    void everyReactionStartsItsHintsAfresh()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Fields noNote = rx::kSodiumChloride;
        noNote[8] = "Cl,,";
        rx::Write({rx::kSodiumChloride, noNote});
        forms::Form* drill = rx::StartWriting();
        QVERIFY(drill);
        QString why;
        // Whatever the order, the reaction with its notes is finished just
        // before the one without.
        if (rx::Row() == 2) {
            QVERIFY2(rx::Solve(drill, &why), qPrintable(why));
            wt::Click(drill, "Command3");
        }
        QCOMPARE(rx::Row(), 1);
        QVERIFY2(rx::Solve(drill, &why), qPrintable(why));
        wt::Click(drill, QuestionIndex == 1 ? "Command3" : "Command4");
        QCOMPARE(rx::Row(), 2);
        wt::ClickItem(drill, "List1", 0);
        for (int cell : {1, 6})
            wt::Click(drill, rx::CellName(cell));
        wt::ClickItem(drill, "List2", 1);
        wt::ClickItem(drill, "List2", 5);
        const QString hint = wt::Caption(drill, "Text1");
        QVERIFY(hint.contains(QStringLiteral("VERGELIJKING = (+I) x ?   +  () x ?")));
        QVERIFY(hint.contains(QStringLiteral("Oxidatiegetallen: Na: +I    Cl : .  ")));
        QVERIFY(!hint.contains(QStringLiteral("-I")));
    }

    void anEmptyTableIsSaidAndTheWindowStaysUsable_data()
    {
        QTest::addColumn<bool>("filesThere");
        QTest::newRow("missing") << false;
        QTest::newRow("no usable rows") << true;
    }

    void anEmptyTableIsSaidAndTheWindowStaysUsable()
    {
        QFETCH(bool, filesThere);
        wt::Session session(wt::Session::NoTables);
        if (filesThere)
            rx::Write({{"2", "Na", "", "", "Cl,2,0"}});
        forms::Form* drill = rx::StartWriting();
        QVERIFY(drill);
        QCOMPARE(QuestionCount, std::int16_t(0));
        const QString said =
            QStringLiteral("Er zijn geen reacties om te oefenen: de tabel REACTIES ontbreekt of is leeg.");
        QCOMPARE(wt::Caption(drill, "Text1"), said);
        const int beeps = wt::Beeps();
        wt::ClickItem(drill, "List1", 0);
        QCOMPARE(wt::Caption(drill, "Text1"), said);
        wt::Click(drill, "Command3");
        wt::Click(drill, "Command4");
        QCOMPARE(wt::Caption(drill, "Text1"), said);
        QCOMPARE(wt::Beeps(), beeps + 3);
        wt::Click(drill, "Command1");
        QVERIFY(!wt::Window("reacschr"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    // With the keyboard alone: Enter starts (the default button), and every
    // step is given with Tab, the arrows and Space: the kind in the list of
    // schemes, the parts of the end products on the cells of the reaction,
    // the indices and the coefficients in their lists.
    void theKeyboardAlone_data()
    {
        QTest::addColumn<rx::Fields>("reaction");
        QTest::newRow("kind 1") << rx::kSodiumChloride;
        QTest::newRow("kind 8") << rx::kZincChloride;
        QTest::newRow("kind 9") << rx::kSodiumSulfate;
    }

    void theKeyboardAlone()
    {
        QFETCH(rx::Fields, reaction);
        wt::Session session(wt::Session::NoTables);
        rx::Write({reaction});
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "reactiesschrijven");
        forms::Form* drill = wt::Window("reacschr");
        QVERIFY(drill);
        wt::Key(drill, Qt::Key_Return);
        QVERIFY(!wt::Visible(drill, "Command5"));
        const int beeps = wt::Beeps();
        QString why;
        QVERIFY2(rx::Solve(drill, &why, true), qPrintable(why));
        QCOMPARE(wt::Beeps(), beeps);
    }
};

QTEST_MAIN(ReacschrTest)
#include "tst_reacschr.moc"
