// The drop-down list with an edit field: the picture sets to choose from.
#include "shell/TComboBox.h"

#include "shell/Dispatch.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Has to come first: there is no lineEdit() to filter until the box is editable.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is done here, the way the list has always completed, not by Qt's completer.
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    // Qt emits activated only when the user picks an item, so an index set from code does not
    // reach onChange.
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

// An index outside the list selects nothing: with three items, 3 becomes -1 and the field is
// emptied.
void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (currentIndex() < 0)
        setEditText(QString());
}

// Returning true keeps the key from the edit field. Keys not handled here, such as arrows and Ctrl
// shortcuts, take Qt's usual path.
bool TComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lineEdit() || event->type() != QEvent::KeyPress)
        return QComboBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        erase(key->key() == Qt::Key_Delete);
        return true;
    }
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeCharacter(text);
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TComboBox::sortItems()
{
    const QSignalBlocker blocker(this);
    const QString selected = currentIndex() >= 0 ? currentText() : QString();
    QStringList items = Items();
    items.sort(Qt::CaseInsensitive);
    clear();
    addItems(items);
    // The selection is found again by its text, since sorting moves the indexes. It is set even
    // when there was none, because Qt selects the first item added to an empty list.
    setCurrentIndex(selected.isEmpty() ? -1 : static_cast<int>(items.indexOf(selected)));
}

// The text typed so far, with the new character, completes to the first item it starts, in list order;
// the completed part stays highlighted so that the next character replaces it.
void TComboBox::typeCharacter(const QString& character)
{
    // The new character replaces the selection, or goes in at the caret. With “Zvířata” as the
    // first match, “z” fills in the whole word and highlights “vířata”; a following “v” replaces
    // that part, which makes “Zv” and matches again.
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
        // Changing the index rewrites the field, so text and selection are set afterwards.
        setCurrentIndex(match);
        if (match >= 0) {
            edit->setText(itemText(match));
            edit->setSelection(static_cast<int>(typed.size()), static_cast<int>(itemText(match).size() - typed.size()));
        } else {
            edit->setText(typed);
            edit->setCursorPosition(start + static_cast<int>(character.size()));
        }
    }
    // Typing on within the same item reports nothing; text that matches no item is reported at
    // every key.
    if (match < 0 || match != previous)
        changed();
}

// Erasing does not complete, or the removed letters would come straight back. No item stays
// selected, even if the remaining text equals one.
void TComboBox::erase(bool forward)
{
    QLineEdit* edit = lineEdit();
    {
        const QSignalBlocker blocker(this);
        const QString text = edit->text();
        const int selectionStart = edit->selectionStart();
        const int selectionLength = static_cast<int>(edit->selectedText().size());
        const int cursor = edit->cursorPosition();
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
    // Called once the blocker is gone, so the handler finds the new text and index -1.
    changed();
}

void TComboBox::changed()
{
    if (onChange)
        RunHandler(onChange);
}
