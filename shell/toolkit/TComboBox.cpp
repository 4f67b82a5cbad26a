// The drop-down list with an edit field: the picture sets to choose from.
#include "TComboBox.h"

#include "Dispatch.h"
#include "EditField.h"
#include "ListOrder.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    auto* field = new EditField(this);
    setLineEdit(field);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is done here, the way the list has always completed, not by Qt's completer.
    setCompleter(nullptr);
    // Qt's list would select the item the field names when the field loses the keyboard or takes Enter,
    // and report it as chosen: a change of set the person never made.
    disconnect(field, &QLineEdit::editingFinished, nullptr, nullptr);
    disconnect(field, &QLineEdit::returnPressed, nullptr, nullptr);
    field->SetOnEdited([this](EditField::Edit edit) { edit == EditField::Edit::Typed ? complete() : dropSelection(); });
    connect(this, &QComboBox::activated, this, [this] { changed(); });
}

void TComboBox::Clear()
{
    const QSignalBlocker blocker(this);
    clear();
}

void TComboBox::AddItems(const QStringList& items)
{
    const QSignalBlocker blocker(this);
    addItems(items);
    if (sorted)
        sortItems();
}

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TComboBox::SetSorted(bool value)
{
    sorted = value;
    if (sorted)
        sortItems();
}

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (currentIndex() < 0)
        setEditText(QString());
}

// A screen reader names an editable list by its text, or by a label that names it as its buddy.
void TComboBox::SetAccessibleName(const QString& name)
{
    auto* label = new QLabel(name, parentWidget());
    label->setBuddy(this);
    label->hide();
    setAccessibleName(name);
}

void TComboBox::SetFocus()
{
    setFocus();
    lineEdit()->selectAll();
}

void TComboBox::SetVisible(bool value)
{
    if (!value && HasKeyboard())
        window()->setFocus();
    setVisible(value);
}

// Escape and Enter put the list away with the set as it is; they must not fall through to the board.
void TComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SetVisible(false);
        return;
    default:
        QComboBox::keyPressEvent(event);
    }
}

void TComboBox::sortItems()
{
    const QSignalBlocker blocker(this);
    const QString selected = currentIndex() >= 0 ? currentText() : QString();
    const QStringList listed = Items();
    const QStringList items = InListOrder(listed);
    if (items == listed)
        return;
    clear();
    addItems(items);
    setCurrentIndex(selected.isEmpty() ? -1 : static_cast<int>(items.indexOf(selected)));
}

// Every change the person makes to the text goes through the typing rule once. Text put in (a key, a
// paste, an input method's commit) completes to the first item the text now starts, in list order; the
// completed part stays highlighted so that the next character replaces it.
void TComboBox::complete()
{
    QLineEdit* edit = lineEdit();
    const QString typed = edit->text();
    const int caret = edit->cursorPosition();
    const int previous = currentIndex();

    int match = -1;
    for (int i = 0; i < count() && match < 0; ++i) {
        if (itemText(i).startsWith(typed, Qt::CaseInsensitive))
            match = i;
    }
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(match);
        if (match >= 0) {
            edit->setText(itemText(match));
            edit->setSelection(static_cast<int>(typed.size()), static_cast<int>(itemText(match).size() - typed.size()));
        } else {
            edit->setText(typed);
            edit->setCursorPosition(caret);
        }
    }
    if (match < 0 || match != previous)
        changed();
}

// An erasure drops the selection and leaves the text and the caret as they are.
void TComboBox::dropSelection()
{
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    {
        const QSignalBlocker blocker(this);
        // Dropping the selection clears the field, so the text and the caret are put back.
        setCurrentIndex(-1);
        edit->setText(text);
        edit->setCursorPosition(caret);
    }
    changed();
}

bool TComboBox::HasKeyboard() const
{
    const QWidget* focused = window()->focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
}

void TComboBox::changed()
{
    if (onChange)
        RunHandler(onChange);
}
