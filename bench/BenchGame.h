// The game as its entry starts it, off screen, with message boxes and modal dialogs answered at once
// so that nothing waits for a click, and with every paint of a card or the preview counted.
#pragma once

#include "Dialogs.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class Program;
class QAction;
class TForm1;
class TImage;

// A maximised window on a full-HD screen: the board the player most often sees.
inline const QSize kBoardClientSize(1920, 1000);

class BenchGame : public QObject, public ModalPresenter {
public:
    BenchGame(const QString& programFolder, QSize clientSize);
    ~BenchGame() override;

    TForm1& form() { return *main; }
    QSize clientSize() const { return client; }

    // Picks the set in the set list as the player does, which deals a game from it.
    void chooseSet(const QString& name);
    QString setName() const;
    QString facePath(int n) const;
    // The level's menu item for a grid of cols x rows cards.
    QAction* levelAction(int cols, int rows);
    // The first card of the grid dealt with this face, or nullptr.
    TImage* cardWithFace(const QString& path);

    // Resizes the main window once, to this client size.
    void resizeClient(QSize size);
    // Paints the board now, as the event loop does when the cards have changed.
    void drawBoard();
    // Runs the event loop until the preview's picture has been painted; false when it never is.
    bool drawPreview();
    // Handles whatever is pending, so that nothing left over is paid for inside a measurement.
    void settle();
    // Turns every pair, paints after each card, and blinks to the results: every card becomes a thumbnail.
    void playToTheEnd();

    // Paints of a card or of the preview's picture since the start.
    int paints(const TImage& image) const;
    // Whether every card of the grid has been painted since the counts were taken.
    bool allCardsPaintedSince(const QHash<const QObject*, int>& before) const;
    const QHash<const QObject*, int>& paintCounts() const { return paintCount; }

    int messageCount() const { return messages; }
    const QString& lastMessage() const { return lastText; }

    // ModalPresenter
    void showMessage(const QString& title, const MessageText& message) override;
    void showModal(TForm& form) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Program> program;
    TForm1* main = nullptr;
    QSize client;
    QHash<const QObject*, int> paintCount;
    int messages = 0;
    QString lastText;
};
