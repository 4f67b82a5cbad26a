// The menu bar's titles that drop a menu down, by the names of their menus.
#include "sequence/MenuTitles.h"

#include "shell/Unit1.h"

#include <QMenu>
#include <QMenuBar>

#include <map>

namespace {

// Finds a title on the bar by its exact visible caption, so a changed caption must be changed here
// too. MenuTitle returns only titles that have a menu, which is why OpenMenuName tests the title
// for null but not its menu.
const std::map<QString, QString> kCaptions = {{"Hra1", "Hra"}, {"Nastaven1", "Nastavení"}};

} // namespace

QAction* MenuTitle(const TForm1& form, const QString& name)
{
    const auto caption = kCaptions.find(name);
    if (caption == kCaptions.end())
        return nullptr;
    for (QAction* title : form.findChild<QMenuBar*>()->actions()) {
        if (title->menu() && title->text() == caption->second)
            return title;
    }
    return nullptr;
}

QString OpenMenuName(const TForm1& form)
{
    for (const auto& [name, caption] : kCaptions) {
        const QAction* title = MenuTitle(form, name);
        if (title && title->menu()->isVisible())
            return name;
    }
    return {};
}
