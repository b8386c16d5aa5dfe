// Every window takes its colours from the roles of its control rows: after
// a window loads under an unusual colour scheme, each control shows exactly
// what its role gives, and no label or option on the screen was left in the
// designed grey because its row forgot its role.
#include "core/routes.h"
#include "support/resultsdb.h"
#include "support/windowtest.h"

using namespace ATOOMCST;
using forms::Colour;
using forms::Rgb;
using forms::Scheme;

namespace {

// Seven colours that no control is designed with, all different.
struct UnusualScheme {
    Colour textBack = Rgb(10, 20, 30), textFore = Rgb(200, 210, 220);
    Colour labelBack = Rgb(40, 50, 60), labelFore = Rgb(230, 240, 250);
    Colour windowBack = Rgb(70, 80, 90);
    Colour optionBack = Rgb(100, 110, 120), optionFore = Rgb(250, 240, 15);

    void install() const
    {
        TextBackColour = textBack;
        TextForeColour = textFore;
        LabelBackColour = labelBack;
        LabelForeColour = labelFore;
        WindowBackColour = windowBack;
        OptionBackColour = optionBack;
        OptionForeColour = optionFore;
        // The windows that read the colour table keep these instead.
        ColourSchemeUnsaved = true;
    }

    // What a role must give: the background, then the text colour; -1 where
    // the role leaves the control as it was made.
    std::pair<Colour, Colour> expected(const forms::ColourRole& role) const
    {
        switch (role.scheme) {
        case Scheme::AsDesigned: return {-1, -1};
        case Scheme::Text: return {textBack, textFore};
        case Scheme::Label: return {labelBack, labelFore};
        case Scheme::Option: return {optionBack, optionFore};
        // Text on the window's colour stays readable, whatever that colour.
        case Scheme::Window: return {windowBack, role.fore >= 0 ? forms::ReadableOn(windowBack, role.fore) : -1};
        case Scheme::Fixed: return {role.back, role.fore};
        }
        return {-1, -1};
    }
};

// The topics a window is opened under: the drills of the atoms and classes
// serve both topics; a window of the menu its own topic; any other (a help
// or answer window reached from a drill) topic 0.
QList<int> TopicsOf(const QString& window)
{
    if (window.startsWith(QLatin1String("atoompt")))
        return {TopicAtoms, TopicClasses};
    QList<int> topics;
    for (int topic = 0; topic <= TopicHelpReactions; ++topic) {
        if (WindowOfTopic(topic).compare(window, Qt::CaseInsensitive) == 0)
            topics << topic;
    }
    if (topics.isEmpty())
        topics << TopicNone;
    return topics;
}

}  // namespace

class ColourRolesTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowTakesTheColoursOfItsRoles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("topic");
        QStringList names = forms::RegisteredNames();
        names.sort();
        for (const QString& name : names) {
            for (int topic : TopicsOf(name))
                QTest::addRow("%s topic %d", qPrintable(name), topic) << name << topic;
        }
    }

    void everyWindowTakesTheColoursOfItsRoles()
    {
        QFETCH(QString, window);
        QFETCH(int, topic);
        wt::Session session;
        const UnusualScheme scheme;
        scheme.install();
        // The atoms and classes drills read the information table the menu
        // loads for their topic.
        CurrentTopic = topic;
        SetTableNames();
        if (topic == TopicAtoms || topic == TopicClasses)
            LoadTopicTable();
        // The results window with results in it, every control in use.
        if (window == QLatin1String("resultaten")) {
            resultsdb::RecordSomeSessions();
            CurrentTopic = topic;
        }

        forms::Form* form = wt::Show(window.toUtf8().constData());
        QVERIFY2(form, qPrintable(window + QStringLiteral(" did not open")));

        const auto [windowBack, windowFore] = scheme.expected(form->colourRole());
        Q_UNUSED(windowFore);
        if (windowBack >= 0)
            QCOMPARE(form->backColour(), windowBack);

        for (forms::Control* c : form->controls()) {
            const QString what = window + QLatin1Char(' ') + c->objectNameFor();
            const auto [back, fore] = scheme.expected(c->colourRole());
            if (back >= 0)
                QVERIFY2(c->backColour() == back, qPrintable(what + QStringLiteral(": background")));
            if (fore >= 0)
                QVERIFY2(c->foreColour() == fore, qPrintable(what + QStringLiteral(": text colour")));
            const bool coloured = c->kind() == forms::Kind::Label || c->kind() == forms::Kind::Option;
            if (coloured && c->visible())
                QVERIFY2(c->colourRole().scheme != Scheme::AsDesigned,
                         qPrintable(what + QStringLiteral(" is on the screen without a colour role")));
        }
    }
};

QTEST_MAIN(ColourRolesTest)
#include "tst_colourroles.moc"
