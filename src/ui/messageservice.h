#pragma once

#include <QString>

class QWidget;

// Every message box of the program goes through here, so tests can answer them.
class MessageService
{
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { None, Information, Exclamation, Question };
    enum class Answer { Ok, Yes, No };

    virtual ~MessageService() = default;
    virtual Answer show(QWidget *parent, const QString &title, const QString &text,
                        Buttons buttons = Buttons::Ok, Icon icon = Icon::None) = 0;
};

class DialogMessageService : public MessageService
{
public:
    Answer show(QWidget *parent, const QString &title, const QString &text, Buttons buttons,
                Icon icon) override;
};
