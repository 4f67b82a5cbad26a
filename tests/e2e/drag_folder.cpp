// A window a folder can be dragged from, as from a file manager: pressing the mouse in it starts dragging
// the folder named on the command line. The end-to-end tests drive it with xdotool's mouse.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

const QSize kWindowSize(160, 120);

class FolderSource : public QWidget {
public:
    explicit FolderSource(QString folder) : folder(std::move(folder))
    {
        setWindowTitle(QStringLiteral("drag-folder"));
        resize(kWindowSize);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(folder)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString folder;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    FolderSource source(QString::fromLocal8Bit(argv[1]));
    source.show();
    return QApplication::exec();
}
