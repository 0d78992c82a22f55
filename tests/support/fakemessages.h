#pragma once

#include "messageservice.h"

#include <QList>
#include <QStringList>

// Records every message box and answers it from a script (Ok or Yes when the script is empty).
class FakeMessages : public MessageService
{
public:
    struct Shown {
        QString title;
        QString text;
        Buttons buttons;
        Icon icon;
    };

    Answer show(QWidget *, const QString &title, const QString &text, Buttons buttons, Icon icon) override
    {
        shown.append({title, text, buttons, icon});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Shown &s : shown)
            result << s.text;
        return result;
    }

    QList<Shown> shown;
    QList<Answer> answers;
};
