#ifndef VISIBLETEXT_H
#define VISIBLETEXT_H

#include <QString>

// A text from outside the program (a folder's or a file's name, a text that holds one) as the
// operator is shown it: what would turn the text around or hide a part of it is written as its
// escape, so it reads as it is. Escaped are control characters ("\u001b"; a line break as
// "\n" where the text is one line), the line and paragraph separators, and the invisible
// format characters: the marks and overrides that change the direction of the text
// ("\u202e"), zero-width spaces, soft hyphens, tag characters (as "\U000e0041"). Kept are
// the joiners that make one picture of several (the family emoji, the letters of scripts
// that join them) and the tags of a flag's emoji. Applied twice, it changes nothing more.
namespace VisibleText {

enum class Lines
{
    One,  // a name: a line break is escaped too
    Many, // a text of lines: line breaks and tabs stay
};

QString of(const QString &text, Lines lines = Lines::One);

} // namespace VisibleText

#endif // VISIBLETEXT_H
