// The best results dialog: the current picture set's best result at each level, or a dash where there is
// none yet.
#include "windows/Unit5.h"

#include "TButton.h"
#include "TLabel.h"
#include "windows/GameTimeText.h"

// Lays out a grid of labels once, in the constructor, and refills it at each ShowBestResults call.
// The label arrays and the rows passed in share one index, the level, so entry i of each belongs
// to the same line. Captions are set before ShowModal, which holds the caller until the dialog
// closes.
TForm5* Form5 = nullptr;

namespace {
const QSize kClientSize(400, 290);
constexpr int kTop = 24;
constexpr int kRowHeight = 32;
constexpr int kLevelLeft = 24;
constexpr int kAttemptsLeft = 200;
constexpr int kTimeLeft = 300;
const QSize kCellSize(12, 24);
const QRect kButtonGeometry(162, 232, 75, 33);
// A level not played yet.
const QString kNoResult = QStringLiteral("—");

// Row 2 starts at 24 + 2 * 32 = 88. Row 5 ends at 24 + 5 * 32 + 24 = 208, above OK at 232, but a
// row 6 would end at 240 and run into it, so more than five levels need a taller dialog.
QRect cell(int left, int row)
{
    return {QPoint(left, kTop + row * kRowHeight), kCellSize};
}
} // namespace

// Row 0 holds the headings, each level a row below them.
TForm5::TForm5()
    : TForm(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    SetCaption(tr("Nejlepší výsledky"));
    setFixedSize(kClientSize);
    SetFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 21);

    QWidget* client = ClientArea();
    LevelHeading = new TLabel(client, cell(kLevelLeft, 0), tr("Obtížnost"));
    AttemptsHeading = new TLabel(client, cell(kAttemptsLeft, 0), tr("Pokusy"));
    TimeHeading = new TLabel(client, cell(kTimeLeft, 0), tr("Čas"));
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        const int row = static_cast<int>(level) + 1;
        LevelNames[level] = new TLabel(client, cell(kLevelLeft, row), QString());
        Attempts[level] = new TLabel(client, cell(kAttemptsLeft, row), kNoResult);
        Times[level] = new TLabel(client, cell(kTimeLeft, row), kNoResult);
    }
    Button1 = new TButton(client, kButtonGeometry, tr("OK"), [this] { Button1Click(); });
}

void TForm5::ShowBestResults(const QString& setName, const BestResultRows& rows)
{
    SetCaption(tr("Nejlepší výsledky - %1").arg(setName));
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        // An empty optional means no result. Both cells are written either way, so a dash replaces
        // what a previously shown set left there.
        const std::optional<BestResult>& best = rows[level].best;
        LevelNames[level]->SetCaption(rows[level].level);
        Attempts[level]->SetCaption(best ? QString::number(best->attempts) : kNoResult);
        Times[level]->SetCaption(best ? GameTimeText(best->seconds) : kNoResult);
    }
    ShowModal();
}

void TForm5::Button1Click()
{
    Close();
}
