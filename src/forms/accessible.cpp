// What a screen reader hears of the program. Qt describes its own widgets
// (buttons, options, lists, text boxes, scroll bars); the labels, which the
// program paints itself, would be nameless elements without this, and the
// windows anonymous panes.
#include "forms/accessible.h"

#include "forms/controls.h"
#include "forms/form.h"

#include <QAccessibleWidget>

namespace forms {
namespace {

bool Clickable(Label* label);

// A label is static text that says its caption, line breaks as spoken pauses.
// A label the pupil clicks (a key of a keyboard, a cell to choose) is a
// button that a screen reader can press.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label)
        : QAccessibleWidget(label, Clickable(label) ? QAccessible::Button : QAccessible::StaticText)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (role() == QAccessible::Button && action == pressAction()) {
            auto* label = static_cast<Label*>(widget());
            if (label->isVisible() && label->isEnabled())
                label->fireClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        QString spoken = static_cast<const Label*>(widget())->caption();
        spoken.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        spoken.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return spoken.trimmed();
    }
};

// Lines, frames and the focus frame only decorate: a screen reader passes
// them by.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

bool Clickable(Label* label) { return bool(label->handlers().click); }

QAccessibleInterface* Describe(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<Label*>(object))
        return new LabelAccessible(label);
    if (auto* form = qobject_cast<Form*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* picture = qobject_cast<Picture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    // The frame round the focus shows what the reader says already.
    if (qobject_cast<Line*>(object) || qobject_cast<Shape*>(object) || qobject_cast<FocusFrame*>(object))
        return new DecorationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Describe);
        return true;
    }();
    Q_UNUSED(installed);
}

void CaptionChanged(QWidget* widget)
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace forms
