// The set list's edit field: tells the list of each change the person makes to its text, once the
// change is whole, and whether it put text in or only took text away.
#pragma once

#include <QLineEdit>

#include <functional>

class EditField : public QLineEdit {
public:
    enum class Edit { Typed, Erased };

    explicit EditField(QWidget* parent);

    // Runs after an event in which the person changed the text. Typed: text went in at the caret or over
    // the selection (a key, a paste, an input method's commit, a drop), or the text grew; Erased: text was
    // only taken away (Backspace, Delete, a cut).
    void SetOnEdited(std::function<void(Edit)> handler) { onEdited = std::move(handler); }

protected:
    bool event(QEvent* event) override;
    // The menu stays open inside its event, so that its Paste or Cut is judged as the keys are.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Snapshot {
        QString text;
        int start; // the selection, or the caret at both ends
        int end;
    };
    Snapshot snapshot() const;
    Edit editFrom(const Snapshot& before) const;

    std::function<void(Edit)> onEdited;
    bool edited = false;
    int depth = 0;
};
