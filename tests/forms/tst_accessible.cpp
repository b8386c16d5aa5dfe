// What a screen reader finds in a window: every kind of control is an
// element of the right role that says what the pupil sees, and a label
// tells the reader when its caption changes.
#include "support/windowtest.h"

#include <QAccessible>
#include <QListWidget>

using namespace forms;

namespace {

const ControlSpec kControls[] = {
    {Kind::Label,   "Label1",  0,  "goed",          240,  240, 1215,  495},
    {Kind::Label,   "Label2",  -1, "SCORE\r\r 1/ 2", 240,  840, 1215, 1215},
    {Kind::Command, "Command1", -1, "&Start oefening", 1600, 240, 2000, 495},
    {Kind::Option,  "Option1", 0,  "Waar",          1600,  840, 2000,  300},
    {Kind::List,    "List1",   -1, "",              240, 2200, 2000, 1500, AsDesigned, {}, Sorted},
    {Kind::Text,    "Text1",   -1, "",              2400, 2200, 2000,  495},
    {Kind::Text,    "Text2",   -1, "",              2400, 2800, 2000,  900, AsDesigned, {}, MultiLine},
    {Kind::Line,    "Line1",   -1, "",              240, 4000, 4440, 4000},
    {Kind::Shape,   "Shape1",  -1, "",              4600,  240, 1000, 1000},
    {Kind::Picture, "Image1",  -1, "",              4600, 1400, 1000, 1000},
    {Kind::Label,   "Label3",  0,  "Na",            240, 4200,  375,  375, AsDesigned, {}, Border | Centre},
};

class Luister : public Form {
public:
    Luister() : Form("luister", "Een venster om te beluisteren", kControls)
    {
        OnClick("Label3", &Luister::Label3_Click);
    }
    void Label3_Click(int index) { pressed << index; }
    QList<int> pressed;
};

[[maybe_unused]] const bool registered = Register<Luister>("luister");

QAccessibleInterface* Describe(Form* form, const char* name)
{
    QWidget* widget = wt::Widget(form, QString::fromUtf8(name));
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

}  // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindHasARoleAndSaysWhatItShows()
    {
        wt::Session session;
        Form* form = wt::Show("luister");
        form->list(u"List1")->addItem(QStringLiteral("natrium"));
        form->text(u"Text1")->setText(QStringLiteral("Na"));
        form->text(u"Text2")->setText(QStringLiteral("Een zacht metaal.\r\nHet reageert met water."));

        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Een venster om te beluisteren"));

        QAccessibleInterface* verdict = Describe(form, "Label1(0)");
        QVERIFY(verdict);
        QCOMPARE(verdict->role(), QAccessible::StaticText);
        QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("goed"));
        // Line breaks of a caption are read as breaks, not as nothing.
        QCOMPARE(Describe(form, "Label2")->text(QAccessible::Name), QStringLiteral("SCORE\n\n 1/ 2"));

        QAccessibleInterface* button = Describe(form, "Command1");
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Start oefening"));
        QAccessibleInterface* option = Describe(form, "Option1(0)");
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QCOMPARE(option->text(QAccessible::Name), QStringLiteral("Waar"));

        QAccessibleInterface* list = Describe(form, "List1");
        QCOMPARE(list->role(), QAccessible::List);
        QVERIFY(list->childCount() >= 1);
        QCOMPARE(list->child(list->childCount() - 1)->text(QAccessible::Name), QStringLiteral("natrium"));

        QAccessibleInterface* line = Describe(form, "Text1");
        QCOMPARE(line->role(), QAccessible::EditableText);
        QCOMPARE(line->text(QAccessible::Value), QStringLiteral("Na"));
        QAccessibleInterface* area = Describe(form, "Text2");
        QCOMPARE(area->role(), QAccessible::EditableText);
        QVERIFY(area->textInterface());
        QVERIFY(area->textInterface()->text(0, area->textInterface()->characterCount()).contains(
            QStringLiteral("reageert met water")));

        QCOMPARE(Describe(form, "Image1")->role(), QAccessible::Graphic);
        // Lines and frames only decorate.
        QVERIFY(Describe(form, "Line1")->state().invisible);
        QVERIFY(Describe(form, "Shape1")->state().invisible);
    }

    // A label that answers a click (a key of a keyboard) is a button that a
    // reader can press; a hidden one cannot be pressed.
    void aClickableLabelIsAButtonToPress()
    {
        wt::Session session;
        auto* form = static_cast<Luister*>(wt::Show("luister"));
        QAccessibleInterface* key = Describe(form, "Label3(0)");
        QVERIFY(key);
        QCOMPARE(key->role(), QAccessible::Button);
        QCOMPARE(key->text(QAccessible::Name), QStringLiteral("Na"));
        QVERIFY(key->actionInterface());
        QVERIFY(key->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->pressed, QList<int>{0});
        form->label(u"Label3", 0)->hide();
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->pressed, QList<int>{0});
        // A label without a click handler stays text.
        QCOMPARE(Describe(form, "Label2")->role(), QAccessible::StaticText);
    }

    // A reader that goes round with the keyboard finds the clickable label
    // among the controls that take the focus, and hears when it has it;
    // plain text is not a stop. What is out of use says so.
    void aClickableLabelTakesTheFocus()
    {
        wt::Session session;
        auto* form = static_cast<Luister*>(wt::Show("luister"));
        QAccessibleInterface* key = Describe(form, "Label3(0)");
        QVERIFY(key->state().focusable);
        QVERIFY(!key->state().focused);
        QVERIFY(!Describe(form, "Label2")->state().focusable);
        form->command(u"Command1")->setFocus();
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(key->state().focused);
        QTest::keyClick(form->focusWidget(), Qt::Key_Space);
        QCOMPARE(form->pressed, QList<int>{0});
        form->label(u"Label3", 0)->setEnabled(false);
        QVERIFY(key->state().disabled);
        QVERIFY(!key->state().focused);
        // The frame round the focus is no element of its own.
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form->focusFrame());
        QVERIFY(frame && frame->state().invisible);
    }

    // The reader asks again when told; what it then hears is the new caption.
    // (The telling needs a running accessibility bridge, which the test
    // platform has not: it is checked on a real desktop.)
    void aLabelSaysItsNewCaption()
    {
        wt::Session session;
        Form* form = wt::Show("luister");
        QAccessibleInterface* verdict = Describe(form, "Label1(0)");
        form->label(u"Label1", 0)->setCaption(QStringLiteral("fout"));
        QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("fout"));
        form->label(u"Label1", 0)->setCaption(QStringLiteral("goed\rzo"));
        QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("goed\nzo"));
    }
};

QTEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
