// A text label that grows to fit its caption, keeping its top-left corner.
#include "TLabel.h"

TLabel::TLabel(QWidget* parent, const QRect& geometry, const QString& caption)
    : QLabel(parent)
    , designSize(geometry.size())
{
    move(geometry.topLeft());
    SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    resize(sizeHint().expandedTo(designSize));
}
