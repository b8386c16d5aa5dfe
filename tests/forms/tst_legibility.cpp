// What a pupil can read: on every window, at a full-HD and at a small
// screen, under the shipped colours, every text on the screen stands out
// from its background, and every caption meant for one line fits its
// control. The menu bar of the main window is readable on the black window
// and of a normal height.
#include "core/routes.h"
#include "support/resultsdb.h"
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>

using namespace ATOOMCST;

namespace {

// Relative luminance and contrast ratio as the usual accessibility rules
// define them; 3:1 is the least for large or bold text.
double Luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kLeastContrast = 3.0;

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

QString Shown(const QString& caption)
{
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

double Widest(const QFont& font, const QStringList& lines)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The problems a pupil would see on the window as it stands now.
QStringList Problems(forms::Form* form)
{
    QStringList problems;
    const int margin = std::max(1, int(std::lround(30 * form->scale())));
    for (forms::Control* c : form->controls()) {
        QWidget* w = c->widget();
        if (!w || !w->isVisible())
            continue;
        const QString what = form->name() + QLatin1Char(' ') + c->objectNameFor();
        const QString text = Shown(c->caption());
        auto contrast = [&](const QColor& fore, const QColor& back) {
            const double ratio = Contrast(fore, back);
            if (ratio < kLeastContrast)
                problems << QStringLiteral("%1: \"%2\" has contrast %3 with its background")
                                .arg(what, text.left(30))
                                .arg(ratio, 0, 'f', 2);
        };
        switch (c->kind()) {
        case forms::Kind::Label: {
            if (text.trimmed().isEmpty())
                break;
            // In the colour it is drawn in: greyed while disabled.
            contrast(forms::ToQColor(static_cast<forms::Label*>(w)->shownForeColour()),
                     forms::ToQColor(c->backColour()));
            // A label that holds one line of its text keeps each line whole.
            const QStringList lines = text.split(QLatin1Char('\n'));
            const double lineHeight = QFontMetricsF(w->font()).lineSpacing();
            if (w->height() < (lines.size() + 1) * lineHeight) {
                const double room = w->width() - 2 * margin;
                if (Widest(w->font(), lines) > room + 1)
                    problems << QStringLiteral("%1: \"%2\" does not fit").arg(what, text.left(30));
            }
            break;
        }
        case forms::Kind::Command: {
            auto* button = static_cast<QAbstractButton*>(w);
            if (text.trimmed().isEmpty())
                break;
            contrast(button->palette().color(QPalette::ButtonText), button->palette().color(QPalette::Button));
            QString shownText = text;
            shownText.remove(QLatin1Char('&'));
            if (Widest(w->font(), shownText.split(QLatin1Char('\n'))) > w->width() - 4)
                problems << QStringLiteral("%1: \"%2\" does not fit").arg(what, text.left(30));
            break;
        }
        case forms::Kind::Option: {
            if (text.trimmed().isEmpty())
                break;
            contrast(forms::ToQColor(c->foreColour()), forms::ToQColor(c->backColour()));
            if (Widest(w->font(), text.split(QLatin1Char('\n'))) + w->font().pixelSize() > w->width())
                problems << QStringLiteral("%1: \"%2\" does not fit").arg(what, text.left(30));
            break;
        }
        case forms::Kind::Text:
            if (!text.trimmed().isEmpty())
                contrast(forms::ToQColor(c->foreColour()), forms::ToQColor(c->backColour()));
            break;
        case forms::Kind::List: {
            auto* list = static_cast<QListWidget*>(w);
            if (list->count() == 0)
                break;
            contrast(list->palette().color(QPalette::Text), list->palette().color(QPalette::Base));
            // In a list of columns every entry must be whole in its column.
            if (list->isWrapping()) {
                const QSize cell = list->gridSize();
                QStringList entries;
                for (int i = 0; i < list->count(); ++i)
                    entries << list->item(i)->text();
                if (Widest(list->font(), entries) > cell.width())
                    problems << QStringLiteral("%1: an entry is wider than its column").arg(what);
            }
            break;
        }
        default: break;
        }
    }
    return problems;
}

// Opens a window as the pupil reaches it, with the tables of its topic.
forms::Form* Open(const QString& window, int topic)
{
    CurrentTopic = topic;
    SetTableNames();
    if (topic == TopicAtoms || topic == TopicClasses)
        LoadTopicTable();
    return wt::Show(window.toUtf8().constData());
}

// Colour schemes as a pupil may set them up: the shipped one (read from the
// colour table), a dark one and a light one.
struct ColourScheme {
    const char* name;
    forms::Colour textBack, textFore, labelBack, labelFore, windowBack, optionBack, optionFore;
};
const ColourScheme kSchemes[] = {
    {"shipped", -1, -1, -1, -1, -1, -1, -1},
    {"dark", forms::Rgb(0, 0, 0), forms::Rgb(255, 255, 0), forms::Rgb(32, 32, 64), forms::Rgb(255, 255, 255),
     forms::Rgb(0, 0, 0), forms::Rgb(0, 0, 96), forms::Rgb(224, 224, 224)},
    {"light", forms::Rgb(255, 255, 224), forms::Rgb(0, 0, 128), forms::Rgb(255, 228, 196), forms::Rgb(128, 0, 0),
     forms::Rgb(176, 224, 230), forms::Rgb(240, 255, 240), forms::Rgb(0, 100, 0)},
};

void Install(const ColourScheme& scheme)
{
    LoadColourTable();
    if (scheme.textBack < 0)
        return;
    TextBackColour = scheme.textBack;
    TextForeColour = scheme.textFore;
    LabelBackColour = scheme.labelBack;
    LabelForeColour = scheme.labelFore;
    WindowBackColour = scheme.windowBack;
    OptionBackColour = scheme.optionBack;
    OptionForeColour = scheme.optionFore;
    // The windows that read the colour table keep these instead.
    ColourSchemeUnsaved = true;
}

// The colour a label's text is drawn in, as it stands on the screen: of
// the pixels within its border that are not its background, the one that
// stands out most.
QColor Ink(QWidget* label, const QColor& back)
{
    const QImage image = label->grab(label->rect().adjusted(2, 2, -2, -2)).toImage();
    QColor ink = back;
    double most = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (Contrast(pixel, back) > most) {
                most = Contrast(pixel, back);
                ink = pixel;
            }
        }
    }
    return ink;
}

// The text and background colours a kind of control is drawn with in a
// colour group, from its palette.
std::pair<QPalette::ColorRole, QPalette::ColorRole> PaletteRoles(forms::Kind kind)
{
    switch (kind) {
    case forms::Kind::Command: return {QPalette::ButtonText, QPalette::Button};
    case forms::Kind::Option: return {QPalette::WindowText, QPalette::Window};
    default: return {QPalette::Text, QPalette::Base};
    }
}

forms::Command* StartButton(forms::Form* form)
{
    for (forms::Control* c : form->controls()) {
        auto* button = dynamic_cast<forms::Command*>(c);
        if (button && button->visible() && button->caption().startsWith(QLatin1String("Start")))
            return button;
    }
    return nullptr;
}

}  // namespace

class LegibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowIsReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QSize>("screen");
        QStringList names = forms::RegisteredNames();
        names.sort();
        for (const QSize screen : {QSize(1920, 1080), QSize(1280, 720)}) {
            for (const QString& name : names) {
                for (int topic : TopicsOf(name))
                    QTest::addRow("%s topic %d at %dx%d", qPrintable(name), topic, screen.width(), screen.height())
                        << name << topic << screen;
            }
        }
    }

    void everyWindowIsReadable()
    {
        QFETCH(QString, window);
        QFETCH(int, topic);
        QFETCH(QSize, screen);
        wt::Session session;
        LoadColourTable();
        forms::Form* form = Open(window, topic);
        QVERIFY2(form, qPrintable(window + QStringLiteral(" did not open")));
        form->setGeometry(QRect(QPoint(0, 0), screen));
        wt::Settle();
        QStringList problems = Problems(form);
        // The drill as it stands after "Start oefening".
        if (forms::Command* start = StartButton(form)) {
            start->click();
            wt::Settle();
            if (forms::Form* active = forms::Active(); active == form)
                problems += Problems(form);
        }
        // The results window shows its lists, chart and mistakes once there
        // are results.
        if (window == QLatin1String("resultaten")) {
            forms::Unload(u"resultaten");
            wt::Settle();
            resultsdb::RecordSomeSessions();
            form = Open(window, topic);
            QVERIFY(form);
            form->setGeometry(QRect(QPoint(0, 0), screen));
            wt::Settle();
            QVERIFY(form->list(u"List1")->visible());
            problems += Problems(form);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A control out of use looks so, greyed, and still reads, whatever the
    // colours: labels (a heading of a list not to choose from yet), lists,
    // options, buttons and text boxes.
    void disabledControlsLookGreyedYetReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("scheme");
        QStringList names = forms::RegisteredNames();
        names.sort();
        for (int scheme = 0; scheme < int(std::size(kSchemes)); ++scheme) {
            for (const QString& name : names) {
                for (int topic : TopicsOf(name))
                    QTest::addRow("%s topic %d, %s colours", qPrintable(name), topic, kSchemes[scheme].name)
                        << name << topic << scheme;
            }
        }
    }

    void disabledControlsLookGreyedYetReadable()
    {
        QFETCH(QString, window);
        QFETCH(int, topic);
        QFETCH(int, scheme);
        wt::Session session;
        Install(kSchemes[scheme]);
        forms::Form* form = Open(window, topic);
        QVERIFY2(form, qPrintable(window + QStringLiteral(" did not open")));
        if (forms::Command* start = StartButton(form)) {
            start->click();
            wt::Settle();
        }
        if (forms::Active() != form)
            return;
        QStringList problems;
        int checked = 0;
        for (forms::Control* c : form->controls()) {
            QWidget* w = c->widget();
            if (!w || !w->isVisible())
                continue;
            const QString what = form->name() + QLatin1Char(' ') + c->objectNameFor();
            auto judge = [&](const QColor& enabled, const QColor& disabled, const QColor& back) {
                ++checked;
                if (Contrast(disabled, back) < kLeastContrast)
                    problems << QStringLiteral("%1: disabled text has contrast %2").arg(what).arg(Contrast(disabled, back), 0, 'f', 2);
                if (disabled == enabled)
                    problems << QStringLiteral("%1: looks the same disabled").arg(what);
            };
            switch (c->kind()) {
            case forms::Kind::Label: {
                if (c->caption().trimmed().isEmpty())
                    break;
                const QColor back = forms::ToQColor(c->backColour());
                // (A heading the drill has disabled already is first seen
                // enabled.)
                w->setEnabled(true);
                const QColor enabled = Ink(w, back);
                w->setEnabled(false);
                judge(enabled, Ink(w, back), back);
                break;
            }
            case forms::Kind::Command:
            case forms::Kind::Option:
            case forms::Kind::List:
            case forms::Kind::Text: {
                if (c->caption().trimmed().isEmpty() && c->kind() != forms::Kind::List)
                    break;
                const auto [text, base] = PaletteRoles(c->kind());
                const QPalette colours = w->palette();
                w->setEnabled(false);
                judge(colours.color(QPalette::Active, text), colours.color(QPalette::Disabled, text),
                      colours.color(QPalette::Disabled, base));
                break;
            }
            default: break;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(checked > 0);
    }

    // The frame round the control with the keyboard focus stands out from
    // the window and from the control, whatever the colours.
    void theFocusFrameStandsOut_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("control");
        for (int scheme = 0; scheme < int(std::size(kSchemes)); ++scheme) {
            for (const char* control : {"Label1(10)", "Label1(0)", "Label1(96)", "Command4", "Command2"})
                QTest::addRow("%s on %s", kSchemes[scheme].name, control) << scheme << QString::fromUtf8(control);
        }
    }

    void theFocusFrameStandsOut()
    {
        QFETCH(int, scheme);
        QFETCH(QString, control);
        wt::Session session;
        Install(kSchemes[scheme]);
        forms::Form* form = Open(QStringLiteral("benaform"), TopicNameToFormula);
        form->setGeometry(QRect(0, 0, 1920, 1080));
        StartButton(form)->click();
        wt::Settle();
        QWidget* w = wt::Widget(form, control);
        QVERIFY(w && w->isVisible());
        w->setFocus(Qt::TabFocusReason);
        wt::Settle();
        auto* frame = form->findChild<QWidget*>(QStringLiteral("focusFrame"));
        QVERIFY(frame && frame->isVisible());
        const QImage image = form->grab().toImage();
        const QRect box(frame->mapTo(form, QPoint(0, 0)), frame->size());
        const QRect inside(w->mapTo(form, QPoint(0, 0)), w->size());
        const int ring = (box.width() - inside.width()) / 2;
        QVERIFY(ring >= 2);
        // Left of the middle of the control: beyond the frame, its outer
        // ring, its inner ring, and the control itself within.
        const int y = inside.center().y();
        const QColor beyond = image.pixelColor(box.left() - 1, y);
        const QColor outer = image.pixelColor(box.left(), y);
        const QColor inner = image.pixelColor(box.left() + ring, y);
        const QColor within = image.pixelColor(inside.left() + ring + 2, y);
        auto standsOutFrom = [&](const QColor& around) {
            return std::max(Contrast(outer, around), Contrast(inner, around)) >= kLeastContrast;
        };
        QVERIFY2(standsOutFrom(beyond), qPrintable(beyond.name() + outer.name() + inner.name()));
        QVERIFY2(standsOutFrom(within), qPrintable(within.name() + outer.name() + inner.name()));
        QVERIFY(Contrast(outer, inner) >= kLeastContrast);
    }

    void theMenuBarReadsOnTheBlackWindow()
    {
        wt::Session session;
        LoadColourTable();
        forms::Form* menu = wt::Show("blz1");
        QMenuBar* bar = menu->menuBar();
        QVERIFY(bar && bar->isVisible());
        const QPalette colours = bar->palette();
        QVERIFY(Contrast(colours.color(QPalette::ButtonText), colours.color(QPalette::Button)) >= 4.5);
        QVERIFY(Contrast(colours.color(QPalette::WindowText), colours.color(QPalette::Window)) >= 4.5);
        // A bar like any desktop program's: its font and height are those of
        // a bare menu bar, not of the window's scaled design font.
        QCOMPARE(bar->font().pixelSize(), QApplication::font("QMenuBar").pixelSize());
        QCOMPARE(bar->font().pointSizeF(), QApplication::font("QMenuBar").pointSizeF());
        QWidget bare;
        auto* reference = new QMenuBar(&bare);
        reference->addMenu(QStringLiteral("Atomen"));
        QCOMPARE(bar->height(), reference->sizeHint().height());
        // The bar stands above the design area, which starts below it.
        QVERIFY(menu->canvas()->geometry().top() >= bar->geometry().bottom());
    }
};

QTEST_MAIN(LegibilityTest)
#include "tst_legibility.moc"
