// The windows layer on a small window of its own: controls from the table,
// their names, places and fonts at the window's scale, the events a pupil
// causes, keys, and windows that come and go by name.
#include "support/windowtest.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <functional>
#include <algorithm>
#include <QListWidget>
#include <QScreen>

using namespace forms;

namespace {

// Log of what the handlers of the test window did, one entry each, in the order they ran; the
// tests compare it whole or by its last entries, and init() empties it before each test, so "Load"
// is the first entry after a window is shown.
QStringList events;

// Design table of the test window, one row per control. The four numbers after the caption are
// read back by the tests as left, top, width and height in twips: Label2(0) has left 240 and width
// 615. Index -1 makes a single control, and any other number makes that member of an array. Two
// Label2 rows and two Option1 rows make arrays of two, and LabelÉén has only member 2, so asking
// for member 3 finds nothing.
const ControlSpec kControls[] = {
    {Kind::Label,   "Label2",   0,  "a\rb",    240,  240,  615, 1215, AsDesigned, Sans(24), Centre | Border},
    {Kind::Label,   "Label2",   1,  "",        840,  240,  615, 1215, AsDesigned, Sans(24)},
    {Kind::Command, "Command1", -1, "&Start", 2000,  240, 1215,  495, AsDesigned, {},       Default},
    {Kind::Command, "Command2", -1, "Ander",  2000,  840, 1215, 495},
    {Kind::Option,  "Option1",  0,  "een",    3400,  240, 1500, 300},
    {Kind::Option,  "Option1",  1,  "twee",   3400,  600, 1500, 300},
    {Kind::List,    "List1",    -1, "",        240, 1600, 2000, 1500, AsDesigned, {},       Sorted},
    {Kind::Text,    "Text1",    -1, "",       2400, 1600, 2000, 495},
    {Kind::Text,    "Text2",    -1, "",       2400, 2200, 2000,  900, AsDesigned, {},       MultiLine | VScroll},
    {Kind::HScroll, "HScroll1", -1, "",        240, 3300, 3000,  255, AsDesigned, {},       None,     {.max = 1000, .smallChange = 50, .value = 10}},
    {Kind::Line,    "Line1",    -1, "",        240, 3800, 4440, 3800, AsDesigned, {},       Dotted,   {.lineWidth = 2, .colour = Rgb(255, 0, 0)}},
    {Kind::Shape,   "Shape1",   -1, "",       4600,  240, 1000, 1000, AsDesigned, {},       Rounded,  {.lineWidth = 3, .colour = Rgb(0, 0, 255)}},
    {Kind::Shape,   "Shape2",   -1, "",       6000,  240, 1000,  600, AsDesigned, {},       None,     {.lineWidth = 2, .colour = Rgb(0, 128, 0)}},
    {Kind::Timer,   "Timer1",   -1, "",          0,    0,    0,    0, AsDesigned, {},       Disabled, {.interval = 20}},
    // One line of text, a tall label that wraps, a narrow list of columns.
    {Kind::Label,   "Label3",   -1, "Atoomnummer", 6000, 1600, 1215,  255},
    {Kind::Label,   "Label4",   -1, "",            6000, 2000, 1215, 1500},
    {Kind::List,    "List2",    -1, "",            6000, 3600, 2000,  900, AsDesigned, {},       Sorted,   {.columns = 8}},
    // A name beyond ASCII, found in every spelling a window may use.
    {Kind::Label,   "LabelÉén", 2,  "",            6000, 4600,  615,  255},
};

// Menu of the test window. The tests below expect "helpindex" to start checked, to answer F1, and
// to pass 15 to its handler as its index.
const MenuSpec kMenu[] = {
    {0, "menuhelp", -1, "Help"},
    {1, "helpindex", 15, "Index ", 1, true},
    {0, "einde", -1, "Einde"},
};

// Test window built from the two tables above. Every handler only appends to the shared log,
// except where a test needs it to change a key or to unload the window.
class Proef : public Form {
public:
    // The handlers are bound by control name after the base class has made the controls from the
    // table. Handlers of arrays take the member's index, and those of single controls take none.
    Proef() : Form("proef", "Proefvenster", kControls, kMenu)
    {
        // Label2 is an array, so a click on member 1 logs "Label2_Click 1". Binding a click also
        // makes the label a tab stop, and Label3 and Label4 have no handler, so they never take
        // the focus.
        OnClick("Label2", &Proef::Label2_Click);
        OnClick("Command1", &Proef::Command1_Click);
        OnClick("Command2", &Proef::Command2_Click);
        OnClick("Option1", &Proef::Option1_Click);
        OnClick("List1", &Proef::List1_Click);
        OnClick("List2", &Proef::List2_Click);
        // Text1 gets both key events. KeyDown sees the key code before KeyPress sees the
        // character, and only KeyPress may change or drop the character.
        OnKeyPress("Text1", &Proef::Text1_KeyPress);
        OnKeyDown("Text1", &Proef::Text1_KeyDown);
        // HScroll1 logs its value after each change, so a single step from the designed value 10
        // logs "HScroll1_Change 60".
        OnChange("HScroll1", &Proef::HScroll1_Change);
        OnTimer("Timer1", &Proef::Timer1_Timer);
        // The menu item carries an index, so its handler takes one even though it is not an array.
        OnClick("helpindex", &Proef::helpindex_Click);
        OnClick("einde", &Proef::einde_Click);
    }
    // Logged each time a window is made and loaded, which tells a fresh window from one that was
    // only hidden and shown again.
    void Form_Load() override { events << QStringLiteral("Load"); }
    // Runs only when the window previews keys. keyCode is passed by reference, and setting it to 0
    // stops the key before the focused control gets it.
    void Form_KeyDown(int& keyCode, int) override
    {
        events << QStringLiteral("Form_KeyDown %1").arg(keyCode);
        // Page Down is taken here, so only the window logs it. Page Up, logged as 33, goes on to
        // Text1.
        if (keyCode == 34)   // PgDn is the window's own
            keyCode = 0;
    }
    void Label2_Click(int i) { events << QStringLiteral("Label2_Click %1").arg(i); }
    void Command1_Click() { events << QStringLiteral("Command1_Click"); }
    // Unloads and reshows its own window from inside its handler. The test of windows by name
    // expects a new Form object afterwards and the log "Command2_Click", "Load".
    void Command2_Click()
    {
        events << QStringLiteral("Command2_Click");
        Unload(u"proef");
        Show(u"proef");
    }
    void Option1_Click(int i) { events << QStringLiteral("Option1_Click %1").arg(i); }
    // The caption of a list is its chosen entry, read inside the handler, so the log shows which
    // entry the click chose.
    void List1_Click() { events << QStringLiteral("List1_Click ") + list("List1")->caption(); }
    void List2_Click() { events << QStringLiteral("List2_Click ") + list("List2")->caption(); }
    // key is passed by reference. 0 drops the character and a changed value is what the text box
    // receives. Typing "Na!C" therefore gives "nac": N and C are lowered, a stays, and ! never
    // arrives.
    void Text1_KeyPress(int, int& key)
    {
        events << QStringLiteral("Text1_KeyPress %1").arg(key);
        if (key == '!')
            key = 0;   // discarded
        else if (key >= 'A' && key <= 'Z')
            key += 'a' - 'A';
    }
    void Text1_KeyDown(int, int& keyCode, int) { events << QStringLiteral("Text1_KeyDown %1").arg(keyCode); }
    void HScroll1_Change() { events << QStringLiteral("HScroll1_Change %1").arg(hscroll("HScroll1")->value()); }
    void Timer1_Timer() { events << QStringLiteral("Timer1_Timer"); }
    void helpindex_Click(int i) { events << QStringLiteral("helpindex_Click %1").arg(i); }
    void einde_Click() { events << QStringLiteral("einde_Click"); }
};

// Registers the window under "proef" when the program loads, so wt::Show, Show and Find can make
// it by name. The variable exists only for that side effect.
[[maybe_unused]] const bool registered = Register<Proef>("proef");

// The contrast ratio of two colours as the usual accessibility rules
// define it.
double ContrastOf(Colour first, Colour second)
{
    // Relative luminance: each channel from 0 to 1 is made linear, with the low part divided by
    // 12.92 and the rest raised to 2.4, then weighted so green counts most and blue least.
    auto luminance = [](Colour colour) {
        const QColor c = ToQColor(colour);
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double a = luminance(first), b = luminance(second);
    // The lighter over the darker, each plus 0.05, so the order of the two colours never matters.
    // White on black gives 1.05 / 0.05 = 21, and a colour on itself gives 1; the tests ask for at
    // least 3.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The test window at one size on every machine, whatever its screen: the
// tests of fitting and drawing measure against it.
Form* ShowProefAt720p()
{
    // Shown full screen first. The resize gives every machine the same 1280 by 720 window, so
    // fitted font sizes and grabbed images depend on no screen.
    Form* form = wt::Show("proef");
    form->resize(1280, 720);
    wt::Settle();
    return form;
}

// One change to a control's look with its undo. The undo must restore exactly the first look,
// because each change is checked against that look and the next change starts from it.
struct Change {
    const char* what;
    std::function<void()> make, undo;
};

// The control's look, checked against each change: the change shows, it is
// what a fresh drawing gives, and undoing it brings back the first look.
QImage DrawnAnew(QWidget* control, std::initializer_list<Change> changes)
{
    // A grab may reuse drawings held in Qt's pixmap cache. fresh clears the cache first, so the
    // control is drawn from nothing.
    auto look = [control] { return control->grab().toImage(); };
    auto fresh = [&look] {
        QPixmapCache::clear();
        return look();
    };
    // The first look is a fresh drawing. The plain grab after it must equal it, so that a copy
    // taken from the cache looks like the drawing itself.
    const QImage first = fresh();
    // QCOMPARE and QVERIFY return from the function they are in on failure. Such a return does not
    // compile in a function returning QImage, so each check runs in a void lambda. A failure ends
    // only that lambda, and the caller must ask QTest::currentTestFailed().
    [&] { QCOMPARE(look(), first); }();
    for (const Change& change : changes) {
        change.make();
        // Settle lets queued layout and paint events run before the grab.
        wt::Settle();
        // Taken without clearing the cache, so a copy kept from the old look would show up here as
        // equal to first.
        const QImage changed = look();
        [&] {
            QVERIFY2(changed != first, change.what);
            // The changed look must also be what a fresh drawing of the new state gives, so a
            // cached copy of some other look is caught even if it differs from first.
            QVERIFY2(changed == fresh(), change.what);
        }();
        // Each undo is checked against first before the next change starts, so every change in the
        // list begins from the same look.
        change.undo();
        wt::Settle();
        [&] { QVERIFY2(look() == first, change.what); }();
    }
    // The caller can compare this look with another control drawn to match it.
    return first;
}

}  // namespace

class FormsTest : public QObject {
    Q_OBJECT

private slots:
    // Every test reads the shared log, so it is emptied before each one.
    void init() { events.clear(); }

    void controlsComeFromTheTable()
    {
        // Session is held for the whole test. The "proef" window counts as unloaded afterwards,
        // because each test expects a fresh "Load".
        wt::Session session;
        Form* form = wt::Show("proef");
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("proef"));
        QCOMPARE(form->caption(), QStringLiteral("Proefvenster"));
        QCOMPARE(events, QStringList{"Load"});
        // An array member's object name is its name with the index in brackets, while a single
        // control has its bare name.
        QVERIFY(form->findChild<QWidget*>("Label2(0)"));
        QVERIFY(form->findChild<QWidget*>("Command1"));
        QVERIFY(form->findChild<QObject*>("Timer1"));
        // Names are found without regard to case.
        QCOMPARE(form->label(u"label2", 1), form->label(u"Label2", 1));
        // Label2 has no member 5, and Label2 is not a command, so both lookups give null rather
        // than a control of the wrong kind.
        QVERIFY(!form->label(u"Label2", 5));
        QVERIFY(!form->command(u"Label2", 0));
        QCOMPARE(form->label(u"Label2", 0)->caption(), QStringLiteral("a\rb"));
        QCOMPARE(form->label(u"Label2", 0)->left(), 240);
        // Font sizes are in points as in the table: 24 for Label2. Command2 has no font in its row
        // and gets 8.25, bold.
        QCOMPARE(form->label(u"Label2", 0)->fontSize(), 24.0);
        QCOMPARE(form->command(u"Command2")->fontSize(), 8.25);
        QVERIFY(form->command(u"Command2")->fontBold());
    }

    void namesAreFoundInEverySpellingAndCase()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        QVERIFY(form);
        const Control* label = form->control(u"Label2", 1);
        const Control* command = form->control(u"Command1");
        const Control* beyondAscii = form->findChild<Label*>(QStringLiteral("LabelÉén(2)"));
        QVERIFY(label && command && beyondAscii);
        // The name in Latin-1 bytes, so the "Latin-1 beyond ASCII" case passes a view whose É and
        // é are single bytes.
        const QByteArray latin1 = QStringLiteral("labeléén").toLatin1();
        // 240 characters made of a real name, longer than any name in the table, so it finds
        // nothing.
        const QString longest = QStringLiteral("Label2").repeated(40);
        // Each case gives the name in one encoding and case, an index or -1, and the control it
        // must find, or null where none fits.
        const struct {
            const char* what;
            QAnyStringView name;
            int index;
            const Control* found;
        } cases[] = {
            {"UTF-16", u"Label2", 1, label},
            {"UTF-8", "LABEL2", 1, label},
            {"Latin-1", QLatin1StringView("label2"), 1, label},
            {"no index", "command1", -1, command},
            {"an index it does not have", u"Command1", 0, nullptr},
            {"UTF-16 beyond ASCII", u"LABELÉÉN", 2, beyondAscii},
            {"UTF-8 beyond ASCII", "labeléén", 2, beyondAscii},
            {"Latin-1 beyond ASCII", QLatin1StringView(latin1), 2, beyondAscii},
            {"another index", u"LabelÉén", 3, nullptr},
            {"a name longer than any", longest, 1, nullptr},
            {"no name", u"", -1, nullptr},
        };
        // Each row is checked by itself, and QVERIFY2 names the row that failed.
        for (const auto& c : cases)
            QVERIFY2(form->control(c.name, c.index) == c.found, c.what);
    }

    void oneScaleMapsTheDesignAreaOntoTheWindow()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // The window is shown full screen, so it is made normal first or the resize would have no
        // effect.
        form->showNormal();
        form->resize(1200, 900);
        wt::Settle();
        // Scale is pixels per twip. The design area keeps its proportions and is scaled until one
        // side meets the canvas, with at most one pixel of rounding either way.
        const double s = form->scale();
        const QSize design = form->designSize();
        QVERIFY(design.width() * s <= form->canvas()->width() + 1);
        QVERIFY(design.height() * s <= form->canvas()->height() + 1);
        // The design area fills the window in one direction at least.
        QVERIFY(qAbs(design.width() * s - form->canvas()->width()) <= 1
                || qAbs(design.height() * s - form->canvas()->height()) <= 1);
        QWidget* cell = wt::Widget(form, "Label2(0)");
        // Label2(0) is 615 by 1215 twips, so at scale s its widget is 615·s by 1215·s pixels,
        // within one pixel.
        QVERIFY(qAbs(cell->width() - 615 * s) <= 1);
        QVERIFY(qAbs(cell->height() - 1215 * s) <= 1);
        // A point is 20 twips. The 24-point font therefore measures 480 twips, and at scale 0.05
        // that rounds to 24 pixels.
        QCOMPARE(cell->font().pixelSize(), int(std::lround(24 * 20 * s)));
        const int before = cell->width();
        form->resize(2400, 1800);
        wt::Settle();
        // A window twice as large in each direction gives a larger scale, so the widget grows.
        QVERIFY(cell->width() > before);
        // Only the pixels change with the scale. The control's own width stays the 615 twips of
        // the table.
        QCOMPARE(form->label(u"Label2", 0)->width(), 615);   // twips stay the truth
    }

    void clicksReachTheirHandlersWithTheIndex()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        wt::Click(form, "Label2(1)");
        wt::Click(form, "Command1");
        wt::Click(form, "Option1(1)");
        // The first entry is "Load", so it is skipped. The array members log their own index.
        QCOMPARE(events.mid(1).join('|'), QStringLiteral("Label2_Click 1|Command1_Click|Option1_Click 1"));
        QVERIFY(form->option(u"Option1", 1)->value());
        // Choosing the other option clears the first; clearing runs nothing.
        wt::Click(form, "Option1(0)");
        QVERIFY(!form->option(u"Option1", 1)->value());
        // Clearing an option by program logs nothing, which leaves both options clear.
        form->option(u"Option1", 0)->setValue(false);
        QVERIFY(!form->option(u"Option1", 0)->value() && !form->option(u"Option1", 1)->value());
        QCOMPARE(events.last(), QStringLiteral("Option1_Click 0"));
        // Setting an option by program logs the click, as the pupil's choice does.
        form->option(u"Option1", 1)->setValue(true);
        QCOMPARE(events.last(), QStringLiteral("Option1_Click 1"));
    }

    void listsSortAsAPersonExpects()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        ListBox* list = form->list(u"List1");
        for (const char* item : {"zuurstof", "Argon", "broom", "aluminium", "Zink", "argon"})
            list->addItem(QString::fromUtf8(item));
        QStringList items;
        for (int i = 0; i < list->listCount(); ++i)
            items << list->list(i);
        // Sorted without regard to case. The two spellings of argon sit together between aluminium
        // and broom.
        QCOMPARE(items, (QStringList{"aluminium", "Argon", "argon", "broom", "Zink", "zuurstof"}));
        // Adding entries leaves nothing chosen.
        QCOMPARE(list->listIndex(), -1);
        // One entry only, the "Load" of the window.
        QVERIFY(events.size() == 1);   // adding items is no click
        wt::ClickItem(form, "List1", 3);
        QCOMPARE(events.last(), QStringLiteral("List1_Click broom"));
        QCOMPARE(list->caption(), QStringLiteral("broom"));
        // -1 clears the choice, and with it the caption.
        list->setListIndex(-1);
        QCOMPARE(list->caption(), QString());
    }

    void textBoxesKeysAndPreview()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // Typed as key events into Text1, so both key handlers run for each character.
        wt::Type(form, "Text1", "Na!C");
        // A discarded key never arrives; a changed one arrives changed.
        QCOMPARE(form->text(u"Text1")->text(), QStringLiteral("Nac").replace(0, 1, "n"));
        // KeyDown saw N with code 78 before KeyPress lowered it. The ! was logged by KeyPress as
        // 33 and then dropped.
        QVERIFY(events.contains("Text1_KeyDown 78"));
        QVERIFY(events.contains("Text1_KeyPress 33"));
        // The window sees keys first when it previews them, and can take them.
        form->setKeyPreview(true);
        events.clear();
        wt::Key(form, Qt::Key_PageDown);
        // The window took Page Down by setting the code to 0, so Text1, which still has the focus,
        // never logs it.
        QCOMPARE(events, QStringList{"Form_KeyDown 34"});
        wt::Key(form, Qt::Key_PageUp);
        // Page Up passes the window untouched and reaches Text1 as well.
        QCOMPARE(events.join('|'), QStringLiteral("Form_KeyDown 34|Form_KeyDown 33|Text1_KeyDown 33"));
        // Multi-line text keeps CR LF.
        form->text(u"Text2")->setText(QStringLiteral("regel 1\r\nregel 2"));
        // setText and text keep the CR LF pair that the window's code writes.
        QCOMPARE(form->text(u"Text2")->text(), QStringLiteral("regel 1\r\nregel 2"));
    }

    void enterPressesTheFocusedOrTheDefaultButton()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        form->command(u"Command1")->setFocus();
        // Command1 has the focus, so Enter presses it.
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(events.last(), QStringLiteral("Command1_Click"));
        // A control that answers a click itself takes Enter like a click.
        form->option(u"Option1", 0)->setFocus();
        // An option answers a click of its own, so Enter on it chooses it rather than pressing the
        // default button.
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(events.last(), QStringLiteral("Option1_Click 0"));
        // Where Enter means nothing of its own, it presses the default button.
        form->text(u"Text1")->setFocus();
        // Enter means nothing of its own in a one-line text box, so it goes to Command1, the
        // button marked Default in the table.
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(events.last(), QStringLiteral("Command1_Click"));
        // The second Command1_Click came from the default, not from a focused Command1.
        QCOMPARE(events.count("Command1_Click"), 2);
        // A hidden control does not take the focus.
        form->command(u"Command2")->hide();
        // A hidden control is asked to take the focus; the focus stays where it was.
        form->command(u"Command2")->setFocus();
        QVERIFY(wt::FocusName(form) != QStringLiteral("Command2"));
    }

    // Qt delivers a double-click as press, release, double-click, release.
    // Whatever the pupil double-clicks answers once.
    void aDoubleClickIsOneClick()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // Two entries are added to the sorted list. Entry 1 is natrium, after kalium.
        for (const char* item : {"natrium", "kalium"})
            form->list(u"List1")->addItem(QString::fromUtf8(item));
        events.clear();
        // One double-click on each of a label, a button, an option and a list entry. Each must log
        // exactly one click.
        wt::DoubleClick(form, "Label2(0)");
        wt::DoubleClick(form, "Command1");
        wt::DoubleClick(form, "Option1(1)");
        wt::DoubleClickItem(form, "List1", 1);
        QCOMPARE(events, (QStringList{"Label2_Click 0", "Command1_Click", "Option1_Click 1", "List1_Click natrium"}));
        // The clicks after it count as ever.
        wt::Click(form, "Label2(0)");
        wt::Click(form, "Command1");
        QCOMPARE(events.mid(4), (QStringList{"Label2_Click 0", "Command1_Click"}));
    }

    // Tab goes on to the next control in every kind of text box; it never
    // arrives as a typed character.
    void tabMovesOnAndIsNeverTyped()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // Typed first so there is text the Tab could have altered.
        wt::Type(form, "Text1", "ab");
        events.clear();
        wt::Key(form, Qt::Key_Tab);
        QCOMPARE(form->text(u"Text1")->text(), QStringLiteral("ab"));
        // None of Text1's key handlers may see the Tab.
        QVERIFY2(events.filter("Text1_Key").isEmpty(), qPrintable(events.join('|')));
        QVERIFY(wt::FocusName(form) != QStringLiteral("Text1"));
        // Text2 is multi-line, where Tab could be a typed character. It must still move the focus
        // and leave the text empty.
        form->text(u"Text2")->setFocus();
        wt::Key(form, Qt::Key_Tab);
        QCOMPARE(form->text(u"Text2")->text(), QString());
        QVERIFY(wt::FocusName(form) != QStringLiteral("Text2"));
        form->text(u"Text1")->setFocus();
        // Shift+Tab leaves the same way and types nothing either.
        wt::Key(form, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(form->text(u"Text1")->text(), QStringLiteral("ab"));
        QVERIFY(wt::FocusName(form) != QStringLiteral("Text1"));
    }

    // Tab and Shift+Tab go round every control that answers a click (the
    // clickable labels included) and the text boxes, in reading order: line
    // by line down the window, each line from left to right. What is hidden
    // or disabled is passed by, and a label without a click never stops it.
    void tabGoesRoundInReadingOrder()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // Presses Tab up to 20 times and records each control the focus lands on. The round stops
        // when the focus returns to where it started, and the cap ends it if the focus never
        // returns.
        auto round = [form](Qt::KeyboardModifiers modifiers) {
            QStringList visited;
            const QString start = wt::FocusName(form);
            for (int i = 0; i < 20; ++i) {
                wt::Key(form, Qt::Key_Tab, modifiers);
                visited << wt::FocusName(form);
                if (visited.last() == start)
                    break;
            }
            return visited;
        };
        // Reading order of the window's stops: the two clickable labels and Command1 on the top
        // line, then the options and Command2, then the list, text boxes, scroll bar and the list
        // of columns. Label3 and Label4 have no click and are missing.
        const QStringList reading{"Label2(0)", "Label2(1)", "Command1", "Option1(0)", "Option1(1)", "Command2",
                                  "List1",     "Text1",     "Text2",    "HScroll1",   "List2"};
        form->command(u"Command1")->setFocus();
        // Starting on Command1, which is index 2, the round runs from Option1(0) to the end, then
        // from Label2(0) back to Command1.
        QCOMPARE(round(Qt::NoModifier), reading.mid(3) + reading.mid(0, 3));
        // Reversed, the list has Command1 at index 8. Going backwards from it visits indexes 9 and
        // 10, then 0 to 8, and ends on Command1 again.
        QStringList backwards = reading;
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(round(Qt::ShiftModifier), backwards.mid(9) + backwards.mid(0, 9));
        // The backward round ended on Command1, so the next round starts there with three stops
        // gone. Command2 and List1 are hidden, and Option1(1) is disabled.
        form->command(u"Command2")->hide();
        form->option(u"Option1", 1)->setEnabled(false);
        form->list(u"List1")->hide();
        QCOMPARE(round(Qt::NoModifier), (QStringList{"Option1(0)", "Text1", "Text2", "HScroll1", "List2", "Label2(0)",
                                                     "Label2(1)", "Command1"}));
    }

    // On a label that answers a click, as on a button, Space and Enter are a
    // click; the arrow keys go to the next member of its array that way.
    void keysPressAndMoveAlongClickableLabels()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // Command1's stop comes just after Label2(1)'s, so one Shift+Tab lands on the label.
        form->command(u"Command1")->setFocus();
        wt::Key(form, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Label2(1)"));
        events.clear();
        // Space and Enter each give one click with the member's index.
        wt::Key(form, Qt::Key_Space);
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(events, (QStringList{"Label2_Click 1", "Label2_Click 1"}));
        wt::Key(form, Qt::Key_Left);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Label2(0)"));
        // Label2(0) is the first member of its row, so Left stays on it and does not wrap.
        wt::Key(form, Qt::Key_Left);   // the first of its row
        QCOMPARE(wt::FocusName(form), QStringLiteral("Label2(0)"));
        // Down finds no member below, so the focus stays.
        wt::Key(form, Qt::Key_Down);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Label2(0)"));
        wt::Key(form, Qt::Key_Right);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Label2(1)"));
        // Only the two key clicks were logged. Moving with the arrows clicks nothing.
        QCOMPARE(events.size(), 2);
        // A hidden member is passed by, a label without a click is no stop.
        form->label(u"Label2", 1)->hide();
        form->label(u"Label2", 0)->setFocus();
        wt::Key(form, Qt::Key_Right);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Label2(0)"));
        // Label3 has no click handler, so it never takes the focus.
        QCOMPARE(form->label(u"Label3")->widget()->focusPolicy(), Qt::NoFocus);
    }

    // The arrows go from option to option without choosing, also once one
    // is chosen: only the option the pupil presses is an answer.
    void arrowsGoAlongTheOptionsWithoutChoosing()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // The log is emptied after the focus is set, so anything logged below came from the keys.
        form->option(u"Option1", 0)->setFocus();
        events.clear();
        wt::Key(form, Qt::Key_Down);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Option1(1)"));
        wt::Key(form, Qt::Key_Up);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Option1(0)"));
        // The arrows moved the focus to Option1(1) and back without choosing either option.
        QVERIFY(events.isEmpty());
        wt::Key(form, Qt::Key_Space);
        // Space chooses Option1(0).
        QCOMPARE(events, QStringList{"Option1_Click 0"});
        wt::Key(form, Qt::Key_Down);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Option1(1)"));
        // Moving on from a chosen option neither logs a click nor moves the choice, which stays on
        // Option1(0).
        QCOMPARE(events, QStringList{"Option1_Click 0"});
        QVERIFY(form->option(u"Option1", 0)->value());
        QVERIFY(!form->option(u"Option1", 1)->value());
        // Enter chooses the focused Option1(1), and choosing it clears Option1(0).
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(events, (QStringList{"Option1_Click 0", "Option1_Click 1"}));
    }

    // A frame goes round the control with the focus, wherever the focus
    // goes; it never takes a click.
    void theFocusFrameGoesWithTheFocus()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // The frame is a child widget named "focusFrame", found by that name.
        auto* frame = form->findChild<QWidget*>(QStringLiteral("focusFrame"));
        QVERIFY(frame);
        // The frame surrounds the control when it is visible, holds the control's rectangle in the
        // frame's parent's coordinates, and is larger than it, so a border shows round the
        // control.
        auto surrounds = [form, frame](const char* name) {
            QWidget* w = wt::Widget(form, QString::fromUtf8(name));
            const QRect box(w->mapTo(frame->parentWidget(), QPoint(0, 0)), w->size());
            return frame->isVisible() && frame->geometry().contains(box) && frame->geometry() != box;
        };
        form->command(u"Command1")->setFocus();
        wt::Settle();
        QVERIFY(surrounds("Command1"));
        wt::Key(form, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(surrounds("Label2(1)"));
        wt::Key(form, Qt::Key_Left);
        QVERIFY(surrounds("Label2(0)"));
        // The frame sits above the control, so it lets mouse events pass through to it.
        QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The focused control moves (a label that flies): the frame follows.
        form->label(u"Label2", 0)->setLeft(3000);
        wt::Settle();
        QVERIFY(surrounds("Label2(0)"));
        // Nothing with the focus, no frame.
        form->label(u"Label2", 0)->hide();
        // Label2(0) is hidden now, so the focus is moved to a control still shown.
        form->command(u"Command2")->setFocus();
        QVERIFY(surrounds("Command2"));
        // Once no control has the focus, the frame hides.
        form->command(u"Command2")->widget()->clearFocus();
        QVERIFY(!frame->isVisible());
    }

    void scrollBarsAndTimers()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // 10 is the designed value from the table.
        QCOMPARE(form->hscroll(u"HScroll1")->value(), 10);
        // One small step adds the designed 50, so the log shows 60.
        form->hscroll(u"HScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(events.last(), QStringLiteral("HScroll1_Change 60"));
        // From the keyboard the arrows move it the way they point.
        wt::TabTo(form, "HScroll1");
        // Left takes one small step off, back to 10. Two steps right then give 110.
        wt::Key(form, Qt::Key_Left);
        QCOMPARE(events.last(), QStringLiteral("HScroll1_Change 10"));
        wt::Key(form, Qt::Key_Right);
        wt::Key(form, Qt::Key_Right);
        QCOMPARE(events.last(), QStringLiteral("HScroll1_Change 110"));
        Timer* timer = form->timer(u"Timer1");
        // The table marks Timer1 Disabled, so it must not fire while still disabled.
        QVERIFY(!timer->enabled());
        // 60 ms is three of the timer's 20 ms intervals.
        QTest::qWait(60);
        QVERIFY(!events.contains("Timer1_Timer"));
        timer->setEnabled(true);
        // QTRY_VERIFY keeps running the event loop until the tick arrives or its time runs out.
        QTRY_VERIFY(events.contains("Timer1_Timer"));
        // Unloading the window must stop its timer as well.
        Unload(u"proef");
        events.clear();
        QTest::qWait(60);
        QVERIFY(!events.contains("Timer1_Timer"));
    }

    void membersMadeAtRunTimeCopyMemberZero()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // Set at run time before member 7 is made, so the check below shows the copy takes member
        // 0's current colour and not only the designed one.
        form->label(u"Label2", 0)->setBackColour(Rgb(1, 2, 3));
        // Member 7 does not exist in the table. It is made from member 0, copying its caption,
        // colour and place.
        Control* member = form->loadMember(u"Label2", 7);
        QVERIFY(member);
        QCOMPARE(member->objectNameFor(), QStringLiteral("Label2(7)"));
        QCOMPARE(member->caption(), QStringLiteral("a\rb"));
        QCOMPARE(member->backColour(), Rgb(1, 2, 3));
        QCOMPARE(member->left(), 240);
        // A new member starts hidden and must be shown before it can be clicked.
        QVERIFY(!member->visible());
        member->show();
        // Moved to 1440 twips so it no longer lies under member 0 and gets the click itself.
        member->setLeft(1440);
        wt::Click(form, "Label2(7)");
        QCOMPARE(events.last(), QStringLiteral("Label2_Click 7"));
    }

    void windowsComeAndGoByName()
    {
        wt::Session session;
        // A second registered window, shown first, so there is a window to fall back to.
        Form* menu = wt::Show("blz1");
        Form* form = wt::Show("proef");
        QCOMPARE(Active(), form);
        // Finding a window by name ignores case.
        QCOMPARE(Find(u"PROEF"), form);
        Hide(u"proef");
        QCOMPARE(Active(), menu);
        // Hidden is not unloaded. Find still gives the same object, with its state.
        QCOMPARE(Find(u"proef"), form);   // hidden keeps its state
        // Unloading from a handler of the window itself, then showing it
        // again, gives a fresh window.
        Show(u"proef");
        events.clear();
        // Command2's handler unloads the window and shows it again. The old pointer is not used
        // after this click.
        wt::Click(form, "Command2");
        Form* fresh = Find(u"proef");
        QVERIFY(fresh && fresh != form);
        // The log shows the handler and then the Load of the new window.
        QCOMPARE(events, (QStringList{"Command2_Click", "Load"}));
        QCOMPARE(Active(), fresh);
    }

    void theCloseBoxNeverLeavesNoWindow()
    {
        wt::Session session;
        Form* menu = wt::Show("blz1");
        wt::Show("proef");
        // Both windows are hidden or closed below, which tests the case where no window would be
        // left.
        Hide(u"blz1");
        QVERIFY(!menu->isVisible());
        // Closing with the close box unloads the window. Find no longer finds it.
        Find(u"proef")->close();
        wt::Settle();
        QVERIFY(!Find(u"proef"));
        // The other window is shown again, so a window is still on the screen.
        QVERIFY(Find(u"blz1") && Find(u"blz1")->isVisible());
    }

    void menuItemsKeepTheirCheckAndKeys()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        MenuItem* item = form->menuItem(u"helpindex");
        // The table marks this item checked, with F1 as its key.
        QVERIFY(item->isChecked());
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
        // Choosing the item runs its handler with index 15, and the check stays set; choosing does
        // not toggle it.
        wt::Choose(form, "helpindex");
        QCOMPARE(events.last(), QStringLiteral("helpindex_Click 15"));
        QVERIFY(item->isChecked());
        // The F1 shortcut is sent to the window, so the window is made active first.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        events.clear();
        QTest::keyClick(form, Qt::Key_F1);
        QCOMPARE(events, QStringList{"helpindex_Click 15"});
    }

    void listsAnswerThePupilOnly()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        ListBox* list = form->list(u"List1");
        for (const char* item : {"natrium", "kalium", "lithium"})
            list->addItem(QString::fromUtf8(item));
        events.clear();
        // Tabbing into a list chooses nothing.
        form->command(u"Command2")->setFocus();
        // Only the focus reason is passed, the way a Tab gives it, so the list is never clicked.
        list->QWidget::setFocus(Qt::TabFocusReason);
        wt::Settle();
        QVERIFY(events.isEmpty());
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(list->caption(), QString());
        // Every click is a choice, also on the entry already chosen.
        wt::ClickItem(form, "List1", 1);
        wt::ClickItem(form, "List1", 1);
        QCOMPARE(events, (QStringList{"List1_Click lithium", "List1_Click lithium"}));
        // The keys go along the entries without choosing; Space and Enter
        // choose the entry they rest on, as a click does.
        const qsizetype clicked = events.size();
        // Down goes to natrium, Up to lithium, Down to natrium, End stays on natrium, Home goes to
        // kalium, and N finds natrium. None of these choose, so the caption stays lithium.
        wt::Key(form, Qt::Key_Down);
        wt::Key(form, Qt::Key_Up);
        wt::Key(form, Qt::Key_Down);
        wt::Key(form, Qt::Key_End);
        wt::Key(form, Qt::Key_Home);
        wt::Key(form, Qt::Key_N);
        QCOMPARE(events.size(), clicked);
        QCOMPARE(list->caption(), QStringLiteral("lithium"));
        // Space chooses the entry the keys rest on, natrium.
        wt::Key(form, Qt::Key_Space);
        QCOMPARE(events.last(), QStringLiteral("List1_Click natrium"));
        wt::Key(form, Qt::Key_Up);
        wt::Key(form, Qt::Key_Space);
        QCOMPARE(events.last(), QStringLiteral("List1_Click lithium"));
        // Space on lithium again is a second choice, logged like a repeated click.
        wt::Key(form, Qt::Key_Space);
        QCOMPARE(events.mid(clicked), (QStringList{"List1_Click natrium", "List1_Click lithium", "List1_Click lithium"}));
        // So is choosing by program, when it changes the choice.
        list->setListIndex(0);
        QCOMPARE(events.last(), QStringLiteral("List1_Click kalium"));
        const qsizetype seen = events.size();
        // The same index again changes nothing and logs nothing.
        list->setListIndex(0);
        QCOMPARE(events.size(), seen);
    }

    void captionsOnOneLineShrinkToFit()
    {
        wt::Session session;
        Form* form = ShowProefAt720p();
        // 8.25 points times 20 twips times the scale, rounded: the pixel size of a control with
        // the designed font at this window size.
        const int designed = int(std::lround(8.25 * 20 * form->scale()));
        Label* single = form->label(u"Label3");
        // Room for text inside the label: its width minus a margin of 30 twips on each side, each
        // margin at least one pixel.
        const int room = single->QWidget::width() - 2 * std::max(1, int(std::lround(30 * form->scale())));
        auto fits = [&](QWidget* w, const QString& text) {
            return QFontMetricsF(w->font()).horizontalAdvance(text) <= room;
        };
        single->setCaption(QStringLiteral("Natrium"));
        // "Natrium" fits in the room, so the font stays at the designed size.
        QCOMPARE(single->QWidget::font().pixelSize(), designed);   // fits as designed
        single->setCaption(QStringLiteral("Naam van de verbindingsklasse"));
        // The long caption does not fit at the designed size, so the font shrinks until it does.
        QVERIFY(single->QWidget::font().pixelSize() < designed);
        QVERIFY(fits(single, single->caption()));
        // Just small enough: a pixel more would not fit.
        QFont larger = single->QWidget::font();
        larger.setPixelSize(larger.pixelSize() + 1);
        // One pixel larger would overflow, so the fit is the largest size that fits, not just some
        // smaller one.
        QVERIFY(QFontMetricsF(larger).horizontalAdvance(single->caption()) > room);
        single->setCaption(QStringLiteral("Na"));
        // A short caption brings the designed size back.
        QCOMPARE(single->QWidget::font().pixelSize(), designed);
        // A label with room for several lines wraps its text instead.
        Label* tall = form->label(u"Label4");
        tall->setCaption(QStringLiteral("Een lange uitleg die over verscheidene regels loopt, zoals bedoeld."));
        // Label4 is tall enough for several lines, so it wraps its text and keeps the designed
        // font.
        QCOMPARE(tall->QWidget::font().pixelSize(), designed);
        // A button's caption fits the button.
        Command* button = form->command(u"Command2");
        button->setCaption(QStringLiteral("Een veel te lang opschrift voor deze knop"));
        QVERIFY(button->QWidget::font().pixelSize() < designed);
        // A button's caption must fit its whole width, which has no label margins taken off.
        QVERIFY(QFontMetricsF(button->QWidget::font()).horizontalAdvance(button->caption()) < button->QWidget::width());
    }

    // The fitted font is remembered between fits; whatever the fit depends
    // on still fits it anew.
    void aFittedCaptionFollowsItsSizeFontAndText()
    {
        wt::Session session;
        Form* form = ShowProefAt720p();
        Label* single = form->label(u"Label3");
        const QString longCaption = QStringLiteral("Naam van de verbindingsklasse");
        // True when the long caption fits the current room and a font one pixel larger would not.
        // The room is computed again on each call, because the width changes with the window.
        auto fitsJust = [&] {
            const int room = single->QWidget::width() - 2 * std::max(1, int(std::lround(30 * form->scale())));
            QFont larger = single->QWidget::font();
            larger.setPixelSize(larger.pixelSize() + 1);
            return QFontMetricsF(single->QWidget::font()).horizontalAdvance(longCaption) <= room
                && QFontMetricsF(larger).horizontalAdvance(longCaption) > room;
        };
        single->setCaption(longCaption);
        QVERIFY(fitsJust());
        // The fitted size kept for the long caption at this window size.
        const int small = single->QWidget::font().pixelSize();
        // An empty caption in between brings back the same fit.
        single->setCaption(QString());
        single->setCaption(longCaption);
        // Going through an empty caption and back gives the same fit, whether it was remembered or
        // measured again.
        QCOMPARE(single->QWidget::font().pixelSize(), small);
        // A larger window, a larger fit; back again, the same one.
        form->resize(2400, 1350);
        wt::Settle();
        // At 2400 by 1350 the scale is larger, so the room and the fit grow. The fit is still the
        // largest that fits.
        QVERIFY(single->QWidget::font().pixelSize() > small);
        QVERIFY(fitsJust());
        form->resize(1280, 720);
        wt::Settle();
        // Back at 1280 by 720, the fit is the same as before.
        QCOMPARE(single->QWidget::font().pixelSize(), small);
        // A smaller design font that fits is shown as designed.
        single->setFontSize(4);
        // A 4-point design font already fits, so it is shown at 4 × 20 × scale pixels rather than
        // at any fitted size.
        QCOMPARE(single->QWidget::font().pixelSize(), int(std::lround(4 * 20 * form->scale())));
        single->setFontSize(8.25);
        // Going back to 8.25 points gives the earlier fit again.
        QCOMPARE(single->QWidget::font().pixelSize(), small);
    }

    // Widths are remembered by the text itself: the keys of a keyboard have
    // captions of one to three characters, alike in length, not in width.
    void shortCaptionsAreMeasuredByTheirOwnCharacters()
    {
        wt::Session session;
        Form* form = ShowProefAt720p();
        Label* single = form->label(u"Label3");
        const int designed = int(std::lround(8.25 * 20 * form->scale()));
        single->setCaption(QStringLiteral("i"));
        const QFont font = single->QWidget::font();
        QCOMPARE(font.pixelSize(), designed);
        const QFontMetricsF metrics(font);
        // "iii" and "WWW" have the same length but different widths, and the test needs them more
        // than 4 pixels apart.
        const double narrow = metrics.horizontalAdvance(QStringLiteral("iii"));
        const double wide = metrics.horizontalAdvance(QStringLiteral("WWW"));
        QVERIFY(wide > narrow + 4);
        // Room between the two widths.
        const int margins = 2 * std::max(1, int(std::lround(30 * form->scale())));
        // The label is made as wide as the midpoint of the two widths plus the margins. Three i's
        // then fit at the designed size, and three W's do not.
        single->QWidget::resize(int((narrow + wide) / 2) + margins, single->QWidget::height());
        const struct {
            const char* caption;
            bool fits;
        } captions[] = {{"iii", true}, {"WWW", false}, {"ii", true}, {"iiii", true},
                        {"WWWW", false}, {"W\u00c9W", false}, {"iii", true}, {"WWW", false}};
        for (const auto& c : captions) {
            const QString caption = QString::fromUtf8(c.caption);
            single->setCaption(caption);
            const QFont shown = single->QWidget::font();
            // Only the captions that fit keep the designed size. Every caption must fit the room,
            // shrunk or not.
            QVERIFY2((shown.pixelSize() == designed) == c.fits, c.caption);
            QVERIFY2(QFontMetricsF(shown).horizontalAdvance(caption) <= single->QWidget::width() - margins, c.caption);
        }
    }

    // Buttons and small labels are drawn once for each look and then copied:
    // a copy must look like a fresh drawing, and a control whose look changed
    // must not get the copy of its old look.
    void aButtonIsDrawnAnewWhenItsLookChanges()
    {
        wt::Session session;
        Form* form = ShowProefAt720p();
        Command* command = form->command(u"Command2");
        const QPalette designed = command->QWidget::palette();
        QPalette red = designed;
        red.setColor(QPalette::Button, Qt::red);
        // Each of the six changes must show, must match a fresh drawing, and must come back
        // exactly when undone. The look of "Ander" comes back for the check below.
        const QImage ander = DrawnAnew(command, {
            {"caption", [&] { command->setCaption(QStringLiteral("Nog een")); },
             [&] { command->setCaption(QStringLiteral("Ander")); }},
            {"out of use", [&] { command->setEnabled(false); }, [&] { command->setEnabled(true); }},
            {"colour", [&] { command->QWidget::setPalette(red); }, [&] { command->QWidget::setPalette(designed); }},
            {"font size", [&] { command->setFontSize(12); }, [&] { command->setFontSize(8.25); }},
            {"size", [&] { command->QWidget::resize(command->QWidget::size() + QSize(20, 4)); },
             [&] { command->QWidget::resize(command->QWidget::size() - QSize(20, 4)); }},
            {"default", [&] { command->setDefault(true); }, [&] { command->setDefault(false); }},
        });
        // A check inside DrawnAnew only ends its own lambda, so a failure is caught here before
        // the image is used.
        if (QTest::currentTestFailed())
            return;
        // Another button of the same look is the same drawing.
        Command* start = form->command(u"Command1");
        start->setCaption(QStringLiteral("Ander"));
        // Command1 is given the same caption and size as Command2, so it has the same look apart
        // from its name.
        start->QWidget::resize(command->QWidget::size());
        wt::Settle();
        // It must give the same image as Command2, whether copied from Command2's drawing or drawn
        // fresh.
        QCOMPARE(start->QWidget::grab().toImage(), ander);
    }

    void aLabelIsDrawnAnewWhenItsLookChanges()
    {
        wt::Session session;
        Form* form = ShowProefAt720p();
        Label* key = form->label(u"Label3");
        key->setCaption(QStringLiteral("Na"));
        key->setBackColour(Rgb(0, 255, 255));
        key->setForeColour(Rgb(0, 0, 0));
        // The width is kept so the width change can be undone exactly.
        const int width = key->QWidget::width();
        // A small label with its own colours. Caption, both colours, use, font size and width must
        // each force a new drawing.
        DrawnAnew(key, {
            {"caption", [&] { key->setCaption(QStringLiteral("Ne")); }, [&] { key->setCaption(QStringLiteral("Na")); }},
            {"background", [&] { key->setBackColour(Rgb(255, 255, 0)); }, [&] { key->setBackColour(Rgb(0, 255, 255)); }},
            {"text colour", [&] { key->setForeColour(Rgb(255, 0, 0)); }, [&] { key->setForeColour(Rgb(0, 0, 0)); }},
            {"out of use", [&] { key->setEnabled(false); }, [&] { key->setEnabled(true); }},
            {"font size", [&] { key->setFontSize(12); }, [&] { key->setFontSize(8.25); }},
            {"width", [&] { key->QWidget::resize(width + 10, key->QWidget::height()); },
             [&] { key->QWidget::resize(width, key->QWidget::height()); }},
        });
    }

    // A frame is drawn once and then copied in pieces: on any background,
    // the copy must be the frame as drawn directly, rounded or square, at
    // every size and colour it takes, with nothing left of an earlier look.
    void aCopiedFrameIsTheFrameDrawnDirectly()
    {
        wt::Session session;
        Form* form = ShowProefAt720p();
        for (const char* name : {"Shape1", "Shape2"}) {
            // Shape1 is rounded and Shape2 square, so both kinds of frame are checked.
            Shape* shape = form->shape(QLatin1StringView(name));
            const QSize designed = shape->QWidget::size();
            const struct {
                const char* what;
                QSize size;
                Colour colour;
            } looks[] = {
                {"as designed", designed, Rgb(0, 0, 255)},
                {"again", designed, Rgb(0, 0, 255)},
                {"red", designed, Rgb(255, 0, 0)},
                {"wide", QSize(301, 97), Rgb(255, 0, 0)},
                {"tall", QSize(60, 250), Rgb(0, 128, 0)},
                {"too small to cut", QSize(14, 14), Rgb(0, 128, 0)},
                {"as designed once more", designed, Rgb(0, 0, 255)},
            };
            // Pen width in pixels: the border width times 15 twips, scaled, and never thinner than
            // one pixel.
            const double pen = std::max(1.0, shape->borderWidth() * 15.0 * form->scale());
            for (const auto& look : looks) {
                shape->QWidget::resize(look.size);
                shape->setBorderColour(look.colour);
                for (const QColor background : {QColor(Qt::white), QColor(Qt::black), QColor(200, 120, 40)}) {
                    // direct is the frame drawn by PaintFrame onto a plain background. copied
                    // starts as the same background.
                    QImage direct(look.size, QImage::Format_ARGB32_Premultiplied);
                    direct.fill(background);
                    QImage copied = direct;
                    {
                        QPainter painter(&direct);
                        PaintFrame(painter, look.size, pen, ToQColor(look.colour), shape->rounded());
                    }
                    // Empty render flags, so the shape draws neither a background of its own nor
                    // children. Only its frame goes onto the copied background.
                    shape->QWidget::render(&copied, QPoint(), QRegion(), {});
                    // The largest difference between the two images, in any channel of any pixel.
                    int most = 0;
                    for (int y = 0; y < direct.height(); ++y) {
                        const QRgb* a = reinterpret_cast<const QRgb*>(direct.constScanLine(y));
                        const QRgb* b = reinterpret_cast<const QRgb*>(copied.constScanLine(y));
                        for (int x = 0; x < direct.width(); ++x) {
                            most = std::max({most, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                             std::abs(qBlue(a[x]) - qBlue(b[x]))});
                        }
                    }
                    // An antialiased edge blended in one step or in two may
                    // round one level apart.
                    QVERIFY2(most <= 1, qPrintable(QStringLiteral("%1, %2 on %3: %4 levels apart")
                                                       .arg(QLatin1String(name), QLatin1String(look.what), background.name())
                                                       .arg(most)));
                }
            }
        }
    }

    void aCaptionOutOfSightIsFittedWhenItComesIntoSight()
    {
        wt::Session session;
        Form* form = ShowProefAt720p();
        Label* label = form->label(u"Label3");
        const QString longCaption = QStringLiteral("Naam van de verbindingsklasse");
        // Measured while shown: the fitted size of the long caption, then the designed size of a
        // short one.
        label->setCaption(longCaption);
        const int fitted = label->QWidget::font().pixelSize();
        label->setCaption(QStringLiteral("Naam"));
        const int designed = label->QWidget::font().pixelSize();
        QVERIFY(fitted < designed);
        label->hide();
        // Set while hidden. Showing must fit it to the same size as when it was set while shown.
        label->setCaption(longCaption);
        label->show();
        wt::Settle();
        QCOMPARE(label->QWidget::font().pixelSize(), fitted);
        // Hidden while its window is laid out anew, shown after.
        label->hide();
        // The window is laid out anew while the label is hidden. After showing, the fit must
        // follow the new, larger room and not the old size.
        form->resize(2400, 1350);
        wt::Settle();
        label->show();
        wt::Settle();
        QVERIFY(label->QWidget::font().pixelSize() > fitted);
        QVERIFY(QFontMetricsF(label->QWidget::font()).horizontalAdvance(longCaption)
                <= label->QWidget::width() - 2 * std::max(1, int(std::lround(30 * form->scale()))));
    }

    void listsOfColumnsShowTheirWidestEntryWhole()
    {
        wt::Session session;
        Form* form = ShowProefAt720p();
        ListBox* list = form->list(u"List2");
        // The pixel size of the designed 8.25-point font at this window size.
        const int designed = int(std::lround(8.25 * 20 * form->scale()));
        for (const char* item : {"O", "H", "C"})
            list->addItem(QString::fromUtf8(item));
        // One-letter entries fit each column at the designed size.
        QCOMPARE(list->QWidget::font().pixelSize(), designed);
        for (const char* item : {"Mx(OH)y", "nMxOy", "HxRy"})
            list->addItem(QString::fromUtf8(item));
        // Longer entries such as "Mx(OH)y" do not fit one of the eight columns, so the list's font
        // shrinks.
        QVERIFY(list->QWidget::font().pixelSize() < designed);
        const QFontMetricsF metrics(list->QWidget::font());
        for (int i = 0; i < list->listCount(); ++i)
            QVERIFY2(metrics.horizontalAdvance(list->list(i)) <= list->gridSize().width(), qPrintable(list->list(i)));
        list->clear();
        list->addItem(QStringLiteral("O"));
        // After clearing, one short entry brings the designed size back.
        QCOMPARE(list->QWidget::font().pixelSize(), designed);
    }

    void windowsFillTheWholeScreen()
    {
        wt::Session session;
        Form* form = wt::Show("proef");
        // A window shown by name fills the whole primary screen.
        QVERIFY(form->isFullScreen());
        QCOMPARE(form->geometry(), QGuiApplication::primaryScreen()->geometry());
    }

    void theBeepIsAShortToneOfOurOwn()
    {
        // The tone is read from the resources, at ":" followed by the path of ToneSource.
        QFile tone(QStringLiteral(":") + ToneSource().path());
        QVERIFY2(tone.open(QIODevice::ReadOnly), qPrintable(tone.fileName()));
        const QByteArray wav = tone.readAll();
        // A standard WAV header is 44 bytes, so the data starts after it.
        QVERIFY(wav.size() > 44);
        // WAV numbers are little-endian: the low byte first.
        auto u16 = [&](int at) { return int(quint8(wav[at])) | int(quint8(wav[at + 1])) << 8; };
        auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u16(20), 1);    // PCM
        QCOMPARE(u16(22), 1);    // mono
        QCOMPARE(u16(34), 16);   // bits a sample
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        // The sample rate is at byte 24 and the length of the data at byte 40.
        const quint32 rate = u32(24);
        const quint32 bytes = u32(40);
        // No chunks after the data: the file is the header plus exactly the data.
        QCOMPARE(qsizetype(44 + bytes), wav.size());
        // Mono 16-bit samples take 2 bytes each. 8820 bytes at 44100 samples a second last 0.1 s,
        // inside the allowed 0.05 to 0.5 s.
        const double seconds = double(bytes) / 2 / rate;
        QVERIFY(seconds >= 0.05 && seconds <= 0.5);
        int loudest = 0;
        for (int at = 44; at + 1 < wav.size(); at += 2)
            loudest = std::max(loudest, std::abs(int(qint16(u16(at)))));
        // Heard, but never clipped.
        QVERIFY(loudest > 32767 / 10 && loudest < 32767 * 9 / 10);
    }

    void textOnAColourStaysReadable_data()
    {
        // back is the background, wanted the colour asked for, and kept whether ReadableOn returns
        // wanted unchanged.
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<bool>("kept");
        QTest::newRow("navy on light yellow") << Rgb(255, 255, 192) << Rgb(0, 0, 128) << true;
        QTest::newRow("white on red") << Rgb(255, 0, 0) << Rgb(255, 255, 255) << true;
        // Black on dark teal is too dark to read, so it must be changed. Red on red has a contrast
        // of 1, so it must be changed too.
        QTest::newRow("black on dark teal") << Rgb(0, 64, 96) << Rgb(0, 0, 0) << false;
        QTest::newRow("cyan on light yellow") << Rgb(255, 255, 192) << Rgb(0, 255, 255) << false;
        QTest::newRow("red on red") << Rgb(255, 0, 0) << Rgb(255, 0, 0) << false;
        QTest::newRow("white on white") << Rgb(255, 255, 255) << Rgb(255, 255, 255) << false;
    }

    void textOnAColourStaysReadable()
    {
        QFETCH(int, back);
        QFETCH(int, wanted);
        QFETCH(bool, kept);
        // The colour the text is actually shown in on that background.
        const Colour shown = ReadableOn(back, wanted);
        QVERIFY(ContrastOf(shown, back) >= 3.0);
        QCOMPARE(shown == wanted, kept);
        // A colour that had to change keeps its hue: only darker or lighter.
        const QColor was = ToQColor(wanted), is = ToQColor(shown);
        // A colour that had to change and became neither black nor white must keep the hue of the
        // colour asked for.
        if (!kept && is != QColor(Qt::black) && is != QColor(Qt::white))
            QCOMPARE(is.hsvHue(), was.hsvHue());
    }

    // The text of a control out of use: greyed, unlike the text in use,
    // and still readable, also where the text only just reads.
    void disabledTextIsGreyedYetReadable_data()
    {
        // Pairs from easy to read down to grey on grey, where the text in use only just reads or
        // not at all.
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("fore");
        QTest::newRow("black on white") << Rgb(255, 255, 255) << Rgb(0, 0, 0);
        QTest::newRow("white on black") << Rgb(0, 0, 0) << Rgb(255, 255, 255);
        QTest::newRow("navy on light yellow") << Rgb(255, 255, 192) << Rgb(0, 0, 128);
        QTest::newRow("white on magenta") << Rgb(255, 0, 255) << Rgb(255, 255, 255);
        QTest::newRow("white on red") << Rgb(255, 0, 0) << Rgb(255, 255, 255);
        QTest::newRow("black on dark teal") << Rgb(0, 64, 96) << Rgb(0, 0, 0);
        QTest::newRow("grey on grey") << Rgb(128, 128, 128) << Rgb(120, 120, 120);
    }

    void disabledTextIsGreyedYetReadable()
    {
        QFETCH(int, back);
        QFETCH(int, fore);
        // The greyed colour of text out of use on that background.
        const Colour greyed = GreyedOn(back, fore);
        const QColor shown = ToQColor(greyed);
        // Equal red, green and blue make a grey.
        QCOMPARE(shown.red(), shown.green());
        QCOMPARE(shown.green(), shown.blue());
        // It must look unlike the same text in use, which is ReadableOn(back, fore).
        QVERIFY(greyed != ReadableOn(back, fore));
        // It must still reach a contrast of 3 with the background.
        QVERIFY(ContrastOf(greyed, back) >= 3.0);
    }

    void beepsAreCounted()
    {
        wt::Session session;
        // The count is read before the beeps, so beeps from earlier tests do not matter.
        const int before = wt::Beeps();
        Beep();
        Beep();
        // Each Beep adds exactly one to the count.
        QCOMPARE(wt::Beeps(), before + 2);
    }
};

QTEST_MAIN(FormsTest)
#include "tst_forms.moc"
