#include "screen.h"

#include "answerkeyformat.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <cmath>

namespace {

qreal luminance(const QColor &c)
{
    const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// A middle grey, darkened (lightened on a dark colour) until it reads on the background:
// disabled text must look disabled, yet the toolkit's own pale grey vanishes on the
// coloured buttons.
QColor disabledTextOn(const QColor &background)
{
    const bool dark = luminance(background) < 0.18;
    QColor grey;
    for (int v = 0x80; v >= 0 && v <= 0xFF; v += dark ? 1 : -1) {
        grey = QColor(v, v, v);
        if (Screen::contrast(grey, background) >= 3.0)
            break;
    }
    return grey;
}

} // namespace

namespace Screen {

qreal contrast(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/data/desktop/tessivo.png"));
}

QFont font(const QString &family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont signFont(const QFont &font, const QString &text)
{
    if (text != AnswerKeyFormat::False)
        return font;
    // Measured as drawn: the faces' own glyph boxes do not say how much of them is ink.
    const auto extent = [](const QFont &f, const QString &s) {
        const int side = 4 * QFontMetrics(f).height();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(f);
        painter.drawText(image.rect(), Qt::AlignCenter, s);
        painter.end();
        QRect ink;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (qAlpha(image.pixel(x, y)) > 0x30)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return qMax(ink.width(), ink.height());
    };
    static QHash<QString, QFont> sized;
    const auto known = sized.constFind(font.key());
    if (known != sized.cend())
        return *known;
    QFont sign(font);
    sign.setFamilies({Hei});
    const int right = extent(font, AnswerKeyFormat::True);
    const int wrong = extent(sign, text);
    if (right > 0 && wrong > 0)
        sign.setPointSizeF(sign.pointSizeF() * right / wrong);
    sized.insert(font.key(), sign);
    return sign;
}

void installFontSubstitutions()
{
    // Tables and journal entries are lined up with blanks on the assumption of 宋体, whose
    // Latin glyphs are exactly half a Chinese character wide; the stand-ins keep that.
    QFont::insertSubstitutions(Song, {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans Mono CJK SC"),
                                      QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(Hei, {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    QFont::insertSubstitutions(Kai, {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
}

void installFonts()
{
    installFontSubstitutions();
    QGuiApplication::setFont(font(Song, 9));
}

void installTranslations(QCoreApplication &app)
{
    // Qt's own texts (message-box buttons, the text boxes' edit menus) in Chinese.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        qWarning("Qt's Chinese translations were not found; standard buttons stay in English");
}

void setClientSize(QWidget *window, int widthTwips, int heightTwips)
{
    window->setFixedSize(px(widthTwips), px(heightTwips));
}

void setColors(QWidget *widget, quint32 foreground, quint32 background)
{
    setBackground(widget, background);
    // Second, so that the text colour also holds where the widget is disabled.
    setForeground(widget, foreground);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, color(foreground));
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, quint32 background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(background));
    palette.setColor(QPalette::Button, color(background));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledTextOn(color(background)));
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

QList<QRect> grownPlaces(const QList<QRect> &places, const QList<int> &needed)
{
    QList<QRect> grown;
    int growth = 0;
    for (int i = 0; i < places.size(); ++i) {
        const QRect at = places.at(i);
        const int extra = qMax(0, needed.value(i) - at.height());
        grown << QRect(at.x(), at.y() + growth, at.width(), at.height() + extra);
        growth += extra;
    }
    return grown;
}

QLabel *label(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    return l;
}

QPushButton *button(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry,
                    const std::optional<QFont> &font, std::optional<quint32> background)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    if (font)
        b->setFont(*font);
    if (background)
        setBackground(b, *background);
    return b;
}

QPushButton *backButton(QWidget *parent, const QString &objectName, const QRect &geometry,
                        const std::optional<QFont> &font)
{
    return button(parent, objectName, QStringLiteral("返回"), geometry, font, 0x008080FF);
}

} // namespace Screen
