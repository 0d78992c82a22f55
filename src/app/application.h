#pragma once

class QApplication;

// Builds the program's shared objects, opens the main menu and runs until the end.
int runApplication(QApplication &app);
