// The menu bar's titles that drop a menu down, by the names of their menus in the main window: "Hra1",
// "Nastaven1". The commands on the bar are menu items, named as such.
#pragma once

#include <QString>

class QAction;
class TForm1;

// The title of that name, or nullptr.
QAction* MenuTitle(const TForm1& form, const QString& name);
// The name of the title whose menu is dropped down, or an empty string.
QString OpenMenuName(const TForm1& form);
