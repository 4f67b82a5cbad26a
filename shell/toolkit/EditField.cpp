// The set list's edit field: tells the list of each change the person makes to its text, once the
// change is whole, and whether it put text in or only took text away.
#include "EditField.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <memory>

EditField::EditField(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { edited = true; });
}

// The change is judged after Qt has finished its own edit, never from inside it; events nested in the
// first one (a drop while dragging, the menu's own loop) belong to it.
bool EditField::event(QEvent* event)
{
    if (depth > 0)
        return QLineEdit::event(event);
    const Snapshot before = snapshot();
    edited = false;
    ++depth;
    const bool handled = QLineEdit::event(event);
    --depth;
    if (edited && onEdited)
        onEdited(editFrom(before));
    return handled;
}

void EditField::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->exec(event->globalPos());
}

EditField::Snapshot EditField::snapshot() const
{
    if (!hasSelectedText())
        return {text(), cursorPosition(), cursorPosition()};
    return {text(), selectionStart(), selectionEnd()};
}

// Text put over the whole selection may be shorter than the selection, so the text as it was tells an
// erasure from typing, not the length alone.
EditField::Edit EditField::editFrom(const Snapshot& before) const
{
    const QString after = text();
    const qsizetype kept = before.text.size() - (before.end - before.start);
    const bool typedOverSelection = after.size() > kept && after.startsWith(QStringView(before.text).left(before.start))
                                    && after.endsWith(QStringView(before.text).mid(before.end));
    return typedOverSelection || after.size() >= before.text.size() ? Edit::Typed : Edit::Erased;
}
