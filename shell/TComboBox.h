// The drop-down list with an edit field: the picture sets to choose from.
#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* parent);

    void Clear();
    void AddItem(const QString& item);
    QStringList Items() const;
    // Sorting orders the items alphabetically without regard to case, and keeps them so.
    void SetSorted(bool value);

    // -1 when nothing is selected; an index outside the list selects nothing. Never runs OnChange.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }

    bool Visible() const { return !isHidden(); }
    void SetVisible(bool value) { setVisible(value); }

    // Runs when the player picks an item or edits the text.
    void SetOnChange(std::function<void()> handler) { onChange = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sortItems();
    void typeCharacter(const QString& character);
    void erase(bool forward);
    void changed();

    bool sorted = false;
    std::function<void()> onChange;
};
