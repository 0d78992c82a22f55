#include "messageservice.h"

#include "screen.h"

#include <QMessageBox>

MessageService::Answer DialogMessageService::show(QWidget *parent, const QString &title, const QString &text,
                                                  Buttons buttons, Icon icon)
{
    QMessageBox box(parent);
    // A box the program gives no title to carries the application's name.
    box.setWindowTitle(title.isEmpty() ? Screen::ProgramName : title);
    box.setText(text);
    box.setIcon(icon == Icon::Exclamation   ? QMessageBox::Warning
                : icon == Icon::Information ? QMessageBox::Information
                : icon == Icon::Question    ? QMessageBox::Question
                                            : QMessageBox::NoIcon);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}
