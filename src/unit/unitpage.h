#pragma once

#include "pagedesign.h"
#include "pageset.h"

// The single-choice page of a unit run: one more design of the examination's page class,
// in front of the first subject's section pages.
namespace UnitPage {

inline const QString Id = QStringLiteral("Form1");
// The header line after "通关单元：" that names the unit chosen.
inline const QString UnitNameRole = QStringLiteral("unitName");

PageDesign design();

// A unit run's pages: the unit page, then the first subject's section pages, whose ways
// back to the single-choice questions lead to the unit page; "返回" shows leaveTo and
// "退出考试" quitTo.
PageSet pageSet(const QString &leaveTo, const QString &quitTo);

} // namespace UnitPage
