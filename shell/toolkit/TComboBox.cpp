// The drop-down list with an edit field: the picture sets to choose from.
#include "TComboBox.h"

#include "Dispatch.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include <algorithm>

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is done here, the way the list has always completed, not by Qt's completer.
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this] { changed(); });
}

void TComboBox::Clear()
{
    const QSignalBlocker blocker(this);
    clear();
}

void TComboBox::AddItem(const QString& item)
{
    const QSignalBlocker blocker(this);
    addItem(item);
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
    if (!value && hasKeyboard())
        window()->setFocus();
    setVisible(value);
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Escape and Enter put the list away with the set as it is; they must not fall through to the board.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SetVisible(false);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        erase(event->key() == Qt::Key_Delete);
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeCharacter(text);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TComboBox::sortItems()
{
    const QSignalBlocker blocker(this);
    const QString selected = currentIndex() >= 0 ? currentText() : QString();
    // Set names are Czech: "ch" follows "h" and "č" follows "c". Names equal but for case keep one fixed order.
    QCollator czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    czech.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList items = Items();
    std::sort(items.begin(), items.end(), [&czech](const QString& a, const QString& b) {
        const int order = czech.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    clear();
    addItems(items);
    setCurrentIndex(selected.isEmpty() ? -1 : static_cast<int>(items.indexOf(selected)));
}

// The text typed so far, with the new character, completes to the first item it starts, in list order;
// the completed part stays highlighted so that the next character replaces it.
void TComboBox::typeCharacter(const QString& character)
{
    QLineEdit* edit = lineEdit();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    const QString typed = edit->text().left(start) + character + edit->text().mid(end);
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
            edit->setCursorPosition(start + static_cast<int>(character.size()));
        }
    }
    if (match < 0 || match != previous)
        changed();
}

// A key with nothing to erase changes neither the text nor the selection, so it runs nothing.
void TComboBox::erase(bool forward)
{
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = static_cast<int>(edit->selectedText().size());
    const int cursor = edit->cursorPosition();
    if (selectionLength == 0 && (forward ? cursor >= text.size() : cursor == 0))
        return;
    {
        const QSignalBlocker blocker(this);
        // Dropping the selection clears the field, so the text and the caret are put back before erasing.
        setCurrentIndex(-1);
        edit->setText(text);
        if (selectionLength > 0)
            edit->setSelection(selectionStart, selectionLength);
        else
            edit->setCursorPosition(cursor);
        if (forward)
            edit->del();
        else
            edit->backspace();
    }
    changed();
}

bool TComboBox::hasKeyboard() const
{
    const QWidget* focused = window()->focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
}

void TComboBox::changed()
{
    if (onChange)
        RunHandler(onChange);
}
