#pragma once

#include "questionstate.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QCoreApplication;
class QIcon;
class QLabel;
class QPushButton;
class QWidget;

// Building blocks for the program's screens, whose places are measured in twips (15 to a
// pixel at 96 dpi), whose colours are written 0x00BBGGRR and whose fonts are named by the
// three Chinese families.
namespace Screen {

inline int px(int twips) { return qRound(twips / 15.0); }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
inline QColor color(quint32 bgr) { return QColor::fromRgb(toArgb(bgr)); }
// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
qreal contrast(const QColor &a, const QColor &b);

inline const QString Song = QStringLiteral("宋体");
inline const QString Hei = QStringLiteral("黑体");
inline const QString Kai = QStringLiteral("楷体_GB2312");

// The program's own name, in window captions and message-box titles that name the program.
inline const QString ProgramName = QStringLiteral("Tessivo");
// The base name of the menu entry (tessivo.desktop), which a desktop links windows to.
inline const QString DesktopFileName = QStringLiteral("tessivo");
// The menu entry's icon, which every window carries.
QIcon programIcon();

QFont font(const QString &family, qreal points, bool bold = false);
// The font in which a text is drawn where "√" and "×" stand for right and wrong: the faces
// that stand in for 宋体 and 楷体 draw "×" as a small Latin sign, so a lone "×" gets a face
// and a size in which it is as large as "√" is in the given font. Any other text keeps it.
QFont signFont(const QFont &font, const QString &text);

// Maps the three family names the screens use to installed CJK families.
void installFontSubstitutions();
// The substitutions and the standard font of every control that names none, 宋体 9 pt.
void installFonts();
// Loads Qt's Chinese translations into the application.
void installTranslations(QCoreApplication &app);

void setClientSize(QWidget *window, int widthTwips, int heightTwips);
// Text and face colours together; the text colour also holds where the widget is disabled.
void setColors(QWidget *widget, quint32 foreground, quint32 background);
// A face colour with a disabled text that stays readable on it.
void setBackground(QWidget *widget, quint32 background);
void setForeground(QWidget *widget, quint32 foreground);

// Boxes that stand one below another at their measured places: each box whose content
// needs more room than its place gives grows by as much, and moves every box below it
// down by as much.
QList<QRect> grownPlaces(const QList<QRect> &places, const QList<int> &needed);

QLabel *label(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry);
// A push button at its place; without a font or a face colour it keeps the standard ones.
QPushButton *button(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry,
                    const std::optional<QFont> &font = {}, std::optional<quint32> background = {});
// The red "返回" with which a chooser leads back to the screen the candidate came from.
QPushButton *backButton(QWidget *parent, const QString &objectName, const QRect &geometry,
                        const std::optional<QFont> &font = {});

} // namespace Screen
