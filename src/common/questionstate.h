#pragma once

#include <QtGlobal>

// Cell colours of the question-number grid, written 0x00BBGGRR as every colour of the
// window designs is; toArgb() is the one place that turns them around.
namespace QuestionState {

inline constexpr quint32 UnvisitedColor = 0x00E0E0E0;
inline constexpr quint32 MarkedColor = 0x000080FF;
inline constexpr quint32 AnsweredColor = 0x00FF0000;
inline constexpr quint32 CorrectColor = 0x0000FFFF;
inline constexpr quint32 CurrentColor = 0x0000C000;

} // namespace QuestionState

// 0x00BBGGRR -> 0xFFRRGGBB, ready for QColor::fromRgb().
constexpr quint32 toArgb(quint32 bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}
