// The drop-down list with an edit field: the picture sets to choose from.
#include "shell/TComboBox.h"

#include "shell/Dispatch.h"

#include <QLineEdit>
#include <QSignalBlocker>

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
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

void TComboBox::sortItems()
{
    const QSignalBlocker blocker(this);
    const QString selected = currentIndex() >= 0 ? currentText() : QString();
    QStringList items = Items();
    items.sort(Qt::CaseInsensitive);
    clear();
    addItems(items);
    setCurrentIndex(selected.isEmpty() ? -1 : items.indexOf(selected));
}

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (currentIndex() < 0)
        setEditText(QString());
}

void TComboBox::changed()
{
    if (onChange)
        RunHandler(onChange);
}
