#pragma once

#include "appwindow.h"

// The warning that five minutes of the examination are left: "  考试时间还有最后5分钟！".
class TimeNotice : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form17");

    explicit TimeNotice(AppContext &context);
};
