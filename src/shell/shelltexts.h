#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The long texts of the shell, kept as data: the examination introduction of the paper
// chooser and the syllabus.
namespace ShellTexts {

struct Section {
    QString title;
    QStringList lines;
};

QList<Section> introductionSections();
// Sections joined by CR LF, each its title and paragraphs joined by CR LF.
QString introductionText();

struct Subject {
    QString title;
    QList<Section> chapters; // heading and item lines
};

QList<Subject> syllabusSubjects();
// Blocks (title lines and chapters) joined by CR LF, a line holding one blank, CR LF.
QString syllabusText();

} // namespace ShellTexts
