#pragma once

class QApplication;

// The program's name, menu entry and icon, as the desktop and the settings know them.
void nameProgram();

// Builds the program's shared objects, opens the main menu and runs until the end.
int runApplication(QApplication &app);
