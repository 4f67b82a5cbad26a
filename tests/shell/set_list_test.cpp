// The set list changes the set only by the typing rule: whatever way the player edits its text, and
// never on its own, not when it loses the keyboard nor when the window goes.
#include "TApplication.h"
#include "TComboBox.h"
#include "shell/Program.h"
#include "shell/Unit1.h"

#include "support/GameFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

namespace {

const QString kTooFew = QStringLiteral("Je málo obrázků");

// What screen readers are told, in order; each set change that deals says so once.
class Heard : public QObject {
public:
    explicit Heard(QWidget* announcer) { announcer->installEventFilter(this); }

    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said.append(static_cast<QWidget*>(watched)->accessibleName());
        return false;
    }
};

// The ways text gets into the list's field other than typing it key by key.
enum class Road { CtrlV, ShiftInsert, ContextMenuPaste, InputMethod };

class SetListTest : public GameFixture {
protected:
    // The sets "ab" and "abc" with "abc" chosen; the list shown, with the keyboard.
    void startWithAbcChosen()
    {
        folder.addSet("ab", 6);
        folder.addSet("abc", 6);
        folder.writeSettings("[Form1]\nCB=1\n");
        start();
        heard = std::make_unique<Heard>(form->Announcements());
        choose(form->CommandItem(MenuCommand::ChooseSet));
        ASSERT_EQ(keyboardTarget(), form->SetList());
    }

    // Puts the text into the field the way the road does, at the caret or over the selection.
    void insert(Road road, const QString& text)
    {
        switch (road) {
        case Road::CtrlV:
            QApplication::clipboard()->setText(text);
            press(Qt::Key_V, Qt::ControlModifier);
            break;
        case Road::ShiftInsert:
            QApplication::clipboard()->setText(text);
            press(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Road::ContextMenuPaste:
            QApplication::clipboard()->setText(text);
            ASSERT_TRUE(chooseInFieldMenu(QKeySequence::Paste)) << "the field's menu had no Paste to click";
            break;
        case Road::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(keyboardTarget(), &commit);
            break;
        }
        }
    }

    // Right-clicks the field and clicks the item in the menu that opens, both through the window system;
    // false when the item is not there to click.
    bool chooseInFieldMenu(QKeySequence::StandardKey item)
    {
        QLineEdit* field = form->SetList()->lineEdit();
        // The menu shows each item's keys after a tab.
        const QString keys = u'\t' + QKeySequence(item).toString(QKeySequence::NativeText);
        bool clicked = false;
        QTimer menuWatch;
        QObject::connect(&menuWatch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            menuWatch.stop();
            for (QAction* action : menu->actions())
                if (action->text().endsWith(keys) && action->isEnabled()) {
                    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    clicked = true;
                }
            if (!clicked)
                menu->close();
        });
        menuWatch.start(0);
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, field->mapTo(form, field->rect().center()));
        menuWatch.stop();
        // The off-screen platform has no window manager to make the window active again once the menu
        // has gone; this stands in for it.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return clicked;
    }

    std::unique_ptr<Heard> heard;
};

class InsertionTest : public SetListTest, public testing::WithParamInterface<Road> {};

// Backspace drops the selection and runs the change once with the text left, which names a set but
// selects none; the list losing the keyboard then must not select "ab" and deal it again.
TEST_F(SetListTest, erasingToAnotherSetsNameDealsItOnceWithNothingSelected)
{
    ASSERT_NO_FATAL_FAILURE(startWithAbcChosen());
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    EXPECT_EQ(heard->said, QStringList({"Sada obrázků: ab"}));
    EXPECT_EQ(form->board().SetDir, folder.path() + "ab/");
    EXPECT_EQ(form->SetList()->ItemIndex(), -1);
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=-1\n");
}

// The list shown again holds "ab" with nothing selected; neither Konec nor the window going may pick
// "ab" for the player.
TEST_F(SetListTest, closingWithTheListShownRunsNoChange)
{
    for (const bool byKonec : {true, false}) {
        SCOPED_TRACE(byKonec ? "Konec" : "the window destroyed");
        ASSERT_NO_FATAL_FAILURE(startWithAbcChosen());
        press(Qt::Key_End);
        press(Qt::Key_Backspace);
        choose(form->CommandItem(MenuCommand::ChooseSet));
        ASSERT_EQ(keyboardTarget(), form->SetList());
        ASSERT_EQ(form->SetList()->Text(), "ab");
        if (byKonec) {
            choose(form->CommandItem(MenuCommand::End));
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(heard->said, QStringList({"Sada obrázků: ab"}));
        }
        heard.reset();
        program.reset();
        EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=-1\n");
        EXPECT_TRUE(dialogs.messages.isEmpty());
        QFile::remove(folder.settingsPath());
    }
}

// Every change ends in the text the typing rule leaves, so there is no edit of the player's own to take
// back: undo and redo, by the keys or the field's menu, change nothing, not even an erasure to nothing.
TEST_F(SetListTest, undoAndRedoAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(startWithAbcChosen());
    press(Qt::Key_Backspace);
    ASSERT_EQ(form->SetList()->Text(), "");
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(chooseInFieldMenu(QKeySequence::Undo));
    EXPECT_FALSE(chooseInFieldMenu(QKeySequence::Redo));
    EXPECT_EQ(form->SetList()->Text(), "");
    EXPECT_TRUE(form->SetList()->Visible());
    EXPECT_TRUE(heard->said.isEmpty());
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=1\n");
}

// Inserted text is typing of that text: the selected name gives way to it, the first set it starts is
// chosen, dealt once at once and remembered, and the list goes.
TEST_P(InsertionTest, insertedNameOfASetDealsItOnceAtOnce)
{
    folder.addSet("abeceda", 6);
    folder.addSet("Barvy", 6);
    folder.addSet("bubliny", 6);
    start();
    heard = std::make_unique<Heard>(form->Announcements());
    choose(form->CommandItem(MenuCommand::ChooseSet));
    insert(GetParam(), "bubliny");
    EXPECT_EQ(heard->said, QStringList({"Sada obrázků: bubliny"}));
    EXPECT_EQ(form->board().SetDir, folder.path() + "bubliny/");
    EXPECT_EQ(form->Caption(), "Zapamo - bubliny");
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=2\nSetName=bubliny\n");
    EXPECT_FALSE(form->SetList()->Visible());
    EXPECT_EQ(keyboardTarget(), form->ClientArea());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A name no set starts is entered as typed and counts as a set without pictures.
TEST_P(InsertionTest, insertedNameOfNoSetEndsTheProgramUnsaved)
{
    folder.addSet("abeceda", 6);
    folder.addSet("Barvy", 6);
    start();
    heard = std::make_unique<Heard>(form->Announcements());
    choose(form->CommandItem(MenuCommand::ChooseSet));
    insert(GetParam(), "zvířata");
    EXPECT_EQ(form->SetList()->Text(), "zvířata");
    EXPECT_EQ(form->SetList()->ItemIndex(), -1);
    EXPECT_EQ(dialogs.messages, QStringList({kTooFew}));
    EXPECT_TRUE(Application.Terminated());
    EXPECT_TRUE(heard->said.isEmpty());
    EXPECT_TRUE(folder.readSettings().isEmpty());
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
}

std::string roadName(const testing::TestParamInfo<Road>& info)
{
    const char* names[] = {"CtrlV", "ShiftInsert", "ContextMenuPaste", "InputMethod"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Roads, InsertionTest,
                         testing::Values(Road::CtrlV, Road::ShiftInsert, Road::ContextMenuPaste, Road::InputMethod),
                         roadName);

} // namespace
