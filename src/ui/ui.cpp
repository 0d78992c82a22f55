#include "ui.h"

#include <QLabel>
#include <QWidget>

namespace Ui {

QFont font(const QString &family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(Song, {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                                      QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(Hei, {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    QFont::insertSubstitutions(Kai, {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
}

void setClientSize(QWidget *window, int widthTwips, int heightTwips)
{
    window->setFixedSize(px(widthTwips), px(heightTwips));
}

void setColors(QWidget *widget, quint32 foreground, quint32 background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color(foreground));
    palette.setColor(QPalette::ButtonText, color(foreground));
    palette.setColor(QPalette::Text, color(foreground));
    palette.setColor(QPalette::Window, color(background));
    palette.setColor(QPalette::Button, color(background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setBackground(QWidget *widget, quint32 background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(background));
    palette.setColor(QPalette::Button, color(background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget *widget, quint32 foreground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color(foreground));
    palette.setColor(QPalette::ButtonText, color(foreground));
    widget->setPalette(palette);
}

QLabel *label(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    return l;
}

} // namespace Ui
