// The drop-down list with an edit field: the picture sets to choose from.
#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* parent);

    void Clear();
    // The list takes them in one step, however many there are.
    void AddItems(const QStringList& items);
    QStringList Items() const;
    // Sorting orders the items in Czech alphabetical order without regard to case, and keeps them so.
    void SetSorted(bool value);

    // -1 when nothing is selected; an index outside the list selects nothing. Never runs OnChange.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }

    // The name screen readers give the list, whatever it shows: a label that only they see.
    void SetAccessibleName(const QString& name);

    bool Visible() const { return !isHidden(); }
    // Takes the keyboard with the whole text selected, so that the first key typed replaces it.
    void SetFocus();
    // A hidden list gives the keyboard back to its window, so that no key changes the set unseen.
    void SetVisible(bool value);
    // Whether keys typed now go to the list or its edit field.
    bool HasKeyboard() const;

    // Runs when the player picks an item, and when an edit of the text asks for it by the typing rule.
    void SetOnChange(std::function<void()> handler) { onChange = std::move(handler); }

protected:
    // The window system delivers keys to the list itself, which passes on to its edit field what it
    // does not handle.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sortItems();
    void complete();
    void dropSelection();
    void changed();

    bool sorted = false;
    std::function<void()> onChange;
};

