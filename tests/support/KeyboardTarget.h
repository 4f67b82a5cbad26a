// Where the window system sends a key: to the open popup, else to the widget with the keyboard focus,
// else to the active window; nullptr when no window takes the keyboard.
#pragma once

class QWidget;

QWidget* KeyboardTarget();
